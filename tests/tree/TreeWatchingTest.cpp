#include "support/FakeFolderWatcher.h"
#include "support/VolumeGate.h"
#include "tree/FolderTree.h"
#include "tree/TreeFixture.h"

#include <QScrollBar>

#include <filesystem>
#include <functional>

namespace tq::test {
namespace {

// A drive node read once, whose folder then changes on disk.
class WatchingTest : public TreeTest {
protected:
    void SetUp() override {
        for (const char* folder : {"C:\\Alpha", "C:\\Beta", "C:\\Beta\\Inner", "C:\\Gamma"})
            platform.makeFolder(QLatin1String(folder));
        computer = new QTreeWidgetItem(QStringList(QStringLiteral("My Computer")));
        controls::setNodeKey(computer, QStringLiteral("RDesktop"));
        widget.addTopLevelItem(computer);
        drive = new QTreeWidgetItem(QStringList(QStringLiteral("(C:)")));
        computer->addChild(drive);
        drive->addChild(new QTreeWidgetItem);
        computer->setExpanded(true);
        drive->setExpanded(true);
    }
    // The watch of `folder` saw changes, and their time to be gathered has passed.
    void changed(const char* folder) {
        platform.fakeWatcher().change(QLatin1String(folder));
        platform.fakeClock().advance(FolderTree::WatchDelayMs);
    }

