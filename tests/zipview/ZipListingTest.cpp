/*
 * Loads zip archives into a list view through LoadZip2 and checks the columns, cells, caption,
 * messages and sort order that result. An archive is first written to a fake platform, either from
 * a fixture or from local entries laid end to end without a central directory, then loaded, and
 * the outcome is read back from the list's model. The tests built on Window read the rows straight
 * after the load, because its executor has done the work by then. The test of a late answer builds
 * its own parts, since it needs a real thread and a gate that holds the open back.
 */
#include "zipview/ZipListing.h"
#include "zipview/ZipBytes.h"

#include "controls/ListView.h"
#include "jobs/InlineExecutor.h"
#include "jobs/ThreadExecutor.h"
#include "support/FakePlatform.h"
#include "support/VolumeGate.h"

#include <QCoreApplication>

#include <QSet>

#include <optional>

#include <gtest/gtest.h>

namespace tq {
namespace {

using test::entry;

// The main window's part in a listing: its current folder, caption and file list.
struct Window {
    // Members are built in the order written, and the listing's initializer calls into the
    // platform and takes the executor and the list, so those three must stay above it. Destruction
    // runs the other way, so the listing goes first.
    test::FakePlatform platform;
    jobs::InlineExecutor executor;
    controls::ListView list;
    QString currentFolder;
    QString caption;
    ZipListing listing{platform.files(),
                       platform.registry(),
                       platform.ui(),
                       executor,
                       list,
                       [this](const QString& c) { caption = c; }};

    // Gives the archives under C:\Data a folder to be written to, and lets a test name a missing
    // file in a folder that does exist.
    Window() { platform.makeFolder(QStringLiteral("C:\\Data")); }

