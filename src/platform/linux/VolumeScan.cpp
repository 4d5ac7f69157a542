#include "platform/linux/VolumeScan.h"

#include "platform/Drives.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace tq::platform {

namespace {

using namespace std::string_view_literals;

// Kernel, container and desktop-plumbing file systems: never a drive of their own.
constexpr std::array NoLetterTypes = {
    "proc"sv,        "sysfs"sv,      "cgroup"sv,        "cgroup2"sv,
    "devtmpfs"sv,    "devpts"sv,     "securityfs"sv,    "debugfs"sv,
    "tracefs"sv,     "pstore"sv,     "bpf"sv,           "configfs"sv,
    "fusectl"sv,     "mqueue"sv,     "hugetlbfs"sv,     "autofs"sv,
    "binfmt_misc"sv, "efivarfs"sv,   "rpc_pipefs"sv,    "nsfs"sv,
    "selinuxfs"sv,   "squashfs"sv,   "overlay"sv,       "aufs"sv,
    "nfsd"sv,        "binder"sv,     "rootfs"sv,        "fuse.gvfsd-fuse"sv,
    "fuse.portal"sv, "fuse.lxcfs"sv, "fuse.snapfuse"sv, "fuse.xdg-document-portal"sv,
};

constexpr std::array NetworkTypes = {
    "nfs"sv,           "nfs4"sv,           "cifs"sv,
    "smb3"sv,          "smbfs"sv,          "ncpfs"sv,
    "afs"sv,           "ceph"sv,           "9p"sv,
    "davfs"sv,         "glusterfs"sv,      "lustre"sv,
    "sshfs"sv,         "fuse.sshfs"sv,     "fuse.rclone"sv,
    "fuse.s3fs"sv,     "fuse.gcsfuse"sv,   "fuse.curlftpfs"sv,
    "fuse.smbnetfs"sv, "fuse.glusterfs"sv, "fuse.ceph-fuse"sv,
    "fuse.davfs2"sv,
};

// Where the system keeps its own trees: a mount there belongs to the system, not to the user.
constexpr std::array SystemTrees = {
    "/proc"sv,   "/sys"sv,  "/dev"sv,  "/run"sv, "/boot"sv, "/efi"sv,   "/usr"sv,
    "/var"sv,    "/snap"sv, "/tmp"sv,  "/etc"sv, "/lib"sv,  "/lib32"sv, "/lib64"sv,
    "/libx32"sv, "/bin"sv,  "/sbin"sv, "/opt"sv, "/nix"sv,  "/gnu"sv,   "/root"sv,
};
// Folders that only as a whole are the system's (a disk mounted below them is the user's).
constexpr std::array SystemFolders = {"/home"sv, "/srv"sv};

template <size_t N>
bool among(const std::array<std::string_view, N>& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool under(std::string_view path, std::string_view folder) {
    if (folder == "/")
        return true;
    return path.substr(0, folder.size()) == folder &&
           (path.size() == folder.size() || path[folder.size()] == '/');
}

bool systemLocation(std::string_view mountPoint) {
    if (under(mountPoint, "/run/media"))
        return false; // where desktops mount removable media
    for (std::string_view tree : SystemTrees)
        if (under(mountPoint, tree))
            return true;
    // A home folder mounted on its own (an encrypted home) is where the user lives, not a
    // drive: its files stay on C: like everybody else's.
    if (under(mountPoint, "/home") && mountPoint.find('/', 6) == std::string_view::npos)
        return true;
    return among(SystemFolders, mountPoint);
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

int groupOf(int type) {
    switch (type) {
    case drivetype::Fixed:
        return 0;
    case drivetype::Removable:
        return 1;
    case drivetype::CdRom:
        return 2;
    case drivetype::Remote:
        return 3;
    default:
        return 4;
    }
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

// ---- classification

std::optional<int> classifyMount(const MountEntry& mount, const std::optional<BlockDevice>& block) {
    if (among(NoLetterTypes, mount.fsType) || systemLocation(mount.mountPoint))
        return std::nullopt;
    if (mount.fsType == "iso9660" || mount.fsType == "udf" ||
        (block && startsWith(block->name, "sr")))
        return drivetype::CdRom;
    if (among(NetworkTypes, mount.fsType))
        return drivetype::Remote;
    if (mount.fsType == "tmpfs" || mount.fsType == "ramfs")
        return drivetype::RamDisk;
    if (block && (block->removable || startsWith(block->name, "fd")))
        return drivetype::Removable;
    return drivetype::Fixed;
}

std::vector<Volume> scanVolumes(SystemView& system) {
    std::vector<MountEntry> mounts = parseMountInfo(system.mountInfo());
    const std::map<std::string, std::string> uuids = system.uuids();

    // A later mount on the same folder hides the earlier one.
    for (size_t i = 0; i < mounts.size(); ++i)
        for (size_t j = i + 1; j < mounts.size(); ++j)
            if (mounts[j].mountPoint == mounts[i].mountPoint) {
                mounts[i].mountPoint.clear();
                break;
            }

    // A mount that shows a folder of a file system already mounted elsewhere (or the same
    // folder again) is a bind mount: the volume has its letter through the first mount.
    auto isBind = [&](size_t i) {
        for (size_t j = 0; j < mounts.size(); ++j) {
            if (j == i || mounts[j].mountPoint.empty() || mounts[j].device != mounts[i].device)
                continue;
            if (mounts[j].root == mounts[i].root ? j < i : under(mounts[i].root, mounts[j].root))
                return true;
        }
        return false;
    };

    std::vector<Volume> volumes;
    Volume rootVolume;
    rootVolume.letter = u'C';
    rootVolume.root = "/";
    rootVolume.type = drivetype::Fixed;
    rootVolume.identity = "/";
    volumes.push_back(rootVolume);

    for (size_t i = 0; i < mounts.size(); ++i) {
        const MountEntry& m = mounts[i];
        if (m.mountPoint.empty())
            continue;
        if (m.mountPoint == "/") {
            volumes[0].fsType = m.fsType;
            volumes[0].readOnly = m.readOnly();
            volumes[0].acl = !m.hasOption("noacl");
            if (auto block = system.blockDevice(m.source)) {
                volumes[0].deviceName = block->name;
                const auto uuid = uuids.find(block->name);
                if (uuid != uuids.end())
                    volumes[0].uuid = uuid->second;
            }
            continue;
        }
        const std::optional<BlockDevice> block = system.blockDevice(m.source);
        const std::optional<int> type = classifyMount(m, block);
        if (!type || isBind(i))
            continue;
        // Only a bind mount can put a single file on a mount point; ask only then, so that a
        // hung network share is never touched here.
        if (m.root != "/" && !system.isDirectory(m.mountPoint))
            continue;
        Volume v;
        v.root = m.mountPoint;
        v.type = *type;
        v.fsType = m.fsType;
        // A file system run by a FUSE driver on a disk (NTFS, exFAT) is named for what it is.
        if (m.fsType == "fuseblk" && block && !block->fsType.empty())
            v.fsType = block->fsType;
        v.readOnly = m.readOnly();
        v.acl = !m.hasOption("noacl");
        if (block) {
            v.deviceName = block->name;
            const auto uuid = uuids.find(block->name);
            if (uuid != uuids.end())
                v.uuid = uuid->second;
        }
        if (startsWith(v.deviceName, "sr") || startsWith(v.deviceName, "fd"))
            v.identity = "dev:" + v.deviceName; // the drive, whichever disc is in it
        else if (!v.uuid.empty())
            v.identity = "uuid:" + v.uuid;
        else if (block)
            v.identity = "dev:" + v.deviceName;
        else if (v.type == drivetype::Remote)
            v.identity = "net:" + m.fsType + ":" + m.source;
        else
            v.identity = "mnt:" + m.mountPoint;
        volumes.push_back(std::move(v));
    }

    // Drives without medium: optical drives, and floppy drives, which own A: and B:.
    for (const std::string& disk : system.diskNames()) {
        const bool floppy = disk == "fd0" || disk == "fd1";
        if (!floppy && !startsWith(disk, "sr"))
            continue;
        auto mounted = std::find_if(volumes.begin(), volumes.end(),
                                    [&](const Volume& v) { return v.deviceName == disk; });
        if (mounted == volumes.end()) {
            Volume v;
            v.type = floppy ? drivetype::Removable : drivetype::CdRom;
            v.deviceName = disk;
            v.identity = "dev:" + disk;
            volumes.push_back(std::move(v));
            mounted = volumes.end() - 1;
        }
        if (floppy) {
            mounted->type = drivetype::Removable;
            mounted->letter = disk == "fd0" ? u'A' : u'B';
        }
    }

    auto key = [](const Volume& v) {
        const bool byDevice = startsWith(v.deviceName, "sr") || v.root.empty();
        return std::make_tuple(v.letter != u'C', groupOf(v.type), byDevice ? v.deviceName : v.root);
    };
    std::stable_sort(volumes.begin(), volumes.end(),
                     [&](const Volume& a, const Volume& b) { return key(a) < key(b); });
    return volumes;
}

// ---- volume facts

uint32_t serialFromUuid(const std::string& uuid) {
    std::string hex;
    for (char c : uuid)
        if (hexValue(c) >= 0)
            hex += c;
    if (hex.empty())
        return 0;
    const bool ntfsStyle = uuid.size() == 16 && hex.size() == 16;
    const std::string digits = ntfsStyle ? hex.substr(8) : hex.substr(0, 8);
    uint32_t serial = 0;
    for (char c : digits)
        serial = (serial << 4) | static_cast<uint32_t>(hexValue(c));
    return serial;
}

QString labelForDisplay(const std::string& encodedLabel) {
    std::string bytes;
    for (size_t i = 0; i < encodedLabel.size(); ++i) {
        if (encodedLabel[i] == '\\' && i + 3 < encodedLabel.size() && encodedLabel[i + 1] == 'x' &&
            hexValue(encodedLabel[i + 2]) >= 0 && hexValue(encodedLabel[i + 3]) >= 0) {
            bytes += static_cast<char>(hexValue(encodedLabel[i + 2]) * 16 +
                                       hexValue(encodedLabel[i + 3]));
            i += 3;
        } else {
            bytes += encodedLabel[i];
        }
    }
    QString label = QString::fromUtf8(bytes);
    label.replace(u':', QChar(0xA789));
    return label;
}

} // namespace tq::platform
