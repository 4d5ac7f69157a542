#include "filelist/DirectoryListing.h"
#include "filelist/FolderContents.h"
#include "controls/ListView.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <thread>

namespace tq {
namespace {

std::vector<controls::ListRow> rowsOf(const controls::ListView& list) {
    std::vector<controls::ListRow> rows;
    for (int i = 0; i < list.items().rowCountOf(); ++i)
        rows.push_back(list.items().row(i));
    return rows;
}

// A folder read on a worker thread and shown on the window's thread gives the rows a listing
// on the window's thread gives; the extensions are kept once each, in lower case.
TEST(FolderContents, ReadOnAWorkerShownOnTheWindowsThread) {
    test::FakePlatform p;
    p.makeTree({{"C:\\w\\b.TXT", 3}, {"C:\\w\\a.txt", 1}, {"C:\\w\\c.Txt", 2}, {"C:\\w\\d.zip", 9},
                {"C:\\w\\e", 0}, {"C:\\w\\Sub\\"}, {"C:\\w\\.dot", 1}});
    controls::ListView direct;
    direct.items().setSorted(true);
    QString current;
    DirectoryListing listing({p.files(), p.clock(), p.registry(), p.ui()}, direct, current);
    listing.FillListView1WithFiles(QStringLiteral("C:\\w"));

    FolderContents contents;
    std::thread worker(
        [&] { contents = ReadFolderFiles(p.files(), p.clock(), QStringLiteral("C:\\w\\")); });
    worker.join();
    EXPECT_EQ(contents.files.size(), 5u);
    QStringList exts = contents.exts;
    exts.sort();
    EXPECT_EQ(exts, (QStringList{"", "txt", "zip"}));

    controls::ListView shown;
    shown.items().setSorted(true);
    QString untouched = QStringLiteral("C:\\elsewhere\\");
    DirectoryListing second({p.files(), p.clock(), p.registry(), p.ui()}, shown, untouched);
    second.ShowFolderFiles(std::move(contents));
    EXPECT_EQ(untouched, QStringLiteral("C:\\elsewhere\\"));
    const auto a = rowsOf(direct), b = rowsOf(shown);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].key, b[i].key);
        EXPECT_EQ(a[i].cells, b[i].cells);
    }
    EXPECT_FALSE(shown.isHidden());
}

// A read still going when its time for early rows has come hands over the rows it has so far,
// once, and goes on to the end: a huge folder's first screen is shown while the rest is read.
TEST(FolderContents, ALongReadHandsOverItsFirstRowsOnce) {
    test::FakePlatform p;
    p.makeFolder(QStringLiteral("C:\\many"));
    const std::string native = p.tempRoot() + "/C/many/";
    for (int i = 0; i < 5000; ++i)
        ::close(::creat((native + "f" + std::to_string(i) + ".txt").c_str(), 0644));
    std::vector<size_t> handed;
    const FolderContents all =
        ReadFolderFiles(p.files(), p.clock(), QStringLiteral("C:\\many\\"), {},
                        {std::chrono::milliseconds(0), [&](const FolderContents& soFar) {
                             handed.push_back(soFar.files.size());
                             // The first of them stand alone, names and all.
                             const FolderContents first = firstFiles(soFar, 10);
                             ASSERT_EQ(first.files.size(), 10u);
                             EXPECT_EQ(first.name(first.files[9]), soFar.name(soFar.files[9]));
                             EXPECT_EQ(first.names.size(),
                                       first.files[9].nameStart + first.files[9].nameLength);
                             EXPECT_EQ(soFar.names.size(), soFar.files.back().nameStart +
                                                               soFar.files.back().nameLength);
                         }});
    EXPECT_EQ(all.files.size(), 5000u);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_GT(handed[0], 0u);
    EXPECT_LT(handed[0], 5000u);
}

// What a listing looks descriptions up for is known from the names alone: the same extensions
// as reading the folder gives (folders, dot files and hidden files left out), and at most
// those of the first files asked for.
// A shortcut is a symbolic link: it is listed as a file, whether what it names is there or
// gone; a link to a folder is a folder and stays out of the file list.
TEST(FolderContents, ShortcutsAreListedWhereverTheyLead) {
    test::FakePlatform p;
    p.makeTree({{"C:\\w\\notes.txt", 3}, {"C:\\w\\Sub\\"}});
    const std::string w = p.native(QStringLiteral("C:\\w"));
    ASSERT_EQ(::symlink((w + "/notes.txt").c_str(), (w + "/notes.txt.lnk").c_str()), 0);
    ASSERT_EQ(::symlink((w + "/gone.txt").c_str(), (w + "/gone.txt.lnk").c_str()), 0);
    ASSERT_EQ(::symlink((w + "/Sub").c_str(), (w + "/Sub.lnk").c_str()), 0);
    const FolderContents contents =
        ReadFolderFiles(p.files(), p.clock(), QStringLiteral("C:\\w\\"));
    QStringList names;
    for (const FolderFile& file : contents.files)
        names << contents.name(file).toString();
    names.sort();
    EXPECT_EQ(names, (QStringList{"gone.txt.lnk", "notes.txt", "notes.txt.lnk"}));
}

TEST(FolderContents, ExtensionsFromTheNamesAlone) {
    test::FakePlatform p;
    p.makeTree({{"C:\\w\\b.TXT", 3}, {"C:\\w\\a.txt", 1}, {"C:\\w\\c.Txt", 2},
                {"C:\\w\\d.zip", 9}, {"C:\\w\\e", 0}, {"C:\\w\\f.c", 0},
                {"C:\\w\\g.tar.GZ", 0}, {"C:\\w\\Sub.dir\\"}, {"C:\\w\\.dot.md", 1}});
    QStringList all = FolderExtensions(p.files(), QStringLiteral("C:\\w\\"), 100);
    QStringList read = ReadFolderFiles(p.files(), p.clock(), QStringLiteral("C:\\w\\")).exts;
    all.sort();
    read.sort();
    EXPECT_EQ(all, read);
    EXPECT_EQ(all, (QStringList{"", "gz", "txt", "zip"}));
    EXPECT_EQ(FolderExtensions(p.files(), QStringLiteral("C:\\w\\"), 1).size(), 1);
}

// Names ordered where they were read give the order the list gives them itself, both ways,
// names that differ only in case and accented ones among them.
TEST(FolderContents, NamesOrderedOnTheWorkerAsTheListOrdersThem) {
    test::FakePlatform p;
    p.makeTree({{"C:\\w\\b.txt", 1}, {"C:\\w\\B.txt", 1}, {"C:\\w\\a10", 1}, {"C:\\w\\a9", 1},
                {"C:\\w\\\u00e9t\u00e9.txt", 1}, {"C:\\w\\e.txt", 1}, {"C:\\w\\_x", 1}, {"C:\\w\\Z", 1}});
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        QStringList names[2];
        for (const bool onWorker : {false, true}) {
            FolderContents contents = ReadFolderFiles(p.files(), p.clock(), QStringLiteral("C:\\w\\"));
            if (onWorker)
                sortByName(contents, order == Qt::AscendingOrder);
            controls::ListView list;
            list.items().sortBy(0, order);
            DirectoryListing listing({p.files(), p.clock(), p.registry(), p.ui()}, list);
            listing.ShowFolderFiles(std::move(contents));
            for (int row = 0; row < list.items().rowCountOf(); ++row)
                names[onWorker] << list.items().cell(row, 0);
        }
        EXPECT_EQ(names[1], names[0]) << order;
        EXPECT_EQ(names[0].size(), 8);
    }
}

} // namespace
} // namespace tq
