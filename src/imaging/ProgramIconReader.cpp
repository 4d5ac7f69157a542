// Icons of Windows programs and libraries: the resource tree (type, then name, then language)
// reached through the PE headers' resource directory. An icon group (type 14) lists its images
// by RT_ICON (type 3) id; each image is stored as in an icon file.
#include "imaging/IconImage.h"
#include "imaging/IconResources.h"

#include <algorithm>
#include <optional>

namespace tq::imaging {

namespace {

constexpr uint32_t RtIcon = 3;
constexpr uint32_t RtGroupIcon = 14;
constexpr int64_t MaxResourceBytes = 16 * 1024 * 1024;
constexpr int MaxSections = 96;
constexpr int MaxDirectoryEntries = 65536;

// One row of the section table, cut down to what fileOffset needs to turn an address in memory
// into a position in the file.
struct Section {
    uint32_t virtualAddress, virtualSize, rawSize, rawOffset;
};

struct DirEntry {
    bool named;
    // For a named entry this is the offset of its name string, so it must not be compared with a
    // type or icon id.
    uint32_t id;
    bool isDirectory;
    uint32_t target; // offset from the resource section's start
};

// Walks the resource tree of one program. open() must have returned true before directory() or
// data() is called, because it fills the section list and the base that both rely on.
class ProgramResources {
public:
    explicit ProgramResources(ByteSource& source) : m_source(source) {}

    // False when the headers are not those of a PE file with resources.
    bool open() {
        const QByteArray dos = m_source.read(0, 64);
        if (dos.size() < 64)
            return false;
        // The DOS header keeps the position of the PE signature at 0x3C. The 24 bytes there are
        // the signature and the file header, which gives the section count at 6 and the optional
        // header's size at 20.
        const int64_t peOffset = le32(dos.data() + 0x3C);
        const QByteArray file = m_source.read(peOffset, 24);
        if (file.size() < 24 || !file.startsWith(QByteArrayView("PE\0\0", 4)))
            return false;
        const int sections = le16(file.data() + 6);
        const int optionalSize = le16(file.data() + 20);
        const QByteArray optional = m_source.read(peOffset + 24, optionalSize);
        if (optional.size() < optionalSize || optionalSize < 2)
            return false;
        const int magic = le16(optional.data());
        // The count of data directories lies at 92 in a 32-bit optional header (0x10b) and at 108
        // in a 64-bit one (0x20b); another magic is refused.
        const int countAt = magic == 0x10b ? 92 : magic == 0x20b ? 108 : -1;
        if (countAt < 0 || optionalSize < countAt + 4)
            return false;
        const int directories = int(le32(optional.data() + countAt));
        // Directories take 8 bytes each and the resource one is the third, so it starts at 92 + 4
        // + 16 = 112 in a 32-bit header and at 128 in a 64-bit one.
        const int resourceAt = countAt + 4 + 2 * 8;
        if (directories < 3 || optionalSize < resourceAt + 8)
            return false;
        const uint32_t resourceRva = le32(optional.data() + resourceAt);
        if (resourceRva == 0 || sections > MaxSections)
            return false;
        // The section table follows the optional header directly, 40 bytes a row.
        const QByteArray table = m_source.read(peOffset + 24 + optionalSize, int64_t(sections) * 40);
        if (table.size() < int64_t(sections) * 40)
            return false;
        for (int i = 0; i < sections; ++i) {
            const char* s = table.data() + 40 * i;
            m_sections.push_back({le32(s + 12), le32(s + 8), le32(s + 16), le32(s + 20)});
        }
        const auto base = fileOffset(resourceRva);
        if (!base)
            return false;
        m_base = *base;
        return true;
    }

    // The entries of the directory at `offset`: named ones first, then numbered ones.
    std::vector<DirEntry> directory(uint32_t offset) {
        const QByteArray head = m_source.read(m_base + offset, 16);
        if (head.size() < 16)
            return {};
        // Two 16-bit counts can add up to 131070, so the sum is capped before it sizes the read.
        const int count = std::min(le16(head.data() + 12) + le16(head.data() + 14),
                                   MaxDirectoryEntries);
        const QByteArray rows = m_source.read(m_base + offset + 16, int64_t(count) * 8);
        std::vector<DirEntry> entries;
        // Goes by the bytes that were really read, so a directory cut off by the end of the file
        // yields its whole rows.
        for (int i = 0; i < int(rows.size() / 8); ++i) {
            const uint32_t name = le32(rows.data() + 8 * i);
            const uint32_t target = le32(rows.data() + 8 * i + 4);
            // The top bit is a flag and the other 31 bits are the value: a target of 0x80000010 is
            // a directory at offset 16.
            entries.push_back({(name & 0x80000000u) != 0, name & 0x7fffffffu,
                               (target & 0x80000000u) != 0, target & 0x7fffffffu});
        }
        return entries;
    }

