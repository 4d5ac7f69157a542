/*
 * Moves a file through moveNative, translating both paths with one held drive map so they agree.
 */
#include "platform/NativeMove.h"
#include "platform/PosixFiles.h"

namespace tq::platform {

bool PosixFiles::moveFile(const QString& from, const QString& to, WorkProgress* progress) {
    const std::shared_ptr<const DriveMap> map = m_drives.map();
    return moveNative(map->toNative(from), map->toNative(to), progress);
}

} // namespace tq::platform
