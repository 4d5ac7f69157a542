#pragma once

#include <QFrame>

#include <array>

class QLabel;

namespace tq {

// The status bar `StatusBar1`: four sunken text panels of fixed width side by side from the
// left, numbered from 1: 1 free space, 2 file count, 3 checked rows and bytes, 4 date and time.
// A bar narrower than its panels cuts off the last ones; panels never shrink.
class StatusPanels : public QFrame {
    Q_OBJECT
public:
    static constexpr int PanelCount = 4;

    explicit StatusPanels(QWidget* parent = nullptr);

    // Panel numbers outside 1..4 are ignored (setting) or give an empty text (reading).
    void setPanelText(int panel, const QString& text);
    QString panelText(int panel) const;
    QLabel* panel(int panel) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::array<QLabel*, PanelCount> m_panels{};
};

} // namespace tq
