#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tq::platform {
class ReadableFile;
}

namespace tq {

// Buffered random access over a file opened for reading: a stretch of the file is kept in
// memory and refilled with one read where a request leaves it. Requests that follow on from
// the last one read ever larger stretches (up to 1 MiB), so a sequential scan costs few calls;
// a request elsewhere reads a small stretch, so seeking over large data costs little.
class ZipByteWindow {
public:
    explicit ZipByteWindow(platform::ReadableFile& file);

    int64_t size() const { return m_size; }

    // The bytes from `position` to the end of the stretch held: at least `count` of them unless
    // the file ends first (then all that is left; empty at or past the end). Read failures of
    // the file pass through. The span stays valid until the next call.
    std::span<const uint8_t> at(int64_t position, size_t count);

private:
    platform::ReadableFile& m_file;
    int64_t m_size;
    std::vector<uint8_t> m_buffer;
    int64_t m_start = 0; // file position of m_buffer[0]
    size_t m_length = 0; // bytes of the buffer that hold file data
    size_t m_chunk;      // size of the next refill
};

} // namespace tq
