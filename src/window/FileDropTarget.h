#pragma once

#include "window/FileTransfers.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

class QMimeData;
class QWidget;

namespace tq {

class FileManagerContext;

// Takes files dropped on a view (its viewport), from this program or another: each drop
// copies or moves them into the folder under the drop as dropOrder decides, then the window's
// location is listed again. While a drag of files passes over, the pointer shows whether they
// would be copied or moved, and that nothing happens where there is no folder or they are
// already in it.
class FileDropTarget : public QObject {
    Q_OBJECT
public:
    // The folder (with its trailing backslash) that a drop at a point of the viewport goes
    // into; nullopt where none does.
    using FolderAt = std::function<std::optional<QString>(const QPoint& viewportPos)>;

    // Lives as long as `viewport`, which now accepts drops; a drop's failures are reported
    // under `routine`.
    FileDropTarget(FileManagerContext& window, QWidget& viewport, QString routine,
                   FolderAt folderAt);

    // Shows where a drop would go while files are dragged over the viewport: called with the
    // point of each move where a drop is possible, and with null once none is (the pointer
    // left, went where nothing is taken, or dropped).
    using Highlight = std::function<void(const QPoint* viewportPos)>;
    void setHighlight(Highlight highlight) { m_highlight = std::move(highlight); }

    // What a drop of `data` at `pos` with `keys` held does; nullopt when nothing. `movable`:
    // the drag comes from this program, or offers to be moved (dropOrder).
    std::optional<TransferOrder> orderFor(const QMimeData& data, const QPoint& pos,
                                          Qt::KeyboardModifiers keys, bool movable = true) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FileManagerContext& m_window;
    QWidget& m_viewport;
    QString m_routine;
    FolderAt m_folderAt;
    Highlight m_highlight;
};

} // namespace tq
