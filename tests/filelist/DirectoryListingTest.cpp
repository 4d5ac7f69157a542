/*
 * Checks how a folder becomes rows in the list view: which entries appear, what the seven cells of
 * a row say, and how rows sort. Tests build files in a FakePlatform, call FillListView1WithFiles()
 * and read the result back from the list's model and from currentFolder, which the listing
 * updates. The last tests call the functions for extension, type and attribute texts directly,
 * without a list.
 */
#include "filelist/DirectoryListing.h"
#include "common/FileTypes.h"
#include "platform/Failure.h"
#include "controls/ListView.h"
#include "support/FakePlatform.h"

#include <QHeaderView>

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>

namespace tq {
namespace {

using platform::Hive;

struct ListingFixture : ::testing::Test {
    test::FakePlatform p;
    controls::ListView list;
    QString currentFolder;
    // Declared last because it is built from the three members above, which must exist first. It
    // works on this very currentFolder, which is how the tests see the folder change.
    DirectoryListing listing{{p.files(), p.clock(), p.registry(), p.ui()}, list, currentFolder};

    // Finds a row by the exact text of its first cell, case included, or gives -1. The index holds
    // only until the rows are sorted or listed again.
    int rowNamed(const QString& name) {
        for (int i = 0; i < list.items().rowCountOf(); ++i)
            if (list.items().row(i).cells.value(0) == name)
                return i;
        return -1;
    }
    // An unknown name gives an empty list, so check the size before indexing into the cells.
    QStringList rowCells(const QString& name) {
        const int i = rowNamed(name);
        return i < 0 ? QStringList() : list.items().row(i).cells;
    }
};

TEST_F(ListingFixture, SevenColumnsWithKeysWidthsAndAlignment) {
    p.makeFolder(QStringLiteral("C:\\empty"));
    listing.FillListView1WithFiles(QStringLiteral("C:\\empty"));
    // The folder was passed without a closing backslash; the listing adds it.
    EXPECT_EQ(currentFolder, QStringLiteral("C:\\empty\\"));
    EXPECT_EQ(list.items().rowCountOf(), 0);
    struct Col {
        const char* key;
        const char* text;
        double width;
        controls::ColumnAlignment align;
    } expected[] = {
        {"nam", "Name:", 2100, controls::ColumnAlignment::Left},
        {"xtn", "Ext:", 500, controls::ColumnAlignment::Left},
        {"siz", "Size:", 1160, controls::ColumnAlignment::Right},
        {"typ", "Type:", 2100, controls::ColumnAlignment::Left},
        {"dat", "Date:", 1100, controls::ColumnAlignment::Left},
        {"tim", "Time:", 1100, controls::ColumnAlignment::Left},
        {"atr", "Attr:", 640, controls::ColumnAlignment::Left},
    };
    // Stops the test here on a wrong count, since the loop indexes seven columns.
    ASSERT_EQ(list.items().columnCountOf(), 7);
    for (int i = 0; i < 7; ++i) {
        const auto& c = list.items().column(i);
        EXPECT_EQ(c.key, QLatin1String(expected[i].key));
        EXPECT_EQ(c.text, QLatin1String(expected[i].text));
        EXPECT_EQ(c.widthTwips, expected[i].width);
        EXPECT_EQ(c.alignment, expected[i].align);
    }
    EXPECT_FALSE(list.isHidden());
}

// Only plain files are rows: no folders, hidden or system entries, nor names beginning with ".".
TEST_F(ListingFixture, RowsForPlainFilesOnly) {
    p.makeFolder(QStringLiteral("C:\\d"));
    p.makeFolder(QStringLiteral("C:\\d\\sub"));
    p.writeFile(QStringLiteral("C:\\d\\.profile"), "x");
    // A single letter after the point does not count as an extension, so this file gets an empty
    // one and the type " File", with the space that would follow the extension. "notes.cc" is the
    // nearest name that does count.
    p.writeFile(QStringLiteral("C:\\d\\notes.c"), "x");
    p.writeFile(QStringLiteral("C:\\d\\notes.cc"), "x");
    p.writeFile(QStringLiteral("C:\\d\\README"), "x");
    p.writeFile(QStringLiteral("C:\\d\\big.bin"), QByteArray(1536, 'b'));
    p.writeFile(QStringLiteral("C:\\d\\empty.txt"));
    ::mkfifo(p.native(QStringLiteral("C:\\d\\pipe")).c_str(), 0644);
    // A fixed moment makes the date and time cells predictable: 14:05:07 must show as "2:05:07
    // PM".
    p.setModified(QStringLiteral("C:\\d\\big.bin"),
                  QDateTime(QDate(2024, 3, 9), QTime(14, 5, 7)));
    // The type text takes two lookups: the extension's default value names a class, and that
    // class's default value is the description.
    p.fakeRegistry().set(Hive::ClassesRoot, QStringLiteral(".txt"), {}, QStringLiteral("txtfile"));
    p.fakeRegistry().set(Hive::ClassesRoot, QStringLiteral("txtfile"), {},
                         QStringLiteral("Text Document"));

    listing.FillListView1WithFiles(QStringLiteral("C:\\d\\"));

    // Eight entries were made; the folder, the pipe and the name with a leading point drop out.
    EXPECT_EQ(list.items().rowCountOf(), 5);
    for (const char* absent : {".profile", "sub", "pipe"})
        EXPECT_EQ(rowNamed(QLatin1String(absent)), -1) << absent;
    struct Case {
        const char* name;
        const char* ext;
        const char* size;
        const char* type;
    } cases[] = {
        {"notes.c", "", "1", " File"},
        {"notes.cc", "cc", "1", "CC File"},
        {"README", "", "1", " File"},
        {"big.bin", "bin", "1,536", "BIN File"},
        {"empty.txt", "txt", "0", "Text Document"},
    };
    for (const auto& c : cases) {
        const QStringList cells = rowCells(QLatin1String(c.name));
        ASSERT_EQ(cells.size(), 7) << c.name;
        EXPECT_EQ(cells[1], QLatin1String(c.ext)) << c.name;
        EXPECT_EQ(cells[2], QLatin1String(c.size)) << c.name;
        EXPECT_EQ(cells[3], QLatin1String(c.type)) << c.name;
        // Only the last of the six attribute places is compared, the one for the archive bit.
        EXPECT_EQ(cells[6].right(1), QStringLiteral("a")) << c.name;
        // A row's key is the full path of its file, not just the name shown in the first cell.
        EXPECT_EQ(list.items().row(rowNamed(QLatin1String(c.name))).key,
                  QStringLiteral("C:\\d\\") + QLatin1String(c.name));
    }
    const QStringList big = rowCells(QStringLiteral("big.bin"));
    EXPECT_EQ(big[4], QStringLiteral("3/9/24"));
    EXPECT_EQ(big[5], QStringLiteral("2:05:07 PM"));
}

TEST_F(ListingFixture, DriveWithoutBackslashAndFolderWithPointInName) {
    // The point in the folder's name must not count: searching the whole path for the last point
    // would yield "dir\readme" as the extension.
    p.makeFolder(QStringLiteral("C:\\my.dir"));
    p.writeFile(QStringLiteral("C:\\my.dir\\readme"), "x");
    listing.FillListView1WithFiles(QStringLiteral("C:\\my.dir"));
    EXPECT_EQ(rowCells(QStringLiteral("readme")).value(1), QString());
    listing.FillListView1WithFiles(QStringLiteral("C:"));
    EXPECT_EQ(currentFolder, QStringLiteral("C:\\"));
    EXPECT_EQ(rowNamed(QStringLiteral("RECYCLED")), -1);
}

// A folder that cannot be listed ends the listing with a failure for the caller; the current
// folder already names it and the list stays hidden.
TEST_F(ListingFixture, UnlistableFolderFailsToCaller) {
    // Shown first, so that the hidden state checked below is the work of the failed listing.
    list.show();
    // Caught by hand rather than with EXPECT_THROW, so that the failure's code can be compared.
    try {
        listing.FillListView1WithFiles(QStringLiteral("C:\\gone"));
        FAIL() << "no failure";
    } catch (const platform::Failure& f) {
        EXPECT_EQ(f.code, platform::errors::PathNotFound);
    }
    EXPECT_EQ(currentFolder, QStringLiteral("C:\\gone\\"));
    EXPECT_TRUE(list.isHidden());
    // The next listing that succeeds brings the list back; nothing else has to reset it.
    listing.FillListView1WithFiles(QStringLiteral("C:\\"));
    EXPECT_FALSE(list.isHidden());
}

// Sorting is switched on before the listing, so rows must land in order as they are added. Case is
// ignored: by character code "C.txt" would come before "a.txt".
TEST_F(ListingFixture, RowsTakeSortedPlacesWhenSortingIsOn) {
    for (const char* n : {"b.txt", "C.txt", "a.txt"})
        p.writeFile(QStringLiteral("C:\\") + QLatin1String(n), "x");
    list.items().setSorted(true);
    listing.FillListView1WithFiles(QStringLiteral("C:\\"));
    QStringList names;
    for (int i = 0; i < list.items().rowCountOf(); ++i)
        names << list.items().row(i).cells[0];
    EXPECT_EQ(names, (QStringList{"a.txt", "b.txt", "C.txt"}));
}

// Sizes sort by their bytes (9, 29, 40, 3,000,000, not as the texts 29, 3,000,000, 40, 9),
// dates by the day and time they show (two files of one day by their times), times by the time
// of day, both ways; the sorted header shows the arrow of the order.
TEST_F(ListingFixture, SizesDatesAndTimesSortByWhatTheyShow) {
    // The four files differ in rank in every column tested. By date, "forty" (400 days earlier)
    // leads, then "large" and "nine" on the same day at 9:30 and 21:00, then "twenty-nine" three
    // days later. By time alone, "twenty-nine" at 1:00 leads.
    const QDate day(2024, 5, 17);
    p.makeTree({{"C:\\s\\nine.txt", 9, QDateTime(day, QTime(21, 0))},
                {"C:\\s\\forty.txt", 40, QDateTime(day.addDays(-400), QTime(8, 0))},
                {"C:\\s\\large.txt", 3000000, QDateTime(day, QTime(9, 30))},
                {"C:\\s\\twenty-nine.txt", 29, QDateTime(day.addDays(3), QTime(1, 0))}});
    listing.FillListView1WithFiles(QStringLiteral("C:\\s"));
    // Sorts the rows, then joins their names, each cut at its first point, into one line to
    // compare.
    const auto order = [&](int column, Qt::SortOrder direction) {
        list.items().sortBy(column, direction);
        QStringList names;
        for (int i = 0; i < list.items().rowCountOf(); ++i)
            names << list.items().cell(i, 0).section(u'.', 0, 0);
        return names.join(u' ');
    };
    const struct {
        int column;
        const char* ascending;
    } cases[] = {
        {2, "nine twenty-nine forty large"},
        {4, "forty large nine twenty-nine"},
        {5, "twenty-nine forty large nine"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(order(c.column, Qt::AscendingOrder), QLatin1String(c.ascending)) << c.column;
        QStringList descending = QString::fromLatin1(c.ascending).split(u' ');
        // No two rows tie in these columns, so the descending order is the exact reverse.
        std::reverse(descending.begin(), descending.end());
        EXPECT_EQ(order(c.column, Qt::DescendingOrder), descending.join(u' ')) << c.column;
        EXPECT_TRUE(list.header()->isSortIndicatorShown());
        EXPECT_EQ(list.header()->sortIndicatorSection(), c.column);
        // Descending, because that was the last sort made in this round.
        EXPECT_EQ(list.header()->sortIndicatorOrder(), Qt::DescendingOrder);
    }
    list.items().setSorted(false);
    EXPECT_FALSE(list.header()->isSortIndicatorShown());
}

// The text after the last point, in lower case, if it has at least two characters:
// "archive.tar.gz" gives "gz", "x.c" nothing. A point at the very start counts too, so ".profile"
// gives "profile".
TEST(GetExt, NeedsTwoCharactersAfterTheLastPoint) {
    struct Case {
        const char* name;
        const char* ext;
    } cases[] = {{"README.TXT", "txt"}, {"archive.tar.gz", "gz"}, {"x.c", ""}, {"name.", ""},
                 {"noext", ""},         {".profile", "profile"}, {"a.Cc", "cc"}};
    for (const auto& c : cases)
        EXPECT_EQ(GetExt(QLatin1String(c.name)), QLatin1String(c.ext)) << c.name;
}

TEST(GetFileType, RegisteredDescriptionOrUpperCaseExtension) {
    test::FakePlatform p;
    auto& reg = p.fakeRegistry();
    reg.set(Hive::ClassesRoot, QStringLiteral(".doc"), {}, QStringLiteral("docfile"));
    reg.set(Hive::ClassesRoot, QStringLiteral("docfile"), {}, QStringLiteral("Word Document"));
    // Names a class that has no entry of its own, so the second lookup fails and the type falls
    // back to "NOCLS File".
    reg.set(Hive::ClassesRoot, QStringLiteral(".nocls"), {}, QStringLiteral("missingclass"));
    reg.set(Hive::ClassesRoot, QStringLiteral(".long"), {}, QStringLiteral("longclass"));
    // A description of 80 characters is not used, not even shortened; the type falls back to "LONG
    // File".
    reg.set(Hive::ClassesRoot, QStringLiteral("longclass"), {}, QString(80, u'x'));
    struct Case {
        const char* ext;
        const char* type;
    } cases[] = {{"doc", "Word Document"}, {"nocls", "NOCLS File"}, {"long", "LONG File"},
                 {"zzz", "ZZZ File"},      {"", " File"}};
    for (const auto& c : cases)
        EXPECT_EQ(GetFileType(reg, p.ui(), QLatin1String(c.ext)), QLatin1String(c.type)) << c.ext;
    // Failed lookups are ordinary here and must not bring up a message for the user.
    EXPECT_TRUE(p.fakeUi().messages.empty());
}

// Each bit has a fixed place in "rhsvda" and shows a point when unset, so the text is always six
// characters long. 0x3F is binary 111111 and fills all six places.
TEST(AttributeText, LettersOfSetBits) {
    using namespace platform::attr;
    EXPECT_EQ(AttributeText(ReadOnly | Archive), QStringLiteral("r....a"));
    EXPECT_EQ(AttributeText(0), QStringLiteral("......"));
    EXPECT_EQ(AttributeText(0x3F), QStringLiteral("rhsvda"));
}

} // namespace
} // namespace tq
