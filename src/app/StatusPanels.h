#pragma once

#include <QFont>
#include <QFrame>

#include <array>

class QLabel;

namespace tq {

// The status bar `StatusBar1`: four sunken text panels side by side from the left (from the
// right in a right-to-left layout), numbered from 1: 1 free space, 2 file count, 3 checked rows and
// bytes, 4 date and time. Each panel is as wide as its text needs in the current font, never
// narrower than its design width; a bar too narrow for all of them shrinks them in proportion down
// to their design widths, and then cuts off the last ones at its edge.
class StatusPanels : public QFrame {
    Q_OBJECT
public:
    static constexpr int PanelCount = 4;
    using Widths = std::array<int, PanelCount>;

    explicit StatusPanels(QWidget* parent = nullptr);

    // Panel numbers outside 1..4 are ignored (setting) or give an empty text (reading).
    void setPanelText(int panel, const QString& text);
    QString panelText(int panel) const;
    QLabel* panel(int panel) const;

    // The panels' widths, in pixels, for `available` pixels of bar: each its `wanted` width
    // (at least its design width) when all fit; otherwise each keeps its design width and the
    // room left is shared out in proportion to what each wants beyond it.
    static Widths panelWidths(const Widths& wanted, const Widths& design, int available);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // A panel's text measured as its label measures it for its size hint, kept until the
    // text or the font changes.
    struct Measured {
        QString text;
        QFont font;
        QSize size;
    };

    Widths designWidths() const;
    Widths wantedWidths() const;
    QSize wantedSize(int index) const;
    void placePanels();

    std::array<QLabel*, PanelCount> m_panels{};
    mutable std::array<Measured, PanelCount> m_measured{};
};

} // namespace tq