    // Sets the current folder before loading and hands over that same string, so a test can check
    // afterwards that the load left it as it was.
    void load(const QString& archive) {
        currentFolder = archive;
        listing.LoadZip2(currentFolder);
    }
    QStringList row(int i) const { return list.items().row(i).cells; }
    int rows() const { return list.items().rowCountOf(); }
};

TEST(ZipListing, AddsTheElevenArchiveColumns) {
    Window w;
    // An archive without entries still has to produce the full set of columns, so the columns
    // cannot depend on any row being added.
    w.platform.writeFile(QStringLiteral("C:\\Data\\pack.zip"), test::fixture("empty.zip"));
    w.load(QStringLiteral("C:\\Data\\pack.zip"));
    using controls::ColumnAlignment;
    struct Column {
        const char* key;
        const char* caption;
        double width;
        ColumnAlignment alignment;
    } columns[] = {
        {"nam", "Name", 1800, ColumnAlignment::Left},
        {"ext", "Ext", 500, ColumnAlignment::Left},
        {"siz", "Size", 1200, ColumnAlignment::Right},
        {"typ", "Type", 1000, ColumnAlignment::Left},
        {"cmp", "Comp", 1200, ColumnAlignment::Right},
        {"rat", "Ratio", 800, ColumnAlignment::Left},
        {"dat", "Date", 1000, ColumnAlignment::Left},
        {"tim", "Time", 1200, ColumnAlignment::Left},
        {"mtd", "Method", 1000, ColumnAlignment::Left},
        {"enc", "Encoded", 1000, ColumnAlignment::Left},
        {"pth", "Path", 2000, ColumnAlignment::Left},
    };
    const auto& model = w.list.items();
    // Stops the test on a wrong count, because the loop below indexes the model's columns up to
    // 10.
    ASSERT_EQ(model.columnCountOf(), 11);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(model.column(i).key, QLatin1String(columns[i].key));
        EXPECT_EQ(model.column(i).text, QLatin1String(columns[i].caption));
        EXPECT_EQ(model.column(i).widthTwips, columns[i].width);
        EXPECT_EQ(model.column(i).alignment, columns[i].alignment);
    }
    EXPECT_EQ(w.rows(), 0);
    // The caption is the archive's path with a backslash added, as for a folder, while the current
    // folder keeps the bare path.
    EXPECT_EQ(w.caption, QStringLiteral("C:\\Data\\pack.zip\\"));
    EXPECT_EQ(w.currentFolder, QStringLiteral("C:\\Data\\pack.zip"));
    EXPECT_TRUE(w.platform.fakeUi().messages.empty());
    EXPECT_FALSE(w.list.isHidden());
}

// One row per entry, every cell as the archive gives it: stored and deflated entries, sizes
// and ratio, a folder entry, an encrypted one, an unknown method and a date that is no date.
TEST(ZipListing, FillsEveryCellOfEachEntry) {
    Window w;
    // The type text takes two steps: the extension's default value names a class, and that class's
    // default value is the text shown. Only .txt is registered here, so the other extensions fall
    // back to their upper-case form followed by "File".
    w.platform.fakeRegistry().set(platform::Hive::ClassesRoot, QStringLiteral(".txt"), QString(),
                                  QStringLiteral("txtfile"));
    w.platform.fakeRegistry().set(platform::Hive::ClassesRoot, QStringLiteral("txtfile"), QString(),
                                  QStringLiteral("Text Document"));
    // Where a size is not set, the header takes the data's length, so only entries with a
    // differing unpacked size name one. The default stamp 0x5264, 0x28C4 unpacks to year 1980 +
    // 41, month 3, day 4 and 5:06:08, the seconds being stored halved as 4.
    const QByteArray bytes =
        entry({.name = "a.txt", .data = QByteArray(12, 's')}) +
        entry({.name = "docs/", .data = {}}) +
        entry(
            {.name = "docs/b.txt", .data = QByteArray(19, 'd'), .method = 8, .uncompressed = 441}) +
        entry({.name = "docs/packed.dat",
               .data = QByteArray(347, 'p'),
               .method = 8,
               .flags = 2,
               .uncompressed = 1000}) +
        entry({.name = "same.dat", .data = QByteArray(1000, 'q')}) +
        entry({.name = "secret.doc", .data = QByteArray(23, 'e'), .flags = 1, .uncompressed = 11}) +
        entry({.name = "odd.xyz", .data = "?", .method = 12, .date = 0, .time = 0});
    w.platform.writeFile(QStringLiteral("C:\\Data\\pack.zip"), bytes);
    w.load(QStringLiteral("C:\\Data\\pack.zip"));

    // The ratio is the share saved, 1 - packed / unpacked: 19 of 441 gives 95.7%, 347 of 1000
    // gives 65.3%, and 23 of 11 gives -109.1%, as an entry may grow. The folder entry has empty
    // name and size cells, its whole stored name going to the path. A date of 0 has month 0 and
    // day 0, so both the date and the time stay blank, although a time of 0 alone would be
    // midnight.
    const QStringList expected[] = {
        {"a.txt", "txt", "12", "Text Document", "12", "00.0%", "3/4/21", "5:06:08 AM",
         "Stored (None)", "False", ""},
        {"", "", "", " File", "", "00.0%", "3/4/21", "5:06:08 AM", "Stored (None)", "False",
         "docs/"},
        {"b.txt", "txt", "441", "Text Document", "19", "95.7%", "3/4/21", "5:06:08 AM",
         "Deflated:N", "False", "docs/"},
        {"packed.dat", "dat", "1,000", "DAT File", "347", "65.3%", "3/4/21", "5:06:08 AM",
         "Deflated:X", "False", "docs/"},
        {"same.dat", "dat", "1,000", "DAT File", "1,000", "00.0%", "3/4/21", "5:06:08 AM",
         "Stored (None)", "False", ""},
        {"secret.doc", "doc", "11", "DOC File", "23", "-109.1%", "3/4/21", "5:06:08 AM",
         "Stored (None)", "True", ""},
        {"odd.xyz", "xyz", "1", "XYZ File", "1", "00.0%", "", "", "Unknown", "False", ""},
    };
    ASSERT_EQ(w.rows(), int(std::size(expected)));
    for (int i = 0; i < w.rows(); ++i) {
        EXPECT_EQ(w.row(i), expected[i]) << i;
        // Rows of an archive carry no key, only their cells.
        EXPECT_TRUE(w.list.items().row(i).key.isEmpty());
    }
    EXPECT_TRUE(w.platform.fakeUi().messages.empty());
}

// An archive made by Info-ZIP zip: the option bits show as the deflate letter, the encrypted
// entry as True; the archive file is left as it was.
TEST(ZipListing, ShowsOptionsAndEncryptionOfARealArchive) {
    Window w;
    // The fixture comes back as empty bytes if its file cannot be read; the row count asserted
    // below then ends the test before any row is indexed.
    const QByteArray bytes = test::fixture("infozip.zip");
    const QString path = QStringLiteral("C:\\pack.zip");
    w.platform.writeFile(path, bytes);
    w.load(path);
    // In the archive's order: a.txt, docs/, docs/b.txt, max.txt, fast.txt and secret.txt. The last
    // is stored and encrypted, so its method reads like a.txt's and only the Encoded cell, index
    // 9, tells them apart.
    const char* methods[] = {"Stored (None)", "Stored (None)", "Deflated:N",
                             "Deflated:X",    "Deflated:F",    "Stored (None)"};
    ASSERT_EQ(w.rows(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(w.row(i)[8], QLatin1String(methods[i])) << i;
        EXPECT_EQ(w.row(i)[9], i == 5 ? QStringLiteral("True") : QStringLiteral("False")) << i;
    }
    EXPECT_EQ(w.row(2)[6], QStringLiteral("11/30/22"));
    EXPECT_EQ(w.row(2)[7], QStringLiteral("11:59:58 PM"));

    FILE* f = std::fopen(w.platform.native(path).c_str(), "rb");
    ASSERT_TRUE(f);
    // One byte longer than the original, so that a file that had grown would read back longer and
    // fail the comparison. The resize then cuts the buffer to what was really read, which also
    // shows a file that had shrunk.
    QByteArray after(bytes.size() + 1, '\0');
    after.resize(qsizetype(std::fread(after.data(), 1, size_t(after.size()), f)));
    std::fclose(f);
    EXPECT_EQ(after, bytes);
}

// A file that cannot be opened is reported once; the list keeps the columns, shows no rows and
// is shown again. A zero-byte file is no error and gives no rows.
TEST(ZipListing, ReportsAFailedOpenOnce) {
    Window w;
    // Puts one row in the list first, so that the zero rows after the failed open prove the old
    // listing was cleared.
    w.platform.writeFile(QStringLiteral("C:\\old.zip"), entry({.name = "stale.txt"}));
    w.load(QStringLiteral("C:\\old.zip"));
    ASSERT_EQ(w.rows(), 1);

    w.load(QStringLiteral("C:\\Data\\gone.zip"));
    // A reference, not a copy: the last check of this test sees the messages of the later load as
    // well.
    const auto& messages = w.platform.fakeUi().messages;
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, QStringLiteral("frmFileManager.LoadZip2"));
    // Either of the two error numbers is accepted, but the text must begin with one of them.
    EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("Error: 76. ")) ||
                messages[0].text.startsWith(QStringLiteral("Error: 53. ")))
        << messages[0].text.toStdString();
    EXPECT_EQ(w.list.items().columnCountOf(), 11);
    EXPECT_EQ(w.rows(), 0);
    EXPECT_FALSE(w.list.isHidden());
    EXPECT_EQ(w.caption, QStringLiteral("C:\\Data\\gone.zip\\"));

    w.platform.writeFile(QStringLiteral("C:\\zero.zip"));
    w.load(QStringLiteral("C:\\zero.zip"));
    EXPECT_EQ(w.rows(), 0);
    EXPECT_EQ(messages.size(), 1u);
}

