// Every column of a listing of awkward names, sizes and times, and the order each column sorts
// in: the texts are those the listing showed when every cell was made up front.
#include "filelist/DirectoryListing.h"
#include "controls/ListView.h"
#include "platform/NativeNames.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace tq {
namespace {

// US Eastern rules without the zone database: the dates cross both changes of the clock.
[[maybe_unused]] const int zone = ::setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);

// The name is kept as raw bytes because some names are not valid UTF-8. The time is the
// modification time in seconds since 1970 UTC, negative for earlier years.
struct TrickyFile {
    const char* name; // native bytes
    int64_t size;
    int64_t utcSecs;
};

// An entry's position matters: expectedCells holds the row of the file with the same index, so a
// new file needs a row at the same place there and its texts in every string of both order tables.
// Some moments lie at edges: 4107542400 is midnight UTC on 1 March 2100, which is 7:00 PM on 28
// February in this zone, as 2100 is no leap year.
const TrickyFile trickyFiles[] = {
    {"plain.txt", 0, 1710053999},              // 2024-03-10 01:59:59 EST
    {"UPPER.TXT", 1, 1710054000},              // 03:00:00 EDT, the hour skipped
    {"Mixed.Tar.GZ", 999, 1730611800},         // 2024-11-03 01:30 EDT
    {"mixed.tar.gz", 1000, 1730615400},        // the same wall time again, EST
    {"x.c", 1023, 946702799},                  // 1999-12-31 23:59:59
    {"name.", 1024, 946702800},                // 2000-01-01 00:00:00
    {"noext", 999999, 0},                      // 1969-12-31 19:00:00
    {"a.b.cc", 1000000, 2147483648},           // past the 32-bit second count
    {"space name .txt", 1234567, -315619200},  // 1960
    {"\xc3\xbcmlaut.DOC", 5000000000, 4107542400}, // 2100
    {"\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e.\xe3\x83\x86\xe3\x82\xad", 12, 1700000000},
    {"\xf0\x9f\x98\x80.png", 123456789012, 1700000001},
    {"bad\xff\xfe.bin", 7, 1700043200},        // noon
    {"back\\slash.txt", 8, 1700024400},        // midnight
    {"look\xe2\xa7\xb5" "alike.Txt", 9, 1700024401},
    {"\xce\xa3\xce\x8a\xce\xa3.\xce\xa4\xce\xa7\xce\xa4", 10, 1700000002},
    {"\xc4\xb0stanbul.\xc4\xb0\xc4\xb0", 11, 1700000003},
    {"10.txt", 512, 1700000004},
    {"9.TXT", 2048, 1700000005},
    {"_under.txt", 90, 1700000006},
    {"~tilde.txt", 100, 1700000007},
    {"Zeta", 2, 1700000008},
    {"zeta.txt", 3, 1700000009},
    {"half\xc3", 4, 1700000010}, // a cut-off sequence at the end
};

// Each test gets its own fake platform. SetUp makes no files, so a test has to call makeFiles
// before listed; TearDown removes them by the same native paths.
struct ListingTexts : ::testing::Test {
    test::FakePlatform p;

    // Names that are not UTF-8 are beyond the temporary folder's own clean-up.
    void TearDown() override {
        // The results of unlink are not looked at, so a file that was never made, because
        // makeFiles stopped early, does no harm here.
        const std::string folder = p.native(QStringLiteral("C:\\t"));
        for (const TrickyFile& f : trickyFiles)
            ::unlink((folder + "/" + f.name).c_str());
    }

