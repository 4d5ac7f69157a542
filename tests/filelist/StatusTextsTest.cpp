/*
 * Checks the texts that show byte counts, the selection total and the current drive with the
 * clock. The first two are tested with tables of inputs and exact texts, the drive texts against a
 * fake platform whose drive figures are set by hand.
 */
#include "filelist/StatusTexts.h"
#include "filelist/DiskInfo.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

TEST(FormatBytes, UnitsAndRounding) {
    const struct {
        double bytes;
        const char* text;
    } cases[] = {
        {0, "0 bytes"},
        {512, "512 bytes"},
        {1023, "1023 bytes"},
        {1024, "1.00 KB"},
        {1536, "1.50 KB"},
        {1048575, "1024.00 KB"},
        {1048576, "1.00 MB"},
        {1073741824, "1.00 GB"},
        {10737418240.0, "10.00 GB"},
        {2048.0 * 1073741824, "2048.00 GB"}, // terabytes stay in GB, without grouping
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatBytes(c.bytes), QLatin1String(c.text)) << c.bytes;
}

// Seven significant digits are kept: 9999999 fits and stays plain, 10000000 has eight digits and
// goes to exponent form, and 12345678 is rounded to 1.234568E+07. Trailing zeros are dropped, as
// in 1.2E+07.
TEST(SelectedText, SinglePrecisionGeneralForm) {
    const struct {
        int count;
        float bytes;
        const char* text;
    } cases[] = {
        {0, 0, "0 Selected  0 Bytes"},
        {2, 3048, "2 Selected  3048 Bytes"},
        {1, 9999999, "1 Selected  9999999 Bytes"},
        {1, 10000000, "1 Selected  1E+07 Bytes"},
        {3, 12345678, "3 Selected  1.234568E+07 Bytes"},
        {1, 12000000, "1 Selected  1.2E+07 Bytes"},
        {1, 5.5e10f, "1 Selected  5.5E+10 Bytes"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(selectedText(c.count, c.bytes), QLatin1String(c.text)) << c.text;
}

TEST(DiskInfo, DriveFiguresAndClock) {
    test::FakePlatform p;
    // 2.5 GB available to the user of 3 GB free: the rest is kept for the superuser.
    p.fakeDrives().drive(u'C')->space = {(5ULL << 30) / 2, 10ULL << 30, 3ULL << 30};
    const DiskInfoTexts texts = diskInfoTexts(p.drives(), p.clock(), QStringLiteral("C:\\Data\\"));
    EXPECT_EQ(texts.driveSpace, QStringLiteral("C: 10.00 GB (2.50 GB Free)"));
    EXPECT_EQ(texts.dateTime, QStringLiteral("12/15/26  2:30:05 PM"));
}

TEST(DiskInfo, FailedQueryShowsZeros) {
    test::FakePlatform p;
    // A drive without medium, and a folder on no drive at all.
    p.fakeDrives().drive(u'C')->root.clear();
    EXPECT_EQ(diskInfoTexts(p.drives(), p.clock(), QStringLiteral("C:\\")).driveSpace,
              QStringLiteral("C: 0 bytes (0 bytes Free)"));
    // The letter is taken from the path even when there is no such drive, and only the figures
    // fall to zero.
    EXPECT_EQ(diskInfoTexts(p.drives(), p.clock(), QStringLiteral("Q:\\x\\")).driveSpace,
              QStringLiteral("Q: 0 bytes (0 bytes Free)"));
}

} // namespace
} // namespace tq
