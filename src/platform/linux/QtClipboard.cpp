/*
 * Puts file lists on the desktop clipboard and reads them back, turning paths through the drive
 * map current at the time of the call.
 */
#include "platform/linux/QtClipboard.h"

#include "platform/Drives.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace tq::platform {

void QtClipboard::setFiles(const FileList& files) {
    // Fetched once, so that the whole list is converted by the same map.
    const auto map = m_drives.map();
    NativeFileList native;
    native.cut = files.cut;
    for (const QString& path : files.paths)
        native.paths.push_back(map->toNative(path));
    // The clipboard owns the data from here on.
    QGuiApplication::clipboard()->setMimeData(fileClipboardData(native));
}

std::optional<FileList> QtClipboard::files() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return std::nullopt;
    return filesOf(*data, *m_drives.map());
}

void QtClipboard::clear() {
    QGuiApplication::clipboard()->clear();
}

} // namespace tq::platform
