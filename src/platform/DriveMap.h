#pragma once

#include <QChar>
#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tq::platform {

// One drive letter and the native folder its root stands for.
struct DriveMount {
    QChar letter;     // upper case, 'A'..'Z'
    std::string root; // native absolute folder ("/", "/media/usb"); empty: no medium in the drive
};

// Tells whether a native path names an entry (a link itself, not what it points to).
using EntryProbe = bool (*)(const std::string& native);

// Translates the program's Windows paths ("C:\Data\a.txt") to native byte paths and back.
// C:\RECYCLED\ is the Recycle Bin: it maps to the bin's native folder (the trash's files folder).
// Names are converted losslessly with decodeName/encodeName.
class DriveMap {
public:
    DriveMap() = default;
    // `realEntry` tells whether C:'s root holds an entry named like the bin (the file system's
    // answer, from the layer that touches it); without it none does.
    DriveMap(std::vector<DriveMount> mounts, std::string recycledFolder,
             EntryProbe realEntry = nullptr);

    const std::vector<DriveMount>& mounts() const { return m_mounts; }
    const DriveMount* mount(QChar letter) const;
    const std::string& recycledFolder() const { return m_recycled; }

    // Native path of a Windows path. A real entry named "recycled" in C:'s root is reached by
    // its own spelling, never the bin, which every other spelling still reaches. Throws Failure: 76
    // "Path not found" when the path names no mapped drive, 71 "Disk not ready" for a drive without
    // medium, 52 for a name holding '/'.
    std::string toNative(QStringView path) const;

    // Windows path of an absolute native path: the longest mapped root that contains it wins.
    // No trailing backslash except for a drive root ("C:\"). nullopt when no drive holds it.
    std::optional<QString> toVirtual(std::string_view native) const;

    // The Windows path of a path the user typed: a native absolute path ("/home/ann/Notes")
    // becomes the path of the drive that holds it; any other text comes back as it stands.
    QString typedPath(const QString& typed) const;

    // True when the Windows path is the Recycle Bin folder itself (C:\RECYCLED, any case).
    static bool isRecycledFolder(QStringView path);

private:
    std::vector<DriveMount> m_mounts;
    std::string m_recycled;
    EntryProbe m_realEntry = nullptr;
};

} // namespace tq::platform
