#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

namespace tq {

class FileManagerContext;
namespace controls {
class ListView;
}

// What the mouse does in the file list, watched on the list's viewport:
// - right button released: the recycled-folder menu `mnuRB` while the tree's selected node is
//   named "recycled" (any case), else the file menu `mnuRightClick` with "UnZip" enabled exactly
//   for a selected row ending in ".zip"; both pop up through the platform's Ui, and the list is
//   redrawn after;
// - pointer moved: with the left button held past the drag distance, the selected row's file
//   is dragged out as a copy (nothing for no selected row or an archive listing); over a row,
//   `hovered` gets the row's path (the window names it in its caption) and the list's tooltip
//   becomes the row's path: the current folder + the row's text, or while an archive is shown
//   the archive's path, "\" and the entry's stored name ("C:\a.zip\docs/b.txt"); over empty
//   space both stay.
// Menus and drag use the selected row, not the row under the pointer. The owner keeps this
// object no longer than the list.
class ListInteraction : public QObject {
    Q_OBJECT
public:
    ListInteraction(FileManagerContext& window, controls::ListView& list,
                    std::function<void(const QString& path)> hovered);

    // Ticks (true) or clears (false) every row's check box; the selection is not touched.
    void SetAllChecks(bool checked);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rightButtonUp(const QPoint& globalPos);
    void pointerMoved(const QPoint& viewportPos);
    bool startDrag();

    FileManagerContext& m_window;
    controls::ListView& m_list;
    std::function<void(const QString&)> m_hovered;
    std::optional<QPoint> m_pressedAt; // left press that may become a drag
};

} // namespace tq
