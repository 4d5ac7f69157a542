/*
 * Makes the main window's texts and tells an archive from a folder by the path's ending alone,
 * without looking at the disk.
 */
#include "common/WindowTexts.h"

namespace tq {

// An empty path counts as an archive.
bool isArchiveShown(const QString& shownPath) {
    return !shownPath.endsWith(u'\\');
}

QString windowCaption(const QString& place) {
    return QStringLiteral("Tamsel Quillon   --->  ") + place;
}

QString fileCountText(int files) {
    return QStringLiteral("Total Of: %1 File(s)").arg(files);
}

} // namespace tq
