#include "app/frmFileManager.h"
#include "commands/BarCommands.h"
#include "controls/ListView.h"
#include "jobs/InlineExecutor.h"
#include "support/FakePlatform.h"
#include "support/HeaderClicks.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace tq {
namespace {

// The window started on C:\Data\ holding three files of 1,000, 2,048 and 512 bytes.
class FileListWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        p.makeFolder(QStringLiteral("C:\\Data"));
        p.writeFile(QStringLiteral("C:\\Data\\a.txt"), QByteArray(1000, 'a'));
        p.writeFile(QStringLiteral("C:\\Data\\b.bin"), QByteArray(2048, 'b'));
        p.writeFile(QStringLiteral("C:\\Data\\Archive.ZIP"), QByteArray(512, 'z'));
        p.fakeSettings().values[QStringLiteral("Tamsel Quillon/Settings/Directory")] =
            QStringLiteral("C:\\Data\\");
        // 5 GB available to the user of 6 GB free.
        p.fakeDrives().drive(u'C')->space = {5ULL << 30, 10ULL << 30, 6ULL << 30};
        // Built last, so that the folder, the stored directory and the drive's space are in place
        // when the window starts; anything a test changes on disk later needs a refresh to show.
        w = std::make_unique<frmFileManager>(p, executor);
        // The tests of bars and of the list use isVisible(), which is false for a child widget
        // while its window is not shown.
        w->show();
    }

    controls::ListView& list() { return *w->ListView1; }
    // Looks the row up by exact, case-sensitive name at the time of the call, since sorting and
    // refreshing move rows; -1 when the list has no such row.
    int row(const char* name) {
        for (int i = 0; i < list().items().rowCountOf(); ++i)
            if (list().items().cell(i, 0) == QLatin1String(name))
                return i;
        return -1;
    }
    // The first column from top to bottom, so comparing it checks the sort order as well as which
    // rows are there.
    QStringList names() {
        QStringList out;
        for (int i = 0; i < list().items().rowCountOf(); ++i)
            out << list().items().cell(i, 0);
        return out;
    }
    // Sends a release without a press, straight to the viewport, which is where a scroll area gets
    // its mouse events. sendEvent delivers before it returns, so panels and pop-ups can be checked
    // on the next line.
    void mouseUp(Qt::MouseButton button, QPoint at) {
        QMouseEvent e(QEvent::MouseButtonRelease, at, list().viewport()->mapToGlobal(at), button,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list().viewport(), &e);
    }
    // Three pixels above the viewport's lower edge, which is below the last row as long as the few
    // rows do not fill the list.
    QPoint emptySpace() { return QPoint(10, list().viewport()->height() - 3); }
    void clickHeader(int column) { test::clickHeader(*list().header(), column); }
    bool checked(const char* name) { return w->action(QLatin1String(name))->isChecked(); }
    void choose(const char* name) { w->action(QLatin1String(name))->trigger(); }
    // Makes a node of that name the tree's selected one without the tree listing it: the list
    // keeps C:\Data\'s rows.
    void selectTreeNode(const QString& text) {
        // Holds back the tree's signals until the function returns; without it, setCurrentItem
        // would announce the new node and the window could list another place.
        const QSignalBlocker quiet(w->TreeView1);
        // The tree owns the node through its constructor, so it is not deleted here; repeated
        // calls add further top-level nodes.
        auto* node = new QTreeWidgetItem(w->TreeView1, QStringList{text});
        w->TreeView1->setCurrentItem(node);
    }

    // The platform and the executor are declared before the window that is built on them, so they
    // are destroyed after it.
    test::FakePlatform p;

    jobs::InlineExecutor executor;
    std::unique_ptr<frmFileManager> w;
};

TEST_F(FileListWindowTest, ClickShowsCheckedTotals) {
    // The free figure is the 5 GB available to the user, not the 6 GB free on the whole drive.
    EXPECT_EQ(w->panelText(1), QStringLiteral("C: 10.00 GB (5.00 GB Free)"));
    mouseUp(Qt::LeftButton, emptySpace());
    EXPECT_EQ(w->panelText(3), QStringLiteral("0 Selected  0 Bytes"));
    list().items().setChecked(row("a.txt"), true);
    list().items().setChecked(row("b.bin"), true);
    mouseUp(Qt::LeftButton, emptySpace());
    // 1,000 + 2,048 = 3,048, shown without a thousands separator.
    EXPECT_EQ(w->panelText(3), QStringLiteral("2 Selected  3048 Bytes"));
}

