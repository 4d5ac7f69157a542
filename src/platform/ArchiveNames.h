#pragma once

#include "platform/DriveMap.h"

#include <QString>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Helpers of the zip adapters: the drive map as either form the Drives service hands out, and
// the rules by which stored entry names become safe names below an extraction folder.
namespace tq::platform::archivenames {

inline const DriveMap& mapOf(const DriveMap& map) {
    return map;
}
// A program path passed through a record's byte string (encodeName) back as text. decodeName
// would take each '\\' byte for one inside a name; in a path it separates.
QString decodePath(const char* text);
inline const DriveMap& mapOf(const std::shared_ptr<const DriveMap>& map) {
    return *map;
}

// An entry name made safe for writing below a target folder.
struct CleanName {
    std::vector<std::string> parts; // folder names, then the entry's own name; never "", ".", ".."
    bool folder = false;            // the stored name ends in a separator
    bool stripped = false;          // a drive, a leading separator or ".." parts were removed
};

// Both '/' and '\' separate; a leading drive ("C:") and separators are removed, "." and ".."
// parts dropped. The result never leaves the folder it is written below.
CleanName cleanEntryName(std::string_view stored);

bool isValidUtf8(std::string_view bytes);
// Code page 437 (what zip tools of DOS and Windows store without the UTF-8 flag) to UTF-8.
std::string cp437ToUtf8(std::string_view bytes);

// True when a symbolic link made `depth` folders below the target folder, pointing to `target`,
// stays inside the target: a relative target whose ".." parts come only at its start and climb
// no higher than `depth`. Any link the target passes through obeys the same rule, so following
// links never leaves the target either.
bool linkStaysInside(std::string_view target, size_t depth);

} // namespace tq::platform::archivenames
