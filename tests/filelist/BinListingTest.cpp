#include "controls/ListView.h"
#include "filelist/DirectoryListing.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

// The Recycle Bin's folder, listed after files and a folder were sent there at different
// moments: its rows are what was deleted, folders too, and after the seven folder columns come
// "Original Location" (the folder each came from) and "Date Deleted" (from its trash record),
// which sorts by the moment; an item without a record shows neither.
TEST(BinListing, ShowsWhereEachItemCameFromAndWhen) {
    test::FakePlatform p;
    controls::ListView list;
    DirectoryListing listing{{p.files(), p.clock(), p.registry(), p.ui()}, list};
    p.fakeShell().perform = true;
    p.makeTree({{"C:\\Data\\report.doc", 5}, {"C:\\Data\\Old\\in.txt", 1}, {"C:\\top.txt", 2}});
    const auto toBin = [&](const char* path, QDateTime when) {
        p.fakeClock().time = when;
        platform::FileOperation op;
        op.operation = platform::fo::Delete;
        op.from = {QString::fromLatin1(path)};
        op.flags = platform::fof::AllowUndo | platform::fof::NoConfirmation;
        p.shell().fileOperation(op);
    };
    toBin("C:\\Data\\report.doc", QDateTime(QDate(2026, 12, 15), QTime(9, 5, 0)));
    toBin("C:\\Data\\Old", QDateTime(QDate(2026, 11, 2), QTime(17, 45, 30)));
    toBin("C:\\top.txt", QDateTime(QDate(2026, 12, 20), QTime(8, 0, 0)));
    p.writeFile("C:\\RECYCLED\\stray.txt"); // put there by hand: no record

    listing.FillListView1WithFiles("C:\\RECYCLED\\");
    const controls::ListModel& rows = list.items();
    ASSERT_EQ(rows.columnCountOf(), 9);
    EXPECT_EQ(rows.column(6).key, "atr");
    EXPECT_EQ(rows.column(7).key, "org");
    EXPECT_EQ(rows.column(7).text, "Original Location");
    EXPECT_EQ(rows.column(8).key, "del");
    EXPECT_EQ(rows.column(8).text, "Date Deleted");

    list.items().sortBy(8, Qt::AscendingOrder);
    QStringList shown;
    for (int row = 0; row < rows.rowCountOf(); ++row)
        shown << rows.cell(row, 0) + u'|' + rows.cell(row, 7) + u'|' + rows.cell(row, 8);
    EXPECT_EQ(shown, (QStringList{"stray.txt||", "Old|C:\\Data|11/2/26 5:45:30 PM",
                                  "report.doc|C:\\Data|12/15/26 9:05:00 AM",
                                  "top.txt|C:\\|12/20/26 8:00:00 AM"}));

    // Another folder keeps its seven columns.
    listing.FillListView1WithFiles("C:\\Data\\");
    EXPECT_EQ(rows.columnCountOf(), 7);
}

} // namespace
} // namespace tq
