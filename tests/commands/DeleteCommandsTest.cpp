#include "commands/DeleteCommands.h"
#include "controls/ListView.h"
#include "support/context/FakeFileManagerContext.h"

#include <QItemSelectionModel>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace tq {
namespace {

using platform::MsgButtons;
using platform::MsgResult;

struct DeleteFixture : ::testing::Test {
    test::FakePlatform p;
    test::FakeFileManagerContext ctx{p};
    test::FakeShell& shell = p.fakeShell();

    void SetUp() override {
        installDeleteCommands(ctx.commands(), ctx);
        p.makeTree({{"C:\\Data\\report.doc", 5},
                    {"C:\\Data\\other.txt", 3},
                    {"C:\\RECYCLED\\DC3.TXT", 4},
                    {"C:\\RECYCLED\\Old\\deep.txt", 2}});
    }
};

// Both delete items hand the shell exactly one path: CurrentFolder + the selected row, as a
// path list closed by two NULs, operation 3, flags 0x0040 only, no owner, no destination; ticked
// rows do not widen it. The list is listed again.
TEST_F(DeleteFixture, DeleteHandsTheSelectedRowToTheShell) {
    for (const char* item : {"mnuDeleteFile", "mnuFileDelete"}) {
        ctx.showFolder("C:\\Data\\", "report.doc");
        for (int row = 0; row < ctx.list.items().rowCountOf(); ++row)
            ctx.list.items().setChecked(row, true);
        shell.operations.clear();
        const int refreshes = ctx.refreshCount;
        ctx.choose(item);
        ASSERT_EQ(shell.operations.size(), 1u) << item;
        const test::RecordedOperation& op = shell.operations[0];
        EXPECT_EQ(op.from, QByteArray("C:\\Data\\report.doc\0\0", 20));
        EXPECT_EQ(op.operation, 3u);
        EXPECT_EQ(op.flags, 0x0040);
        EXPECT_EQ(op.owner, nullptr);
        EXPECT_FALSE(op.to.has_value());
        EXPECT_FALSE(op.progressTitle.has_value());
        EXPECT_EQ(ctx.refreshCount, refreshes + 1);
    }
}

// Ticked rows, else the selected rows, else the current row: one question names them all.
TEST_F(DeleteFixture, DeleteActsOnTheTickedElseTheSelectedRows) {
    shell.perform = true;
    p.writeFile("C:\\Data\\third.txt");
    ctx.list.setCheckBoxes(true);
    ctx.showFolder("C:\\Data\\", "report.doc");
    const auto rowOf = [this](const char* name) {
        for (int row = 0; row < ctx.list.items().rowCountOf(); ++row)
            if (ctx.list.items().cell(row, 0) == QLatin1String(name))
                return row;
        return -1;
    };
    ctx.list.items().setChecked(rowOf("other.txt"), true);
    ctx.list.items().setChecked(rowOf("third.txt"), true);
    p.fakeUi().messageAnswers = {MsgResult::Yes};
    ctx.choose("mnuDeleteFile");
    EXPECT_EQ(p.fakeUi().messages.at(0).text,
              "Are you sure you want to send these 2 items to the Recycle Bin?");
    EXPECT_FALSE(p.files().exists("C:\\Data\\other.txt"));
    EXPECT_FALSE(p.files().exists("C:\\Data\\third.txt"));
    EXPECT_TRUE(p.files().exists("C:\\Data\\report.doc"));

    // Nothing ticked: the selection, Ctrl+A for every row.
    p.writeFile("C:\\Data\\other.txt");
    ctx.showFolder("C:\\Data\\", "report.doc");
    ctx.list.selectAll();
    p.fakeUi().messages.clear();
    p.fakeUi().messageAnswers = {MsgResult::Yes};
    ctx.choose("mnuDeleteFile");
    EXPECT_EQ(p.fakeUi().messages.at(0).text,
              "Are you sure you want to send these 2 items to the Recycle Bin?");
    EXPECT_EQ(ctx.list.items().rowCountOf(), 0);
}

// Through the real shell, the file lands in the Recycle Bin after the shell's question.
TEST_F(DeleteFixture, DeletedFileShowsInTheRecycleBin) {
    shell.perform = true;
    ctx.showFolder("C:\\Data\\", "other.txt");
    p.fakeUi().messageAnswers = {MsgResult::Yes};
    ctx.choose("mnuDeleteFile");
    EXPECT_EQ(p.fakeUi().messages.at(0).text,
              "Are you sure you want to send \"other.txt\" to the Recycle Bin?");
    EXPECT_EQ(ctx.jobs.titles, std::vector<QString>{"Delete File"}); // asked through the job
    EXPECT_FALSE(p.files().exists("C:\\Data\\other.txt"));
    EXPECT_TRUE(p.files().exists("C:\\RECYCLED\\other.txt"));
    EXPECT_EQ(ctx.list.items().rowCountOf(), 1); // listed again: report.doc only
}

TEST_F(DeleteFixture, PermanentDeleteAsksAndRelistsWhateverTheAnswer) {
    struct Case {
        const char* name;
        MsgResult answer;
        bool gone;
    } cases[] = {{"DC3.TXT", MsgResult::No, false}, {"DC3.TXT", MsgResult::Yes, true}};
    for (const Case& c : cases) {
        ctx.nodeText = "RECYCLED";
        ctx.showFolder("C:\\RECYCLED\\", c.name);
        p.fakeUi().messages.clear();
        p.fakeUi().messageAnswers = {c.answer};
        const int refreshes = ctx.refreshCount;
        ctx.choose("mnuPermDel");
        ASSERT_EQ(p.fakeUi().messages.size(), 1u);
        const test::ShownMessage& m = p.fakeUi().messages[0];
        EXPECT_EQ(m.text, QStringLiteral("Are You Sure You Want To Delete File: C:\\RECYCLED\\") +
                              c.name + "?");
        EXPECT_EQ(m.title, "Delete File");
        EXPECT_EQ(m.buttons, MsgButtons::YesNo);
        EXPECT_EQ(m.icon, platform::MsgIcon::None);
        EXPECT_EQ(p.files().exists(QStringLiteral("C:\\RECYCLED\\") + c.name), !c.gone);
        EXPECT_EQ(ctx.refreshCount, refreshes + 1);
        EXPECT_TRUE(shell.operations.empty()); // for good: not through the Recycle Bin
    }
}

TEST_F(DeleteFixture, PermanentDeleteThatFailsIsReported) {
    ctx.showFolder("C:\\RECYCLED\\", "DC3.TXT");
    p.fakeUi().messageAnswers = {MsgResult::Yes};
    std::remove(p.native("C:\\RECYCLED\\DC3.TXT").c_str()); // gone meanwhile
    ctx.choose("mnuPermDel");
    ASSERT_EQ(p.fakeUi().messages.size(), 2u);
    EXPECT_EQ(p.fakeUi().messages[1].text, "Error: 53. File not found");
    EXPECT_EQ(p.fakeUi().messages[1].title, "frmFileManager.mnuPermDel_Click");
}

TEST_F(DeleteFixture, EmptyBinPassesAllDrivesAndNoProgressAndRefreshes) {
    for (const char* item : {"mnuEmptyRecycleBin", "mnuREmptyBin"}) {
        ctx.showFolder("C:\\Data\\");
        ctx.item(item)->setEnabled(true); // the folder menu enables its item over the bin
        shell.emptyCalls.clear();
        shell.result = platform::shellresult::Cancelled; // the user declined the shell's question
        const int refreshes = ctx.refreshCount;
        ctx.choose(item);
        ASSERT_EQ(shell.emptyCalls.size(), 1u);
        EXPECT_EQ(shell.emptyCalls[0].root, QString(""));
        EXPECT_FALSE(shell.emptyCalls[0].root.isNull());
        EXPECT_EQ(shell.emptyCalls[0].flags, 2u);
        EXPECT_EQ(ctx.refreshCount, refreshes + 1);
    }
    // Through the real shell, Yes empties the bin.
    shell.perform = true;
    p.fakeUi().messageAnswers = {MsgResult::Yes};
    ctx.choose("mnuEmptyRecycleBin");
    EXPECT_FALSE(p.files().exists("C:\\RECYCLED\\DC3.TXT"));
    EXPECT_FALSE(p.files().exists("C:\\RECYCLED\\Old"));
}

TEST_F(DeleteFixture, NoSelectedRowDoesNothing) {
    ctx.showFolder("C:\\Data\\");
    for (const char* item : {"mnuDeleteFile", "mnuFileDelete", "mnuPermDel"})
        ctx.choose(item);
    EXPECT_TRUE(shell.operations.empty());
    EXPECT_TRUE(p.fakeUi().messages.empty());
    EXPECT_EQ(ctx.refreshCount, 0);
}

// Both folder items send the shown folder, with what it holds, to the Recycle Bin through the
// shell's delete with undo and its question, and the window goes to the folder above; a folder
// the shell kept (its question answered No) keeps the window, and a drive's root is no folder
// to delete.
TEST_F(DeleteFixture, DeleteFolderRecyclesTheShownFolderAndGoesUp) {
    shell.perform = true;
    const struct {
        const char* item;
        MsgResult answer;
        bool gone;
    } cases[] = {{"mnuDeleteFolder", MsgResult::No, false},
                 {"mnuDeleteFolder", MsgResult::Yes, true},
                 {"mnuRDeleteFolder", MsgResult::Yes, true}};
    for (const auto& c : cases) {
        if (!p.files().exists("C:\\Data\\Sub")) {
            p.makeFolder("C:\\Data\\Sub");
            p.writeFile("C:\\Data\\Sub\\inside.txt");
        }
        ctx.showFolder("C:\\Data\\Sub\\");
        p.fakeUi().messages.clear();
        p.fakeUi().messageAnswers = {c.answer};
        ctx.choose(c.item);
        ASSERT_EQ(p.fakeUi().messages.size(), 1u) << c.item;
        EXPECT_EQ(p.fakeUi().messages[0].text,
                  "Are you sure you want to send \"Sub\" to the Recycle Bin?")
            << c.item;
        EXPECT_EQ(p.files().exists("C:\\Data\\Sub"), !c.gone) << c.item;
        EXPECT_EQ(ctx.current, c.gone ? "C:\\Data\\" : "C:\\Data\\Sub\\") << c.item;
    }
    EXPECT_TRUE(p.files().exists("C:\\RECYCLED\\Sub\\inside.txt")); // the first one recycled
    p.fakeUi().messages.clear();
    ctx.showFolder("C:\\");
    ctx.choose("mnuDeleteFolder");
    EXPECT_EQ(ctx.current, "C:\\");
    EXPECT_TRUE(p.fakeUi().messages.empty());
}

// With Shift held, the folder goes for good after the permanent deletion's question, whose
// Enter answers No: No keeps it; Yes deletes it with what it holds, past the bin (nothing in
// it, nothing to undo), and the window goes to the folder above.
TEST_F(DeleteFixture, DeleteFolderWithShiftDeletesForGoodAfterItsQuestion) {
    p.makeTree({{"C:\\Data\\Sub\\deep\\inside.txt", 2}});
    for (const MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
        ctx.showFolder("C:\\Data\\Sub\\");
        p.fakeUi().messages.clear();
        p.fakeUi().messageAnswers = {answer};
        mnuDeleteFolder_Click(ctx, true);
        ASSERT_EQ(p.fakeUi().messages.size(), 1u);
        const test::ShownMessage& asked = p.fakeUi().messages[0];
        EXPECT_EQ(asked.text, "Are You Sure You Want To Delete File: C:\\Data\\Sub?");
        EXPECT_EQ(asked.title, "Delete File");
        EXPECT_EQ(asked.buttons, MsgButtons::YesNo);
        EXPECT_EQ(asked.defaultAnswer, MsgResult::No);
        EXPECT_EQ(p.files().exists("C:\\Data\\Sub\\deep\\inside.txt"), answer == MsgResult::No);
        EXPECT_EQ(ctx.current, answer == MsgResult::No ? "C:\\Data\\Sub\\" : "C:\\Data\\");
    }
    EXPECT_TRUE(shell.operations.empty()); // never through the bin
    EXPECT_FALSE(p.files().exists("C:\\RECYCLED\\Sub"));
    EXPECT_FALSE(ctx.undoJournal().canUndo());
}

// Deleting for good and emptying the bin run as jobs of the window; Cancel stops them between
// entries, nothing is reported, and the list is listed again with what was not reached.
TEST_F(DeleteFixture, PermanentDeleteAndEmptyBinAreJobsThatCancel) {
    p.makeTree({{"C:\\RECYCLED\\Old\\b.txt", 1}, {"C:\\RECYCLED\\Old\\c.txt", 1}});
    ctx.showFolder("C:\\RECYCLED\\", "DC3.TXT");
    p.fakeUi().messageAnswers = {MsgResult::Yes};
    ctx.jobs.cancelAfterReports = 0; // Cancel before the job got going
    int refreshes = ctx.refreshCount;
    ctx.choose("mnuPermDel");
    ASSERT_EQ(ctx.jobs.titles.size(), 1u);
    EXPECT_EQ(ctx.jobs.titles[0], "Delete File");
    EXPECT_EQ(ctx.jobs.outcomes.back(), jobs::JobResult::Outcome::Cancelled);
    EXPECT_EQ(p.fakeUi().messages.size(), 1u); // the question only: no error
    EXPECT_TRUE(p.files().exists("C:\\RECYCLED\\DC3.TXT"));
    EXPECT_EQ(ctx.refreshCount, refreshes + 1);

    // Emptying stops after the first of the two items.
    ctx.jobs.cancelAfterReports = 1;
    shell.perform = true;
    p.fakeUi().messageAnswers = {MsgResult::Yes};
    refreshes = ctx.refreshCount;
    ctx.choose("mnuEmptyRecycleBin");
    EXPECT_EQ(ctx.jobs.titles.back(), "Empty Recycle Bin");
    EXPECT_EQ(ctx.jobs.outcomes.back(), jobs::JobResult::Outcome::Cancelled);
    EXPECT_EQ(p.fakeUi().messages.back().text,
              "Are you sure you want to permanently delete all items in the Recycle Bin?");
    // One of the two items went before Cancel; the other stays.
    EXPECT_NE(p.files().exists("C:\\RECYCLED\\Old"), p.files().exists("C:\\RECYCLED\\DC3.TXT"));
    EXPECT_EQ(ctx.refreshCount, refreshes + 1);

    // Not cancelled, the same work goes to the end.
    ctx.jobs.cancelAfterReports.reset();
    p.fakeUi().messageAnswers = {MsgResult::Yes};
    ctx.choose("mnuEmptyRecycleBin");
    EXPECT_EQ(ctx.jobs.outcomes.back(), jobs::JobResult::Outcome::Succeeded);
    EXPECT_FALSE(p.files().exists("C:\\RECYCLED\\Old"));
    EXPECT_FALSE(p.files().exists("C:\\RECYCLED\\DC3.TXT"));
}

// After a delete the row that took the first deleted row's place is the selected one (the next
// row in the order shown, else the last row), so Delete pressed again goes on down the list.
// Listed by size: b 10, d 20, c 30, a 40, e 50.
TEST_F(DeleteFixture, TheRowAfterTheDeletedOnesTakesTheKeys) {
    shell.perform = true;
    const struct {
        const char* what;
        const char* item;
        QStringList selected; // the first one is the current row
        const char* next;     // selected after the delete
        const char* then;     // selected once Delete deleted `next`
    } cases[] = {
        {"a middle row", "mnuDeleteFile", {"c.txt"}, "a.txt", "e.txt"},
        {"the last row", "mnuDeleteFile", {"e.txt"}, "a.txt", "c.txt"},
        {"rows apart", "mnuDeleteFile", {"d.txt", "a.txt"}, "c.txt", "e.txt"},
        {"the last rows", "mnuDeleteFile", {"e.txt", "a.txt"}, "c.txt", "d.txt"},
        {"for good", "mnuPermDel", {"d.txt", "c.txt"}, "a.txt", "e.txt"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = QStringLiteral("C:\\Sized%1\\").arg(++n);
        p.makeTree({{folder + "a.txt", 40},
                    {folder + "b.txt", 10},
                    {folder + "c.txt", 30},
                    {folder + "d.txt", 20},
                    {folder + "e.txt", 50}});
        ctx.list.items().sortBy(2, Qt::AscendingOrder);
        ctx.showFolder(folder, c.selected.front());
        for (const QString& name : c.selected)
            for (int row = 0; row < ctx.list.items().rowCountOf(); ++row)
                if (ctx.list.items().cell(row, 0) == name)
                    ctx.list.selectionModel()->select(ctx.list.items().index(row, 0),
                                                      QItemSelectionModel::Select |
                                                          QItemSelectionModel::Rows);
        p.fakeUi().messageAnswers = {MsgResult::Yes};
        ctx.choose(c.item);
        for (const QString& name : c.selected)
            ASSERT_FALSE(p.files().exists(folder + name)) << name.toStdString();
        EXPECT_EQ(ctx.selectedRowText(), c.next);
        EXPECT_EQ(ctx.chosenRowTexts(), QStringList{c.next});

        p.fakeUi().messageAnswers = {MsgResult::Yes};
        ctx.choose(c.item); // what the Delete key (Shift+Delete for good) does
        EXPECT_FALSE(p.files().exists(folder + c.next));
        EXPECT_EQ(ctx.selectedRowText(), c.then);
    }
}

// The list keeps its scroll position over a delete: the row after the deleted one shows where
// that one showed; the ticks go with their deleted rows.
TEST_F(DeleteFixture, ADeleteKeepsTheScrollAndDropsTheTicks) {
    shell.perform = true;
    p.makeFolder("C:\\Many");
    for (int i = 0; i < 60; ++i)
        p.writeFile(QStringLiteral("C:\\Many\\f%1.txt").arg(i, 2, 10, QLatin1Char('0')));
    ctx.list.setCheckBoxes(true);
    ctx.list.resize(300, 200);
    ctx.showFolder("C:\\Many\\", "f40.txt");
    ctx.list.items().sortBy(0, Qt::AscendingOrder);
    ctx.list.items().setChecked(ctx.list.selectedRow(), true);
    ctx.list.items().setChecked(ctx.list.selectedRow() + 5, true); // f45.txt
    ctx.list.scrollTo(ctx.list.items().index(30, 0), QAbstractItemView::PositionAtTop);
    const int scroll = ctx.list.verticalScrollBar()->value();
    const int top = ctx.list.visualRect(ctx.list.currentIndex()).top();
    ASSERT_GT(scroll, 0);
    p.fakeUi().messageAnswers = {MsgResult::Yes};
    ctx.choose("mnuDeleteFile"); // the ticked rows
    EXPECT_FALSE(p.files().exists("C:\\Many\\f40.txt"));
    EXPECT_FALSE(p.files().exists("C:\\Many\\f45.txt"));
    EXPECT_EQ(ctx.selectedRowText(), "f41.txt");
    EXPECT_EQ(ctx.list.verticalScrollBar()->value(), scroll);
    EXPECT_EQ(ctx.list.visualRect(ctx.list.currentIndex()).top(), top);
    EXPECT_EQ(ctx.chosenRowTexts(), QStringList{"f41.txt"}); // no tick left
}

} // namespace
} // namespace tq
