#pragma once

#include "platform/DriveMap.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace tq::platform {

// Drive types as the program numbers them.
namespace drivetype {
constexpr int Unknown = 0;
constexpr int NoRootDirectory = 1;
constexpr int Removable = 2;
constexpr int Fixed = 3;
constexpr int Remote = 4;
constexpr int CdRom = 5;
constexpr int RamDisk = 6;
} // namespace drivetype

// File-system flag bits of VolumeInformation::fileSystemFlags.
namespace fsflag {
constexpr uint32_t CaseSensitiveSearch = 0x1;
constexpr uint32_t CasePreservedNames = 0x2;
constexpr uint32_t UnicodeOnDisk = 0x4;
constexpr uint32_t PersistentAcls = 0x8;
constexpr uint32_t ReadOnlyVolume = 0x80000;
} // namespace fsflag

struct VolumeInformation {
    QString label;
    uint32_t serialNumber = 0;
    int32_t maxComponentLength = 0;
    uint32_t fileSystemFlags = 0;
    QString fileSystem;
};

struct DiskSpace {
    uint64_t availableToCaller = 0;
    uint64_t total = 0;
    uint64_t totalFree = 0;
};

// The drives of the machine, addressed by their roots ("C:\"), and the map that turns the
// program's paths into native ones. Queries answer "no" (0, nullopt, false) instead of throwing.
// Every member may be called from any thread (jobs run on workers); refresh() comes from the
// window's thread.
class Drives {
public:
    virtual ~Drives() = default;

    // The current drive map: an immutable snapshot. refresh() swaps in a new map, so a holder of
    // the old one (a job halfway through its work) keeps a consistent view of it.
    virtual std::shared_ptr<const DriveMap> map() const = 0;
    // Re-reads the mounted volumes (a stick plugged in since the last call gets its letter).
    virtual void refresh() = 0;

    // Bit i set for each drive letter 'A' + i in use (GetLogicalDrives).
    virtual uint32_t logicalDrives() = 0;
    // One of drivetype::*; NoRootDirectory for a root that names no drive.
    virtual int driveType(const QString& root) = 0;
    // Label, serial, name length, flags and file system; nullopt when the drive is not ready.
    virtual std::optional<VolumeInformation> volumeInformation(const QString& root) = 0;
    virtual std::optional<DiskSpace> diskFreeSpace(const QString& root) = 0;
    // Sets (or with nullopt removes) the volume label; false when the volume cannot be relabelled.
    virtual bool setVolumeLabel(const QString& root, const std::optional<QString>& label) = 0;
};

} // namespace tq::platform
