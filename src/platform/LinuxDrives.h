#pragma once

#include "platform/Drives.h"

namespace tq::platform {

// The machine's drives: C: is "/", further letters for the other mounted volumes.
class LinuxDrives : public Drives {
public:
    LinuxDrives();

    const DriveMap& map() const override { return m_map; }
    void refresh() override;
    uint32_t logicalDrives() override;
    int driveType(const QString& root) override;
    std::optional<VolumeInformation> volumeInformation(const QString& root) override;
    std::optional<DiskSpace> diskFreeSpace(const QString& root) override;
    bool setVolumeLabel(const QString& root, const std::optional<QString>& label) override;

    // The user's trash files folder ($XDG_DATA_HOME/Trash/files), created when missing.
    static std::string homeTrashFiles();

private:
    DriveMap m_map;
};

} // namespace tq::platform
