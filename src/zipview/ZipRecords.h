#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

// The few facts of the zip format the directory reader needs.
namespace tq::ziprec {

// Record signatures, as little-endian words.
constexpr uint32_t LocalHeader = 0x04034B50;
constexpr uint32_t CentralHeader = 0x02014B50;
constexpr uint32_t EndOfCentralDirectory = 0x06054B50;
constexpr uint32_t Zip64EndOfCentralDirectory = 0x06064B50;
constexpr uint32_t Zip64EndLocator = 0x07064B50;
constexpr uint32_t DataDescriptor = 0x08074B50;

constexpr size_t LocalHeaderSize = 30;
constexpr size_t CentralHeaderSize = 46;
constexpr size_t EndRecordSize = 22;
constexpr size_t Zip64EndLocatorSize = 20;
constexpr size_t Zip64EndRecordSize = 56;

// General-purpose flag: sizes and CRC follow the data in a data descriptor.
constexpr uint16_t SizesAfterDataFlag = 0x0008;

// The extra-field block that holds an entry's 64-bit sizes and offset, and the 32-bit field
// value that stands for "see that block".
constexpr uint16_t Zip64ExtraId = 0x0001;
constexpr uint32_t Zip64Marker = 0xFFFFFFFF;

// Little-endian loads; the caller guarantees the bytes are there.
inline uint16_t load16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}
inline uint32_t load32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
inline uint64_t load64(const uint8_t* p) {
    return static_cast<uint64_t>(load32(p)) | static_cast<uint64_t>(load32(p + 4)) << 32;
}

// The data of the first block with `id` in an extra field (blocks of id, length, data); empty
// when there is none or the field is malformed before it.
inline std::span<const uint8_t> extraBlock(std::span<const uint8_t> extra, uint16_t id) {
    size_t i = 0;
    while (extra.size() - i >= 4) {
        const uint16_t blockId = load16(extra.data() + i);
        const size_t length = load16(extra.data() + i + 2);
        if (extra.size() - i - 4 < length)
            break;
        if (blockId == id)
            return extra.subspan(i + 4, length);
        i += 4 + length;
    }
    return {};
}

// Reads the 64-bit values of a ZIP64 block in their fixed order (uncompressed size, compressed
// size, local header offset), each present only where its 32-bit field holds the marker: `fields`
// point to those values in that order, null for a field whose 32-bit value stands. A value the
// block is too short to hold keeps its 32-bit value.
inline void readZip64Fields(std::span<const uint8_t> block,
                            std::initializer_list<uint64_t*> fields) {
    size_t at = 0;
    for (uint64_t* field : fields) {
        if (!field)
            continue;
        if (block.size() - at < 8)
            return;
        *field = load64(block.data() + at);
        at += 8;
    }
}

} // namespace tq::ziprec
