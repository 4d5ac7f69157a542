#pragma once

#include "platform/WorkProgress.h"

#include <string>

namespace tq::platform {

// Moves a file or folder to a new native path and never overwrites: a target that exists
// fails with 58. Within one volume it is a rename. Across volumes a file or link is copied as
// a transfer copies it (copyNative: data, holes, permissions, times, owner where allowed and
// extended attributes) under a hidden partial name in the target folder
// (".<name>.tq-partial-XXXXXX"), flushed to the disk, renamed to its name without replacing
// anything, and only then is the source removed. Any failure or a cancel removes the partial
// copy and leaves the source whole; a move killed half-way leaves at most the partial file,
// never a truncated file under the real name. A folder is not moved across volumes (74).
// Returns false when cancelled; throws Failure. Progress counts bytes.
bool moveNative(const std::string& from, const std::string& to, WorkProgress* progress);

// A new empty file (0600, opened for writing) beside `to` to write a copy under:
// ".<name>.tq-partial-XXXXXX", hidden and named for what it is; a name too long for the tag is
// cut to fit. `partial` receives its path. Throws Failure.
int createPartial(const std::string& to, std::string& partial);
// Gives the finished copy at `partial` the name `to`, never over an entry that took the name
// meanwhile (58).
void placeWithoutReplacing(const std::string& partial, const std::string& to);

// Whether two native paths (the second's folder need not hold it yet) lie on one file system.
bool sameFileSystem(const std::string& path, const std::string& otherFolder);

} // namespace tq::platform
