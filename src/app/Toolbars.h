#pragma once

#include <QAction>
#include <QWidget>

#include <vector>

namespace tq {

namespace controls {
class ImageList;
}

// One button of a bar: a separator when `key` is empty.
struct BarButton {
    QString key;
    QString toolTip;
    int image = 0; // 1-based index in the bar's image list, or 0 to use imageKey
    QString imageKey;
};

// A bar of keyed buttons. Buttons are numbered from 1 in order, separators included, as the
// click handling and the start-up address them. A click on a button emits buttonClick with its
// key; separators have neither key nor tool tip. The buttons are flat tool buttons that show
// their picture only and follow their action's enabled state, tool tip and visibility.
class ButtonBar : public QWidget {
    Q_OBJECT
public:
    ButtonBar(const QString& name, const controls::ImageList& images,
              const std::vector<BarButton>& buttons, QWidget* parent = nullptr);

    int buttonCount() const { return static_cast<int>(m_buttons.size()); }
    // The button at `index` (1-based), or null when out of range.
    QAction* button(int index) const;
    // The button with `key` (without regard to case), or null.
    QAction* button(const QString& key) const;
    static QString keyOf(const QAction* button);
    QSize iconSize() const { return m_iconSize; }

signals:
    void buttonClick(const QString& key);

private:
    std::vector<QAction*> m_buttons;
    QSize m_iconSize;
};

// The toolbar `tbToolBar` and the launch bar `Toolbar1` with their buttons.
std::vector<BarButton> toolBarButtons();
std::vector<BarButton> launchBarButtons();

} // namespace tq
