#include "zipview/ZipEntryTable.h"

#include "common/FileTypes.h"
#include "zipview/ZipEntryName.h"

namespace tq {

void ZipEntryCollector::add(const ZipEntryFacts& facts, std::span<const uint8_t> storedName) {
    const size_t pathLength = entryPathLength(storedName);
    const bool utf8 = isValidUtf8(storedName);
    ZipEntryRecord& record = m_table.records.add();
    record.uncompressedSize = facts.uncompressedSize;
    record.compressedSize = facts.compressedSize;
    record.flags = facts.flags;
    record.method = facts.method;
    record.dosTime = facts.dosTime;
    record.dosDate = facts.dosDate;
    const qsizetype start = m_table.names.size();
    appendNameText(m_table.names, storedName.subspan(pathLength), utf8);
    record.nameStart = static_cast<uint64_t>(start);
    record.nameLength = static_cast<uint64_t>(m_table.names.size() - start);
    record.path = pathLength == 0 ? 0 : pathIndex(storedName.first(pathLength), utf8);
    record.ext = extIndex(m_table.name(record));
}

uint32_t ZipEntryCollector::pathIndex(std::span<const uint8_t> bytes, bool utf8) {
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (utf8 == m_lastPathUtf8 && view == QByteArrayView(m_lastPathBytes))
        return m_lastPath;
    const QString path = decodeNameText(bytes, utf8);
    auto it = m_pathIndex.constFind(path);
    if (it == m_pathIndex.constEnd()) {
        it = m_pathIndex.insert(path, static_cast<uint32_t>(m_table.paths.size()));
        m_table.paths << path;
    }
    m_lastPathBytes = view.toByteArray();
    m_lastPathUtf8 = utf8;
    m_lastPath = *it;
    return m_lastPath;
}

// GetExt depends only on what follows a name's last point, and most entries share a handful of
// extensions: the index is kept by that text, looked up without a text made for it.
uint32_t ZipEntryCollector::extIndex(QStringView name) {
    const qsizetype point = name.lastIndexOf(u'.');
    const QStringView tail = point < 0 ? QStringView() : name.mid(point + 1);
    const std::u16string_view key(tail.utf16(), static_cast<size_t>(tail.size()));
    const auto known = m_tails.find(key);
    if (known != m_tails.end())
        return known->second;
    const QString ext = GetExt(name.toString());
    auto it = m_extIndex.constFind(ext);
    if (it == m_extIndex.constEnd()) {
        it = m_extIndex.insert(ext, static_cast<uint32_t>(m_table.exts.size()));
        m_table.exts << ext;
    }
    m_tails.emplace(key, *it);
    return *it;
}

// The names grew by steps as the walk went on, each larger than the last; they are kept as long
// as the list shows them, without the room left over.
ZipEntryTable ZipEntryCollector::take() {
    ZipEntryTable table = std::move(m_table);
    table.names.squeeze();
    *this = ZipEntryCollector();
    return table;
}

} // namespace tq
