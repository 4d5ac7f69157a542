#include "filelist/FolderView.h"
#include "controls/ListView.h"
#include "jobs/InlineExecutor.h"
#include "platform/Failure.h"
#include "support/FakePlatform.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <filesystem>

namespace tq {
namespace {

// The owner of the location over a real list on a fake platform; archives are not read, their
// listings are counted.
struct FolderViewFixture : ::testing::Test {
    test::FakePlatform p;
    jobs::InlineExecutor executor;
    QWidget window;
    controls::ListView* list = new controls::ListView(&window);
    QStringList archiveLoads;
    FolderView view{{p.files(), p.clock(), p.registry(), p.ui(), p.drives(), p.folderWatcher()},
                    executor,
                    *list,
                    window,
                    [this](const QString& archive) { archiveLoads << archive; }};
    QSignalSpy moved{&view, &FolderView::locationChanged};
    QSignalSpy listed{&view, &FolderView::listingChanged};

    void SetUp() override {
        p.makeFolder(QStringLiteral("C:\\Data"));
        p.makeFolder(QStringLiteral("C:\\Other"));
        for (const char* name : {"a.txt", "b.txt", "c.txt"})
            p.writeFile(QStringLiteral("C:\\Data\\") + QLatin1String(name));
        view.navigate(Location::folder(QStringLiteral("C:\\Data")));
        window.show();
        moved.clear();
        listed.clear();
    }
    QStringList names() {
        QStringList out;
        for (int i = 0; i < list->items().rowCountOf(); ++i)
            out << list->items().cell(i, 0);
        out.sort();
        return out;
    }
};

TEST_F(FolderViewFixture, ListsTheFolderAgain) {
    std::filesystem::remove(p.native(QStringLiteral("C:\\Data\\b.txt")));
    p.writeFile(QStringLiteral("C:\\Data\\d.txt"));
    view.refresh();
    EXPECT_EQ(names(), QStringList({"a.txt", "c.txt", "d.txt"}));
    EXPECT_TRUE(archiveLoads.isEmpty());
}

// The folder was removed outside the program: the failure goes to the caller to report, and
// the list stays on screen (empty) instead of disappearing.
TEST_F(FolderViewFixture, VanishedFolderFailsAndLeavesTheListShown) {
    std::filesystem::remove_all(p.native(QStringLiteral("C:\\Data")));
    try {
        view.refresh();
        FAIL() << "no failure";
    } catch (const platform::Failure& f) {
        EXPECT_EQ(f.code, platform::errors::PathNotFound);
    }
    EXPECT_FALSE(list->items().inBatch());
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->items().rowCountOf(), 0);
    EXPECT_EQ(view.location().path(), QStringLiteral("C:\\Data\\"));
}

TEST_F(FolderViewFixture, AnArchiveIsListedAgainAsAnArchive) {
    view.navigate(Location::archive(QStringLiteral("C:\\Data\\pack.zip")));
    view.refresh();
    EXPECT_EQ(archiveLoads, QStringList(2, QStringLiteral("C:\\Data\\pack.zip")));
    EXPECT_EQ(view.location().path(), QStringLiteral("C:\\Data\\pack.zip"));
}

// Every way of moving tells the listeners where the view is and how many rows it shows, a
// move that fails included: the caption and count then name the place that failed, as the
// tree's selection of it does.
TEST_F(FolderViewFixture, ListenersHearEveryMoveWithItsRowCount) {
    view.navigate(Location::folder(QStringLiteral("C:\\Other")));
    ASSERT_EQ(moved.count(), 1);
    ASSERT_EQ(listed.count(), 1);
    EXPECT_EQ(listed.takeFirst().at(0).toInt(), 0);

    EXPECT_THROW(view.navigate(Location::folder(QStringLiteral("C:\\Gone"))), platform::Failure);
    EXPECT_EQ(view.location().path(), QStringLiteral("C:\\Gone\\"));
    EXPECT_EQ(moved.count(), 2);
    EXPECT_EQ(listed.count(), 1);

    // Back on a folder after one that failed: its watch comes back with it.
    view.listAgain(Location::folder(QStringLiteral("C:\\Other")));
    EXPECT_EQ(p.fakeWatcher().watched(), QStringList{QStringLiteral("C:\\Other\\")});

    view.back(QStringLiteral("test.Back")); // C:\Gone was never shown: back is C:\Data
    EXPECT_EQ(view.location().path(), QStringLiteral("C:\\Data\\"));
    EXPECT_EQ(listed.takeLast().at(0).toInt(), 3);
    EXPECT_TRUE(view.canGoForward());
    EXPECT_TRUE(p.fakeUi().messages.empty());
}

// The shell's places: what the list shows and which folder commands still act in.
TEST_F(FolderViewFixture, PlacesListTheirOwnContentOrKeepWhatIsShown) {
    using Kind = Location::Kind;
    const QString data = QStringLiteral("C:\\Data\\");
    const struct {
        Location to;
        const char* path;
        const char* caption;
        int rows;
        int columns;
    } cases[] = {
        {Location::place(Kind::ControlPanel, data), "C:\\Data\\", "Control Panel", 0, 1},
        {Location::place(Kind::MyComputer, QString()), "C:\\Data\\", "C:\\Data\\", 0, 1},
        {Location::desktop(QStringLiteral("C:")), "C:\\", "Desktop", 0, 7},
        {Location::folder(data), "C:\\Data\\", "C:\\Data\\", 3, 7},
        {Location::archive(QStringLiteral("C:\\Data\\x.zip")), "C:\\Data\\x.zip", "C:\\Data\\x.zip",
         3, 7},
    };
    for (const auto& c : cases) {
        view.navigate(c.to);
        EXPECT_EQ(view.location().path(), QLatin1String(c.path)) << c.caption;
        EXPECT_EQ(view.location().captionText(), QLatin1String(c.caption)) << c.caption;
        EXPECT_EQ(list->items().rowCountOf(), c.rows) << c.caption;
        EXPECT_EQ(list->items().columnCountOf(), c.columns) << c.caption;
    }
}

// What the watch sees is shown once its changes have been gathered: one listing for a burst,
// the same files current and checked, the count of the rows shown.
TEST_F(FolderViewFixture, ChangesSeenByTheWatchAreListedAfterTheDelay) {
    EXPECT_EQ(p.fakeWatcher().watched(), QStringList{QStringLiteral("C:\\Data\\")});
    list->setCheckBoxes(true);
    list->setSelectedRow(1);
    list->items().setChecked(2, true);
    const QString current = list->items().cell(1, 0);
    const QString checked = list->items().cell(2, 0);
    p.writeFile(QStringLiteral("C:\\Data\\0 new.txt")); // sorts first: every row moves
    for (int i = 0; i < 3; ++i)
        p.fakeWatcher().change(QStringLiteral("C:\\Data"));
    p.fakeClock().advance(FolderView::WatchDelayMs - 1);
    EXPECT_EQ(list->items().rowCountOf(), 3);

    p.fakeClock().advance(1);
    ASSERT_EQ(list->items().rowCountOf(), 4);
    EXPECT_EQ(list->items().cell(list->selectedRow(), 0), current);
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(list->items().isChecked(row), list->items().cell(row, 0) == checked) << row;
    ASSERT_EQ(listed.count(), 1);
    EXPECT_EQ(listed.takeFirst().at(0).toInt(), 4);
    p.fakeClock().advance(10 * FolderView::WatchDelayMs);
    EXPECT_EQ(listed.count(), 0);
    EXPECT_TRUE(p.fakeUi().messages.empty());
}

// A folder removed while shown gives way to the nearest folder above it, without a word; the
// watch moves with the view, and places that list no folder are not watched.
TEST_F(FolderViewFixture, AFolderThatWentGivesWayToItsParent) {
    p.makeFolder(QStringLiteral("C:\\Data\\Sub"));
    p.makeFolder(QStringLiteral("C:\\Data\\Sub\\Deeper"));
    view.navigate(Location::folder(QStringLiteral("C:\\Data\\Sub\\Deeper")));
    EXPECT_EQ(p.fakeWatcher().watched(), QStringList{QStringLiteral("C:\\Data\\Sub\\Deeper\\")});
    std::filesystem::remove_all(p.native(QStringLiteral("C:\\Data\\Sub")));
    p.fakeWatcher().change(QStringLiteral("C:\\Data\\Sub\\Deeper\\"));
    p.fakeClock().advance(FolderView::WatchDelayMs);
    EXPECT_EQ(view.location().path(), QStringLiteral("C:\\Data\\"));
    EXPECT_EQ(names(), QStringList({"a.txt", "b.txt", "c.txt"}));
    EXPECT_EQ(p.fakeWatcher().watched(), QStringList{QStringLiteral("C:\\Data\\")});
    EXPECT_TRUE(p.fakeUi().messages.empty());

    view.navigate(Location::place(Location::Kind::ControlPanel, QStringLiteral("C:\\Data\\")));
    EXPECT_TRUE(p.fakeWatcher().watched().isEmpty());
}

// Another place is shown from its left edge, whatever the list was scrolled to before (an
// archive's columns are wide, a long name widens a folder's).
TEST_F(FolderViewFixture, AnotherPlaceStartsAtTheLeftEdge) {
    window.resize(240, 160);
    list->setGeometry(0, 0, 240, 160);
    p.makeFolder(QStringLiteral("C:\\Long"));
    p.writeFile(QStringLiteral("C:\\Long\\") + QString(120, u'n') + QStringLiteral(".txt"));
    QScrollBar& across = *list->horizontalScrollBar();
    const auto scrolledRight = [&] {
        QCoreApplication::processEvents(); // the view lays its columns out
        across.setValue(across.maximum());
        return across.value();
    };
    view.navigate(Location::folder(QStringLiteral("C:\\Long")));
    ASSERT_GT(scrolledRight(), 0);
    view.navigate(Location::folder(QStringLiteral("C:\\Data")));
    QCoreApplication::processEvents();
    EXPECT_EQ(across.value(), 0);
    ASSERT_GT(scrolledRight(), 0);
    view.navigate(Location::archive(QStringLiteral("C:\\Data\\pack.zip")));
    EXPECT_EQ(across.value(), 0);
}

} // namespace
} // namespace tq