    QTreeWidgetItem* computer = nullptr;
    QTreeWidgetItem* drive = nullptr;
};

// Folders made and removed elsewhere appear and go; a child still there keeps its expansion,
// its own children and the selection, and nothing is listed for it again.
TEST_F(WatchingTest, ANodeFollowsItsFolderAndKeepsWhatStays) {
    QTreeWidgetItem* beta = child(drive, QStringLiteral("Beta"));
    ASSERT_TRUE(beta);
    beta->setExpanded(true);
    widget.setCurrentItem(beta);
    // The tree's two read nodes, and the folder the list shows.
    EXPECT_EQ(platform.fakeWatcher().watched(), (QStringList{"C:\\", "C:\\Beta\\", "C:\\Beta\\"}));
    const std::size_t loads = host.zipLoads.size();
    const QString caption = host.caption;

    platform.makeFolder(QStringLiteral("C:\\Delta"));
    platform.writeFile(QStringLiteral("C:\\Archive.zip"));
    std::filesystem::remove_all(platform.native(QStringLiteral("C:\\Alpha")));
    changed("C:\\");
    EXPECT_EQ(childTexts(drive),
              (QStringList{"Archive.zip", "Beta", "Delta", "Gamma", "RECYCLED"}));
    EXPECT_EQ(child(drive, QStringLiteral("Beta")), beta);
    EXPECT_TRUE(beta->isExpanded());
    EXPECT_EQ(childTexts(beta), QStringList{"Inner"});
    EXPECT_EQ(widget.currentItem(), beta);
    EXPECT_EQ(host.zipLoads.size(), loads);
    EXPECT_EQ(host.caption, caption);

    platform.makeFolder(QStringLiteral("C:\\Beta\\Second"));
    changed("C:\\Beta");
    EXPECT_EQ(childTexts(beta), (QStringList{"Inner", "Second"}));
    EXPECT_TRUE(platform.fakeUi().messages.empty());
}

// The selected folder removed with its parent: the nodes go, their watches end, and the drive
// is selected, quietly (the list is the folder view's to follow).
TEST_F(WatchingTest, ARemovedSelectedFolderGivesItsNodeToItsParent) {
    QTreeWidgetItem* beta = child(drive, QStringLiteral("Beta"));
    beta->setExpanded(true);
    widget.setCurrentItem(child(beta, QStringLiteral("Inner")));
    std::filesystem::remove_all(platform.native(QStringLiteral("C:\\Beta")));
    changed("C:\\");
    EXPECT_EQ(childTexts(drive), (QStringList{"Alpha", "Gamma", "RECYCLED"}));
    EXPECT_EQ(widget.currentItem(), drive);
    // The drive's node, and the folder the list showed (the folder view's to follow).
    EXPECT_EQ(platform.fakeWatcher().watched(), (QStringList{"C:\\", "C:\\Beta\\Inner\\"}));
    changed("C:\\Beta"); // a late word from the watch that went changes nothing
    EXPECT_TRUE(platform.fakeUi().messages.empty());
}

// A folder made in the selected folder, which had none, gives its node its first child; a
// folder shown under a name the tree did not have yet (renamed) gets its node selected once
// its parent's change is read.
TEST_F(WatchingTest, NewAndRenamedFoldersShowInTheTree) {
    QTreeWidgetItem* gamma = child(drive, QStringLiteral("Gamma"));
    widget.setCurrentItem(gamma);
    platform.makeFolder(QStringLiteral("C:\\Gamma\\Made"));
    changed("C:\\Gamma");
    EXPECT_EQ(childTexts(gamma), QStringList{"Made"});

    std::filesystem::rename(platform.native(QStringLiteral("C:\\Alpha")),
                            platform.native(QStringLiteral("C:\\Omega")));
    host.navigate(Location::folder(QStringLiteral("C:\\Omega")));
    tree.followLocation(host.location());
    EXPECT_EQ(widget.currentItem(), nullptr);
    changed("C:\\");
    ASSERT_TRUE(widget.currentItem());
    EXPECT_EQ(widget.currentItem()->text(0), QStringLiteral("Omega"));
    EXPECT_TRUE(platform.fakeUi().messages.empty());
}

// The folder menu's Refresh reads the selected node again at once.
TEST_F(WatchingTest, TheFolderMenusRefreshReadsTheNodeAgain) {
    platform.makeFolder(QStringLiteral("C:\\Delta"));
    widget.setCurrentItem(drive);
    tree.refreshNode(tree.selectedNode());
    EXPECT_EQ(childTexts(drive), (QStringList{"Alpha", "Beta", "Delta", "Gamma", "RECYCLED"}));
}

// A busy folder of many subfolders, shown in a tree of a few rows' height.
class BusyFolderTest : public WatchingTest {
protected:
    void SetUp() override {
        for (int i = 100; i < 300; ++i)
            platform.makeFolder(QStringLiteral("C:\\M%1").arg(i));
        WatchingTest::SetUp();
        widget.resize(200, 240);
        widget.show();
    }
    QTreeWidgetItem* topNode() { return widget.itemAt(QPoint(1, 1)); }
    void makeFolders(const char* prefix, int count) {
        for (int i = 0; i < count; ++i)
            platform.makeFolder(QStringLiteral("C:\\%1%2").arg(QLatin1String(prefix)).arg(i));
    }
};

// Folders made or removed above the first row shown scroll the tree by as much, so the rows the
// user looks at stay where they were; a change below them scrolls nothing.
TEST_F(BusyFolderTest, RowsShownStayStillWhileFoldersComeAndGoAboveThem) {
    const struct {
        const char* what;
        std::function<void()> change;
        bool scrolls;
    } cases[] = {
        {"made above", [this] { makeFolders("A", 30); }, true},
        {"removed above",
         [this] {
             for (int i = 100; i < 120; ++i)
                 std::filesystem::remove(platform.native(QStringLiteral("C:\\M%1").arg(i)));
         },
         true},
        {"made below", [this] { makeFolders("Z", 30); }, false},
    };
    for (const auto& c : cases) {
        QTreeWidgetItem* node = child(drive, QStringLiteral("M200"));
        ASSERT_TRUE(node);
        widget.scrollToItem(node, QAbstractItemView::PositionAtTop);
        ASSERT_EQ(topNode(), node) << c.what;
        const int top = widget.visualItemRect(node).top();
        const int value = widget.verticalScrollBar()->value();
        c.change();
        changed("C:\\");
        EXPECT_EQ(topNode(), node) << c.what;
        EXPECT_EQ(widget.visualItemRect(node).top(), top) << c.what;
        EXPECT_EQ(widget.verticalScrollBar()->value() != value, c.scrolls) << c.what;
    }
}

// The folder shown at start, revealed and scrolled into view, stays in view when the folders of
// its parent, read later, land above it.
TEST_F(BusyFolderTest, TheRevealedFolderStaysInViewAsFoldersLandAboveIt) {
    host.navigate(Location::folder(QStringLiteral("C:\\M250")));
    tree.followLocation(host.location());
    QTreeWidgetItem* shown = widget.currentItem();
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->text(0), QStringLiteral("M250"));
    ASSERT_TRUE(widget.viewport()->rect().contains(widget.visualItemRect(shown)));
    makeFolders("B", 60);
    changed("C:\\");
    EXPECT_EQ(widget.currentItem(), shown);
    EXPECT_TRUE(widget.viewport()->rect().contains(widget.visualItemRect(shown)));
}

// The folder shown, at the bottom of the view, stays in view when a long name makes the tree
// scroll sideways and the scroll bar that appears takes the bottom row's place.
TEST_F(BusyFolderTest, TheShownFolderStaysInViewWhenASidewaysScrollBarAppears) {
    host.navigate(Location::folder(QStringLiteral("C:\\M250")));
    tree.followLocation(host.location());
    QTreeWidgetItem* shown = widget.currentItem();
    ASSERT_TRUE(shown);
    QCoreApplication::processEvents();
    ASSERT_FALSE(widget.horizontalScrollBar()->isVisible());
    const QRect before = widget.visualItemRect(shown);
    ASSERT_TRUE(widget.viewport()->rect().contains(before));
    ASSERT_GT(before.bottom(), widget.viewport()->height() - before.height()); // the last row
    platform.makeFolder(QStringLiteral("C:\\M250%1").arg(QString(60, u'x')));
    changed("C:\\");
    QCoreApplication::processEvents(); // the view's delayed layout: the scroll bar appears
    QCoreApplication::processEvents(); // what the tree does about it, queued meanwhile
    ASSERT_TRUE(widget.horizontalScrollBar()->isVisible());
    const QRect after = widget.visualItemRect(shown); // wider than the view now: its rows
    EXPECT_GE(after.top(), 0);
    EXPECT_LT(after.bottom(), widget.viewport()->height());
}

// A folder above the rows shown whose subfolders are read late: they land without moving the
// rows the user looks at.
TEST_F(BusyFolderTest, ALateLevelAboveTheRowsShownLeavesThemStill) {
    for (int i = 0; i < 30; ++i)
        platform.makeFolder(QStringLiteral("C:\\M100\\In%1").arg(i));
    changed("C:\\"); // M100 now has subfolders to show
    VolumeGate gate;
    beforeRead = [&](const QString& folder) {
        if (folder.startsWith(QLatin1String("C:\\M100")))
            gate.wait();
    };
    host.useExecutor(threads);
    threads.setPatience({.contents = std::chrono::milliseconds(0)});
    QTreeWidgetItem* slow = child(drive, QStringLiteral("M100"));
    ASSERT_TRUE(slow);
    slow->setExpanded(true);
    ASSERT_EQ(slow->childCount(), 1); // its placeholder, until the answer comes
    QTreeWidgetItem* node = child(drive, QStringLiteral("M200"));
    widget.scrollToItem(node, QAbstractItemView::PositionAtTop);
    ASSERT_EQ(topNode(), node);

    gate.open();
    ASSERT_TRUE(runEventsUntil([&] { return slow->childCount() == 30; }));
    EXPECT_EQ(topNode(), node);
    EXPECT_EQ(widget.visualItemRect(node).top(), 0);
}

} // namespace
} // namespace tq::test
