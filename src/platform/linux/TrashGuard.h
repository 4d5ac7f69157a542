#pragma once

#include "platform/DriveMap.h"

#include <string>

namespace tq::platform {

// Throws 75 when `native` is one of the trash's own folders: the bin's folder (the trash's
// "files"), the trash folder that holds it, or its "info" beside it. They are told by identity
// (device and inode), so no spelling of a path reaches them; a symbolic link to them is only a
// link and is not refused. Renaming, moving or removing them would lose the user's trash.
void refuseTrashFolder(const DriveMap& map, const std::string& native);

// After `from` was moved or renamed to `to`: when `from` was an item of the Recycle Bin (in the
// bin's folder itself), its trash record follows it. Renamed within the bin, the record takes
// the new name; moved out, the record goes (with a folder's size in the cache), so the bin
// keeps no record of what it no longer holds and the name is free for the next deletion.
void settleTrashRecord(const DriveMap& map, const std::string& from, const std::string& to);

} // namespace tq::platform
