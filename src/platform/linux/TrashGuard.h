#pragma once

#include "platform/DriveMap.h"

#include <string>

namespace tq::platform {

// Throws 75 when `native` is one of the trash's own folders: the bin's folder (the trash's
// "files"), the trash folder that holds it, or its "info" beside it. They are told by identity
// (device and inode), so no spelling of a path reaches them; a symbolic link to them is only a
// link and is not refused. Renaming, moving or removing them would lose the user's trash.
void refuseTrashFolder(const DriveMap& map, const std::string& native);

} // namespace tq::platform
