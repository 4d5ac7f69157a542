/*
 * Turns PCX bytes into a QImage, checking the header's claims before memory is set aside for
 * pixels. pcxSize and decodePcx both rest on looksLikePcx, which makes sure the 128 header bytes
 * are there to read. decodePcx then picks a layout and palette and asks one RleStream for a scan
 * line at a time, all planes together, which it unpacks into 32-bit pixels or palette indices. The
 * stream carries its position and any unfinished run onward, so lines must be read in order.
 */
#include "imaging/PcxDecoder.h"

#include "imaging/ByteSource.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <vector>

namespace tq::imaging {

namespace {

constexpr int HeaderSize = 128;
constexpr int EndPaletteSize = 769; // the 0x0C marker and 256 RGB triples

// The run-length stream continues across scan lines: some writers let a run cross a line's end.
class RleStream {
public:
    RleStream(const uchar* begin, const uchar* end, bool encoded)
        : m_p(begin), m_end(end), m_encoded(encoded) {}

    // Fills `out` with the next `n` decoded bytes; false when the data ends first.
    bool fill(uchar* out, qsizetype n) {
        if (!m_encoded) {
            if (m_end - m_p < n)
                return false;
            std::memcpy(out, m_p, size_t(n));
            m_p += n;
            return true;
        }
        while (n > 0) {
            if (m_run > 0) {
                // A run of 10 with 4 bytes wanted writes 4 and leaves 6 in m_run for the next
                // call.
                const qsizetype k = std::min<qsizetype>(m_run, n);
                std::memset(out, m_value, size_t(k));
                out += k;
                n -= k;
                m_run -= int(k);
                continue;
            }
            if (m_p == m_end)
                return false;
            const uchar c = *m_p++;
            // Two high bits set mark a run: 0xC5 0x20 gives five bytes of 0x20. A pixel value of
            // 0xC0 or more therefore has to come as a run of one, and a count of zero (0xC0) takes
            // its value byte and writes nothing.
            if ((c & 0xC0) == 0xC0) {
                if (m_p == m_end)
                    return false;
                m_run = c & 0x3F;
                m_value = *m_p++;
            } else {
                *out++ = c;
                --n;
            }
        }
        return true;
    }

private:
    const uchar* m_p;
    const uchar* m_end;
    bool m_encoded;
    int m_run = 0;
    uchar m_value = 0;
};

// The 16 colours of an EGA card, for version 3 files that carry no palette.
constexpr QRgb EgaColours[16] = {
    0xff000000, 0xff0000aa, 0xff00aa00, 0xff00aaaa, 0xffaa0000, 0xffaa00aa, 0xffaa5500, 0xffaaaaaa,
    0xff555555, 0xff5555ff, 0xff55ff55, 0xff55ffff, 0xffff5555, 0xffff55ff, 0xffffff55, 0xffffffff};

QList<QRgb> headerPalette(const uchar* h, int colours) {
    QList<QRgb> table;
    const bool none = h[1] == 3;
    for (int i = 0; i < colours; ++i) {
        if (none)
            table << EgaColours[i];
        else
            table << qRgb(h[16 + 3 * i], h[17 + 3 * i], h[18 + 3 * i]);
    }
    return table;
}

} // namespace

bool looksLikePcx(QByteArrayView bytes) {
    if (bytes.size() < HeaderSize)
        return false;
    const auto* h = reinterpret_cast<const uchar*>(bytes.data());
    return h[0] == 0x0A && h[1] <= 5 && h[2] <= 1 &&
           (h[3] == 1 || h[3] == 2 || h[3] == 4 || h[3] == 8);
}

QSize pcxSize(QByteArrayView bytes) {
    if (!looksLikePcx(bytes))
        return {};
    // Both corners belong to the picture: 0 to 639 is 640 pixels wide.
    const int xMin = le16(bytes.data() + 4), yMin = le16(bytes.data() + 6);
    const int xMax = le16(bytes.data() + 8), yMax = le16(bytes.data() + 10);
    if (xMax < xMin || yMax < yMin)
        return {};
    return QSize(xMax - xMin + 1, yMax - yMin + 1);
}

QImage decodePcx(QByteArrayView bytes, QString* error) {
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return QImage();
    };
    if (!looksLikePcx(bytes))
        return fail(QCoreApplication::translate("PcxDecoder", "not a PCX picture"));
    const auto* h = reinterpret_cast<const uchar*>(bytes.data());
    const int bits = h[3];
    const int planes = h[65];
    const int bytesPerLine = le16(bytes.data() + 66);
    const QSize size = pcxSize(bytes);
    if (!size.isValid())
        return fail(QCoreApplication::translate("PcxDecoder", "the picture is damaged"));
    const int width = size.width();
    const int height = size.height();

