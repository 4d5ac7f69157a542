/*
 * Builds icon bytes in memory and checks their reading at three levels: decoding one stored image,
 * finding and choosing an image inside a whole file, and turning that outcome into a handle value.
 * The first two levels work on byte arrays, which lookup() wraps in a MemorySource; the third
 * reads files written to a FakePlatform. Case tables drive the first two tests, and SCOPED_TRACE
 * names the case that fails.
 */
#include "IconFixtures.h"
#include "imaging/IconExtraction.h"
#include "imaging/IconImage.h"
#include "imaging/IconResources.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

#include <QBuffer>

using namespace tq::imaging;
using tq::test::IconPart;

namespace {

// The buffer writes straight into `bytes`, and PNG is lossless, so decoded pixels can be compared
// for equality.
QByteArray png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QImage indexedSample(int colours) {
    QImage image(8, 6, QImage::Format_Indexed8);
    QList<QRgb> table;
    // Blue (30 + i) stays distinct up to 200 colours, so a wrong index shows as a wrong colour.
    // Green drops below zero from i = 21, where qRgb keeps the low byte: -10 becomes 246.
    for (int i = 0; i < colours; ++i)
        table << qRgb(i * 60 % 256, 200 - i * 10, 30 + i);
    // The table must be set before the pixels: setPixel refuses an index that has no entry in it.
    image.setColorTable(table);
    // The index peaks at 7 + 2 * 5 = 17, so 16 colours use the whole table and wrap, while 200
    // colours reach only entries 0 to 17.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            image.setPixel(x, y, uint((x + 2 * y) % colours));
    return image;
}

IconLookup lookup(const QByteArray& bytes, int index = 0, int size = 32) {
    MemorySource source(bytes);
    return readIcon(source, index, size);
}

} // namespace

// Every depth an icon image is stored in decodes to its pixels; transparency comes from the
// alpha channel (32-bit) or the mask (the others); PNG-compressed images too.
TEST(IconImage, DecodesEveryStoredDepth) {
    // The odd width exercises row padding: 9 pixels of 24 bits take 27 bytes, stored as 28.
    const QImage sample = tq::test::samplePicture(QSize(9, 5));
    struct Case {
        const char* what;
        QByteArray bytes;
        QImage expected;
    };
    const Case cases[] = {
        {"1 bit", tq::test::iconDib(indexedSample(2), 1), indexedSample(2)},
        {"4 bits", tq::test::iconDib(indexedSample(16), 4), indexedSample(16)},
        {"8 bits", tq::test::iconDib(indexedSample(200), 8), indexedSample(200)},
        {"24 bits with mask", tq::test::iconDib(sample, 24), sample},
        {"32 bits with alpha", tq::test::iconDib(sample, 32), sample},
        {"PNG", png(sample), sample},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage image = decodeIconImage(c.bytes);
        const QImage expected = c.expected.convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), expected.size());
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // A fully transparent pixel must come back as 0, whatever colour lay under it.
                const QRgb e = expected.pixel(x, y);
                ASSERT_EQ(image.pixel(x, y), qAlpha(e) ? e : 0u) << x << "," << y;
            }
    }
    // The pixels alone need 9 * 5 * 4 = 180 bytes, so 60 bytes must give a null image, not a
    // partial one.
    EXPECT_TRUE(decodeIconImage(tq::test::iconDib(sample, 32).left(60)).isNull());
}

// What each kind of file yields for its first icon, and which of an icon's images is drawn.
TEST(IconResources, FirstIconOfEachKindOfFile) {
    const QImage small = tq::test::samplePicture(QSize(16, 16));
    const QImage big = tq::test::samplePicture(QSize(32, 32));
    // The smaller image comes first and has more bits per pixel, so choosing the 32 px one shows
    // that size outweighs both order and depth.
    const IconPart smallPart{tq::test::iconDib(small, 32), 16, 16, 32};
    const IconPart bigPart{tq::test::iconDib(big, 24), 32, 32, 24};
    const IconPart pngPart{png(big), 32, 32, 32};
    using K = IconLookup::Kind;
    struct Case {
        const char* what;
        QByteArray bytes;
        int index;
        K kind;
        int width;
    };
    const QByteArray program = tq::test::programFile({{smallPart, bigPart}, {pngPart}});
    // NoIcon means the kind of file was recognised but has no icon at that index; "MZ" at the
    // start is enough for that. NotAnIconFile is for other content, empty input included.
    const Case cases[] = {
        {"icon file, 32 px image chosen", tq::test::iconFile({smallPart, bigPart}), 0, K::Icon, 32},
        {"icon file with only 16 px", tq::test::iconFile({smallPart}), 0, K::Icon, 16},
        {"icon file, PNG image", tq::test::iconFile({pngPart}), 0, K::Icon, 32},
        {"icon file without images", tq::test::iconFile({}), 0, K::NoIcon, 0},
        {"program, first group", program, 0, K::Icon, 32},
        {"program, second group", program, 1, K::Icon, 32},
        {"program, no third group", program, 2, K::NoIcon, 0},
        {"program without icons", tq::test::programFile({}), 0, K::NoIcon, 0},
        {"program without resources", tq::test::programFile({}, false), 0, K::NoIcon, 0},
        {"program cut short", program.left(program.size() - 100), 0, K::NoIcon, 0},
        {"DOS program", QByteArray("MZ") + QByteArray(200, '\0'), 0, K::NoIcon, 0},
        {"text file", QByteArray("hello, this is text\n"), 0, K::NotAnIconFile, 0},
        {"empty file", QByteArray(), 0, K::NotAnIconFile, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const IconLookup found = lookup(c.bytes, c.index);
        EXPECT_EQ(found.kind, c.kind);
        // A null image has width 0, so this also checks that failed lookups carry no picture.
        EXPECT_EQ(found.image.width(), c.width);
    }
}

// The platform entry point: handle values 0, 1 and a real icon, read from files.
TEST(IconExtraction, HandleValuesFromFiles) {
    tq::test::FakePlatform platform;
    const IconPart part{tq::test::iconDib(tq::test::samplePicture(QSize(32, 32)), 32), 32, 32, 32};
    platform.writeFile(QStringLiteral("C:\\app.exe"), tq::test::programFile({{part}}));
    platform.writeFile(QStringLiteral("C:\\bare.dll"), tq::test::programFile({}));
    platform.writeFile(QStringLiteral("C:\\notes.txt"), "text");
    auto& files = platform.files();
    HIcon icon = ExtractIconA(files, QStringLiteral("C:\\app.exe"), 0, 32);
    EXPECT_TRUE(icon.isIcon());
    EXPECT_EQ(icon.image().size(), QSize(32, 32));
    // Value 0 covers both a program without icons and a missing file; 1 marks a file that cannot
    // hold icons.
    EXPECT_EQ(ExtractIconA(files, QStringLiteral("C:\\bare.dll"), 0, 32).value(), 0u);
    EXPECT_EQ(ExtractIconA(files, QStringLiteral("C:\\notes.txt"), 0, 32).value(), 1u);
    EXPECT_EQ(ExtractIconA(files, QStringLiteral("C:\\gone.ico"), 0, 32).value(), 0u);
    DestroyIcon(icon);
    EXPECT_EQ(icon.value(), 0u);
}
