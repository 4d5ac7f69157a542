#pragma once

#include "platform/linux/MountInfo.h"

#include <QChar>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tq::platform {

// A block device as the kernel describes it.
struct BlockDevice {
    std::string name;       // kernel name: "sdb1", "sr0", "dm-0", "fd0"
    bool removable = false; // the medium can be taken out (for a partition: its disk's flag)
    std::string fsType;     // the file system udev found on it ("ntfs"); may be empty
};

// What the drive map reads from the running system; the tests answer it from fixtures.
class SystemView {
public:
    virtual ~SystemView() = default;
    // The text of /proc/self/mountinfo.
    virtual std::string mountInfo() = 0;
    // The block device behind a device path ("/dev/sdb1", "/dev/disk/by-uuid/..."), if any.
    virtual std::optional<BlockDevice> blockDevice(const std::string& path) = 0;
    // The kernel names of the whole disks (/sys/block): "sda", "sr0", "fd0", ...
    virtual std::vector<std::string> diskNames() = 0;
    // Kernel name -> file-system UUID, and kernel name -> label (/dev/disk/by-uuid, by-label).
    virtual std::map<std::string, std::string> uuids() = 0;
    virtual std::map<std::string, std::string> labels() = 0;
    // True when the path is a folder (bind mounts of single files are not).
    virtual bool isDirectory(const std::string& path) = 0;
    // Relabels the file system on the block device ("" removes the label); false when the
    // system cannot or will not.
    virtual bool setLabel(const std::string& kernelName, const QString& label) = 0;
};

// A volume that earns a drive letter (or, for a floppy or an optical drive without medium, a
// drive that has none).
struct Volume {
    QChar letter;           // filled in by the letter assignment
    std::string root;       // native mount point; empty: no medium
    int type = 0;           // drivetype::*
    std::string deviceName; // kernel name of the block device; empty for other file systems
    std::string fsType;
    std::string uuid;
    bool readOnly = false;
    bool acl = true;      // POSIX ACLs not switched off by mount options
    std::string identity; // what the volume is recognised by from run to run
};

// The volumes of the system in the order letters are handed out for the first time: "/" first
// (always C:), then floppies (A:, B:), then fixed disks, removable media, optical drives, network
// shares and RAM disks, each group by mount point. Kernel and system mounts, the system's own
// partitions (/boot, /var, /home itself, ...), bind mounts and file mounts are left out.
std::vector<Volume> scanVolumes(SystemView& system);

// The drive type of a mount, or nullopt when the mount gets no letter. `block` is the device
// behind the mount's source, if it is a block device.
std::optional<int> classifyMount(const MountEntry& mount, const std::optional<BlockDevice>& block);

// The 32-bit volume serial of a file-system UUID: a FAT/exFAT "A1B2-C3D4" and an NTFS
// "0123456789ABCDEF" read as Windows shows them (the latter by its low 32 bits); any other UUID
// by its first 32 bits. 0 when the UUID holds no hex digits.
uint32_t serialFromUuid(const std::string& uuid);

// A label as the drive list shows it: udev's \xNN escapes undone, and ':' replaced by the
// look-alike U+A789 so that "label (X:)" still has the drive letter before its first colon.
QString labelForDisplay(const std::string& encodedLabel);

} // namespace tq::platform