    // The bytes of the first language's data below a name directory entry.
    std::optional<QByteArray> data(const DirEntry& nameEntry) {
        if (!nameEntry.isDirectory)
            return std::nullopt;
        const auto languages = directory(nameEntry.target);
        if (languages.empty() || languages.front().isDirectory)
            return std::nullopt;
        const QByteArray record = m_source.read(m_base + languages.front().target, 16);
        if (record.size() < 16)
            return std::nullopt;
        const uint32_t size = le32(record.data() + 4);
        // Unlike the offsets inside the tree, the data's position is an address in memory and has
        // to go through the section table.
        const auto at = fileOffset(le32(record.data()));
        if (!at || size > MaxResourceBytes)
            return std::nullopt;
        QByteArray bytes = m_source.read(*at, size);
        if (bytes.size() < int64_t(size))
            return std::nullopt;
        return bytes;
    }

private:
    std::optional<int64_t> fileOffset(uint32_t rva) const {
        for (const Section& s : m_sections) {
            // A section may be larger in memory than in the file or the reverse; the larger size
            // decides what belongs to it.
            const uint32_t extent = std::max(s.virtualSize, s.rawSize);
            // The first test keeps the unsigned subtraction from wrapping, and comparing the
            // difference avoids a sum that could overflow. With a section at 0x3000 stored at
            // 0x1200, address 0x3010 gives 0x1210.
            if (rva >= s.virtualAddress && rva - s.virtualAddress < extent)
                return int64_t(rva - s.virtualAddress) + s.rawOffset;
        }
        return std::nullopt;
    }

    ByteSource& m_source;
    std::vector<Section> m_sections;
    int64_t m_base = 0;
};

std::optional<DirEntry> typeDirectory(const std::vector<DirEntry>& types, uint32_t type) {
    for (const DirEntry& e : types)
        if (!e.named && e.id == type && e.isDirectory)
            return e;
    return std::nullopt;
}

} // namespace

IconLookup readProgramIcon(ByteSource& source, int index, int size) {
    // Any program or library (also one without PE headers) is a file that can hold icons.
    ProgramResources resources(source);
    if (!resources.open())
        return IconLookup::none();
    const auto types = resources.directory(0);
    const auto groups = typeDirectory(types, RtGroupIcon);
    const auto icons = typeDirectory(types, RtIcon);
    if (!groups || !icons)
        return IconLookup::none();
    const auto groupNames = resources.directory(groups->target);
    // The index counts groups in directory order; it is not a resource id.
    if (index < 0 || index >= int(groupNames.size()))
        return IconLookup::none();
    const auto group = resources.data(groupNames[size_t(index)]);
    if (!group || group->size() < 6)
        return IconLookup::none();
    const int count = le16(group->data() + 4);
    std::vector<IconDirEntry> entries;
    // Six bytes of header, then 14 a row. A group of 34 bytes that claims three images gives two,
    // as the third would need 48.
    for (int i = 0; i < count && 6 + 14 * (i + 1) <= group->size(); ++i) {
        const char* e = group->data() + 6 + 14 * i;
        // A group row ends in a 16-bit image id where an icon file's row has a 32-bit offset; both
        // share the field offsetOrId.
        entries.push_back({uint8_t(e[0]), uint8_t(e[1]), uint8_t(e[2]), le16(e + 6), le32(e + 8),
                           le16(e + 12)});
    }
    const int best = bestIconEntry(entries, size);
    if (best < 0)
        return IconLookup::none();
    const uint32_t id = entries[size_t(best)].offsetOrId;
    for (const DirEntry& e : resources.directory(icons->target)) {
        if (e.named || e.id != id)
            continue;
        // The first entry with the chosen id decides: if its image cannot be decoded, no other
        // size is tried.
        const auto bytes = resources.data(e);
        QImage image = bytes ? decodeIconImage(*bytes) : QImage();
        if (image.isNull())
            return IconLookup::none();
        return {IconLookup::Kind::Icon, image};
    }
    return IconLookup::none();
}

} // namespace tq::imaging
