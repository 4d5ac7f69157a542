#pragma once

#include "platform/Drives.h"
#include "platform/Files.h"

#include <QString>

#include <cstdint>

namespace tq {

// Facts about one drive: its root, whether it is ready, its type, label, serial number, file
// system, flags, longest name component and space, plus the byte-count formatter FormatSize.
// It keeps the answers of the last query; reading AvailableSpace or FreeSpace re-reads the space
// figures, DriveType and DriveTypeEx always ask afresh, everything else is the stored answer.
// Nothing is shown and no failure is reported: a drive that cannot be read is simply not Present.
class CDriveInfo {
public:
    // Starts on the drive of the current directory (its first three characters, e.g. "C:\"),
    // refreshed at once.
    CDriveInfo(platform::Drives& drives, platform::Files& files);

    // The root as normalised by setDrive (e.g. "C:\").
    QString Drive() const { return m_driveRoot; }
    // "x:..." becomes "X:\" (only the letter and colon kept, upper case); any other text only
    // gains a trailing backslash ("" -> "\"). Then Refresh.
    void setDrive(const QString& NewDrive);

    // The label of the last volume query.
    QString Label() const { return m_label; }
    // Sets the volume label ("" removes it); on success the volume facts are read again. A
    // failure changes nothing and is not reported.
    void setLabel(const QString& NewLabel);

    // Space query first, then the bytes available to the calling user.
    uint64_t AvailableSpace();
    // Space query first, then the free bytes of the volume.
    uint64_t FreeSpace();
    // The size of the volume from the last space query (no new query).
    uint64_t TotalSpace() const { return m_totalSpace; }

    // Asked afresh: one of platform::drivetype (0..6).
    int32_t DriveType() const;
    // Asked afresh: "No Root Directory", "Removable", "Fixed", "Remote", "CD-ROM", "RAM Disk",
    // else "Unknown".
    QString DriveTypeEx() const;

    QString FileSystem() const { return m_fileSystemName; }
    // True when every bit of Flag is set in the stored flags (so Flag 0 is always true).
    bool FileSystemFlag(uint32_t Flag) const { return (Flag & m_fileSystemFlags) == Flag; }
    uint32_t FileSystemFlags() const { return m_fileSystemFlags; }
    int32_t MaxFilenameLength() const { return m_maxComponentLength; }
    bool Present() const { return m_present; }
    // The serial number as a signed 32-bit decimal ("-1582119980" for A1B2C3D4).
    QString SerialNumber() const;
    // "A1B2-C3D4" (upper-case hex, zero-padded to eight digits); "" when the serial is 0.
    QString SerialNumberEx() const;

    // A byte count as a short text with a unit: "1,023 bytes", "1.50 KB", "0.98 MB", "5.00 GB",
    // "1.00 TB". Bounds are powers of ten of KB, divisors powers of 1024. With LongDisplay and
    // Size >= 1024, " (1,024,000 bytes)" follows. Grouping and decimal symbols of the locale.
    static QString FormatSize(long double Size, bool LongDisplay);

    // Re-reads the space and, when the drive answered, the volume facts; clears them otherwise.
    void Refresh();

private:
    void querySpace();
    void queryVolume();
    void clearVolume();

    platform::Drives& m_drives;

    QString m_driveRoot;
    bool m_present = false;
    uint64_t m_availableSpace = 0;
    uint64_t m_freeSpace = 0;
    uint64_t m_totalSpace = 0;
    QString m_label;
    uint32_t m_serialNumber = 0;
    int32_t m_maxComponentLength = 0;
    uint32_t m_fileSystemFlags = 0;
    QString m_fileSystemName;
};

} // namespace tq