// Panel 3 shows the checked rows as the list holds them: a check toggled with the Space key
// counts at once, and rows rebuilt by a refresh keep their checks while a file removed
// meanwhile counts no more.
TEST_F(FileListWindowTest, CheckedPanelFollowsTheKeyboardAndARefresh) {
    list().setFocus();
    list().setSelectedRow(row("a.txt"));
    // No mouse release follows, so the panel has to change through the key alone.
    QTest::keyClick(&list(), Qt::Key_Space);
    ASSERT_TRUE(list().items().row(row("a.txt")).checked);
    EXPECT_EQ(w->panelText(3), QStringLiteral("1 Selected  1000 Bytes"));
    choose("mnuSelectAll");
    // 1,000 + 2,048 + 512 = 3,560.
    EXPECT_EQ(w->panelText(3), QStringLiteral("3 Selected  3560 Bytes"));
    std::filesystem::remove(p.native(QStringLiteral("C:\\Data\\b.bin")));
    choose("mnuRefresh1");
    // The checks on a.txt and Archive.ZIP outlive the rebuilt rows: 3,560 - 2,048 = 1,512.
    EXPECT_EQ(w->panelText(3), QStringLiteral("2 Selected  1512 Bytes"));
}

TEST_F(FileListWindowTest, HeaderClicksToggleOrderAndOptionsMarks) {
    clickHeader(2); // "Size:": by size, descending
    EXPECT_EQ(names(), QStringList({"b.bin", "a.txt", "Archive.ZIP"})); // 2,048, 1,000, 512
    EXPECT_TRUE(checked("mnuDescending"));
    EXPECT_FALSE(checked("mnuAscending"));
    // The header click moves the marks of the first pair alone: the mnuR pair still says ascending
    // while the list is descending.
    EXPECT_TRUE(checked("mnuRAscending"));
    EXPECT_FALSE(checked("mnuRDescending"));
    clickHeader(2);
    EXPECT_EQ(names(), QStringList({"Archive.ZIP", "a.txt", "b.bin"}));
    EXPECT_TRUE(checked("mnuAscending"));
    EXPECT_FALSE(checked("mnuDescending"));
}

// The context menu's "Descending", chosen from the pop-up, moves both pairs of marks and keeps
// the column.
TEST_F(FileListWindowTest, ContextDescendingFromThePopup) {
    clickHeader(2);
    // The second click leaves the size column ascending, so that "Descending" has an order to
    // reverse.
    clickHeader(2);
    selectTreeNode(QStringLiteral("Data"));
    // Queued before the release, because the pop-up opens and is answered while mouseUp runs.
    p.fakeUi().popupChoices.push_back(QStringLiteral("Descending"));
    mouseUp(Qt::RightButton, emptySpace());
    ASSERT_EQ(p.fakeUi().popups.size(), 1u);
    EXPECT_EQ(p.fakeUi().popups[0].menuName, QStringLiteral("mnuRightClick"));
    EXPECT_EQ(list().items().sortColumn(), 2);
    EXPECT_EQ(names(), QStringList({"b.bin", "a.txt", "Archive.ZIP"}));
    EXPECT_TRUE(checked("mnuDescending"));
    EXPECT_TRUE(checked("mnuRDescending"));
    EXPECT_FALSE(checked("mnuAscending"));
    EXPECT_FALSE(checked("mnuRAscending"));
}

// The selected tree node's text decides the menu: "RECYCLED" gets mnuRB, "Recycle Bin" the
// ordinary one. In the ordinary menu a selected zip enables mnuUnzip, with its extension in
// capitals too.
TEST_F(FileListWindowTest, RightClickMenus) {
    const struct {
        const char* node;
        const char* selected;
        const char* menu;
        bool unzip;
    } cases[] = {
        {"RECYCLED", "Archive.ZIP", "mnuRB", false},
        {"Recycle Bin", "Archive.ZIP", "mnuRightClick", true},
        {"Data", "a.txt", "mnuRightClick", false},
    };
    for (const auto& c : cases) {
        selectTreeNode(QLatin1String(c.node));
        list().setSelectedRow(row(c.selected));
        // Reset for each case, so that an enabled item can only come from this right click and not
        // from the case before.
        w->action(QStringLiteral("mnuUnzip"))->setEnabled(false);
        mouseUp(Qt::RightButton, emptySpace());
        EXPECT_EQ(p.fakeUi().popups.back().menuName, QLatin1String(c.menu)) << c.node;
        EXPECT_EQ(w->action(QStringLiteral("mnuUnzip"))->isEnabled(), c.unzip) << c.node;
    }
}