    // Uses POSIX calls on native paths, so each name reaches the file system byte for byte. A
    // failing ASSERT returns from this method but not from the calling test, which then goes on
    // with fewer files and fails in its own comparisons.
    void makeFiles() {
        p.makeFolder(QStringLiteral("C:\\t"));
        const std::string folder = p.native(QStringLiteral("C:\\t"));
        for (const TrickyFile& f : trickyFiles) {
            const std::string path = folder + "/" + f.name;
            const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC | O_CLOEXEC, 0644);
            ASSERT_GE(fd, 0) << f.name;
            ASSERT_EQ(::ftruncate(fd, f.size), 0) << f.name; // sparse: no disk needed
            // Access time first, then modification time. They are set after the length because
            // ftruncate itself moves the modification time to the present, which would then show
            // in the date and time columns.
            const struct timespec times[2] = {{f.utcSecs, 0}, {f.utcSecs, 0}};
            ASSERT_EQ(::futimens(fd, times), 0) << f.name;
            ::close(fd);
        }
    }

    // Lists the folder sorted by `column` ascending; the rows' cells in shown order.
    std::vector<QStringList> listed(int column) {
        // The view and the listing are built anew on each call, so no rows or sort order of an
        // earlier column carry over. The listing is declared after the list and string it is
        // given, and so is destroyed before them.
        controls::ListView list;
        QString current;
        DirectoryListing listing({p.files(), p.clock(), p.registry(), p.ui()}, list, current);
        // The order is set on the still empty list, so the loop below reads the rows as they stand
        // after a fill with that sorting in force.
        list.items().sortBy(column, Qt::AscendingOrder);
        listing.FillListView1WithFiles(QStringLiteral("C:\\t"));
        std::vector<QStringList> rows;
        for (int i = 0; i < list.items().rowCountOf(); ++i) {
            const controls::ListRow row = list.items().row(i);
            // The key, here the full path, goes in front: entry 0 is the path and column c is
            // entry c + 1, which both tests count on.
            QStringList cells = row.cells;
            cells.prepend(row.key);
            rows.push_back(cells);
        }
        return rows;
    }
};

// Each file's row as the listing showed it when every cell was made up front (en_US).
const char16_t* const expectedCells[][7] = {
    {u"plain.txt", u"txt", u"0", u"TXT File", u"3/10/24", u"1:59:59 AM", u".....a"},
    {u"UPPER.TXT", u"txt", u"1", u"TXT File", u"3/10/24", u"3:00:00 AM", u".....a"},
    {u"Mixed.Tar.GZ", u"gz", u"999", u"GZ File", u"11/3/24", u"1:30:00 AM", u".....a"},
    {u"mixed.tar.gz", u"gz", u"1,000", u"GZ File", u"11/3/24", u"1:30:00 AM", u".....a"},
    {u"x.c", u"", u"1,023", u" File", u"12/31/99", u"11:59:59 PM", u".....a"},
    {u"name.", u"", u"1,024", u" File", u"1/1/00", u"12:00:00 AM", u".....a"},
    {u"noext", u"", u"999,999", u" File", u"12/31/69", u"7:00:00 PM", u".....a"},
    {u"a.b.cc", u"cc", u"1,000,000", u"CC File", u"1/18/38", u"10:14:08 PM", u".....a"},
    {u"space name .txt", u"txt", u"1,234,567", u"TXT File", u"12/31/59", u"7:00:00 PM", u".....a"},
    {u"" u"\x00fc" u"mlaut.DOC", u"doc", u"5,000,000,000", u"DOC File", u"2/28/00", u"7:00:00 PM", u".....a"},
    {u"" u"\x65e5" u"" u"\x672c" u"" u"\x8a9e" u"." u"\x30c6" u"" u"\x30ad" u"", u"" u"\x30c6" u"" u"\x30ad" u"", u"12", u"" u"\x30c6" u"" u"\x30ad" u" File", u"11/14/23", u"5:13:20 PM", u".....a"},
    {u"" u"\xd83d" u"" u"\xde00" u".png", u"png", u"123,456,789,012", u"PNG File", u"11/14/23", u"5:13:21 PM", u".....a"},
    {u"bad" u"\xdcff" u"" u"\xdcfe" u".bin", u"bin", u"7", u"BIN File", u"11/15/23", u"5:13:20 AM", u".....a"},
    {u"back" u"\x29f5" u"slash.txt", u"txt", u"8", u"TXT File", u"11/15/23", u"12:00:00 AM", u".....a"},
    {u"look" u"\xdce2" u"" u"\xdca7" u"" u"\xdcb5" u"alike.Txt", u"txt", u"9", u"TXT File", u"11/15/23", u"12:00:01 AM", u".....a"},
    {u"" u"\x03a3" u"" u"\x038a" u"" u"\x03a3" u"." u"\x03a4" u"" u"\x03a7" u"" u"\x03a4" u"", u"" u"\x03c4" u"" u"\x03c7" u"" u"\x03c4" u"", u"10", u"" u"\x03a4" u"" u"\x03a7" u"" u"\x03a4" u" File", u"11/14/23", u"5:13:22 PM", u".....a"},
    {u"" u"\x0130" u"stanbul." u"\x0130" u"" u"\x0130" u"", u"i" u"\x0307" u"i" u"\x0307" u"", u"11", u"I" u"\x0307" u"I" u"\x0307" u" File", u"11/14/23", u"5:13:23 PM", u".....a"},
    {u"10.txt", u"txt", u"512", u"TXT File", u"11/14/23", u"5:13:24 PM", u".....a"},
    {u"9.TXT", u"txt", u"2,048", u"TXT File", u"11/14/23", u"5:13:25 PM", u".....a"},
    {u"_under.txt", u"txt", u"90", u"TXT File", u"11/14/23", u"5:13:26 PM", u".....a"},
    {u"~tilde.txt", u"txt", u"100", u"TXT File", u"11/14/23", u"5:13:27 PM", u".....a"},
    {u"Zeta", u"", u"2", u" File", u"11/14/23", u"5:13:28 PM", u".....a"},
    {u"zeta.txt", u"txt", u"3", u"TXT File", u"11/14/23", u"5:13:29 PM", u".....a"},
    {u"half" u"\xdcc3" u"", u"", u"4", u" File", u"11/14/23", u"5:13:30 PM", u".....a"},
};

