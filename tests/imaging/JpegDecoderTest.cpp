#include "imaging/JpegDecoder.h"
#include "imaging/PictureLoader.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QSet>

#include <cstring>

using namespace tq::imaging;

namespace {

QByteArray fixture(const char* name) {
    QFile f(QStringLiteral(TQ_TESTS_DIR "/imaging/fixtures/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing fixture " << name;
    return f.readAll();
}

// A picture with smooth and sharp parts, of a size that leaves partial blocks at both edges.
QImage sample() {
    QImage image(53, 37, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 5, y * 7, (x * y * 13) % 256 ^ (x % 4 ? 0 : 0xC0)));
    return image;
}

struct Writing {
    const char* name;
    int quality = 90;
    bool progressive = false;
    bool optimized = false;
};

QByteArray written(const Writing& w) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(w.quality);
    writer.setProgressiveScanWrite(w.progressive);
    writer.setOptimizedWrite(w.optimized);
    EXPECT_TRUE(writer.write(sample())) << w.name;
    return bytes;
}

// What Qt's own reader shows for the bytes, turned as the file says.
QImage byQt(const QByteArray& bytes) {
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    return reader.read();
}

QImageIOHandler::Transformations orientationOf(const QByteArray& bytes) {
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).transformation();
}

// Same format, size and bytes, the unused fourth byte of 32-bit pixels included.
void expectIdentical(const QImage& ours, const QImage& qt, const char* name) {
    ASSERT_FALSE(qt.isNull()) << name;
    ASSERT_EQ(ours.format(), qt.format()) << name;
    ASSERT_EQ(ours.size(), qt.size()) << name;
    const size_t row = size_t(ours.width()) * ours.depth() / 8;
    for (int y = 0; y < ours.height(); ++y)
        ASSERT_EQ(std::memcmp(ours.constScanLine(y), qt.constScanLine(y), row), 0)
            << name << " differs in line " << y;
}

// Colour JPEGs of every layout decode on our path, and the pixels are exactly Qt's.
TEST(JpegDecoder, ColourPicturesAreExactlyWhatQtShows) {
    std::vector<std::pair<std::string, QByteArray>> pictures;
    const Writing writings[] = {
        {"baseline"},
        {"low quality", 20},
        {"progressive", 90, true},
        {"optimized", 75, false, true},
        {"quality 100", 100},
    };
    for (const Writing& w : writings)
        pictures.emplace_back(w.name, written(w));
    for (const char* name : {"chroma422.jpg", "chroma444.jpg", "chroma440.jpg"})
        pictures.emplace_back(name, fixture(name));
    for (const auto& [name, bytes] : pictures) {
        const QImage ours = decodeJpeg(bytes, QImageIOHandler::TransformationNone);
        ASSERT_FALSE(ours.isNull()) << name;
        expectIdentical(ours, byQt(bytes), name.c_str());
        QString error;
        expectIdentical(decodePicture(bytes, &error), byQt(bytes), name.c_str());
    }
}

// The bytes with an EXIF block right after the start marker that records `orientation` (1 to 8).
QByteArray withOrientation(QByteArray bytes, int orientation) {
    // Big-endian TIFF header, one IFD entry: tag 0x0112, type SHORT, count 1, then no next IFD.
    QByteArray exif("\xFF\xE1\x00\x22"
                    "Exif\0\0"
                    "MM\x00\x2A\x00\x00\x00\x08"
                    "\x00\x01"
                    "\x01\x12\x00\x03\x00\x00\x00\x01\x00\x00\x00\x00"
                    "\x00\x00\x00\x00",
                    36);
    exif[4 + 6 + 8 + 2 + 9] = char(orientation);
    return bytes.insert(2, exif);
}

// Every orientation a camera records turns the picture as Qt's reader turns it.
TEST(JpegDecoder, OrientationsTurnAsQtTurnsThem) {
    const QByteArray upright = written({"upright"});
    QSet<int> seen;
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const QByteArray bytes = withOrientation(upright, orientation);
        const QImageIOHandler::Transformations turn = orientationOf(bytes);
        seen.insert(int(turn));
        const std::string name = "orientation " + std::to_string(orientation);
        const QImage ours = decodeJpeg(bytes, turn);
        ASSERT_FALSE(ours.isNull()) << name;
        expectIdentical(ours, byQt(bytes), name.c_str());
        QString error;
        expectIdentical(decodePicture(bytes, &error), byQt(bytes), name.c_str());
    }
    EXPECT_EQ(seen.size(), 8); // each a turn of its own
}

// Grayscale and CMYK pictures are left to Qt's reader; damaged files show what Qt shows (a
// file cut short: its first part over grey).
TEST(JpegDecoder, OtherLayoutsAndDamageShowAsQtShowsThem) {
    const QByteArray whole = written({"baseline"});
    QByteArray scrambled = whole;
    for (int i = whole.size() / 2; i < whole.size() / 2 + 40; ++i)
        scrambled[i] = char(i * 37);
    const struct {
        const char* name;
        QByteArray bytes;
        bool ours;
    } cases[] = {
        {"gray", fixture("gray.jpg"), false},
        {"cmyk", fixture("cmyk.jpg"), false},
        {"cut short", whole.left(whole.size() * 2 / 3), true},
        {"scrambled", scrambled, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(!decodeJpeg(c.bytes, QImageIOHandler::TransformationNone).isNull(), c.ours)
            << c.name;
        QString error;
        const QImage shown = decodePicture(c.bytes, &error);
        expectIdentical(shown, byQt(c.bytes), c.name);
    }
}

// The picture limit holds for JPEGs too: a header claiming more than 512 MB of pixels is
// refused before anything is decoded.
TEST(JpegDecoder, HugePictureRefusedBeforeDecoding) {
    QByteArray bytes = written({"baseline"});
    const int frame = bytes.indexOf("\xFF\xC0");
    ASSERT_GT(frame, 0);
    // The frame header: length (2), precision (1), height (2), width (2).
    bytes[frame + 5] = char(0x4E), bytes[frame + 6] = char(0x20); // 20000 lines
    bytes[frame + 7] = char(0x4E), bytes[frame + 8] = char(0x20); // of 20000 pixels
    QString error;
    EXPECT_TRUE(decodePicture(bytes, &error).isNull());
    EXPECT_EQ(error, QStringLiteral("the picture is too large to show: 20000 x 20000 pixels take "
                                    "1526 MB, more than the 512 MB a picture may take"));
}

} // namespace