// The file count is that of the rows shown, after a refresh too.
TEST_F(FileListWindowTest, RefreshUpdatesTheFileCountPanel) {
    std::filesystem::remove(p.native(QStringLiteral("C:\\Data\\b.bin")));
    // Still 3 although b.bin is gone from the disk: the panel counts the listed rows until a
    // refresh.
    EXPECT_EQ(w->panelText(2), QStringLiteral("Total Of: 3 File(s)"));
    choose("mnuRefresh1");
    EXPECT_EQ(names(), QStringList({"a.txt", "Archive.ZIP"}));
    EXPECT_EQ(w->panelText(2), QStringLiteral("Total Of: 2 File(s)"));
    EXPECT_EQ(w->action(QStringLiteral("mnuRefresh1"))->shortcut(), QKeySequence(Qt::Key_F5));

    p.writeFile(QStringLiteral("C:\\Data\\c.txt"));
    choose("mnuRefresh");
    EXPECT_EQ(list().items().rowCountOf(), 3);
    EXPECT_TRUE(p.fakeUi().messages.empty());
}

// A stored zip archive of the given entries, each holding `size` bytes of 'x'.
QByteArray storedZip(const QStringList& names, int size) {
    QByteArray zip;
    // Appends the lowest byte first, as zip fields are stored: 0x04034B50 in 4 bytes becomes 50 4B
    // 03 04, which starts with "PK".
    const auto le = [&zip](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            zip.append(char((value >> (8 * i)) & 0xFF));
    };
    for (const QString& name : names) {
        const QByteArray n = name.toUtf8();
        le(0x04034B50, 4);
        le(10, 2);                         // version
        le(0, 2);                          // flags
        le(0, 2);                          // stored
        le(0, 2);                          // time
        le((46 << 9) | (12 << 5) | 15, 2); // 2026-12-15
        le(0, 4);                          // CRC, not read
        // Compressed and uncompressed size are equal, because stored data is not compressed.
        le(size, 4);
        le(size, 4);
        le(n.size(), 2);
        le(0, 2);
        zip += n + QByteArray(size, 'x');
    }
    // The end record, 4 + 18 = 22 bytes, with its counts and offsets zero and no central directory
    // before it, so entries can be found only by their local headers. One entry "one.txt" of 3
    // bytes gives 30 + 7 + 3 + 22 = 62 bytes.
    le(0x06054B50, 4);
    zip += QByteArray(18, '\0');
    return zip;
}

TEST_F(FileListWindowTest, RefreshShowsAnArchiveAgain) {
    const QString archive = QStringLiteral("C:\\Data\\pack.zip");
    p.writeFile(archive, storedZip({QStringLiteral("one.txt")}, 3));
    w->navigate(Location::archive(archive));
    w->LoadZip2();
    ASSERT_EQ(names(), QStringList({"one.txt"}));

    // Same path, one entry more: the refresh must read the archive again rather than reuse its
    // first listing.
    p.writeFile(archive, storedZip({QStringLiteral("one.txt"), QStringLiteral("two.txt")}, 3));
    choose("mnuRefresh");
    EXPECT_EQ(names(), QStringList({"one.txt", "two.txt"}));
    EXPECT_EQ(w->CurrentFolder(), archive);
    EXPECT_TRUE(p.fakeUi().messages.empty());

    // The caption is the one selecting the archive's node gives, not the reader's own.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tamsel Quillon   --->  ") + archive);

    // A checked entry adds its uncompressed size.
    list().items().setChecked(1, true);
    mouseUp(Qt::LeftButton, emptySpace());
    EXPECT_EQ(w->panelText(3), QStringLiteral("1 Selected  3 Bytes"));
}

TEST_F(FileListWindowTest, RefreshOfAVanishedFolderIsReported) {
    std::filesystem::remove_all(p.native(QStringLiteral("C:\\Data")));
    choose("mnuRefresh1");
    // Exactly one message: the failed refresh is reported once, and the list stays visible.
    ASSERT_EQ(p.fakeUi().messages.size(), 1u);
    EXPECT_EQ(p.fakeUi().messages[0].text, QStringLiteral("Error: 76. Path not found"));
    EXPECT_EQ(p.fakeUi().messages[0].title, QStringLiteral("frmFileManager.mnuRefresh1_Click"));
    EXPECT_TRUE(list().isVisible());
}

TEST_F(FileListWindowTest, SwitchesKeepBothMenusInStep) {
    choose("mnuRGridOn");
    EXPECT_TRUE(list().gridLines());
    EXPECT_TRUE(checked("mnuGridOn") && checked("mnuRGridOn"));
    EXPECT_FALSE(checked("mnuGridOff") || checked("mnuRGridOff"));
    choose("mnuCHKOff");
    EXPECT_FALSE(list().checkBoxes());
    EXPECT_TRUE(checked("mnuCHKOff") && checked("mnuTurnOff"));
    EXPECT_FALSE(checked("mnuCHKOn") || checked("mnuTurnOn"));
    // Now chosen from the other menu's item, to show that the pairs follow each other in both
    // directions.
    choose("mnuTurnOn");
    EXPECT_TRUE(list().checkBoxes());
    EXPECT_TRUE(checked("mnuCHKOn") && checked("mnuTurnOn"));

    choose("mnuSelectAll");
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(list().items().row(i).checked);
    choose("mnuInvertAll");
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(list().items().row(i).checked);
}

