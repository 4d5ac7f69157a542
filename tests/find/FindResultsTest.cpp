#include "find/FindResults.h"
#include "find/RowTexts.h"

#include "common/LocaleFormats.h"
#include "platform/linux/SystemClock.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace tq::find {
namespace {

// Batches arrive in the order found; the list shows the last found first, across batches, and
// a row's key joins its folder text and name with one backslash.
TEST(FindResults, LastFoundFirstAcrossBatches) {
    FindResults results;
    results.addFound({{"a.txt", "", "1KB", "T", "d"}, {"b.txt", "\\Data", "", "", ""}});
    results.addFound({{"c.txt", "C:\\Data\\", "", "", ""}});
    ASSERT_EQ(results.rowCount(), 3);
    EXPECT_EQ(results.key(0), QStringLiteral("C:\\Data\\c.txt"));
    EXPECT_EQ(results.key(1), QStringLiteral("\\Data\\b.txt"));
    EXPECT_EQ(results.key(2), QStringLiteral("\\a.txt"));
    EXPECT_EQ(results.data(results.index(2, 2), Qt::DisplayRole).toString(), QStringLiteral("1KB"));
    EXPECT_EQ(results.headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Date Modified"));
    results.clear();
    EXPECT_EQ(results.rowCount(), 0);
}

// The general date: the date and the time, or the date alone at midnight.
TEST(RowTexts, GeneralDateAndSizeText) {
    const LocaleFormats formats;
    platform::SystemClock clock;
    RowTexts texts(clock);
    const QDateTime afternoon(QDate(2026, 12, 15), QTime(14, 30, 5));
    const QDateTime midnight(QDate(2026, 1, 2), QTime(0, 0, 0));
    const ResultRow a = texts.row({"a.txt", "\\Data", 3584, afternoon.toSecsSinceEpoch()});
    EXPECT_EQ(a.date,
              formats.shortDate(afternoon.date()) + u' ' + formats.longTime(afternoon.time()));
    EXPECT_EQ(a.size, QStringLiteral("4KB"));
    EXPECT_EQ(a.folder, QStringLiteral("\\Data"));
    EXPECT_EQ(texts.generalDate(midnight.toSecsSinceEpoch()), formats.shortDate(midnight.date()));
}

} // namespace
} // namespace tq::find
