/*
 * Keeps the list of lettered volumes and answers drive queries from it. A refresh scans the
 * system, assigns letters, then publishes the volume list under m_mutex and the path map as one
 * swapped snapshot. Queries copy the matching volume out under the lock and release it before
 * calling statvfs, so a slow mount does not hold up other threads. A label set here overrides the
 * system's label until the next refresh.
 */
#include "platform/linux/LinuxDrives.h"

#include "platform/linux/LinuxSystemView.h"
#include "platform/linux/UserFolders.h"

#include <algorithm>
#include <sys/stat.h>
#include <sys/statvfs.h>

namespace tq::platform {

namespace {

bool oneOf(const std::string& value, std::initializer_list<const char*> list) {
    return std::any_of(list.begin(), list.end(), [&](const char* item) { return value == item; });
}

// A read-only vfat volume, for example, gets the case-preserving, Unicode and read-only flags, but
// not the case-sensitive one.
uint32_t fileSystemFlags(const Volume& v, bool readOnly) {
    uint32_t flags = 0;
    // Windows' and Apple's file systems and SMB shares match names without regard to case.
    if (!oneOf(v.fsType, {"vfat", "msdos", "exfat", "cifs", "smb3", "smbfs", "hfs", "hfsplus"}))
        flags |= fsflag::CaseSensitiveSearch;
    // Plain FAT without long names keeps only upper-case 8.3 names in the OEM code page.
    if (v.fsType != "msdos")
        flags |= fsflag::CasePreservedNames | fsflag::UnicodeOnDisk;
    // Both conditions must hold: ext4 with acl false gets no ACL flag, nor does vfat with acl
    // true.
    if (v.acl && oneOf(v.fsType, {"ext2", "ext3", "ext4", "xfs", "btrfs", "jfs", "f2fs", "reiserfs",
                                  "tmpfs", "nfs4", "zfs", "bcachefs"}))
        flags |= fsflag::PersistentAcls;
    if (readOnly)
        flags |= fsflag::ReadOnlyVolume;
    return flags;
}

} // namespace

// lstat does not follow links, so a dangling link still counts as an entry. Any failure, a denied
// folder included, counts as no entry.
bool nativeEntryExists(const std::string& native) {
    struct stat st;
    return ::lstat(native.c_str(), &st) == 0;
}

std::string LinuxDrives::homeTrashFiles() {
    const std::string data = xdgFolder("XDG_DATA_HOME", "/.local/share");
    if (data.empty())
        return {}; // no home, no bin: nothing is made outside a home
    // The trash folder stays private, and the XDG base folders are made 0700 as the desktop
    // makes them, parents included on a fresh home.
    const std::string trash = data + "/Trash";
    makeFolders(trash, 0700);
    ::mkdir((trash + "/files").c_str(), 0700);
    ::mkdir((trash + "/info").c_str(), 0700);
    // The mkdir results are ignored because an existing folder also makes them fail, so a returned
    // path does not prove that the folder could be made.
    return trash + "/files";
}

LinuxDrives::LinuxDrives()
    : LinuxDrives(std::make_unique<LinuxSystemView>(), DriveLetters::defaultFile()) {}

LinuxDrives::LinuxDrives(std::unique_ptr<SystemView> system, std::string letterFile)
    : m_system(std::move(system)), m_letters(std::move(letterFile)) {
    // Fills the list and the map before the first query can arrive.
    refresh();
}

void LinuxDrives::refresh() {
    // Held for the whole refresh, while m_mutex is taken only for the final swap, so queries keep
    // using the old list during the scan.
    const std::lock_guard refreshing(m_refreshing);
    std::vector<Volume> volumes = scanVolumes(*m_system);
    m_letters.assign(volumes);
    // Volumes left without a letter are dropped here; logicalDrives() depends on this, as it
    // shifts by the letter's distance from 'A'.
    volumes.erase(std::remove_if(volumes.begin(), volumes.end(),
                                 [](const Volume& v) { return v.letter.isNull(); }),
                  volumes.end());
    std::sort(volumes.begin(), volumes.end(),
              [](const Volume& a, const Volume& b) { return a.letter < b.letter; });
    std::vector<DriveMount> mounts;
    for (const Volume& v : volumes)
        mounts.push_back(DriveMount{v.letter, v.root});
    auto map =
        std::make_shared<const DriveMap>(std::move(mounts), homeTrashFiles(), &nativeEntryExists);
    {
        // The list and the pending labels change together. The map follows after the lock is
        // released, so a reader can briefly see the new list beside the old map.
        const std::lock_guard lock(m_mutex);
        m_volumes = std::move(volumes);
        m_newLabels.clear();
    }
    m_map.store(std::move(map));
}

std::vector<Volume> LinuxDrives::volumes() const {
    const std::lock_guard lock(m_mutex);
    return m_volumes;
}

// Accepts "c:" and "C:\" but not "C:\dir". It returns a copy, which stays valid when a refresh
// replaces the list.
std::optional<Volume> LinuxDrives::volumeOf(const QString& root) const {
    // A drive root: "X:" or "X:\".
    if (root.size() < 2 || root.size() > 3 || root[1] != u':' ||
        (root.size() == 3 && root[2] != u'\\'))
        return std::nullopt;
    const QChar letter = root[0].toUpper();
    const std::lock_guard lock(m_mutex);
    for (const Volume& v : m_volumes)
        if (v.letter == letter)
            return v;
    return std::nullopt;
}

uint32_t LinuxDrives::logicalDrives() {
    uint32_t mask = 0;
    const std::lock_guard lock(m_mutex);
    // Drives A: and C: set bits 0 and 2, giving the mask 5.
    for (const Volume& v : m_volumes)
        mask |= 1u << (v.letter.unicode() - u'A');
    return mask;
}

int LinuxDrives::driveType(const QString& root) {
    const std::optional<Volume> v = volumeOf(root);
    return v ? v->type : drivetype::NoRootDirectory;
}

std::optional<VolumeInformation> LinuxDrives::volumeInformation(const QString& root) {
    const std::optional<Volume> v = volumeOf(root);
    struct statvfs vfs;
    // A lettered volume with an empty root, or one that statvfs cannot read, gives no information,
    // though driveType() still answers for it.
    if (!v || v->root.empty() || ::statvfs(v->root.c_str(), &vfs) != 0)
        return std::nullopt;
    VolumeInformation info;
    if (!v->deviceName.empty()) {
        std::optional<QString> fresh;
        {
            // The label is copied out so that the slower system lookup below runs without the
            // lock.
            const std::lock_guard lock(m_mutex);
            if (const auto it = m_newLabels.find(v->deviceName); it != m_newLabels.end())
                fresh = it->second;
        }
        if (fresh) {
            info.label = *fresh;
        } else {
            const std::map<std::string, std::string> labels = m_system->labels();
            const auto label = labels.find(v->deviceName);
            if (label != labels.end())
                info.label = labelForDisplay(label->second);
        }
    }
    info.serialNumber = serialFromUuid(v->uuid);
    // Capped at 255: a file system reporting 143 keeps 143, one reporting 1530 gives 255.
    info.maxComponentLength = static_cast<int32_t>(std::min<unsigned long>(vfs.f_namemax, 255));
    info.fileSystemFlags = fileSystemFlags(*v, v->readOnly || (vfs.f_flag & ST_RDONLY) != 0);
    info.fileSystem = QString::fromStdString(v->fsType);
    return info;
}

std::optional<DiskSpace> LinuxDrives::diskFreeSpace(const QString& root) {
    const std::optional<Volume> v = volumeOf(root);
    struct statvfs vfs;
    if (!v || v->root.empty() || ::statvfs(v->root.c_str(), &vfs) != 0)
        return std::nullopt;
    DiskSpace space;
    // Block counts are in units of f_frsize, so 1000 blocks of 4096 bytes give 4096000. The cast
    // comes first so that the product is computed in 64 bits.
    space.total = static_cast<uint64_t>(vfs.f_blocks) * vfs.f_frsize;
    space.totalFree = static_cast<uint64_t>(vfs.f_bfree) * vfs.f_frsize;
    // f_bavail leaves out blocks reserved for root, so this can be smaller than totalFree.
    space.availableToCaller = static_cast<uint64_t>(vfs.f_bavail) * vfs.f_frsize;
    return space;
}

bool LinuxDrives::setVolumeLabel(const QString& root, const std::optional<QString>& label) {
    const std::optional<Volume> v = volumeOf(root);
    if (!v || v->root.empty() || v->deviceName.empty())
        return false;
    // The look-alike colon of the shown label goes back to the colon it stands for.
    QString text = label.value_or(QString());
    text.replace(QChar(0xA789), u':');
    if (!m_system->setLabel(v->deviceName, text))
        return false;
    QString shown = text;
    shown.replace(u':', QChar(0xA789));
    const std::lock_guard lock(m_mutex);
    // Stored in its display form, because volumeInformation() returns a pending label without
    // passing it through labelForDisplay().
    m_newLabels[v->deviceName] = shown;
    return true;
}

} // namespace tq::platform
