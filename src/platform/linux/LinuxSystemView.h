#pragma once

#include "platform/linux/VolumeScan.h"

namespace tq::platform {

// The reader of the running system.
class LinuxSystemView : public SystemView {
public:
    std::string mountInfo() override;
    std::optional<BlockDevice> blockDevice(const std::string& path) override;
    std::vector<std::string> diskNames() override;
    std::map<std::string, std::string> uuids() override;
    std::map<std::string, std::string> labels() override;
    bool isDirectory(const std::string& path) override;
    // Through UDisks2 on the system bus; the desktop may ask for a password first.
    bool setLabel(const std::string& kernelName, const QString& label) override;
};

// The UDisks2 object of a block device: its kernel name with every byte outside [A-Za-z0-9]
// written as "_xx" in hex ("dm-0" -> ".../block_devices/dm_2d0").
QString udisksBlockPath(const std::string& kernelName);

} // namespace tq::platform
