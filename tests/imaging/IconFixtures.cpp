/*
 * Builds icons and small Windows programs in memory, byte by byte, as input for tests. A picture
 * is turned into the bitmap form icons use, and such parts are then gathered into an icon file or
 * into the resources of a 32-bit program. For a program the resources are first collected by type
 * and id, then laid out as one section and placed behind hand-written headers. Numbers are stored
 * little-endian. The sizes and depths given with a part are copied as they are and not compared
 * with its bytes.
 */
#include "IconFixtures.h"

#include <QBuffer>
#include <QtEndian>

#include <map>

namespace tq::test {

namespace {

// put16 and put32 overwrite in place, so the array must already reach past the number. append16
// and append32 make it grow.
void put16(QByteArray& b, int at, int v) { qToLittleEndian<quint16>(quint16(v), b.data() + at); }
void put32(QByteArray& b, int at, quint32 v) { qToLittleEndian<quint32>(v, b.data() + at); }
void append16(QByteArray& b, int v) { b.append(char(v & 255)).append(char((v >> 8) & 255)); }
void append32(QByteArray& b, quint32 v) {
    append16(b, int(v & 0xffff));
    append16(b, int(v >> 16));
}
// Bytes in a bitmap row, which is padded to a multiple of four: 5 pixels of 24 bits need 15 bytes
// and take 16, and 33 pixels of 1 bit take 8.
int strideOf(int width, int bits) { return (width * bits + 31) / 32 * 4; }

// The resource tree: type -> id -> bytes (one language each).
using Resources = std::map<int, std::map<int, QByteArray>>;

// Returns the section's bytes. Links between tables count from the start of the section, while the
// address of the data in a record is relative to the loaded image, hence `sectionRva`.
QByteArray resourceSection(const Resources& resources, quint32 sectionRva) {
    // Directory tables first, then the data records, then the data.
    int tables = 16 + 8 * int(resources.size());
    int leaves = 0;
    for (const auto& [type, names] : resources) {
        tables += 16 + 8 * int(names.size());
        tables += int(names.size()) * (16 + 8);
        leaves += int(names.size());
    }
    // With one icon in one group there are two types of one id each: 32 bytes for the root, 2 * 48
    // for the tables below it, so 128, and two records of 16. The data then starts at 160.
    QByteArray out(tables + 16 * leaves, '\0');
    int nextTable = 16 + 8 * int(resources.size());
    int nextRecord = tables;
    // Offset 14 counts the entries with numeric ids. They have to be in ascending order, which the
    // maps provide.
    put16(out, 14, int(resources.size()));
    int typeRow = 16;
    for (const auto& [type, names] : resources) {
        put32(out, typeRow, quint32(type));
        // The high bit says that the offset leads to another table. The language entry further
        // down leaves it clear, because it leads to a data record.
        put32(out, typeRow + 4, 0x80000000u | quint32(nextTable));
        typeRow += 8;
        // Kept aside because `nextTable` moves on to the language tables while this table's rows
        // are still being filled.
        const int nameTable = nextTable;
        put16(out, nameTable + 14, int(names.size()));
        nextTable += 16 + 8 * int(names.size());
        int nameRow = nameTable + 16;
        for (const auto& [id, bytes] : names) {
            put32(out, nameRow, quint32(id));
            put32(out, nameRow + 4, 0x80000000u | quint32(nextTable));
            nameRow += 8;
            put16(out, nextTable + 14, 1);
            put32(out, nextTable + 16, 1033);
            put32(out, nextTable + 20, quint32(nextRecord));
            nextTable += 24;
            // Data starts on a multiple of four. The padding goes in before the address is taken
            // and is not counted in any size.
            while (out.size() % 4)
                out.append('\0');
            put32(out, nextRecord, sectionRva + quint32(out.size()));
            put32(out, nextRecord + 4, quint32(bytes.size()));
            nextRecord += 16;
            out.append(bytes);
        }
    }
    return out;
}

} // namespace

// Writes header, colour table, colour rows and mask, in that order. Up to 8 bits the source must
// be an indexed image whose indexes fit the depth; above that the rows are written for 24 or 32
// bits.
QByteArray iconDib(const QImage& source, int bits) {
    const int w = source.width(), h = source.height();
    const QImage argb = source.convertToFormat(QImage::Format_ARGB32);
    QByteArray out(40, '\0');
    put32(out, 0, 40);
    put32(out, 4, quint32(w));
    // An icon's header gives twice the height, as the colour rows and the mask are counted
    // together: 64 for a 32 pixel icon.
    put32(out, 8, quint32(2 * h));
    put16(out, 12, 1);
    put16(out, 14, bits);
    if (bits <= 8) {
        const auto table = source.colorTable();
        put32(out, 32, quint32(table.size()));
        for (QRgb c : table)
            out.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append('\0');
    }
    // Bitmap rows are stored from the bottom up, here and in the mask.
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(strideOf(w, bits), '\0');
        for (int x = 0; x < w; ++x) {
            const QRgb c = argb.pixel(x, y);
            if (bits <= 8) {
                const int index = source.pixelIndex(x, y);
                // The leftmost pixel takes the highest bits. At 4 bits, x = 0 gives a shift of 4
                // and x = 1 a shift of 0, both in the same byte.
                const int shift = 8 - bits * (x % (8 / bits) + 1);
                row[x * bits / 8] = char(uchar(row[x * bits / 8]) | index << shift);
            } else {
                const int at = x * bits / 8;
                row[at] = char(qBlue(c));
                row[at + 1] = char(qGreen(c));
                row[at + 2] = char(qRed(c));
                if (bits == 32)
                    row[at + 3] = char(qAlpha(c));
            }
        }
        out.append(row);
    }
    // One bit per pixel, set where the picture is fully transparent; partly transparent pixels
    // count as opaque. Pixel 9 is bit 0x40 of byte 1.
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(strideOf(w, 1), '\0');
        for (int x = 0; x < w; ++x)
            if (qAlpha(argb.pixel(x, y)) == 0)
                row[x / 8] = char(uchar(row[x / 8]) | 0x80 >> (x % 8));
        out.append(row);
    }
    return out;
}

