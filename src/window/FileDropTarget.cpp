#include "window/FileDropTarget.h"

#include "platform/Platform.h"
#include "window/FileManagerContext.h"
#include "window/FilePasting.h"

#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace tq {

FileDropTarget::FileDropTarget(FileManagerContext& window, QWidget& viewport, QString routine,
                               FolderAt folderAt)
    : QObject(&viewport), m_window(window), m_viewport(viewport), m_routine(std::move(routine)),
      m_folderAt(std::move(folderAt)) {
    m_viewport.setAcceptDrops(true);
    m_viewport.installEventFilter(this);
}

std::optional<TransferOrder> FileDropTarget::orderFor(const QMimeData& data, const QPoint& pos,
                                                      Qt::KeyboardModifiers keys,
                                                      bool movable) const {
    const std::optional<QString> folder = m_folderAt(pos);
    if (!folder)
        return std::nullopt;
    const std::optional<platform::FileList> files =
        platform::filesOf(data, *m_window.platform().drives().map());
    if (!files)
        return std::nullopt;
    return dropOrder(files->paths, *folder, keys, movable);
}

bool FileDropTarget::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &m_viewport)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter: {
        // Taken whenever it carries files, so the moves over the view follow (a drop may be
        // possible on one node and not on the next).
        auto* enter = static_cast<QDragEnterEvent*>(event);
        if (enter->mimeData()->hasUrls() ||
            enter->mimeData()->hasFormat(QStringLiteral("x-special/gnome-copied-files")))
            enter->acceptProposedAction();
        else
            enter->ignore();
        return true;
    }
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QPoint at = drop->position().toPoint();
        // This program's own drags offer a copy only, as the file list's drag always has; its
        // files still move within their drive.
        const bool movable =
            drop->source() != nullptr || (drop->possibleActions() & Qt::MoveAction);
        const std::optional<TransferOrder> order =
            orderFor(*drop->mimeData(), at, drop->modifiers(), movable);
        if (m_highlight)
            m_highlight(order && event->type() == QEvent::DragMove ? &at : nullptr);
        if (!order) {
            drop->ignore();
            return true;
        }
        drop->setDropAction(order->move ? Qt::MoveAction : Qt::CopyAction);
        drop->accept();
        // The files are moved here, not by the program they came from: it is told they were
        // copied, so it removes nothing of its own.
        if (event->type() == QEvent::Drop) {
            drop->setDropAction(Qt::CopyAction);
            transferThenRefresh(m_window, *order, m_routine);
        }
        return true;
    }
    case QEvent::DragLeave:
        if (m_highlight)
            m_highlight(nullptr);
        return true;
    default:
        return false;
    }
}

} // namespace tq
