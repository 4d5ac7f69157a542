/*
 * Drives the sort object directly on a list model, with no window, and checks row order, sort
 * column and the check marks of two pairs of menu actions. Header clicks and menu commands change
 * the same sort state in the model, but a click re-marks only the first pair while a menu command
 * re-marks both. Steps within a test build on each other, since each click flips the order left by
 * the one before.
 */
#include "filelist/ListSorting.h"
#include "controls/ListModel.h"

#include <QAction>

#include <gtest/gtest.h>

namespace tq {
namespace {

// A list sorted ascending by name, as at start-up, with both pairs of sort menus.
struct SortingFixture : ::testing::Test {
    controls::ListModel rows;
    QAction ascending{QStringLiteral("&Ascending")}, descending{QStringLiteral("&Descending")};
    QAction rAscending{QStringLiteral("Ascending")}, rDescending{QStringLiteral("Descending")};
    ListSorting sorting{rows, {&ascending, &descending, &rAscending, &rDescending}};

    void SetUp() override {
        rows.addColumn({QStringLiteral("nam"), QStringLiteral("Name:"), 2100});
        rows.addColumn({QStringLiteral("xtn"), QStringLiteral("Ext:"), 500});
        rows.addColumn({QStringLiteral("siz"), QStringLiteral("Size:"), 1160});
        ascending.setChecked(true);
        rAscending.setChecked(true);
        // Sorting is on before the rows arrive, so b, A, c, d added in that order already read A,
        // b, c, d.
        rows.sortBy(0, Qt::AscendingOrder);
        rows.addRow({"C:\\b.txt", {"b.txt", "txt", "512"}});
        rows.addRow({"C:\\A.txt", {"A.txt", "txt", "1,024"}});
        rows.addRow({"C:\\c.txt", {"c.txt", "txt", "2,048"}});
        rows.addRow({"C:\\d.txt", {"d.txt", "txt", "90"}});
    }
    QStringList names() {
        QStringList out;
        for (int i = 0; i < rows.rowCountOf(); ++i)
            out << rows.cell(i, 0);
        return out;
    }
    // One digit per action, 1 when checked: "01 10" means descending is marked in the first pair
    // and ascending in the second.
    QString marks() {
        return QStringLiteral("%1%2 %3%4")
            .arg(int(ascending.isChecked()))
            .arg(int(descending.isChecked()))
            .arg(int(rAscending.isChecked()))
            .arg(int(rDescending.isChecked()));
    }
};

TEST_F(SortingFixture, NamesIgnoreCase) {
    EXPECT_EQ(names(), QStringList({"A.txt", "b.txt", "c.txt", "d.txt"}));
}

// A column of texts sorts sizes by their texts (these rows give no values): "1,024" before
// "2,048" before "512" before "90".
TEST_F(SortingFixture, HeaderClicksToggleOrderAndOptionsMarksOnly) {
    // The order was ascending, so even the first click on a new column turns it to descending: 90,
    // 512, 2,048, 1,024.
    sorting.columnClicked(2);
    EXPECT_EQ(rows.sortColumn(), 2);
    EXPECT_EQ(names(), QStringList({"d.txt", "b.txt", "c.txt", "A.txt"}));
    EXPECT_EQ(marks(), QStringLiteral("01 10"));

    sorting.columnClicked(2);
    EXPECT_EQ(names(), QStringList({"A.txt", "c.txt", "b.txt", "d.txt"}));
    EXPECT_EQ(marks(), QStringLiteral("10 10"));

    // Another column toggles too.
    sorting.columnClicked(0);
    EXPECT_EQ(names(), QStringList({"d.txt", "c.txt", "b.txt", "A.txt"}));
    EXPECT_EQ(marks(), QStringLiteral("01 10"));
}

TEST_F(SortingFixture, MenusSetBothMarkPairsAndKeepTheColumn) {
    // Leaves the marks at "01 10", so the pairs disagree until the menu command brings them
    // together.
    sorting.columnClicked(2); // by size, descending
    sorting.sortAscending();
    EXPECT_EQ(rows.sortColumn(), 2);
    EXPECT_EQ(names(), QStringList({"A.txt", "c.txt", "b.txt", "d.txt"}));
    EXPECT_EQ(marks(), QStringLiteral("10 10"));

    sorting.sortDescending();
    EXPECT_EQ(rows.sortColumn(), 2);
    EXPECT_EQ(rows.sortOrder(), Qt::DescendingOrder);
    EXPECT_EQ(names(), QStringList({"d.txt", "b.txt", "c.txt", "A.txt"}));
    EXPECT_EQ(marks(), QStringLiteral("01 01"));

    // Sorting is switched on by the menus even when it was off.
    rows.setSorted(false);
    // The new size text "1" sorts before "1,024", so this row comes first once column 2 is sorted
    // ascending again.
    rows.addRow({"C:\\0.txt", {"0.txt", "txt", "1"}});
    sorting.sortAscending();
    EXPECT_TRUE(rows.isSorted());
    EXPECT_EQ(names().first(), QStringLiteral("0.txt"));
}

} // namespace
} // namespace tq
