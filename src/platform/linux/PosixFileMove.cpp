/*
 * Moves a file using one drive map throughout; the trash check comes before anything is touched,
 * and the trash record is settled after a completed move, not a cancelled one.
 */
#include "platform/linux/NativeMove.h"
#include "platform/linux/PosixFiles.h"
#include "platform/linux/TrashGuard.h"

namespace tq::platform {

bool PosixFiles::moveFile(const QString& from, const QString& to, WorkProgress* progress) {
    const std::shared_ptr<const DriveMap> map = m_drives.map();
    const std::string source = map->toNative(from);
    refuseTrashFolder(*map, source);
    const std::string target = map->toNative(to);
    if (!moveNative(source, target, progress))
        return false;
    settleTrashRecord(*map, source, target);
    return true;
}

} // namespace tq::platform
