/*
 * Tests decodePcx from three sides: stored picture files, files built in memory, and damaged
 * headers. The stored files are compared with a PNG of the same name. For the other depths,
 * indexPattern draws an indexed picture, encodePcx turns it into PCX bytes, and the decoded result
 * must match the picture it started from. The refusal cases start from one good encoded file and
 * alter its header or length, so a picture the decoder accepts becomes one it must reject.
 */
#include "imaging/PcxDecoder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>

using tq::imaging::decodePcx;

namespace {

QByteArray fixture(const QString& name) {
    QFile f(QStringLiteral(TQ_TESTS_DIR "/imaging/fixtures/") + name);
    // A missing file is recorded as a failure without stopping the test; the caller then gets
    // empty bytes.
    if (!f.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing fixture " << name.toStdString();
    return f.readAll();
}

// Both pictures are converted to ARGB32 first, so an indexed picture and a true-colour one compare
// by colour, not by storage. The size check comes first because the loop uses one picture's bounds
// to read both. An ASSERT here leaves only this helper, not the calling test.
void expectSamePixels(const QImage& actual, const QImage& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    const QImage a = actual.convertToFormat(QImage::Format_ARGB32);
    const QImage e = expected.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            ASSERT_EQ(a.pixel(x, y), e.pixel(x, y)) << "at " << x << "," << y;
}

// A PCX writer for the depths ImageMagick does not write: `indices` holds one palette index
// per pixel; the header palette is `palette` (up to 16 colours).
QByteArray encodePcx(const QImage& indices, int bits, int planes, bool rle,
                     const QList<QRgb>& palette, int version = 5) {
    const int w = indices.width(), h = indices.height();
    // A line is rounded up to whole bytes, then to an even count: 37 pixels at 1 bit need 5 bytes
    // and take 6.
    int bytesPerLine = (w * bits + 7) / 8;
    bytesPerLine += bytesPerLine % 2;
    QByteArray out(128, '\0');
    out[0] = 0x0A;
    out[1] = char(version);
    out[2] = rle ? 1 : 0;
    out[3] = char(bits);
    // The header stores the last column and row, not the size, so a width of 37 is written as 36.
    // The left and top edges stay zero from the fill.
    qToLittleEndian<quint16>(quint16(w - 1), out.data() + 8);
    qToLittleEndian<quint16>(quint16(h - 1), out.data() + 10);
    // Sixteen colours fill bytes 16 to 63. The cap matters for the 256-entry grey table, whose
    // later entries would overwrite the plane count at byte 65.
    for (int i = 0; i < palette.size() && i < 16; ++i) {
        out[16 + 3 * i] = char(qRed(palette[i]));
        out[17 + 3 * i] = char(qGreen(palette[i]));
        out[18 + 3 * i] = char(qBlue(palette[i]));
    }
    out[65] = char(planes);
    qToLittleEndian<quint16>(quint16(bytesPerLine), out.data() + 66);
    for (int y = 0; y < h; ++y) {
        QByteArray line(bytesPerLine * planes, '\0');
        for (int p = 0; p < planes; ++p)
            for (int x = 0; x < w; ++x) {
                const int index = indices.pixelIndex(x, y);
                // With several planes, plane p holds bit p of the index: index 5 in four planes
                // gives 1, 0, 1, 0.
                const int value = planes > 1 ? (index >> p) & 1 : index;
                // The leftmost pixel takes the highest bits. At 2 bits, pixel 5 lands in byte 1 of
                // its line with a shift of 4.
                const int shift = 8 - bits * (x % (8 / bits) + 1);
                char& byte = line[p * bytesPerLine + x * bits / 8];
                byte = char(uchar(byte) | value << shift);
            }
        for (int i = 0; i < line.size();) {
            const uchar c = uchar(line[i]);
            int run = 1;
            // The count has six bits, so a run ends at 63 bytes. It may cross from one plane into
            // the next but never leaves the line.
            while (rle && i + run < line.size() && run < 63 && uchar(line[i + run]) == c)
                ++run;
            // A single byte with both top bits set would read as a count, so it is written as a
            // run of one: 0xCC becomes 0xC1 0xCC.
            if (rle && (run > 1 || (c & 0xC0) == 0xC0))
                out.append(char(0xC0 | run)).append(char(c));
            else
                out.append(char(c));
            i += rle ? run : 1;
        }
    }
    return out;
}

QImage indexPattern(int w, int h, int colours) {
    QImage image(w, h, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < colours; ++i)
        table << qRgb(i * 13 % 256, 255 - i * 17 % 256, i * 40 % 256);
    image.setColorTable(table);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, uint((x / 3 + y * 5) % colours));
    return image;
}

} // namespace

