#include "app/frmFileManager.h"
#include "controls/ListView.h"
#include "jobs/InlineExecutor.h"
#include "support/FakePlatform.h"

#include <QAction>
#include <QCoreApplication>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <filesystem>

namespace tq {
namespace {

// The toolbar's "back" and "forward" move through the places the list has shown: greyed at
// the ends, a new place after a move back drops those ahead, a refresh is no new place, and a
// place that has gone is reported while the list and the history stay where they were.
class LocationHistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* folder : {"C:\\Data", "C:\\A", "C:\\B", "C:\\C"})
            p.makeFolder(QLatin1String(folder));
        p.fakeSettings().values[QStringLiteral("Tamsel Quillon/Settings/Directory")] =
            QStringLiteral("C:\\Data\\");
        w = std::make_unique<frmFileManager>(p, executor);
        w->show();
        w->activateWindow(); // its shortcuts answer while it is the active window
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    QAction* back() { return w->tbToolBar->button(QStringLiteral("back")); }
    QAction* forward() { return w->tbToolBar->button(QStringLiteral("forward")); }
    QString at() { return w->CurrentFolder(); }
    void go(const char* folder) { w->FillListView1WithFiles(QLatin1String(folder)); }

    test::FakePlatform p;

    jobs::InlineExecutor executor;
    std::unique_ptr<frmFileManager> w;
};

TEST_F(LocationHistoryTest, BackAndForwardMoveThroughTheVisitedPlaces) {
    EXPECT_FALSE(back()->isEnabled());
    EXPECT_FALSE(forward()->isEnabled());
    go("C:\\A\\");
    go("C:\\B\\");
    w->action(QStringLiteral("mnuRefresh1"))->trigger(); // no new place
    EXPECT_TRUE(back()->isEnabled());
    EXPECT_FALSE(forward()->isEnabled());

    back()->trigger();
    EXPECT_EQ(at(), QStringLiteral("C:\\A\\"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tamsel Quillon   --->  C:\\A\\"));
    EXPECT_TRUE(forward()->isEnabled());
    QTest::keyClick(w->ListView1, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(at(), QStringLiteral("C:\\Data\\"));
    EXPECT_FALSE(back()->isEnabled());
    back()->trigger(); // greyed: nothing
    EXPECT_EQ(at(), QStringLiteral("C:\\Data\\"));
    QTest::keyClick(w->ListView1, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(at(), QStringLiteral("C:\\A\\"));

    go("C:\\C\\"); // drops B, which was ahead
    EXPECT_FALSE(forward()->isEnabled());
    back()->trigger();
    EXPECT_EQ(at(), QStringLiteral("C:\\A\\"));
    forward()->trigger();
    EXPECT_EQ(at(), QStringLiteral("C:\\C\\"));
    EXPECT_TRUE(p.fakeUi().messages.empty());
}

TEST_F(LocationHistoryTest, APlaceThatHasGoneIsReportedAndTheHistoryStays) {
    go("C:\\A\\");
    go("C:\\B\\");
    std::filesystem::remove(p.native(QStringLiteral("C:\\A")));
    back()->trigger();
    ASSERT_EQ(p.fakeUi().messages.size(), 1u);
    EXPECT_EQ(p.fakeUi().messages[0].title, QStringLiteral("frmFileManager.GoBack"));
    EXPECT_EQ(at(), QStringLiteral("C:\\B\\"));
    EXPECT_FALSE(w->ListView1->isHidden());
    EXPECT_TRUE(back()->isEnabled());
    EXPECT_FALSE(forward()->isEnabled());
}

// The tree's selection follows "back" and "forward" to the node of the place shown, and the
// place is not listed again for it: the tree and the list agree on where the window is.
TEST_F(LocationHistoryTest, TheTreeSelectionFollowsBackAndForward) {
    const auto node = [this](const char* text) {
        QTreeWidgetItem* found = nullptr;
        for (QTreeWidgetItemIterator it(w->TreeView1); *it && !found; ++it)
            if ((*it)->text(0) == QLatin1String(text))
                found = *it;
        return found;
    };
    ASSERT_TRUE(node("A") && node("B"));
    w->TreeView1->setCurrentItem(node("A"));
    w->TreeView1->setCurrentItem(node("B"));
    EXPECT_EQ(at(), QStringLiteral("C:\\B\\"));

    p.writeFile(QStringLiteral("C:\\A\\new.txt")); // shown once A is listed again
    back()->trigger();
    EXPECT_EQ(at(), QStringLiteral("C:\\A\\"));
    EXPECT_EQ(w->TreeView1->currentItem(), node("A"));
    EXPECT_EQ(w->ListView1->items().rowCountOf(), 1);
    forward()->trigger();
    EXPECT_EQ(w->TreeView1->currentItem(), node("B"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tamsel Quillon   --->  C:\\B\\"));

    // A folder the tree does not show has no node: none claims to be what the list shows.
    p.makeFolder(QStringLiteral("C:\\B\\.hidden"));
    go("C:\\B\\.hidden\\");
    EXPECT_EQ(w->TreeView1->currentItem(), nullptr);
    EXPECT_TRUE(w->TreeView1->selectedItems().isEmpty());
    EXPECT_TRUE(p.fakeUi().messages.empty());
}

// The tree opens down to the start folder once the window has shown itself.
TEST_F(LocationHistoryTest, TheTreeShowsTheStartFolderAfterTheFirstPaint) {
    QCoreApplication::processEvents(); // the turn after the first paint
    const QTreeWidgetItem* node = w->TreeView1->currentItem();
    ASSERT_TRUE(node);
    EXPECT_EQ(node->text(0), QStringLiteral("Data"));
    EXPECT_EQ(at(), QStringLiteral("C:\\Data\\"));
}

// Going to a folder from outside the tree (here the listing routine, as "show in folder" and
// the command line do) opens the tree down to it and selects its node, without listing it twice.
TEST_F(LocationHistoryTest, TheTreeOpensDownToAFolderShownFromElsewhere) {
    p.makeFolder(QStringLiteral("C:\\Data\\Deep"));
    p.makeFolder(QStringLiteral("C:\\Data\\Deep\\Er"));
    p.writeFile(QStringLiteral("C:\\Data\\Deep\\Er\\one.txt"));
    go("C:\\Data\\Deep\\Er\\");
    const QTreeWidgetItem* node = w->TreeView1->currentItem();
    ASSERT_TRUE(node);
    EXPECT_EQ(node->text(0), QStringLiteral("Er"));
    EXPECT_TRUE(node->parent()->isExpanded());
    EXPECT_EQ(node->parent()->text(0), QStringLiteral("Deep"));
    EXPECT_EQ(w->ListView1->items().rowCountOf(), 1);
    EXPECT_EQ(at(), QStringLiteral("C:\\Data\\Deep\\Er\\"));
    EXPECT_TRUE(p.fakeUi().messages.empty());
}

} // namespace
} // namespace tq
