/*
 * Decodes one stored icon image, PNG or bitmap, into ARGB32 pixels, and picks which image of an
 * icon suits a wanted size. decodeIconImage looks at the first eight bytes and sends the data to
 * decodePng or decodeDib; both turn away sides above MaxIconSide before they decode pixels, and
 * answer bad data with a null image. bestIconEntry works on directory entries alone, so a caller
 * can choose first and then read just the chosen image's bytes.
 */
#include "imaging/IconImage.h"

#include "imaging/ByteSource.h"

#include <QBuffer>
#include <QImageReader>

#include <cstring>
#include <tuple>
#include <vector>

namespace tq::imaging {

namespace {

QImage decodePng(QByteArrayView bytes) {
    QByteArray copy = bytes.toByteArray();
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    // The size comes from the PNG header, so an oversized picture is turned away before read()
    // allocates its pixels.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > MaxIconSide || size.height() > MaxIconSide)
        return {};
    QImage image = reader.read();
    return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32);
}

// Bytes per row, padded to a multiple of four: 10 pixels of 24 bits fill 30 bytes and take 32.
int stride(int width, int bits) { return int((int64_t(width) * bits + 31) / 32 * 4); }

QImage decodeDib(QByteArrayView bytes) {
    if (bytes.size() < 40)
        return {};
    const char* d = bytes.data();
    const uint32_t headerSize = le32(d);
    const int32_t width = int32_t(le32(d + 4));
    const int32_t doubledHeight = int32_t(le32(d + 8));
    const int bits = le16(d + 14);
    const uint32_t compression = le32(d + 16);
    const uint32_t coloursUsed = le32(d + 32);
    if (headerSize < 40 || headerSize > uint32_t(bytes.size()) || compression != 0)
        return {};
    const bool topDown = doubledHeight < 0;
    // Widened before the sign change, because the lowest 32-bit value has no positive counterpart
    // in 32 bits.
    const int64_t absDoubled = doubledHeight < 0 ? -int64_t(doubledHeight) : doubledHeight;
    const int64_t height = absDoubled / 2;
    if (width <= 0 || height <= 0 || width > MaxIconSide || height > MaxIconSide)
        return {};
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return {};

    int64_t pos = headerSize;
    QList<QRgb> palette;
    if (bits <= 8) {
        const uint32_t colours = coloursUsed ? coloursUsed : 1u << bits;
        if (colours > 256u || pos + int64_t(colours) * 4 > bytes.size())
            return {};
        for (uint32_t i = 0; i < colours; ++i) {
            const auto* p = reinterpret_cast<const uchar*>(d + pos + 4 * i);
            palette << qRgb(p[2], p[1], p[0]);
        }
        pos += int64_t(colours) * 4;
    }
    const int colourStride = stride(width, bits);
    const int maskStride = stride(width, 1);
    const int64_t colourEnd = pos + int64_t(colourStride) * height;
    if (colourEnd > bytes.size())
        return {};
    // 32-bit images may leave the mask out; the others need it.
    const bool hasMask = colourEnd + int64_t(maskStride) * height <= bytes.size();
    if (!hasMask && bits != 32)
        return {};

    QImage image(width, int(height), QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    bool anyAlpha = false;
    for (int y = 0; y < height; ++y) {
        // Rows are stored bottom first unless the height is negative: with 32 rows, output row 0
        // comes from stored row 31.
        const int row = topDown ? y : int(height - 1 - y);
        const auto* in = reinterpret_cast<const uchar*>(d + pos + int64_t(row) * colourStride);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            QRgb c;
            switch (bits) {
            // value() gives 0 for an index past a short palette, which the opaque bits added below
            // turn into black.
            case 1: c = palette.value((in[x >> 3] >> (7 - (x & 7))) & 1); break;
            case 4: c = palette.value((in[x >> 1] >> ((x & 1) ? 0 : 4)) & 15); break;
            case 8: c = palette.value(in[x]); break;
            case 16: {
                const int v = in[2 * x] | in[2 * x + 1] << 8;
                // Each 5-bit channel is stretched to 0..255, so 31 becomes 255 and 16 becomes 131.
                c = qRgb(((v >> 10) & 31) * 255 / 31, ((v >> 5) & 31) * 255 / 31,
                         (v & 31) * 255 / 31);
                break;
            }
            case 24: c = qRgb(in[3 * x + 2], in[3 * x + 1], in[3 * x]); break;
            default:
                c = qRgba(in[4 * x + 2], in[4 * x + 1], in[4 * x], in[4 * x + 3]);
                anyAlpha = anyAlpha || in[4 * x + 3] != 0;
                break;
            }
            out[x] = bits == 32 ? c : (c | 0xff000000u);
        }
    }
    // This needs the whole image scanned first: one non-zero alpha byte anywhere makes a 32-bit
    // image keep its own alpha and ignore the mask.
    const bool useMask = hasMask && (bits != 32 || !anyAlpha);
    for (int y = 0; useMask && y < height; ++y) {
        const int row = topDown ? y : int(height - 1 - y);
        const auto* mask = reinterpret_cast<const uchar*>(d + colourEnd + int64_t(row) * maskStride);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const bool transparent = (mask[x >> 3] >> (7 - (x & 7))) & 1;
            // A clear mask bit forces the pixel opaque; a 32-bit image whose alpha is all zero
            // would otherwise stay invisible.
            out[x] = transparent ? 0u : (out[x] | 0xff000000u);
        }
    }
    return image;
}

} // namespace

QImage decodeIconImage(QByteArrayView bytes) {
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), "\x89PNG\r\n\x1a\n", 8) == 0)
        return decodePng(bytes);
    return decodeDib(bytes);
}

int bestIconEntry(const std::vector<IconDirEntry>& entries, int size) {
    int best = -1;
    auto side = [](const IconDirEntry& e) { return e.width ? e.width : 256; };
    auto depth = [](const IconDirEntry& e) {
        return e.bitCount ? e.bitCount : (e.colourCount ? 8 : 32);
    };
    // Rank: exact size first (deeper colour wins), then the nearest larger, then the largest.
    auto rank = [&](const IconDirEntry& e) {
        // Tuples compare left to right and the lowest wins. For size 32, a 16 ranks (2, 16), a 48
        // ranks (1, 16) and a 256 ranks (1, 224), so the 48 is taken.
        const int s = side(e);
        if (s == size)
            return std::make_tuple(0, 0, -depth(e));
        if (s > size)
            return std::make_tuple(1, s - size, -depth(e));
        return std::make_tuple(2, size - s, -depth(e));
    };
    for (int i = 0; i < int(entries.size()); ++i)
        if (best < 0 || rank(entries[size_t(i)]) < rank(entries[size_t(best)]))
            best = i;
    return best;
}

} // namespace tq::imaging