// In the order of each column sorted ascending: that column's texts case-folded, "|" between
// rows. Sizes sort by their bytes and dates and times by the moments they show (2/28/00 is in
// 2100); the other columns by their texts. Rows that sort equal keep the file system's order,
// which differs between file systems, so only the texts are compared.
// clang-format off
const char16_t* const enUsOrders[7] = {
    u"_under.txt|~tilde.txt|" u"\xd83d" u"" u"\xde00" u".png|10.txt|9.txt|a.b.cc|back" u"\x29f5" u"slash.txt|bad" u"\xdcff" u"" u"\xdcfe" u".bin|half" u"\xdcc3" u"|" u"\x0130" u"stanbul." u"\x0130" u"" u"\x0130" u"|look" u"\xdce2" u"" u"\xdca7" u"" u"\xdcb5" u"alike.txt|mixed.tar.gz|mixed.tar.gz|name.|noext|plain.txt|space name .txt|" u"\x00fc" u"mlaut.doc|upper.txt|x.c|zeta|zeta.txt|" u"\x03c3" u"" u"\x03af" u"" u"\x03c3" u"." u"\x03c4" u"" u"\x03c7" u"" u"\x03c4" u"|" u"\x65e5" u"" u"\x672c" u"" u"\x8a9e" u"." u"\x30c6" u"" u"\x30ad" u"",
    u"|||||bin|cc|doc|gz|gz|i" u"\x0307" u"i" u"\x0307" u"|png|txt|txt|txt|txt|txt|txt|txt|txt|txt|txt|" u"\x03c4" u"" u"\x03c7" u"" u"\x03c4" u"|" u"\x30c6" u"" u"\x30ad" u"",
    u"0|1|2|3|4|7|8|9|10|11|12|90|100|512|999|1,000|1,023|1,024|2,048|999,999|1,000,000|1,234,567|" u"5,000,000,000|123,456,789,012",
    u" file| file| file| file| file|bin file|cc file|doc file|gz file|gz file|i" u"\x0307" u"i" u"\x0307" u" file|png file|txt file|txt file|txt file|txt file|txt file|txt file|txt file|txt file|txt file|txt file|" u"\x03c4" u"" u"\x03c7" u"" u"\x03c4" u" file|" u"\x30c6" u"" u"\x30ad" u" file",
    u"12/31/59|12/31/69|12/31/99|1/1/00|11/14/23|11/14/23|11/14/23|11/14/23|11/14/23|11/14/23|11/" u"14/23|11/14/23|11/14/23|11/14/23|11/14/23|11/15/23|11/15/23|11/15/23|3/10/24|3/10/24|11/3/" u"24|11/3/24|1/18/38|2/28/00",
    u"12:00:00 am|12:00:00 am|12:00:01 am|1:30:00 am|1:30:00 am|1:59:59 am|3:00:00 am|5:13:20 " u"am|5:13:20 pm|5:13:21 pm|5:13:22 pm|5:13:23 pm|5:13:24 pm|5:13:25 pm|5:13:26 pm|5:13:27 " u"pm|5:13:28 pm|5:13:29 pm|5:13:30 pm|7:00:00 pm|7:00:00 pm|7:00:00 pm|10:14:08 pm|11:59:59 pm",
    u".....a|.....a|.....a|.....a|.....a|.....a|.....a|.....a|.....a|.....a|.....a|.....a|.....a|.....a|.....a|.....a|.....a|.....a|.....a|.....a|.....a|.....a|.....a|.....a",
};
// The same files under the C locale. Names follow the character codes of the folded text: _ (5F)
// comes before a, ~ (7E) after z, then ü, İ, σ, 日 and the emoji's surrogates, while the en_US
// table puts ü beside u and İ beside i. In both tables 10.txt stands before 9.txt, as digits
// compare as characters and not as numbers. Sizes have no grouping here, and times use the 24-hour
// clock.
const char16_t* const cOrders[7] = {
    u"10.txt|9.txt|_under.txt|a.b.cc|back" u"\x29f5" u"slash.txt|bad" u"\xdcff" u"" u"\xdcfe" u".bin|half" u"\xdcc3" u"|look" u"\xdce2" u"" u"\xdca7" u"" u"\xdcb5" u"alike.txt|mixed.tar.gz|mixed.tar.gz|name.|noext|plain.txt|space name .txt|upper.txt|x.c|zeta|zeta.txt|~tilde.txt|" u"\x00fc" u"mlaut.doc|" u"\x0130" u"stanbul." u"\x0130" u"" u"\x0130" u"|" u"\x03c3" u"" u"\x03af" u"" u"\x03c3" u"." u"\x03c4" u"" u"\x03c7" u"" u"\x03c4" u"|" u"\x65e5" u"" u"\x672c" u"" u"\x8a9e" u"." u"\x30c6" u"" u"\x30ad" u"|" u"\xd83d" u"" u"\xde00" u".png",
    u"|||||bin|cc|doc|gz|gz|i" u"\x0307" u"i" u"\x0307" u"|png|txt|txt|txt|txt|txt|txt|txt|txt|txt|txt|" u"\x03c4" u"" u"\x03c7" u"" u"\x03c4" u"|" u"\x30c6" u"" u"\x30ad" u"",
    u"0|1|2|3|4|7|8|9|10|11|12|90|100|512|999|1000|1023|1024|2048|999999|1000000|1234567|" u"5000000000|123456789012",
    u" file| file| file| file| file|bin file|cc file|doc file|gz file|gz file|i" u"\x0307" u"i" u"\x0307" u" file|png file|txt file|txt file|txt file|txt file|txt file|txt file|txt file|txt file|txt file|txt file|" u"\x03c4" u"" u"\x03c7" u"" u"\x03c4" u" file|" u"\x30c6" u"" u"\x30ad" u" file",
    u"31 dec 1959|31 dec 1969|31 dec 1999|1 jan 2000|14 nov 2023|14 nov 2023|14 nov 2023|14 nov " u"2023|14 nov 2023|14 nov 2023|14 nov 2023|14 nov 2023|14 nov 2023|14 nov 2023|14 nov 2023|15 " u"nov 2023|15 nov 2023|15 nov 2023|10 mar 2024|10 mar 2024|3 nov 2024|3 nov 2024|18 jan " u"2038|28 feb 2100",
    u"00:00:00|00:00:00|00:00:01|01:30:00|01:30:00|01:59:59|03:00:00|05:13:20|17:13:20|17:13:21|17:13:22|17:13:23|17:13:24|17:13:25|17:13:26|17:13:27|17:13:28|17:13:29|17:13:30|19:00:00|19:00:00|19:00:00|22:14:08|23:59:59",
    u".....a|.....a|.....a|.....a|.....a|.....a|.....a|.....a|.....a|.....a|.....a|.....a|.....a|.....a|.....a|.....a|.....a|.....a|.....a|.....a|.....a|.....a|.....a|.....a",
};
// clang-format on

