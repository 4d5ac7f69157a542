#include "imaging/FileByteSource.h"

#include "platform/Files.h"

#include <algorithm>

namespace tq::imaging {

FileByteSource::FileByteSource(std::unique_ptr<platform::ReadableFile> file)
    : m_file(std::move(file)) {}

FileByteSource::~FileByteSource() = default;

int64_t FileByteSource::size() const { return m_file->size(); }

QByteArray FileByteSource::read(int64_t offset, int64_t count) {
    // A count read from damaged headers never sizes a buffer beyond what the file holds.
    const int64_t n = std::min(count, m_file->size() - offset);
    if (offset < 0 || n <= 0)
        return {};
    QByteArray bytes(qsizetype(n), Qt::Uninitialized);
    m_file->seek(offset);
    int64_t done = 0;
    while (done < n) {
        const int64_t got = m_file->read(bytes.data() + done, n - done);
        if (got <= 0)
            break;
        done += got;
    }
    bytes.truncate(qsizetype(done));
    return bytes;
}

} // namespace tq::imaging
