// The zip directory reader over arbitrary bytes: the walk, the central directory lookup, name
// decoding and the number cells must neither crash nor go backwards.
#include "platform/Files.h"
#include "zipview/ZipCells.h"
#include "zipview/ZipDirectoryReader.h"

#include <QLocale>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Serves the input bytes as a file without copying them, so the buffer must outlive the object.
class InputFile : public tq::platform::ReadableFile {
public:
    InputFile(const uint8_t* data, size_t size) : m_data(data), m_size(int64_t(size)) {}
    int64_t read(char* buffer, int64_t count) override {
        // A seek may go past the end, which makes the remainder negative; the clamp turns that
        // into a read of 0. With 10 bytes, position 8 and count 5, n is 2.
        const int64_t n = std::max<int64_t>(0, std::min(count, m_size - m_position));
        if (n > 0)
            std::memcpy(buffer, m_data + m_position, size_t(n));
        m_position += n;
        return n;
    }
    void seek(int64_t position) override { m_position = std::max<int64_t>(0, position); }
    int64_t position() const override { return m_position; }
    int64_t size() const override { return m_size; }

private:
    const uint8_t* m_data;
    int64_t m_size;
    int64_t m_position = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    InputFile file(data, size);
    std::vector<tq::ZipEntry> entries;
    tq::ZipDirectoryReader(file).read(entries);

    static const tq::ZipNumberFormat numbers{QLocale::c()};
    int64_t previous = -1;
    for (const auto& e : entries) {
        // Entries must come in strictly rising offset order, each with its 30 fixed header bytes
        // inside the input. Starting from -1 lets the first entry sit at offset 0.
        if (e.offset <= previous || e.offset + 30 > int64_t(size) || e.name.contains(u'/') ||
            (!e.path.isEmpty() && !e.path.endsWith(u'/')))
            __builtin_trap();
        previous = e.offset;
        // Joining the cells runs each formatter on the entry's values, and the check below uses
        // the result.
        const QString cells = numbers.size(e.uncompressedSize) + numbers.size(e.compressedSize) +
                              numbers.ratio(tq::savingRatio(e.compressedSize, e.uncompressedSize)) +
                              tq::methodLabel(e.method, e.flags);
        if (cells.isEmpty())
            __builtin_trap();
    }
    return 0;
}