TEST_F(ListingTexts, EveryColumnAsMadeUpFront) {
    // Rows are looked up by path below, so their order plays no part. The expected texts are en_US
    // ones and this test sets no locale, so it relies on that being the default.
    makeFiles();
    const auto rows = listed(0);
    ASSERT_EQ(rows.size(), std::size(trickyFiles));
    for (size_t f = 0; f < std::size(trickyFiles); ++f) {
        // The decoded name must equal the one in the row's key. A backslash in a native name
        // becomes U+29F5, since a backslash parts folders in these paths; a name that really holds
        // U+29F5 gets its three bytes as DCE2 DCA7 DCB5 instead, which keeps the two apart. Bytes
        // that are not UTF-8 are kept likewise: FF becomes DCFF.
        const QString key = QStringLiteral("C:\\t\\") + platform::decodeName(trickyFiles[f].name);
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&](const QStringList& r) { return r[0] == key; });
        // Ends the test when the file has no row, because the loop below would otherwise read
        // through the end iterator.
        ASSERT_NE(row, rows.end()) << trickyFiles[f].name;
        for (int column = 0; column < 7; ++column)
            EXPECT_EQ(row->at(column + 1), QString::fromUtf16(expectedCells[f][column]))
                << trickyFiles[f].name << " column " << column;
    }
}

