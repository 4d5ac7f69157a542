#include "zipview/ZipDirectoryReader.h"

#include "platform/Files.h"
#include "zipview/ZipByteWindow.h"
#include "zipview/ZipCentralDirectory.h"
#include "zipview/ZipEntryName.h"
#include "zipview/ZipRecords.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace tq {

using namespace ziprec;

namespace {

bool endsWalkOrStartsEntry(uint32_t word) {
    return word == LocalHeader || word == 0 || word == CentralHeader ||
           word == EndOfCentralDirectory;
}

bool startsRecord(uint32_t word) {
    return word == LocalHeader || word == CentralHeader || word == EndOfCentralDirectory ||
           word == Zip64EndOfCentralDirectory;
}

// The length of a data descriptor at `bytes[i]` for data of `dataLength` bytes before it, or 0.
// Its sizes must match that length and a record (or the end of the file) must follow it, so
// packed bytes that merely look like a descriptor are not taken for one. Signed descriptors come
// first, with 32- or 64-bit sizes; then the old unsigned form.
size_t descriptorLengthAt(std::span<const uint8_t> bytes, size_t i, uint64_t dataLength,
                          bool heldToEnd) {
    const size_t left = bytes.size() - i;
    const uint8_t* p = bytes.data() + i;
    auto recordFollows = [&](size_t length) {
        if (left == length)
            return heldToEnd;
        return left >= length + 4 && startsRecord(load32(p + length));
    };
    const auto length32 = static_cast<uint32_t>(dataLength);
    if (left >= 4 && load32(p) == DataDescriptor) {
        if (left >= 16 && load32(p + 8) == length32 && recordFollows(16))
            return 16;
        if (left >= 24 && load64(p + 8) == dataLength && recordFollows(24))
            return 24;
    }
    if (left >= 12 && load32(p + 4) == length32 && recordFollows(12))
        return 12;
    if (left >= 20 && load64(p + 4) == dataLength && recordFollows(20))
        return 20;
    return 0;
}

// The first place below `limit` where a descriptor stands, for data of `lengthBefore` bytes
// before `bytes` (its place and length), or none. A descriptor is followed by a record or by the
// end of the file, so only the places a record signature ("PK" and two bytes, found with
// memchr) or the end allows are tried: the answer of trying every place, at a fraction of the
// cost over packed data.
std::optional<std::pair<size_t, size_t>> firstDescriptor(std::span<const uint8_t> bytes,
                                                         size_t limit, uint64_t lengthBefore,
                                                         bool heldToEnd) {
    constexpr size_t Lengths[] = {24, 20, 16, 12}; // every descriptor length, longest first
    std::optional<std::pair<size_t, size_t>> first;
    auto tryAt = [&](size_t i) {
        if (i >= limit || (first && i >= first->first))
            return;
        if (const size_t length = descriptorLengthAt(bytes, i, lengthBefore + i, heldToEnd))
            first = {i, length};
    };
    const uint8_t* data = bytes.data();
    const size_t size = bytes.size();
    for (size_t s = 0; s + 4 <= size; ++s) {
        const auto* hit = static_cast<const uint8_t*>(std::memchr(data + s, 'P', size - 3 - s));
        if (!hit)
            break;
        s = static_cast<size_t>(hit - data);
        if (s >= limit + Lengths[0] || (first && s >= first->first + Lengths[0]))
            break; // every place this signature allows lies past the answer
        if (data[s + 1] == 'K' && startsRecord(load32(data + s)))
            for (const size_t length : Lengths)
                if (s >= length)
                    tryAt(s - length);
    }
    if (heldToEnd)
        for (const size_t length : Lengths)
            if (size >= length)
                tryAt(size - length);
    return first;
}

} // namespace

ZipDirectoryReader::ZipDirectoryReader(platform::ReadableFile& file)
    : m_window(std::make_unique<ZipByteWindow>(file)), m_searchBudget(4 * m_window->size()) {}

ZipDirectoryReader::~ZipDirectoryReader() = default;

namespace {

// The facts of a local header (its 30 fixed bytes and its extra field).
ZipEntryFacts headerFacts(const uint8_t* header, std::span<const uint8_t> extra, int64_t offset) {
    ZipEntryFacts entry;
    entry.offset = offset;
    entry.flags = load16(header + 6);
    entry.method = load16(header + 8);
    entry.dosTime = load16(header + 10);
    entry.dosDate = load16(header + 12);
    const uint32_t compressed = load32(header + 18), uncompressed = load32(header + 22);
    entry.compressedSize = compressed;
    entry.uncompressedSize = uncompressed;
    if (compressed == Zip64Marker || uncompressed == Zip64Marker) {
        // A local header's ZIP64 block holds both sizes; a short one only the marked ones.
        const auto block = extraBlock(extra, Zip64ExtraId);
        uint64_t* u = uncompressed == Zip64Marker ? &entry.uncompressedSize : nullptr;
        uint64_t* c = compressed == Zip64Marker ? &entry.compressedSize : nullptr;
        if (block.size() >= 16) {
            if (u)
                *u = load64(block.data());
            if (c)
                *c = load64(block.data() + 8);
        } else {
            readZip64Fields(block, {u, c});
        }
    }

    // Sizes that follow the data leave zeros here, or (from a writer streaming its output) the
    // uncompressed size alone, which would show a ratio of 100%: without the compressed size
    // neither is shown. Writers that knew the sizes wrote both.
    if (entry.flags & SizesAfterDataFlag && entry.compressedSize == 0)
        entry.uncompressedSize = 0;
    return entry;
}

} // namespace

