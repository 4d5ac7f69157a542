/*
 * Checks that a refresh repeats the listing that fits currentFolder: a folder goes through the
 * real DirectoryListing, an archive through a callback that is merely counted here. SetUp lists
 * C:\Data once; the tests then change the disk or currentFolder behind the list's back and call
 * refresh().
 */
#include "filelist/ListRefresh.h"
#include "controls/ListView.h"
#include "filelist/DirectoryListing.h"
#include "platform/Failure.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tq {
namespace {

struct RefreshFixture : ::testing::Test {
    test::FakePlatform p;
    QWidget window;
    // Owned by window, which deletes it. As window is declared before listing and refresh, it is
    // destroyed after them, and their references to the list stay valid.
    controls::ListView* list = new controls::ListView(&window);
    QString currentFolder;
    DirectoryListing listing{p, *list, currentFolder};
    int archiveLoads = 0;
    ListRefresh refresh{[this](const QString& folder) { listing.FillListView1WithFiles(folder); },
                        *list, currentFolder, [this] { ++archiveLoads; }};

    void SetUp() override {
        p.makeFolder(QStringLiteral("C:\\Data"));
        for (const char* name : {"a.txt", "b.txt", "c.txt"})
            p.writeFile(QStringLiteral("C:\\Data\\") + QLatin1String(name));
        listing.FillListView1WithFiles(QStringLiteral("C:\\Data\\"));
        // isVisible() is true only if the parent window is shown too.
        window.show();
    }
    QStringList names() {
        QStringList out;
        for (int i = 0; i < list->items().rowCountOf(); ++i)
            out << list->items().cell(i, 0);
        // Sorted because the list itself is not, and files arrive in no fixed order.
        out.sort();
        return out;
    }
};

TEST_F(RefreshFixture, ListsTheFolderAgain) {
    // One file goes and one comes, so both stale and missing rows would show.
    std::filesystem::remove(p.native(QStringLiteral("C:\\Data\\b.txt")));
    p.writeFile(QStringLiteral("C:\\Data\\d.txt"));
    refresh.refresh();
    EXPECT_EQ(names(), QStringList({"a.txt", "c.txt", "d.txt"}));
    EXPECT_EQ(archiveLoads, 0);
}

// The folder was removed outside the program: the failure goes to the caller to report, and
// the list stays on screen (empty) instead of disappearing.
TEST_F(RefreshFixture, VanishedFolderFailsAndLeavesTheListShown) {
    std::filesystem::remove_all(p.native(QStringLiteral("C:\\Data")));
    try {
        refresh.refresh();
        FAIL() << "no failure";
    } catch (const platform::Failure& f) {
        EXPECT_EQ(f.code, platform::errors::PathNotFound);
    }
    // The batch has to end even when the listing throws.
    EXPECT_FALSE(list->items().inBatch());
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->items().rowCountOf(), 0);
    EXPECT_EQ(currentFolder, QStringLiteral("C:\\Data\\"));
}

TEST_F(RefreshFixture, AnArchiveIsListedAgainAsAnArchive) {
    // No pack.zip exists on the fake disk, so the choice rests on the text of currentFolder alone.
    currentFolder = QStringLiteral("C:\\Data\\pack.zip");
    refresh.refresh();
    EXPECT_EQ(archiveLoads, 1);
    EXPECT_EQ(currentFolder, QStringLiteral("C:\\Data\\pack.zip"));
}

} // namespace
} // namespace tq
