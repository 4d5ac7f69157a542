/*
 * Checks the functions that turn the raw numbers of a zip entry into cell values: the method
 * label, the grouped size, the saving in percent and the date. Each test runs a table of inputs
 * against exact results, with locales passed in explicitly so that the outcome does not depend on
 * the machine.
 */
#include "zipview/ZipCells.h"
#include "zipview/ZipRows.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cmath>

namespace tq {
namespace {

// Some methods use flag bits 1 and 2 as options. For method 6 they act separately: 2 selects the
// 8K dictionary and 4 the third tree, so 7 gives both. For method 8 they form one choice of four,
// and other bits are ignored: 6 | 1 | 8 is still "S". Methods 2 to 5 show their number less one.
TEST(MethodLabel, NamesEachMethodWithItsOption) {
    struct Case {
        uint16_t method, flags;
        const char* label;
    } cases[] = {
        {0, 0, "Stored (None)"},
        {0, 1, "Stored (None)"},
        {1, 0, "Shrunk"},
        {2, 0, "Reduced:1"},
        {5, 0, "Reduced:4"},
        {6, 0, "Imploded:4KDict:2Tree"},
        {6, 2, "Imploded:8KDict:2Tree"},
        {6, 4, "Imploded:4KDict:3Tree"},
        {6, 7, "Imploded:8KDict:3Tree"},
        {7, 0, "Tokenized"},
        {8, 0, "Deflated:N"},
        {8, 2, "Deflated:X"},
        {8, 4, "Deflated:F"},
        {8, 6 | 1 | 8, "Deflated:S"},
        {9, 0, "EnhDef"},
        {10, 0, "ImplDCL"},
        {11, 0, "Unknown"},
        {12, 0, "Unknown"},
        {99, 0, "Unknown"},
        {0xFFFF, 0xFFFF, "Unknown"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(methodLabel(c.method, c.flags), QString::fromLatin1(c.label))
            << c.method << " " << c.flags;
}

// The largest 64-bit value must stay unsigned; read as signed, it would be -1.
TEST(ZipNumberFormat, GroupsSizesAndLeavesZeroEmpty) {
    const ZipNumberFormat us{QLocale(QLocale::English, QLocale::UnitedStates)};
    const ZipNumberFormat de{QLocale(QLocale::German, QLocale::Germany)};
    EXPECT_EQ(us.size(0), QString());
    EXPECT_EQ(us.size(7), QStringLiteral("7"));
    EXPECT_EQ(us.size(999), QStringLiteral("999"));
    EXPECT_EQ(us.size(1000), QStringLiteral("1,000"));
    EXPECT_EQ(us.size(4294967295u), QStringLiteral("4,294,967,295"));
    EXPECT_EQ(us.size(UINT64_MAX), QStringLiteral("18,446,744,073,709,551,615"));
    EXPECT_EQ(de.size(1234567), QStringLiteral("1.234.567"));
}

// "00.0%" of a single-precision ratio, rounded half away from zero on the value it reads as.
TEST(ZipNumberFormat, FormatsRatiosAsPercentWithOneDecimal) {
    const ZipNumberFormat us{QLocale(QLocale::English, QLocale::UnitedStates)};
    // savingRatio(347, 1000) is 1 - 0.347 = 0.653, shown as 65.3%. A size of zero gives 0 instead
    // of a division by zero, and data that grew gives a negative saving: 3000 from 1000 is -200%.
    // The last row keeps only the seven digits a float reads as and fills up with zeros.
    struct Case {
        float ratio;
        const char* text;
    } cases[] = {
        {savingRatio(347, 1000), "65.3%"},
        {savingRatio(1000, 1000), "00.0%"},
        {savingRatio(5, 0), "00.0%"}, // empty entry
        {savingRatio(0, 441), "100.0%"},
        {0.05f, "05.0%"},
        {1.0f, "100.0%"},
        {0.0f, "00.0%"},
        {-0.5f, "-50.0%"},
        {-0.05f, "-05.0%"},
        {savingRatio(3000, 1000), "-200.0%"},
        {savingRatio(1, 2000), "100.0%"}, // 0.9995 rounds up
        {savingRatio(3, 2000), "99.9%"},  // 0.9985 rounds away from zero
        {0.00049f, "00.0%"},
        {-0.0004f, "00.0%"}, // no minus sign on a zero
        {0.0005f, "00.1%"},
        {-0.0005f, "-00.1%"},
        {0.123456f, "12.3%"},
        {savingRatio(UINT64_MAX, 1), "-1844674400000000000000.0%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(us.ratio(c.ratio), QString::fromLatin1(c.text)) << c.ratio;
    EXPECT_EQ(ZipNumberFormat(QLocale(QLocale::German)).ratio(0.653f), QStringLiteral("65,3%"));
}

// The DOS words convert to days since 1899-12-30 and back to the calendar stamp they hold;
// words the system cannot convert give no value.
TEST(DosStampToDate, GivesDaysSince1899OrNothing) {
    // The year since 1980 sits above bit 9, the month above bit 5 and the day below: 2021-03-04 is
    // 41 * 512 + 3 * 32 + 4 = 0x5264. Seven bits are left for the year, so 2107 is the last one.
    auto word = [](int y, int m, int d) { return uint16_t((y - 1980) << 9 | m << 5 | d); };
    // Seconds are stored halved, so 05:06:08 ends in 4 and an odd second is lost.
    auto time = [](int h, int m, int s) { return uint16_t(h << 11 | m << 5 | s / 2); };
    EXPECT_DOUBLE_EQ(*dosStampToDate(word(1980, 1, 1), 0), 29221.0);
    EXPECT_DOUBLE_EQ(*dosStampToDate(word(1980, 1, 1), time(12, 0, 0)), 29221.5);

    struct Case {
        uint16_t date, time;
        const char* stamp; // empty: no value
    } cases[] = {
        {word(2021, 3, 4), time(5, 6, 8), "2021-03-04 05:06:08"},
        {word(2024, 2, 29), time(23, 59, 58), "2024-02-29 23:59:58"},
        {word(2107, 12, 31), time(23, 59, 58), "2107-12-31 23:59:58"},
        {word(1999, 12, 31), uint16_t(time(12, 0, 0) | 1), "1999-12-31 12:00:02"}, // 2 s units
        {0, 0, ""},                             // month and day 0
        {word(2023, 2, 29), 0, ""},             // no such day
        {word(2021, 13, 1), 0, ""},             // month 13
        {word(2021, 1, 1), time(24, 0, 0), ""}, // hour 24
        {word(2021, 1, 1), uint16_t(time(0, 60, 0)), ""},
        {word(2021, 1, 1), uint16_t(0x1E), ""}, // second 60
    };
    for (const auto& c : cases) {
        const auto days = dosStampToDate(c.date, c.time);
        if (!*c.stamp) {
            EXPECT_FALSE(days) << c.date << " " << c.time;
            continue;
        }
        // Fatal, because an empty result must not be dereferenced below.
        ASSERT_TRUE(days) << c.stamp;
        // The time of day is a binary fraction of a day, so converting back must still land on the
        // same whole second.
        EXPECT_EQ(dateTimeFromDays(*days).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                  QString::fromLatin1(c.stamp));
    }
}

} // namespace
} // namespace tq