TEST_F(FileListWindowTest, BarsHideAndShowWithTheirMarks) {
    // Taken before the toolbar is hidden, to show that the list does not move into the freed
    // space.
    const QRect listPlace = list().geometry();
    choose("mnuToolBar");
    EXPECT_FALSE(checked("mnuToolBar"));
    EXPECT_FALSE(w->tbToolBar->isVisible());
    EXPECT_EQ(list().geometry(), listPlace);
    choose("mnuToolBar");
    EXPECT_TRUE(checked("mnuToolBar"));
    EXPECT_TRUE(w->tbToolBar->isVisible());

    choose("mnuStatusBar");
    EXPECT_FALSE(w->StatusBar1->isVisible());
    choose("mnuLaunchBar");
    EXPECT_FALSE(w->Toolbar1->isVisible());
}

// View > Arrange sorts by its column in the present order, as the toolbar's sort buttons keep
// the column; exactly the sort column's item is checked, whether an Arrange item, a header
// click or a toolbar button sorted last.
TEST_F(FileListWindowTest, ArrangeItemsSortAndFollowTheSortColumn) {
    // By date the files run b.bin, Archive.ZIP, a.txt, which differs from their order by name and
    // by size, so a sort by the wrong column shows.
    p.setModified(QStringLiteral("C:\\Data\\a.txt"), QDateTime({2020, 1, 3}, {}));
    p.setModified(QStringLiteral("C:\\Data\\b.bin"), QDateTime({2020, 1, 1}, {}));
    p.setModified(QStringLiteral("C:\\Data\\Archive.ZIP"), QDateTime({2020, 1, 2}, {}));
    choose("mnuRefresh1");
    // One digit per item, in the order name, size, type, last modified: "0100" means that size
    // alone is checked.
    const auto arrangeMarks = [this] {
        QString marks;
        for (const char* item :
             {"mnuArrangeName", "mnuArrangeSize", "mnuArrangeType", "mnuArrangeLastModified"})
            marks += checked(item) ? u'1' : u'0';
        return marks;
    };
    EXPECT_EQ(arrangeMarks(), QStringLiteral("1000"));
    struct Step {
        std::function<void()> act;
        QStringList names;
        const char* marks;
    };
    // Each step starts from the state the one before it left. Choosing size twice keeps it
    // ascending, where a second header click would reverse it. After "Sort Descending" the date
    // sort is descending too, so a.txt of 3 January comes first. The click on header 0 leaves the
    // names as they were, so its marks alone tell it apart, and column 1 has no Arrange item,
    // hence "0000".
    const Step steps[] = {
        {[&] { choose("mnuArrangeSize"); }, {"Archive.ZIP", "a.txt", "b.bin"}, "0100"},
        {[&] { choose("mnuArrangeSize"); }, {"Archive.ZIP", "a.txt", "b.bin"}, "0100"},
        {[&] { tbToolBar_ButtonClick(*w, QStringLiteral("Sort Descending")); },
         {"b.bin", "a.txt", "Archive.ZIP"},
         "0100"},
        {[&] { choose("mnuArrangeLastModified"); }, {"a.txt", "Archive.ZIP", "b.bin"}, "0001"},
        {[&] { clickHeader(0); }, {"a.txt", "Archive.ZIP", "b.bin"}, "1000"},
        {[&] { clickHeader(1); }, {"Archive.ZIP", "a.txt", "b.bin"}, "0000"},
        {[&] { tbToolBar_ButtonClick(*w, QStringLiteral("Sort Ascending")); },
         {"b.bin", "a.txt", "Archive.ZIP"},
         "0000"},
        {[&] { choose("mnuArrangeType"); }, {"b.bin", "a.txt", "Archive.ZIP"}, "0010"},
        {[&] { choose("mnuArrangeName"); }, {"a.txt", "Archive.ZIP", "b.bin"}, "1000"},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        // Adds the step's index to a failure, as the checks below are the same lines for every
        // step.
        SCOPED_TRACE(i);
        steps[i].act();
        EXPECT_EQ(names().join(u' '), steps[i].names.join(u' '));
        EXPECT_EQ(arrangeMarks(), QLatin1String(steps[i].marks));
    }
}

} // namespace
} // namespace tq