// An archive on a volume that does not answer: the listing returns at once with the columns and
// no rows; its rows, and their count, come when it answers, unless the list has moved on to
// another listing by then.
TEST(ZipListing, AnArchiveThatAnswersLateIsListedWhenItComes) {
    for (const bool movedOn : {false, true}) {
        // Declared before the platform and the executor so that it outlives both, as the stalled
        // open refers to it.
        test::VolumeGate gate;
        test::FakePlatform platform;
        platform.writeFile(QStringLiteral("C:\\slow.zip"), entry({.name = "late.txt"}));
        platform.stallFileOpens([&](const QString&) { gate.wait(); });
        // The open has to run on another thread: done inside LoadZip2, it would wait at the gate
        // that this same thread opens only further down, and the test would hang.
        jobs::ThreadExecutor executor({.contents = std::chrono::milliseconds(0)});
        controls::ListView list;
        // Stays empty until the callback runs, which keeps "never called" apart from a call with a
        // count of 0.
        std::optional<int> lateRows;
        ZipListing listing(
            platform.files(), platform.registry(), platform.ui(), executor, list,
            [](const QString&) {}, [&](int rows) { lateRows = rows; });
        listing.LoadZip2(QStringLiteral("C:\\slow.zip"));
        EXPECT_EQ(list.items().columnCountOf(), 11) << movedOn;
        EXPECT_EQ(list.items().rowCountOf(), 0) << movedOn;
        EXPECT_FALSE(list.isHidden()) << movedOn;
        // Starting another fill is what makes the pending archive outdated. The folder listed here
        // has no rows, so any row found at the end could only have come from the archive.
        if (movedOn) { // a folder is listed meanwhile
            list.beginFill(QStringLiteral("Folder"));
            list.endFill();
        }
        // The order matters: the gate frees the open, the wait lets the worker finish, and only
        // then are posted events delivered. The test runs no event loop, so without that last call
        // a result posted to this thread would not arrive before the checks.
        gate.open();
        executor.waitUntilNoneRunning();
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(list.items().rowCountOf(), movedOn ? 0 : 1) << movedOn;
        // A listing that was overtaken must not report a count either, not even 0.
        EXPECT_EQ(lateRows, movedOn ? std::nullopt : std::optional<int>(1)) << movedOn;
        EXPECT_TRUE(platform.fakeUi().messages.empty()) << movedOn;
    }
}

