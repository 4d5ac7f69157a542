/*
 * Checks how fitCaptions lowers the font size of a group of buttons until their captions fit.
 * Fitting widths are taken from sizeHint, as the width of a text depends on the font in use.
 */
#include "controls/CaptionFit.h"

#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tq::controls {
namespace {

TEST(CaptionFit, GroupShrinksAsOneUntilEveryCaptionIsWhole) {
    QPushButton shortOne(QStringLiteral("&Slide Show"));
    QPushButton longOne(QStringLiteral("&End SlideShow"));
    QFont start = shortOne.font();
    start.setPointSize(12);
    shortOne.setFont(start);
    longOne.setFont(start);
    // At 12 points this button needs no shrinking, so its smaller font at the end can only come
    // from the group.
    shortOne.resize(shortOne.sizeHint().width(), 17); // fits as it is
    longOne.resize(longOne.sizeHint().width() * 3 / 4, 17);

    fitCaptions({&shortOne, &longOne});

    EXPECT_LE(longOne.sizeHint().width(), longOne.width());
    EXPECT_LT(longOne.font().pointSize(), 12);
    EXPECT_EQ(shortOne.font().pointSize(), longOne.font().pointSize());
}

TEST(CaptionFit, CaptionsThatFitKeepTheirFontAndTooNarrowStopsAtSixPoints) {
    QCheckBox fits(QStringLiteral("Loop"));
    fits.resize(fits.sizeHint().width() + 10, 17);
    const int before = fits.font().pointSize();
    fitCaptions({&fits});
    EXPECT_EQ(fits.font().pointSize(), before);

    QCheckBox hopeless(QStringLiteral("A caption far too long for a box this narrow"));
    // Shrinking ends at 6 points even though the caption is still cut off.
    hopeless.resize(10, 17);
    fitCaptions({&hopeless});
    EXPECT_EQ(hopeless.font().pointSize(), 6);
}

} // namespace
} // namespace tq::controls