QByteArray iconFile(const std::vector<IconPart>& parts) {
    QByteArray out;
    append16(out, 0);
    append16(out, 1);
    append16(out, int(parts.size()));
    // The first picture follows the 6 byte header and the 16 byte entries, so with two parts it
    // starts at 38 and the second at 38 plus the size of the first.
    quint32 offset = quint32(6 + 16 * parts.size());
    for (const IconPart& p : parts) {
        // A width or height of 256 becomes 0, which is how the format writes it.
        out.append(char(p.width & 255)).append(char(p.height & 255)).append('\0').append('\0');
        append16(out, 1);
        append16(out, p.bits);
        append32(out, quint32(p.bytes.size()));
        append32(out, offset);
        offset += quint32(p.bytes.size());
    }
    for (const IconPart& p : parts)
        out.append(p.bytes);
    return out;
}

// Icons are numbered from 1 across the groups and groups from 100. A group's entry ends in the
// icon's 16-bit number where an icon file has a 32-bit offset. Without `withResources` the header
// does not point to the resources, even if groups are given.
QByteArray programFile(const std::vector<std::vector<IconPart>>& groups, bool withResources) {
    constexpr quint32 SectionRva = 0x1000, SectionFile = 0x200;
    Resources resources;
    int nextIcon = 1;
    int groupId = 100;
    for (const auto& group : groups) {
        QByteArray dir;
        append16(dir, 0);
        append16(dir, 1);
        append16(dir, int(group.size()));
        for (const IconPart& p : group) {
            dir.append(char(p.width & 255)).append(char(p.height & 255)).append('\0').append('\0');
            append16(dir, 1);
            append16(dir, p.bits);
            append32(dir, quint32(p.bytes.size()));
            append16(dir, nextIcon);
            resources[3][nextIcon++] = p.bytes;
        }
        resources[14][groupId++] = dir;
    }
    if (withResources && resources.empty())
        resources[16][1] = QByteArray(64, 'v'); // a version-like resource, no icons
    const QByteArray section = resources.empty() ? QByteArray(16, '\0')
                                                  : resourceSection(resources, SectionRva);

    QByteArray out(int(SectionFile), '\0');
    out[0] = 'M';
    out[1] = 'Z';
    // The field at 0x3C tells where the PE signature starts.
    put32(out, 0x3C, 0x40);
    out.replace(0x40, 4, QByteArray("PE\0\0", 4));
    put16(out, 0x44, 0x14c);           // i386
    put16(out, 0x46, 1);               // one section
    put16(out, 0x54, 224);             // PE32 optional header with 16 directories
    put16(out, 0x56, 0x0102);          // executable, 32-bit
    const int opt = 0x58;
    put16(out, opt, 0x10b);
    put32(out, opt + 92, 16);
    if (withResources) {
        // The resource directory is the third entry of eight bytes, so its address is at 96 + 16
        // and its size at 96 + 20.
        put32(out, opt + 96 + 16, SectionRva);
        put32(out, opt + 96 + 20, quint32(section.size()));
    }
    // The section table follows the optional header at 0x138 and its one entry of 40 bytes ends at
    // 0x160, well before the section at 0x200.
    const int table = opt + 224;
    out.replace(table, 8, QByteArray(".rsrc\0\0\0", 8));
    put32(out, table + 8, quint32(section.size()));
    put32(out, table + 12, SectionRva);
    put32(out, table + 16, quint32(section.size()));
    // Ties image addresses to file positions: data at 0x10A0 in the image is at 0x2A0 in the file.
    // For this `out` must be exactly 0x200 long when the section is appended.
    put32(out, table + 20, SectionFile);
    out.append(section);
    return out;
}

// Each quarter has its own colour, so a picture drawn mirrored or upside down is noticed.
QImage samplePicture(QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    const int w = size.width(), h = size.height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool right = x >= w / 2, bottom = y >= h / 2;
            image.setPixel(x, y, right ? (bottom ? 0xff2040c0 : 0xff20c040)
                                       : (bottom ? 0xffc02040 : 0xfff0f0f0));
        }
    // Has to come after the loops, which paint this corner opaque.
    image.setPixel(0, 0, 0);
    return image;
}

} // namespace tq::test