// Sizes, packed sizes and ratios sort by their numbers, dates and times by the moments they
// show, as in a folder; an entry without a date comes first.
TEST(ZipListing, NumberAndTimeColumnsSortByValue) {
    Window w;
    // Packs a DOS date: years since 1980 from bit 9, the month from bit 5, the day below.
    // 2021-05-02 gives 41 * 512 + 5 * 32 + 2 = 21154. The seven year bits limit it to 1980 through
    // 2107.
    const auto stamp = [](int year, int month, int day) {
        return uint16_t((year - 1980) << 9 | month << 5 | day);
    };
    const auto clock = [](int hour, int minute) { return uint16_t(hour << 11 | minute << 5); };
    // The numbers are chosen so that sorting by text would fail: as texts the sizes would run 29,
    // 3,000,000, 40, 9, and 9:00 PM would come before 9:30 AM.
    const QByteArray bytes =
        entry({.name = "nine",
               .data = QByteArray(9, 'n'),
               .date = stamp(2021, 5, 2),
               .time = clock(21, 0)}) +
        entry({.name = "forty",
               .data = QByteArray(4, 'f'),
               .method = 8,
               .date = stamp(2019, 1, 1),
               .time = clock(8, 0),
               .uncompressed = 40}) +
        entry({.name = "large",
               .data = QByteArray(300, 'l'),
               .method = 8,
               .date = stamp(2021, 5, 2),
               .time = clock(9, 30),
               .uncompressed = 3000000}) +
        entry({.name = "undated", .data = QByteArray(29, 'u'), .date = 0, .time = 0});
    w.platform.writeFile(QStringLiteral("C:\\Data\\pack.zip"), bytes);
    w.load(QStringLiteral("C:\\Data\\pack.zip"));
    // Sorts the one list in place, so each call starts from the order the previous one left, and
    // rows that tie depend on it.
    const auto order = [&](int column, Qt::SortOrder direction) {
        w.list.items().sortBy(column, direction);
        QStringList names;
        for (int i = 0; i < w.rows(); ++i)
            names << w.row(i).at(0);
        return names.join(u' ');
    };
    EXPECT_EQ(order(2, Qt::AscendingOrder), "nine undated forty large");
    EXPECT_EQ(order(2, Qt::DescendingOrder), "large forty undated nine");
    EXPECT_EQ(order(4, Qt::AscendingOrder), "forty nine undated large");
    // "nine" and "undated" both have a ratio of zero and keep their order from the sort before,
    // even though this one is descending.
    EXPECT_EQ(order(5, Qt::DescendingOrder), "large forty nine undated");
    // "large" and "nine" show the same date; "large" has the earlier time and also stood first
    // after the ratio sort.
    EXPECT_EQ(order(6, Qt::AscendingOrder), "undated forty large nine");
    EXPECT_EQ(order(7, Qt::AscendingOrder), "undated forty large nine");
}

