/*
 * Sends real Qt mouse events to a list's viewport and checks what the interaction object makes of
 * them: which context menu opens, what the caption and tooltip say, and which file a drag carries.
 * The current folder, the tree node's text and the caption live in a fake context that tests
 * change between steps, while popups and drags are recorded by the fake platform and read back
 * afterwards. The last test leaves the mouse out and sets the rows' check marks by a direct call.
 */
#include "filelist/ListInteraction.h"
#include "common/WindowTexts.h"
#include "controls/ListView.h"
#include "support/context/FakeFileManagerContext.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace tq {
namespace {

// A shown window holding the list with three rows of C:\Data\, the window's real context menus
// and the name of the tree's selected node.
struct InteractionFixture : ::testing::Test {
    test::FakePlatform p;
    QWidget window;
    test::FakeFileManagerContext ctx{p}; // after the window: its list is the window's child
    controls::ListView* list = &ctx.list;
    QAction* unzip = ctx.item(QStringLiteral("mnuUnzip"));
    // Declared last, so it is destroyed first, while the context and list it was built on still
    // exist.
    std::unique_ptr<ListInteraction> interaction;

    void SetUp() override {
        ctx.current = QStringLiteral("C:\\Data\\");
        ctx.nodeText = QStringLiteral("Data");
        (new QVBoxLayout(&window))->addWidget(list);
        window.resize(500, 400);
        list->addColumn(QStringLiteral("nam"), QStringLiteral("Name:"), 2100);
        list->setCheckBoxes(true);
        // Each key is the current folder plus the name, so ctx.current has to be set before this
        // loop; row 0 gets the key C:\Data\a.txt.
        for (const char* name : {"a.txt", "Archive.ZIP", "readme.txt"})
            list->items().addRow({ctx.current + QLatin1String(name), {QLatin1String(name)}});
        interaction = std::make_unique<ListInteraction>(
            ctx, ctx.list, [this](const QString& path) { ctx.caption = windowCaption(path); });
        ctx.caption = QStringLiteral("before");
        window.show();
    }

