#pragma once

#include <string>

namespace tq::bench {

// A zip archive of `count` stored entries (names spread over folders, a mix of extensions,
// sizes and times, a folder entry per hundred files; ZIP64 end records past 65,535 entries),
// made once and reused: `path` is a native file; returns false when it cannot be made.
bool makeZipArchive(const std::string& path, int count);

} // namespace tq::bench