// Names and paths read as the reader decodes them: UTF-8, flagged or not; code page 437 where the
// whole stored name is no UTF-8. A path comes again after another one, and the extension is in
// lower case whatever the name's case. Text columns sort by the texts shown.
TEST(ZipListing, ShowsDecodedNamesPathsAndExtensions) {
    Window w;
    w.platform.fakeRegistry().set(platform::Hive::ClassesRoot, QStringLiteral(".txt"), QString(),
                                  QStringLiteral("txtfile"));
    w.platform.fakeRegistry().set(platform::Hive::ClassesRoot, QStringLiteral("txtfile"), QString(),
                                  QStringLiteral("Text Document"));
    // The third name mixes a valid UTF-8 folder with bytes that are no UTF-8, so its folder is
    // decoded by the code page too and becomes a path of its own. For "x.c" the extension cell is
    // expected to be empty and the type to be the bare " File".
    struct Case {
        QByteArray stored;
        uint16_t flags;
        QString name, ext, type, path;
    } cases[] = {
        {"d\xC3\xADr/\xC3\xA9t\xC3\xA9.txt", 0x0800, "été.txt", "txt", "Text Document", "dír/"},
        {"d\xA1r/\x82t\x82.TXT", 0, "été.TXT", "txt", "Text Document", "dír/"},
        {"d\xC3\xADr/\x82t\x82.txt", 0, "été.txt", "txt", "Text Document", "d├¡r/"},
        {"bad\xFF.Md", 0x0800, "bad\u00A0.Md", "md", "MD File", ""},
        {"other/Zeta.md", 0, "Zeta.md", "md", "MD File", "other/"},
        {"d\xC3\xADr/x.c", 0, "x.c", "", " File", "dír/"},
        {"docs/", 0, "", "", " File", "docs/"},
    };
    QByteArray bytes;
    for (const auto& c : cases)
        bytes += entry({.name = c.stored, .flags = c.flags});
    w.platform.writeFile(QStringLiteral("C:\\names.zip"), bytes);
    w.load(QStringLiteral("C:\\names.zip"));
    ASSERT_EQ(w.rows(), int(std::size(cases)));
    for (int i = 0; i < w.rows(); ++i) {
        const QStringList row = w.row(i);
        EXPECT_EQ(row[0], cases[i].name) << i;
        EXPECT_EQ(row[1], cases[i].ext) << i;
        EXPECT_EQ(row[3], cases[i].type) << i;
        EXPECT_EQ(row[10], cases[i].path) << i;
    }
    // Rows of equal texts keep the order they had.
    const auto namesBy = [&](int column) {
        w.list.items().sortBy(column, Qt::AscendingOrder);
        QStringList names;
        for (int i = 0; i < w.rows(); ++i)
            names << w.row(i).at(0);
        return names;
    };
    // The leading space puts " File" ahead of the other types.
    EXPECT_EQ(namesBy(3),
              QStringList({"x.c", "", "bad\u00A0.Md", "Zeta.md", "été.txt", "été.TXT", "été.txt"}));
    // Sorted from the order by type, not from the archive's, which is why "x.c" precedes the two
    // other names in "dír/"; swapping the two calls would change both results. The paths do not
    // follow code points either: "d├¡r/" comes before "dír/", and that before "docs/".
    EXPECT_EQ(namesBy(10),
              QStringList({"bad\u00A0.Md", "été.txt", "x.c", "été.txt", "été.TXT", "", "Zeta.md"}));
}