// ImageMagick's own PCX files (8-bit with the palette at the end, 24-bit and 32-bit planes)
// decode to the pixels ImageMagick reads from them.
TEST(PcxDecoder, DecodesPicturesImageMagickWrote) {
    for (const char* name : {"palette8", "rgb24", "rgba32"}) {
        SCOPED_TRACE(name);
        QString error;
        const QImage image = decodePcx(fixture(QString::fromLatin1(name) + ".pcx"), &error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        QImage expected;
        ASSERT_TRUE(expected.loadFromData(fixture(QString::fromLatin1(name) + ".png")));
        expectSamePixels(image, expected);
    }
}

// The depths of older painting programs: monochrome, planar EGA, packed CGA and 16 colours,
// grey 8-bit without a palette; encoded and plain.
TEST(PcxDecoder, DecodesEveryPackedAndPlanarDepth) {
    struct Case {
        int bits, planes, colours;
        bool rle;
        int version;
    };
    // The colour count is two to the power of bits times planes, so that every index fits: 1 bit
    // in 3 planes gives 8.
    const Case cases[] = {{1, 1, 2, true, 5},  {1, 4, 16, true, 5}, {1, 3, 8, false, 5},
                          {2, 1, 4, true, 5},  {4, 1, 16, true, 5}, {4, 1, 16, false, 5},
                          {8, 1, 256, true, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bits << " bits x " << c.planes << " planes");
        QImage indices = indexPattern(37, 9, c.colours);
        // Monochrome is expected as black for 0 and white for 1, so the pattern's own colours are
        // replaced.
        if (c.bits == 1 && c.planes == 1)
            indices.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        // The encoder adds no palette after the pixels, so each index is expected back as its own
        // grey level.
        if (c.bits == 8) {
            QList<QRgb> grey;
            for (int i = 0; i < 256; ++i)
                grey << qRgb(i, i, i);
            indices.setColorTable(grey);
        }
        const QImage image =
            decodePcx(encodePcx(indices, c.bits, c.planes, c.rle, indices.colorTable()));
        expectSamePixels(image, indices);
    }
}

// Headers that cannot be honoured are refused with a reason, before a picture is allocated.
TEST(PcxDecoder, RefusesDamagedAndOversizedFiles) {
    const QByteArray good = encodePcx(indexPattern(40, 20, 16), 4, 1, true, {});
    auto withSize = [&](int w, int h, int bytesPerLine) {
        // The byte 0x11 is no run marker, so the body counts as 200 plain bytes. That covers the
        // 80 bytes of 20 lines of 4, leaving the short line as the only fault in that case.
        QByteArray b = good.left(128) + QByteArray(200, '\x11');
        qToLittleEndian<quint16>(quint16(w - 1), b.data() + 8);
        qToLittleEndian<quint16>(quint16(h - 1), b.data() + 10);
        qToLittleEndian<quint16>(quint16(bytesPerLine), b.data() + 66);
        return b;
    };
    QByteArray unsupported = good;
    unsupported[65] = 2; // 4 bits in 2 planes
    QByteArray backwards = good;
    qToLittleEndian<quint16>(5, backwards.data() + 4); // xMin past xMax... below
    qToLittleEndian<quint16>(2, backwards.data() + 8);
    // The text is 200 bytes long, more than a header, so its length alone does not rule it out.
    // The two large sizes have matching line lengths: 8000 pixels at 4 bits are 4000 bytes.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"text", QByteArray("just words, not a picture").repeated(8)},
        {"cut short", good.left(good.size() - 12)},
        {"header claims a huge picture", withSize(60000, 60000, 30000)},
        {"header claims more than the data", withSize(8000, 8000, 4000)},
        {"line shorter than the width", withSize(40, 20, 4)},
        {"unsupported planes", unsupported},
        {"right edge before the left", backwards},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_TRUE(decodePcx(c.bytes, &error).isNull()) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
    }
    // The unaltered file must still decode, or the refusals above would prove nothing about the
    // changes.
    EXPECT_FALSE(decodePcx(good).isNull());
}
