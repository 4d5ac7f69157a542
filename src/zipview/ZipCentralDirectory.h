#pragma once

#include <cstdint>
#include <vector>

namespace tq {

class ZipByteWindow;

// Where the local headers of an archive start, as its central directory records them: found
// through the end record (and its 64-bit form), read without touching any entry's data, and
// moved by the distance between where the directory is and where the end record says it is
// (data put before the archive, as self-extracting archives have). The result is sorted and
// ends with the directory's own position; empty when the file has no readable directory.
std::vector<int64_t> centralDirectoryOffsets(ZipByteWindow& window);

} // namespace tq
