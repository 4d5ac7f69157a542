#include "zipview/ZipCentralDirectory.h"

#include "zipview/ZipByteWindow.h"
#include "zipview/ZipRecords.h"

#include <algorithm>
#include <optional>

namespace tq {

using namespace ziprec;

namespace {

constexpr int64_t MaxCommentLength = 0xFFFF;

struct DirectoryFacts {
    int64_t endRecord = 0; // where the (ZIP64) end record is: the directory ends there
    uint64_t size = 0;
    uint64_t declaredOffset = 0;
};

// The last end record in the file's tail whose comment fits in the file.
std::optional<int64_t> findEndRecord(ZipByteWindow& window) {
    const int64_t size = window.size();
    const int64_t from = std::max<int64_t>(0, size - int64_t(EndRecordSize) - MaxCommentLength);
    const auto tail = window.at(from, static_cast<size_t>(size - from));
    if (tail.size() < EndRecordSize)
        return std::nullopt;
    for (size_t i = tail.size() - EndRecordSize + 1; i-- > 0;) {
        const uint8_t* p = tail.data() + i;
        if (load32(p) == EndOfCentralDirectory && i + EndRecordSize + load16(p + 20) <= tail.size())
            return from + static_cast<int64_t>(i);
    }
    return std::nullopt;
}

// The 64-bit end record named by the locator before the 32-bit one: at the offset the locator
// gives, or right before the locator when data before the archive moved it.
std::optional<DirectoryFacts> zip64Facts(ZipByteWindow& window, int64_t endRecord) {
    const int64_t locatorAt = endRecord - int64_t(Zip64EndLocatorSize);
    if (locatorAt < 0)
        return std::nullopt;
    auto locator = window.at(locatorAt, Zip64EndLocatorSize);
    if (locator.size() < Zip64EndLocatorSize || load32(locator.data()) != Zip64EndLocator)
        return std::nullopt;
    const uint64_t declared = load64(locator.data() + 8);
    const int64_t besideLocator = locatorAt - int64_t(Zip64EndRecordSize);
    for (const int64_t at :
         {static_cast<int64_t>(std::min<uint64_t>(declared, INT64_MAX)), besideLocator}) {
        if (at < 0 || at >= locatorAt)
            continue;
        const auto record = window.at(at, Zip64EndRecordSize);
        if (record.size() >= Zip64EndRecordSize &&
            load32(record.data()) == Zip64EndOfCentralDirectory)
            return DirectoryFacts{at, load64(record.data() + 40), load64(record.data() + 48)};
    }
    return std::nullopt;
}

bool startsWithCentralHeader(ZipByteWindow& window, int64_t at) {
    const auto bytes = window.at(at, 4);
    return bytes.size() >= 4 && load32(bytes.data()) == CentralHeader;
}

} // namespace

std::vector<int64_t> centralDirectoryOffsets(ZipByteWindow& window) {
    const auto endRecord = findEndRecord(window);
    if (!endRecord)
        return {};
    DirectoryFacts facts;
    if (auto zip64 = zip64Facts(window, *endRecord)) {
        facts = *zip64;
    } else {
        const auto record = window.at(*endRecord, EndRecordSize);
        facts = DirectoryFacts{*endRecord, load32(record.data() + 12), load32(record.data() + 16)};
    }
    if (facts.size > static_cast<uint64_t>(facts.endRecord))
        return {};

    // Where the directory is, against where the end record says it is.
    const int64_t actual = facts.endRecord - static_cast<int64_t>(facts.size);
    int64_t start;
    if (facts.size == 0 || startsWithCentralHeader(window, actual))
        start = actual;
    else if (facts.declaredOffset < static_cast<uint64_t>(facts.endRecord) &&
             startsWithCentralHeader(window, static_cast<int64_t>(facts.declaredOffset)))
        start = static_cast<int64_t>(facts.declaredOffset);
    else
        return {};
    const int64_t shift =
        start - static_cast<int64_t>(std::min<uint64_t>(facts.declaredOffset, INT64_MAX));
    const int64_t end = std::min(start + static_cast<int64_t>(facts.size), facts.endRecord);

    // No room is set aside from the directory's claimed size: a sparse file can claim a
    // terabyte of headers it does not hold. The list grows with the headers actually read.
    std::vector<int64_t> offsets;
    int64_t at = start;
    while (end - at >= int64_t(CentralHeaderSize)) {
        const auto header = window.at(at, CentralHeaderSize);
        if (header.size() < CentralHeaderSize || load32(header.data()) != CentralHeader)
            break;
        const uint8_t* h = header.data();
        const uint32_t compressed = load32(h + 20), uncompressed = load32(h + 24);
        const size_t nameLength = load16(h + 28), extraLength = load16(h + 30);
        const size_t commentLength = load16(h + 32);
        uint64_t offset = load32(h + 42);
        if (offset == Zip64Marker) {
            const auto extra = window.at(at + int64_t(CentralHeaderSize + nameLength), extraLength);
            uint64_t sizes[2];
            readZip64Fields(
                extraBlock(extra.first(std::min(extra.size(), extraLength)), Zip64ExtraId),
                {uncompressed == Zip64Marker ? &sizes[0] : nullptr,
                 compressed == Zip64Marker ? &sizes[1] : nullptr, &offset});
        }
        if (offset <= static_cast<uint64_t>(INT64_MAX - std::max<int64_t>(shift, 0))) {
            const int64_t local = static_cast<int64_t>(offset) + shift;
            if (local >= 0 && local < start)
                offsets.push_back(local);
        }
        at += int64_t(CentralHeaderSize + nameLength + extraLength + commentLength);
    }
    offsets.push_back(start);
    std::sort(offsets.begin(), offsets.end());
    offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
    return offsets;
}

} // namespace tq