void ZipDirectoryReader::read(const Take& take) {
    ZipByteWindow& window = *m_window;
    int64_t at = 0;
    for (;;) {
        // Pass over unknown words within the bytes held; only a refill costs a read.
        auto bytes = window.at(at, LocalHeaderSize);
        size_t i = 0;
        while (bytes.size() - i >= 4 && !endsWalkOrStartsEntry(load32(bytes.data() + i)))
            i += 4;
        at += static_cast<int64_t>(i);
        if (bytes.size() - i < 4) {
            if (window.size() - at < 4) // fewer than four bytes left read as a zero word
                return;
            continue;
        }
        if (load32(bytes.data() + i) != LocalHeader)
            return;

        if (bytes.size() - i < LocalHeaderSize) {
            bytes = window.at(at, LocalHeaderSize);
            i = 0;
            if (bytes.size() < LocalHeaderSize)
                return; // cut short by the end of the file
        }
        uint8_t header[LocalHeaderSize];
        std::copy_n(bytes.data() + i, LocalHeaderSize, header);
        const size_t nameLength = load16(header + 26), extraLength = load16(header + 28);
        const int64_t nameAt = at + int64_t(LocalHeaderSize);
        const auto rest = window.at(nameAt, nameLength + extraLength);
        if (rest.size() < nameLength + extraLength)
            return; // cut short by the end of the file
        const ZipEntryFacts entry = headerFacts(header, rest.subspan(nameLength, extraLength), at);
        take(entry, rest.first(nameLength));

        const int64_t dataStart = nameAt + int64_t(nameLength + extraLength);
        if (entry.flags & SizesAfterDataFlag)
            at = afterDataOf(at, dataStart);
        else if (entry.compressedSize >= static_cast<uint64_t>(window.size() - dataStart))
            at = window.size(); // data cut short: the walk ends at the end of the file
        else
            at = dataStart + static_cast<int64_t>(entry.compressedSize);
    }
}

// "/" is one byte in UTF-8 and code page 437 alike, so the name splits before decoding; the
// whole name decides how both parts are read.
void ZipDirectoryReader::read(std::vector<ZipEntry>& entries) {
    QByteArray lastPathBytes;
    bool lastPathUtf8 = true;
    QString lastPath;
    read([&](const ZipEntryFacts& facts, std::span<const uint8_t> name) {
        ZipEntry& entry = entries.emplace_back();
        static_cast<ZipEntryFacts&>(entry) = facts;
        const size_t pathLength = entryPathLength(name);
        const bool utf8 = isValidUtf8(name);
        entry.name = decodeNameText(name.subspan(pathLength), utf8);
        if (pathLength == 0)
            return;
        const auto pathBytes = name.first(pathLength);
        const QByteArrayView view(pathBytes.data(), static_cast<qsizetype>(pathLength));
        if (utf8 != lastPathUtf8 || view != QByteArrayView(lastPathBytes)) {
            lastPathBytes = view.toByteArray();
            lastPathUtf8 = utf8;
            lastPath = decodeNameText(pathBytes, utf8);
        }
        entry.path = lastPath;
    });
}

// An entry whose sizes follow its data does not say where its data ends. The central directory
// does, without reading the data: the next local header it lists. An entry it does not list
// (no directory, a cut-off download) is followed by searching its data for the descriptor.
int64_t ZipDirectoryReader::afterDataOf(int64_t header, int64_t dataStart) {
    if (!m_localOffsets)
        m_localOffsets = centralDirectoryOffsets(*m_window);
    const auto& offsets = *m_localOffsets;
    if (std::binary_search(offsets.begin(), offsets.end(), header)) {
        const auto next = std::upper_bound(offsets.begin(), offsets.end(), header);
        if (next != offsets.end())
            return *next;
    }
    return afterDataDescriptor(dataStart);
}

int64_t ZipDirectoryReader::afterDataDescriptor(int64_t dataStart) {
    constexpr size_t Lookahead = 28; // the longest descriptor and the word after it
    ZipByteWindow& window = *m_window;
    int64_t at = dataStart;
    while (at < window.size() && m_searchBudget > 0) {
        const auto bytes = window.at(at, 64 * 1024);
        const bool heldToEnd = at + static_cast<int64_t>(bytes.size()) >= window.size();
        if (bytes.empty())
            break;
        const size_t limit = heldToEnd ? bytes.size() : bytes.size() - Lookahead + 1;
        const auto lengthBefore = static_cast<uint64_t>(at - dataStart);
        if (const auto found = firstDescriptor(bytes, limit, lengthBefore, heldToEnd)) {
            m_searchBudget -= static_cast<int64_t>(found->first);
            return at + static_cast<int64_t>(found->first + found->second);
        }
        at += static_cast<int64_t>(limit);
        m_searchBudget -= static_cast<int64_t>(limit);
    }
    // No descriptor with matching sizes (or the searches have used up their share of the
    // file): the data's end is unknown, and the walk goes on from
    // the data's start in four-byte steps rather than lose every entry after this one.
    return dataStart;
}

} // namespace tq
