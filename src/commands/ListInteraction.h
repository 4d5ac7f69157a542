#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

class QAction;
class QMenu;
class QWidget;

namespace tq::platform {
class Platform;
}
namespace tq::controls {
class ListView;
}

namespace tq {

// The hidden context menus a right click in the file list opens.
struct ListContextMenus {
    QMenu* mnuRightClick = nullptr; // the file menu
    QMenu* mnuRB = nullptr;         // the recycled-folder menu
    QAction* mnuUnzip = nullptr;    // "UnZip" of the file menu
};

// What the mouse does in the file list, watched on the list's viewport:
// - right button released: the recycled-folder menu while the tree's selected node is named
//   "recycled" (any case), else the file menu with "UnZip" enabled exactly for a selected row
//   ending in ".zip"; both pop up through the platform's Ui, and the list is redrawn after;
// - pointer moved: with the left button held past the drag distance, the selected row's file
//   is dragged out as a copy (nothing for no selected row or an archive listing); over a row,
//   the window caption becomes "Tamsel Quillon   --->  " + current folder + the row's text and
//   the list's tooltip the current folder + the row's text; over empty space both stay.
// Menus and drag use the selected row, not the row under the pointer. The owner keeps this
// object no longer than the list.
class ListInteraction : public QObject {
    Q_OBJECT
public:
    ListInteraction(platform::Platform& platform, controls::ListView& list, QWidget& window,
                    const QString& currentFolder, std::function<QString()> treeSelectionName,
                    ListContextMenus menus);

    // Ticks (true) or clears (false) every row's check box; the selection is not touched.
    void SetAllChecks(bool checked);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rightButtonUp(const QPoint& globalPos);
    void pointerMoved(const QPoint& viewportPos);
    bool startDrag();

    platform::Platform& m_platform;
    controls::ListView& m_list;
    QWidget& m_window;
    const QString& m_currentFolder;
    std::function<QString()> m_treeSelectionName;
    ListContextMenus m_menus;
    std::optional<QPoint> m_pressedAt; // left press that may become a drag
};

} // namespace tq
