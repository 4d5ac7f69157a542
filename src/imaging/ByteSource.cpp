/*
 * Copies slices out of a memory view: 10 bytes asked for at offset 95 of 100 yield 5.
 */
#include "imaging/ByteSource.h"

#include <algorithm>

namespace tq::imaging {

QByteArray MemorySource::read(int64_t offset, int64_t count) {
    if (offset < 0 || count <= 0 || offset >= m_bytes.size())
        return {};
    const int64_t n = std::min<int64_t>(count, m_bytes.size() - offset);
    return m_bytes.sliced(offset, n).toByteArray();
}

} // namespace tq::imaging
