#pragma once

#include "zipview/ZipDirectoryReader.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tq {

// One entry of an archive as its row shows it, in 40 bytes: the header's facts, where the name
// lies in ZipEntryTable::names, and the path and extension by their index.
struct ZipEntryRecord {
    uint64_t uncompressedSize = 0;
    uint64_t compressedSize = 0;
    uint64_t nameStart : 48 = 0;
    uint64_t nameLength : 16 = 0; // a stored name has at most 65,535 bytes, and as many units
    uint32_t path = 0;            // index in ZipEntryTable::paths
    uint32_t ext = 0;             // index in ZipEntryTable::exts
    uint16_t flags = 0;
    uint16_t method = 0;
    uint16_t dosTime = 0;
    uint16_t dosDate = 0;
};

// Records in blocks of 4,096: growing never copies those held, nor leaves more than one block's
// room unused, where a vector growing by doubling holds the old and the new copy at once.
class ZipEntryRecords {
public:
    size_t size() const { return m_size; }
    const ZipEntryRecord& operator[](size_t i) const { return m_blocks[i >> Shift][i & Mask]; }
    ZipEntryRecord& add() {
        if ((m_size & Mask) == 0)
            m_blocks.push_back(std::make_unique<ZipEntryRecord[]>(Block));
        return m_blocks.back()[m_size++ & Mask];
    }

private:
    static constexpr size_t Shift = 12, Block = size_t(1) << Shift, Mask = Block - 1;
    std::vector<std::unique_ptr<ZipEntryRecord[]>> m_blocks;
    size_t m_size = 0;
};

// The entries of one archive listing, in file order: each name (the stored name after its last
// "/", decoded as decodeEntryName decodes the whole) once, one after another; each distinct path
// (up to and including the last "/") and extension (GetExt of the name) once.
struct ZipEntryTable {
    QString names;
    ZipEntryRecords records;
    QStringList paths = {QString()}; // [0]: no path
    QStringList exts;                // in the order they first come

    QStringView name(const ZipEntryRecord& record) const {
        return QStringView(names).mid(static_cast<qsizetype>(record.nameStart),
                                      static_cast<qsizetype>(record.nameLength));
    }
};

// Makes a ZipEntryTable from the entries the directory reader gives. Runs on any thread.
class ZipEntryCollector {
public:
    void add(const ZipEntryFacts& facts, std::span<const uint8_t> storedName);
    // The table made; the collector starts afresh.
    ZipEntryTable take();

private:
    uint32_t pathIndex(std::span<const uint8_t> bytes, bool utf8);
    uint32_t extIndex(QStringView name);

    struct ViewHash {
        using is_transparent = void;
        size_t operator()(std::u16string_view text) const {
            return std::hash<std::u16string_view>()(text);
        }
    };

    ZipEntryTable m_table;
    // A name's text after its last point, as it stands -> the extension's index.
    std::unordered_map<std::u16string, uint32_t, ViewHash, std::equal_to<>> m_tails;
    QHash<QString, uint32_t> m_extIndex;
    QHash<QString, uint32_t> m_pathIndex;
    QByteArray m_lastPathBytes; // consecutive entries of one folder find their path at once
    bool m_lastPathUtf8 = true;
    uint32_t m_lastPath = 0;
};

} // namespace tq
