// Icon files: a six-byte header (reserved 0, type 1, count) and a 16-byte entry per image
// (width, height, colours, reserved, planes, bits, byte count, file offset).
#include "imaging/IconImage.h"
#include "imaging/IconResources.h"

namespace tq::imaging {

namespace {
constexpr int64_t MaxImageBytes = 16 * 1024 * 1024;
}

IconLookup readIconFileIcon(ByteSource& source, int index, int size) {
    const QByteArray header = source.read(0, 6);
    if (header.size() < 6)
        return IconLookup::notAnIconFile();
    const int count = le16(header.data() + 4);
    // An icon file holds one icon of several images; there is no second icon.
    if (count == 0 || index != 0)
        return IconLookup::none();
    const QByteArray table = source.read(6, int64_t(count) * 16);
    if (table.size() < int64_t(count) * 16)
        return IconLookup::none();
    std::vector<IconDirEntry> entries;
    for (int i = 0; i < count; ++i) {
        const char* e = table.data() + 16 * i;
        entries.push_back({uint8_t(e[0]), uint8_t(e[1]), uint8_t(e[2]), le16(e + 6), le32(e + 8),
                           le32(e + 12)});
    }
    const IconDirEntry& chosen = entries[size_t(bestIconEntry(entries, size))];
    if (chosen.bytes > MaxImageBytes)
        return IconLookup::none();
    const QByteArray bytes = source.read(chosen.offsetOrId, chosen.bytes);
    QImage image = decodeIconImage(bytes);
    if (image.isNull())
        return IconLookup::none();
    return {IconLookup::Kind::Icon, image};
}

IconLookup readIcon(ByteSource& source, int index, int size) {
    const QByteArray magic = source.read(0, 4);
    if (magic.startsWith("MZ"))
        return readProgramIcon(source, index, size);
    if (magic.size() == 4 && magic == QByteArrayView("\0\0\1\0", 4))
        return readIconFileIcon(source, index, size);
    return IconLookup::notAnIconFile();
}

} // namespace tq::imaging