// What fitting a column's width reads: every distinct text of the column (a text may come once
// for all the rows that show it), those of the rows asked for only.
TEST(ZipListing, GivesEachTextOfAColumnToFitItsWidth) {
    Window w;
    // Paths and extensions repeat across rows that are not neighbours, and the last entry is
    // stamped one day and two seconds later than the default, so columns hold both shared and
    // distinct texts. Flags of 3 set the encryption bit and an option bit together.
    const QByteArray bytes =
        entry({.name = "a/one.txt", .data = QByteArray(12, 's')}) +
        entry(
            {.name = "b/two.dat", .data = QByteArray(19, 'd'), .method = 8, .uncompressed = 441}) +
        entry({.name = "a/three.txt",
               .data = QByteArray(347, 'p'),
               .method = 8,
               .flags = 3,
               .uncompressed = 1000}) +
        entry({.name = "b/four.DAT", .data = "?", .method = 12, .date = 0, .time = 0}) +
        entry({.name = "five", .data = QByteArray(1000, 'q'), .date = 0x5265, .time = 0x28C5});
    w.platform.writeFile(QStringLiteral("C:\\fit.zip"), bytes);
    w.load(QStringLiteral("C:\\fit.zip"));
    const auto& model = w.list.items();
    ASSERT_EQ(w.rows(), 5);
    // Taken once for all columns, which works because the list is neither sorted nor refilled
    // afterwards.
    const controls::ListModel::RowPlaces places = model.rowPlaces();
    for (int column = 0; column < model.columnCountOf(); ++column) {
        // Sets, because a text shared by several rows may be given once or several times; only the
        // distinct texts have to agree.
        QSet<QString> cells, given;
        for (int i = 0; i < w.rows(); ++i)
            cells << model.cell(i, column);
        model.forEachText(column, [&](int row, QStringView text) {
            EXPECT_EQ(text, model.cell(row, column)) << column << " " << row;
            // Copies the text, since the view need not outlast the callback.
            given << text.toString();
        });
        EXPECT_EQ(given, cells) << column;
        QSet<QString> firstTwo, givenOfTwo;
        for (int i = 1; i < 3; ++i)
            firstTwo << model.cell(i, column);
        // Asks for rows 1 and 2 only. The path "a/" appears first in row 0, yet it must still be
        // given here, reported for a row inside the range, because row 2 shows it as well.
        model.forEachText(column, 1, 2, places, [&](int row, QStringView text) {
            EXPECT_TRUE(row == 1 || row == 2) << column << " " << row;
            givenOfTwo << text.toString();
        });
        EXPECT_EQ(givenOfTwo, firstTwo) << column;
    }
}

} // namespace
} // namespace tq
