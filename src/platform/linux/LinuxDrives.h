#pragma once

#include "platform/Drives.h"
#include "platform/Snapshot.h"
#include "platform/linux/DriveLetters.h"
#include "platform/linux/VolumeScan.h"

#include <map>
#include <memory>
#include <mutex>

namespace tq::platform {

// The drive maps' probe of a real entry (lstat): whether `native` names one.
bool nativeEntryExists(const std::string& native);

// The machine's drives: C: is "/"; A: and B: are floppy drives; the other volumes a user cares
// about (other disks, removable media, optical drives, network shares, RAM disks) get letters
// from D: that they keep from run to run. Labels and serials come from /dev/disk, space and name
// length from statvfs; labels are changed through UDisks2 where the desktop offers it.
// Safe to use from several threads: the map is swapped whole, the volume list is locked.
class LinuxDrives : public Drives {
public:
    LinuxDrives();
    // For tests: the system as `system` describes it, letters remembered in `letterFile`.
    LinuxDrives(std::unique_ptr<SystemView> system, std::string letterFile);

    std::shared_ptr<const DriveMap> map() const override { return m_map.load(); }
    void refresh() override;
    uint32_t logicalDrives() override;
    int driveType(const QString& root) override;
    std::optional<VolumeInformation> volumeInformation(const QString& root) override;
    std::optional<DiskSpace> diskFreeSpace(const QString& root) override;
    bool setVolumeLabel(const QString& root, const std::optional<QString>& label) override;

    // The lettered volumes of the last refresh, in letter order.
    std::vector<Volume> volumes() const;

    // The user's trash files folder ($XDG_DATA_HOME, else ~/.local/share, then /Trash/files),
    // created with its parents when missing; empty when the user has no home folder.
    static std::string homeTrashFiles();

private:
    std::optional<Volume> volumeOf(const QString& root) const;

    std::unique_ptr<SystemView> m_system;
    std::mutex m_refreshing; // one refresh at a time (the letter file is read and written)
    DriveLetters m_letters;
    mutable std::mutex m_mutex; // guards m_volumes and m_newLabels
    std::vector<Volume> m_volumes;
    // Labels just set, by kernel name, until udev's links catch up (next refresh).
    std::map<std::string, QString> m_newLabels;
    Snapshot<DriveMap> m_map;
};

} // namespace tq::platform
