/*
 * Generates a ZIP archive of small uncompressed files in numbered folders, the same for a given
 * count. Each entry goes to the file at once, while its directory record gathers in memory and is
 * written after the last entry, followed by the end records. A marker file beside the archive lets
 * later calls reuse it.
 */
#include "support/BenchArchives.h"

#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

namespace tq::bench {

namespace {

uint32_t crc32(const std::string& data) {
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            // Each step shifts out one bit and folds in the polynomial if that bit was 1: index
            // 128 is down to 1 after seven steps, and the eighth gives 0xEDB88320.
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (const unsigned char b : data)
        crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Appends the low byte first whatever the machine's own order: 0x04034B50 in 4 bytes becomes 50 4B
// 03 04. Bits above the given width are dropped.
void put(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

} // namespace

// A finished archive is reused without a look at count, so each count needs a path of its own.
bool makeZipArchive(const std::string& path, int count) {
    struct stat st;
    const std::string marker = path + ".complete";
    if (::stat(marker.c_str(), &st) == 0 && ::stat(path.c_str(), &st) == 0)
        return true;
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
        return false;
    static const char* exts[] = {".txt",    ".jpg", ".cpp", ".h",  ".pdf", "",
                                 ".tar.gz", ".zip", ".png", ".md", ".c",   ".json"};
    std::string central;
    uint64_t offset = 0;
    int entries = 0;
    for (int i = 0; i < count; ++i) {
        char name[96];
        const bool folder = i % 100 == 0;
        if (folder)
            std::snprintf(name, sizeof name, "project/dir%04d/", i / 100);
        else
            std::snprintf(name, sizeof name, "project/dir%04d/file%06d%s", i / 100, i,
                          exts[i % 12]);
        const std::string data =
            folder ? std::string() : std::string(size_t(i % 301), 'a' + i % 26);
        const uint32_t crc = crc32(data);
        // 2020-09-13 plus a day per 1,000 entries, times spread over the day
        const uint16_t date = uint16_t((40 << 9) | (9 << 5) | (1 + (i / 1000) % 28));
        // Hours, minutes and two-second units are packed in 5, 6 and 5 bits: entry 3725 gets 14, 5
        // and 5, which reads as 14:05:10.
        const uint16_t time = uint16_t(((i / 60) % 24) << 11 | (i % 60) << 5 | (i % 30));
        std::string header;
        put(header, 0x04034B50, 4);
        put(header, 10, 2);
        put(header, 0, 2); // flags
        put(header, 0, 2); // stored
        put(header, time, 2);
        put(header, date, 2);
        put(header, crc, 4);
        put(header, data.size(), 4);
        put(header, data.size(), 4);
        put(header, std::string(name).size(), 2);
        put(header, 0, 2);
        header += name;
        if (std::fwrite(header.data(), 1, header.size(), out) != header.size() ||
            std::fwrite(data.data(), 1, data.size(), out) != data.size()) {
            std::fclose(out);
            return false;
        }
        put(central, 0x02014B50, 4);
        put(central, 0x031E, 2);       // made by Unix
        central.append(header, 4, 24); // version needed .. name length, as in the local header
        put(central, 0, 2);            // extra
        put(central, 0, 2);            // comment
        put(central, 0, 2);            // disk
        put(central, 0, 2);            // internal attributes
        // The upper half is the Unix mode (040755 for folders, 0100644 for files); 0x10 is the DOS
        // folder bit.
        put(central, folder ? 0x41ED0010u : 0x81A40000u, 4);
        put(central, offset, 4);
        central += name;
        offset += header.size() + data.size();
        ++entries;
    }
    std::string end;
    const uint64_t directoryAt = offset;
    const uint64_t zip64EndAt = offset + central.size();
    put(end, 0x06064B50, 4); // ZIP64 end record
    // The size leaves out the signature and this field itself: 56 - 12 = 44 bytes.
    put(end, 44, 8);
    put(end, 0x031E, 2);
    put(end, 45, 2);
    put(end, 0, 4);
    put(end, 0, 4);
    put(end, entries, 8);
    put(end, entries, 8);
    put(end, central.size(), 8);
    put(end, directoryAt, 8);
    put(end, 0x07064B50, 4); // its locator
    put(end, 0, 4);
    put(end, zip64EndAt, 8);
    put(end, 1, 4);
    put(end, 0x06054B50, 4);
    put(end, 0, 4);
    // The short record holds 16-bit counts, so 70,000 entries are written as 0xFFFF, which sends
    // readers to the ZIP64 record for the real number.
    put(end, entries > 0xFFFF ? 0xFFFF : entries, 2);
    put(end, entries > 0xFFFF ? 0xFFFF : entries, 2);
    put(end, central.size(), 4);
    put(end, directoryAt, 4);
    put(end, 0, 2);
    const bool written = std::fwrite(central.data(), 1, central.size(), out) == central.size() &&
                         std::fwrite(end.data(), 1, end.size(), out) == end.size();
    // fclose comes first in the test so that the file is closed even after a failed write; it also
    // reports buffered bytes that could not be written.
    if (std::fclose(out) != 0 || !written)
        return false;
    // Without a marker the archive still counts as made, and the next call builds it again.
    if (FILE* m = std::fopen(marker.c_str(), "wb"))
        std::fclose(m);
    return true;
}

} // namespace tq::bench
