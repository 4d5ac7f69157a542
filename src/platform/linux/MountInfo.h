#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tq::platform {

// One line of /proc/<pid>/mountinfo, its path fields decoded (\040 -> ' ', \134 -> '\', ...).
struct MountEntry {
    int id = 0;
    int parentId = 0;
    std::string device;     // "major:minor" of the mounted file system
    std::string root;       // the folder of the file system mounted here ("/" unless a bind)
    std::string mountPoint; // native absolute path
    std::string mountOptions;
    std::string fsType; // "ext4", "fuse.sshfs", ...
    std::string source; // "/dev/sdb1", "//server/share", "tmpfs", ...
    std::string superOptions;

    // True when "ro" is among the mount's or the file system's options.
    bool readOnly() const;
    // True when `option` (e.g. "noacl") is among either option list.
    bool hasOption(std::string_view option) const;
};

// Parses mountinfo text in the kernel's order. Malformed lines are skipped.
std::vector<MountEntry> parseMountInfo(std::string_view text);

// Undoes the kernel's octal escapes of space, tab, newline and backslash in a mountinfo field.
std::string decodeMountField(std::string_view field);

} // namespace tq::platform
