#include "zipview/ZipByteWindow.h"

#include "platform/Files.h"

#include <algorithm>

namespace tq {

namespace {
// A local header with its name usually fits in the small stretch; the large one bounds the
// memory a scan over a big file holds while keeping the calls per gigabyte near a thousand.
constexpr size_t SmallChunk = 16 * 1024;
constexpr size_t LargeChunk = 1024 * 1024;
} // namespace

ZipByteWindow::ZipByteWindow(platform::ReadableFile& file)
    : m_file(file), m_size(file.size()), m_chunk(SmallChunk) {}

std::span<const uint8_t> ZipByteWindow::at(int64_t position, size_t count) {
    if (position < 0 || position >= m_size)
        return {};
    const int64_t end = m_start + static_cast<int64_t>(m_length);
    if (position >= m_start && position <= end) {
        const size_t offset = static_cast<size_t>(position - m_start);
        const size_t held = m_length - offset;
        // Enough held, or all that the file has from here on.
        if (held >= count || end >= m_size)
            return {m_buffer.data() + offset, held};
        m_chunk = std::min(m_chunk * 2, LargeChunk); // the request follows on: read more
    } else {
        m_chunk = SmallChunk;
    }
    const int64_t left = m_size - position;
    const size_t want = static_cast<size_t>(std::min<int64_t>(left, std::max(count, m_chunk)));
    if (m_buffer.size() < want)
        m_buffer.resize(want);
    m_length = 0; // a failed read leaves nothing stale behind
    m_start = position;
    m_file.seek(position);
    const int64_t got =
        m_file.read(reinterpret_cast<char*>(m_buffer.data()), static_cast<int64_t>(want));
    m_length = static_cast<size_t>(std::max<int64_t>(got, 0));
    if (m_length < want) // the file shrank under us: its end is here now
        m_size = position + static_cast<int64_t>(m_length);
    return {m_buffer.data(), m_length};
}

} // namespace tq
