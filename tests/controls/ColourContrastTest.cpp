#include "controls/ColourContrast.h"

#include <QPalette>

#include <gtest/gtest.h>

namespace tq::controls {
namespace {

TEST(ColourContrast, RatiosOfKnownPairs) {
    struct Case {
        QColor a, b;
        double ratio;
    };
    const Case cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::white, 1.0},
        {Qt::blue, Qt::white, 8.59},
        {QColor(0x77, 0x77, 0x77), Qt::white, 4.48},
        {Qt::white, QColor(0x77, 0x77, 0x77), 4.48}, // the order does not matter
    };
    for (const Case& c : cases)
        EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.01) << c.a.name().toStdString();
}

// A colour that reads is kept; one that does not moves, keeping its hue, toward white on dark
// grounds and toward black on light ones, just far enough.
TEST(ColourContrast, ReadableColoursKeepTheirHue) {
    struct Case {
        QColor wanted, ground;
        bool kept;
    };
    const Case cases[] = {
        {Qt::blue, Qt::white, true},
        {Qt::blue, QColor(0x23, 0x26, 0x29), false},
        {QColor(0x00, 0x00, 0xc0), QColor(0x31, 0x36, 0x3b), false},
        {QColor(0xef, 0xf0, 0xf1), QColor(0x3d, 0xae, 0xe9), false}, // light on bright: darker
        {QColor(0x80, 0x80, 0x80), QColor(0x80, 0x80, 0x80), false},
    };
    for (const Case& c : cases) {
        const QColor got = readableOn(c.wanted, c.ground);
        EXPECT_GE(contrastRatio(got, c.ground), ReadableContrast) << got.name().toStdString();
        EXPECT_EQ(got == c.wanted, c.kept) << got.name().toStdString();
        if (c.kept)
            continue;
        if (c.wanted.saturation() > 0) {
            EXPECT_NEAR(got.hueF(), c.wanted.hueF(), 0.02) << got.name().toStdString();
        }
        EXPECT_LT(contrastRatio(got, c.ground), 5.0) << "moved further than needed";
    }
}

} // namespace
} // namespace tq::controls
