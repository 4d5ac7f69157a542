#include "platform/linux/QtDragSource.h"

#include "platform/Drives.h"

#include <QDrag>
#include <QMimeData>
#include <QWidget>

namespace tq::platform {

void QtDragSource::dragFile(QWidget* source, const QString& path) {
    QMimeData* data = fileListMimeData({m_drives.map()->toNative(path)});
    // The drag owns its data and deletes itself once exec() has returned.
    auto* drag = new QDrag(source);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction, Qt::CopyAction);
}

} // namespace tq::platform
