/*
 * Answers drive queries from a map that refresh rebuilds, with C: standing for the root folder.
 * The queries look a drive up by its letter and, where sizes or limits are wanted, ask the file
 * system with statvfs at the time of the call. An unknown drive or a failed statvfs gives an empty
 * result, not an exception.
 */
#include "platform/LinuxDrives.h"

#include <QStandardPaths>

#include <sys/stat.h>
#include <sys/statvfs.h>

namespace tq::platform {

namespace {

// Needs a letter and a colon and ignores what follows, so "C:" and "C:\" find the same mount. Null
// for other text.
const DriveMount* mountOf(const DriveMap& map, const QString& root) {
    if (root.size() < 2 || root[1] != u':')
        return nullptr;
    return map.mount(root[0]);
}

} // namespace

std::string LinuxDrives::homeTrashFiles() {
    const std::string data =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
    // mkdir makes one level at a time, so parents come first. For a folder that exists it fails
    // and changes nothing.
    const std::string trash = data + "/Trash";
    ::mkdir(data.c_str(), 0700);
    ::mkdir(trash.c_str(), 0700);
    ::mkdir((trash + "/files").c_str(), 0700);
    ::mkdir((trash + "/info").c_str(), 0700);
    return trash + "/files";
}

LinuxDrives::LinuxDrives() { refresh(); }

void LinuxDrives::refresh() {
    m_map = DriveMap({DriveMount{u'C', "/"}}, homeTrashFiles());
}

uint32_t LinuxDrives::logicalDrives() {
    uint32_t mask = 0;
    for (const auto& m : m_map.mounts())
        mask |= 1u << (m.letter.unicode() - u'A');
    return mask;
}

int LinuxDrives::driveType(const QString& root) {
    return mountOf(m_map, root) ? drivetype::Fixed : drivetype::NoRootDirectory;
}

std::optional<VolumeInformation> LinuxDrives::volumeInformation(const QString& root) {
    const DriveMount* m = mountOf(m_map, root);
    struct statvfs vfs;
    if (!m || m->root.empty() || ::statvfs(m->root.c_str(), &vfs) != 0)
        return std::nullopt;
    VolumeInformation info;
    info.maxComponentLength = static_cast<int32_t>(std::min<unsigned long>(vfs.f_namemax, 255));
    return info;
}

std::optional<DiskSpace> LinuxDrives::diskFreeSpace(const QString& root) {
    const DriveMount* m = mountOf(m_map, root);
    struct statvfs vfs;
    if (!m || m->root.empty() || ::statvfs(m->root.c_str(), &vfs) != 0)
        return std::nullopt;
    DiskSpace space;
    // Counts are in units of f_frsize, widened before multiplying so that large volumes do not
    // overflow. f_bfree includes blocks reserved for root; f_bavail leaves them out.
    space.total = static_cast<uint64_t>(vfs.f_blocks) * vfs.f_frsize;
    space.totalFree = static_cast<uint64_t>(vfs.f_bfree) * vfs.f_frsize;
    space.availableToCaller = static_cast<uint64_t>(vfs.f_bavail) * vfs.f_frsize;
    return space;
}

bool LinuxDrives::setVolumeLabel(const QString&, const std::optional<QString>&) { return false; }

} // namespace tq::platform