TEST_F(ListingTexts, EveryColumnSortsByWhatItShows) {
    makeFiles();
    // A default-made QLocale copies the current default, which is put back at the end. The checks
    // in between are EXPECTs, so a failing one does not skip that.
    const QLocale saved;
    const struct {
        QLocale locale;
        const char16_t* const* orders;
    } cases[] = {{QLocale(QLocale::English, QLocale::UnitedStates), enUsOrders},
                 {QLocale::c(), cOrders}};
    for (const auto& c : cases) {
        // Has to come before listed, whose texts depend on the default locale: 1000 bytes read
        // 1,000 in the first case and 1000 in the second.
        QLocale::setDefault(c.locale);
        for (int column = 0; column < 7; ++column) {
            // Case is folded because Mixed.Tar.GZ and mixed.tar.gz sort as equal and may come in
            // either order; folded, both give the same text whichever is first.
            QStringList texts;
            for (const QStringList& row : listed(column))
                texts << row[column + 1].toCaseFolded();
            // One joined string checks the texts, their order and their number together. The
            // extension column starts with five bars because five files, x.c among them, show an
            // empty extension.
            EXPECT_EQ(texts.join(u'|'), QString::fromUtf16(c.orders[column]))
                << c.locale.name().toStdString() << " column " << column;
        }
    }
    QLocale::setDefault(saved);
}

} // namespace
} // namespace tq