    // The three layouts exclude each other, and the unpacking relies on one of them holding: its
    // last branch takes whatever is left to be 2 or 4 packed bits.
    const bool planarBits = bits == 1 && planes >= 1 && planes <= 4;
    const bool packed = (bits == 2 || bits == 4 || bits == 8) && planes == 1;
    const bool truecolour = bits == 8 && (planes == 3 || planes == 4);
    if (!planarBits && !packed && !truecolour)
        return fail(
            QCoreApplication::translate("PcxDecoder", "this kind of PCX picture is not supported"));
    if (int64_t(width) * height > MaxPicturePixels)
        return fail(
            QCoreApplication::translate("PcxDecoder", "the picture is larger than 128 megapixels"));
    // A plane's line must hold the whole width, since the unpacking loops index it by x with no
    // check of their own. Ten 1-bit pixels need two bytes: 2 * 8 covers 10, 1 * 8 does not.
    if (int64_t(bytesPerLine) * 8 < int64_t(width) * bits)
        return fail(QCoreApplication::translate("PcxDecoder", "the picture is damaged"));

    const uchar* data = h + HeaderSize;
    const uchar* end = h + bytes.size();
    QList<QRgb> palette;
    if (bits == 8 && planes == 1) {
        if (bytes.size() >= HeaderSize + EndPaletteSize && end[-EndPaletteSize] == 0x0C) {
            const uchar* p = end - EndPaletteSize + 1;
            for (int i = 0; i < 256; ++i)
                palette << qRgb(p[3 * i], p[3 * i + 1], p[3 * i + 2]);
            // The palette is cut off the data, so the size check and the stream see pixel bytes
            // only.
            end -= EndPaletteSize;
        } else {
            for (int i = 0; i < 256; ++i)
                palette << qRgb(i, i, i);
        }
    } else if (bits == 1 && planes == 1) {
        palette = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    } else if (!truecolour) {
        // One entry for each possible index: two to four 1-bit planes, or 2 or 4 packed bits, give
        // 4, 8 or 16 colours, never more than EgaColours holds.
        palette = headerPalette(h, 1 << (bits * planes));
    }

    // Each pair of encoded bytes yields at most 63: a header that promises more than that
    // cannot be honoured, and is refused before anything is allocated.
    const bool encoded = h[2] == 1;
    const int64_t available = end - data;
    // An odd last byte can only be a literal, worth one: 5 bytes give at most 2 * 63 + 1 = 127.
    const int64_t mostDecodable = encoded ? available / 2 * 63 + available % 2 : available;
    const int64_t lineBytes = int64_t(bytesPerLine) * planes;
    if (mostDecodable < lineBytes * height)
        return fail(QCoreApplication::translate(
            "PcxDecoder", "the file holds less data than its header describes"));

    QImage image(width, height,
                 truecolour ? (planes == 4 ? QImage::Format_ARGB32 : QImage::Format_RGB32)
                            : QImage::Format_Indexed8);
    if (image.isNull())
        return fail(QCoreApplication::translate("PcxDecoder", "not enough memory for the picture"));
    if (!truecolour)
        image.setColorTable(palette);

    RleStream stream(data, end, encoded);
    std::vector<uchar> line(static_cast<size_t>(lineBytes));
    for (int y = 0; y < height; ++y) {
        // The check above is only an upper limit; a file of literals can still run out here, and
        // the partly filled image is dropped.
        if (!stream.fill(line.data(), lineBytes))
            return fail(QCoreApplication::translate(
                "PcxDecoder", "the file holds less data than its header describes"));
        uchar* out = image.scanLine(y);
        if (truecolour) {
            auto* px = reinterpret_cast<QRgb*>(out);
            const uchar* r = line.data();
            // A line holds its planes one after another, bytesPerLine apart; that may be more than
            // the width, and the padding is skipped.
            const uchar* g = r + bytesPerLine;
            const uchar* b = g + bytesPerLine;
            const uchar* a = planes == 4 ? b + bytesPerLine : nullptr;
            for (int x = 0; x < width; ++x)
                px[x] = qRgba(r[x], g[x], b[x], a ? a[x] : 255);
        } else if (bits == 8) {
            std::memcpy(out, line.data(), size_t(width));
        } else if (planarBits) {
            std::memset(out, 0, size_t(width));
            for (int p = 0; p < planes; ++p) {
                const uchar* plane = line.data() + int64_t(p) * bytesPerLine;
                // Plane p supplies bit p of the index, ORed into the zeroed row. Pixel 10 is in
                // byte 1 and, counted from the high bit, at shift 7 - 2 = 5.
                for (int x = 0; x < width; ++x)
                    out[x] |= uchar(((plane[x >> 3] >> (7 - (x & 7))) & 1) << p);
            }
        } else { // 2 or 4 bits packed, leftmost pixel in the high bits
            const int perByte = 8 / bits;
            const int mask = (1 << bits) - 1;
            for (int x = 0; x < width; ++x) {
                // With 2 bits, pixel 5 is the second field of byte 1: shift 8 - 2 * 2 = 4.
                const int shift = 8 - bits * (x % perByte + 1);
                out[x] = uchar((line[size_t(x / perByte)] >> shift) & mask);
            }
        }
    }
    return image;
}

} // namespace tq::imaging