    QPoint rowCenter(int row) { return list->visualRect(list->items().index(row, 0)).center(); }
    QPoint belowRows() { return QPoint(20, list->viewport()->height() - 5); }
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, at, list->viewport()->mapToGlobal(at), button, held,
                          Qt::NoModifier);
        // sendEvent delivers the event before it returns, so a test can check the outcome right
        // after the call without running the event loop.
        QApplication::sendEvent(list->viewport(), &event);
    }
    void release(Qt::MouseButton button, QPoint at) {
        mouse(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    void hover(QPoint at) { mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
    // The pointer goes 30 and then 60 pixels down with the left button held, well past Qt's
    // default drag start distance of 10 pixels. A move names no button of its own; the held button
    // is what makes it part of a drag.
    void dragFrom(QPoint at) {
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, at + QPoint(0, 30), Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, at + QPoint(0, 60), Qt::NoButton, Qt::LeftButton);
        release(Qt::LeftButton, at + QPoint(0, 60));
    }
    QString lastPopup() {
        return p.fakeUi().popups.empty() ? QString() : p.fakeUi().popups.back().menuName;
    }
};

TEST_F(InteractionFixture, RightClickMenuFollowsTreeSelectionAndSelectedRow) {
    const struct {
        const char* tree;
        int selected;
        const char* menu;
        bool unzipEnabled;
    } cases[] = {
        {"RECYCLED", 1, "mnuRB", false},
        {"recycled", 0, "mnuRB", false},
        {"Recycle Bin", 1, "mnuRightClick", true},
        {"Data", 1, "mnuRightClick", true},
        {"Data", 2, "mnuRightClick", false},
        {"Data", -1, "mnuRightClick", false}, // no selected row: the menu opens, UnZip is off
    };
    for (const auto& c : cases) {
        ctx.nodeText = QLatin1String(c.tree);
        // Switched off before each case, so an enabled UnZip can only come from the release below.
        // Row 1 is Archive.ZIP, which also shows that the extension matches in upper case.
        unzip->setEnabled(false);
        list->setSelectedRow(c.selected);
        // The click lands below the rows, so the selection set above decides the outcome, not the
        // row under the pointer.
        release(Qt::RightButton, belowRows());
        EXPECT_EQ(lastPopup(), QLatin1String(c.menu)) << c.tree << c.selected;
        if (QLatin1String(c.menu) == QLatin1String("mnuRightClick")) {
            EXPECT_EQ(unzip->isEnabled(), c.unzipEnabled) << c.selected;
        }
    }
}

TEST_F(InteractionFixture, OtherButtonsOpenNoMenu) {
    release(Qt::LeftButton, rowCenter(0));
    release(Qt::MiddleButton, rowCenter(0));
    EXPECT_TRUE(p.fakeUi().popups.empty());
}

TEST_F(InteractionFixture, HoverSetsCaptionAndTooltipOnlyOverRows) {
    hover(rowCenter(0));
    EXPECT_EQ(ctx.caption, QStringLiteral("Tamsel Quillon   --->  C:\\Data\\a.txt"));
    EXPECT_EQ(list->toolTip(), QStringLiteral("C:\\Data\\a.txt"));
    // No row lies here, so both texts must stay as row 0 left them instead of being cleared.
    hover(belowRows());
    EXPECT_EQ(ctx.caption, QStringLiteral("Tamsel Quillon   --->  C:\\Data\\a.txt"));
    EXPECT_EQ(list->toolTip(), QStringLiteral("C:\\Data\\a.txt"));
}

// Over an archive's entry, the archive's path, a separator and the entry's whole stored name.
TEST_F(InteractionFixture, HoverOverAnArchiveEntryNamesItInsideTheArchive) {
    ctx.current = QStringLiteral("C:\\Data\\pack.zip");
    list->clearColumns();
    list->addColumn(QStringLiteral("nam"), QStringLiteral("Name"), 1800);
    list->addColumn(QStringLiteral("pth"), QStringLiteral("Path"), 2000);
    list->items().clearRows();
    // The keys are empty, so the path has to be put together from the cells: for the second row,
    // the archive's path, a backslash, docs/ from the Path column and then b.txt.
    list->items().addRow({QString(), {QStringLiteral("a.txt"), QString()}});
    list->items().addRow({QString(), {QStringLiteral("b.txt"), QStringLiteral("docs/")}});
    const struct {
        int row;
        const char* path;
    } cases[] = {{0, "C:\\Data\\pack.zip\\a.txt"}, {1, "C:\\Data\\pack.zip\\docs/b.txt"}};
    for (const auto& c : cases) {
        hover(rowCenter(c.row));
        EXPECT_EQ(ctx.caption, QStringLiteral("Tamsel Quillon   --->  ") + QLatin1String(c.path));
        EXPECT_EQ(list->toolTip(), QLatin1String(c.path));
    }
}

TEST_F(InteractionFixture, DragCarriesTheSelectedRowsFileOnce) {
    // The press selects row 2. Two moves follow it, yet just one entry may be recorded.
    dragFrom(rowCenter(2));
    EXPECT_EQ(p.fakeDragSource().dragged, std::vector<QString>{"C:\\Data\\readme.txt"});
}

TEST_F(InteractionFixture, NoDragWithoutSelectedRowOrFromAnArchive) {
    list->setSelectedRow(-1);
    dragFrom(belowRows());
    EXPECT_TRUE(p.fakeDragSource().dragged.empty());

    // An archive listing: the current folder is the archive, the rows have no key.
    ctx.current = QStringLiteral("C:\\Data\\pack.zip");
    list->items().clearRows();
    list->items().addRow({QString(), {QStringLiteral("inner.txt")}});
    dragFrom(rowCenter(0));
    // The press did select the row, so the missing drag is not due to an empty selection.
    EXPECT_EQ(list->selectedRow(), 0);
    EXPECT_TRUE(p.fakeDragSource().dragged.empty());
}

TEST_F(InteractionFixture, SelectAllAndInvertAllSetEveryCheckAndKeepTheSelection) {
    list->setSelectedRow(1);
    // One row is checked beforehand, so the call meets a mixed list and must leave row 2 checked,
    // not toggle it.
    list->items().setChecked(2, true);
    interaction->SetAllChecks(true);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(list->items().row(i).checked) << i;
    interaction->SetAllChecks(false);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(list->items().row(i).checked) << i;
    EXPECT_EQ(list->selectedRow(), 1);

    list->items().clearRows();
    interaction->SetAllChecks(true);
    EXPECT_EQ(list->items().rowCountOf(), 0);
}

} // namespace
} // namespace tq
