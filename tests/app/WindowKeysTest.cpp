#include "app/frmFileManager.h"
#include "controls/ListView.h"
#include "jobs/InlineExecutor.h"
#include "jobs/ThreadJobRunner.h"
#include "support/FakePlatform.h"
#include "tree/FolderReveal.h"
#include "tree/FolderTree.h"

#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace tq {
namespace {

using platform::MsgResult;

class WindowKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform.makeTree(
            {{"C:\\Data\\a.txt", 1}, {"C:\\Data\\b.txt", 2}, {"C:\\Data\\Sub\\c.txt"}});
        platform.fakeSettings().values[QStringLiteral("Tamsel Quillon/Settings/Directory")] =
            QStringLiteral("C:\\Data\\");
        window = std::make_unique<frmFileManager>(platform, executor);
        window->endProgram = [this] { ++endCalls; };
        window->selectRow(QStringLiteral("a.txt"));
    }
    QWidget& list() { return *window->ListView1; }
    QTreeWidget& tree() { return *window->TreeView1; }
    // Puts the tree on a folder's node, as a click on it does.
    void selectInTree(const QString& folder) {
        QTreeWidgetItem* node = revealFolderNode(tree(), folder);
        ASSERT_NE(node, nullptr) << folder.toStdString();
        tree().setCurrentItem(node);
        ASSERT_EQ(window->CurrentFolder(), folder);
    }
    // Deleting runs as a job on the window's runner: the window's thread runs its events until
    // every job has ended (a job still running after ten seconds is a hung one).
    void finishJobs() {
        auto& runner = dynamic_cast<jobs::ThreadJobRunner&>(window->jobRunner());
        QSignalSpy finished(&runner, &jobs::ThreadJobRunner::jobFinished);
        while (runner.runningCount() > 0)
            ASSERT_TRUE(finished.wait(10000)) << "a job still runs";
    }
    bool exists(const char* path) { return platform.files().exists(QLatin1String(path)); }

    test::FakePlatform platform;

    jobs::InlineExecutor executor;
    std::unique_ptr<frmFileManager> window;
    int endCalls = 0;
};

// Enter opens the selected row as a double-click does: through the shell, remembered under Go.
TEST_F(WindowKeysTest, EnterOpensTheSelectedRow) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        platform.fakeShell().opened.clear();
        QTest::keyClick(&list(), key);
        ASSERT_EQ(platform.fakeShell().opened.size(), 1u);
        EXPECT_EQ(platform.fakeShell().opened[0].file, QStringLiteral("C:\\Data\\a.txt"));
    }
    window->ListView1->setSelectedRow(-1);
    platform.fakeShell().opened.clear();
    QTest::keyClick(&list(), Qt::Key_Return);
    EXPECT_TRUE(platform.fakeShell().opened.empty());
}

// Delete sends the selected file to the Recycle Bin through the shell's undoable delete.
TEST_F(WindowKeysTest, DeleteRecyclesTheSelectedFile) {
    QTest::keyClick(&list(), Qt::Key_Delete);
    finishJobs();
    ASSERT_EQ(platform.fakeShell().operations.size(), 1u);
    const auto& op = platform.fakeShell().operations[0];
    EXPECT_EQ(op.operation, platform::fo::Delete);
    EXPECT_EQ(op.flags, platform::fof::AllowUndo);
    EXPECT_EQ(op.from, QByteArray("C:\\Data\\a.txt\0\0", 15));
    EXPECT_TRUE(platform.fakeShell().permanentDeletes.empty());
}

// After Delete the next file takes the keys, so Delete pressed again deletes that one.
TEST_F(WindowKeysTest, DeleteAgainDeletesTheNextFile) {
    platform.fakeShell().perform = true;
    platform.fakeUi().messageAnswers = {MsgResult::Yes, MsgResult::Yes};
    QTest::keyClick(&list(), Qt::Key_Delete);
    finishJobs();
    ASSERT_FALSE(exists("C:\\Data\\a.txt"));
    EXPECT_EQ(window->selectedRowText(), QStringLiteral("b.txt"));
    QTest::keyClick(&list(), Qt::Key_Delete);
    finishJobs();
    EXPECT_FALSE(exists("C:\\Data\\b.txt"));
}

// Shift+Delete asks first, in an ordinary folder too, and deletes for good only on Yes.
TEST_F(WindowKeysTest, ShiftDeleteAsksThenDeletesForGood) {
    const struct {
        MsgResult answer;
        bool gone;
    } cases[] = {{MsgResult::No, false}, {MsgResult::Yes, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gone);
        window->selectRow(QStringLiteral("a.txt"));
        platform.fakeUi().messages.clear();
        platform.fakeUi().messageAnswers = {c.answer};
        QTest::keyClick(&list(), Qt::Key_Delete, Qt::ShiftModifier);
        ASSERT_EQ(platform.fakeUi().messages.size(), 1u);
        EXPECT_EQ(platform.fakeUi().messages[0].text,
                  QStringLiteral("Are You Sure You Want To Delete File: C:\\Data\\a.txt?"));
        EXPECT_EQ(platform.fakeUi().messages[0].title, QStringLiteral("Delete File"));
        finishJobs();
        EXPECT_EQ(exists("C:\\Data\\a.txt"), !c.gone);
        EXPECT_TRUE(platform.fakeShell().operations.empty()); // never through the bin
    }
}

// F2 renames the selected file in the list, and the selected folder in the tree.
TEST_F(WindowKeysTest, F2Renames) {
    platform.fakeUi().inputAnswers = {QStringLiteral("z.txt")};
    QTest::keyClick(&list(), Qt::Key_F2);
    ASSERT_EQ(platform.fakeUi().inputPrompts.size(), 1u);
    EXPECT_EQ(platform.fakeUi().inputPrompts[0], QStringLiteral("Enter The New Name For a.txt:"));
    EXPECT_TRUE(exists("C:\\Data\\z.txt"));
    EXPECT_FALSE(exists("C:\\Data\\a.txt"));

    selectInTree(QStringLiteral("C:\\Data\\Sub\\"));
    platform.fakeUi().inputAnswers = {QStringLiteral("Renamed")};
    QTest::keyClick(&tree(), Qt::Key_F2);
    ASSERT_EQ(platform.fakeUi().inputPrompts.size(), 2u);
    EXPECT_EQ(platform.fakeUi().inputPrompts[1],
              QStringLiteral("Enter The New Name For C:\\Data\\Sub\\"));
    EXPECT_TRUE(exists("C:\\Data\\Renamed"));

    // A drive's node is no folder to rename: F2 there asks nothing.
    tree().setCurrentItem(revealFolderNode(tree(), QStringLiteral("C:\\")));
    QTest::keyClick(&tree(), Qt::Key_F2);
    EXPECT_EQ(platform.fakeUi().inputPrompts.size(), 2u);
}

// Backspace and Alt+Up go up through the tree: folder, drive, My Computer; from either pane.
TEST_F(WindowKeysTest, BackspaceAndAltUpGoToTheParentNode) {
    selectInTree(QStringLiteral("C:\\Data\\Sub\\"));
    QTest::keyClick(&list(), Qt::Key_Backspace);
    EXPECT_EQ(window->CurrentFolder(), QStringLiteral("C:\\Data\\"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tamsel Quillon   --->  C:\\Data\\"));
    QTest::keyClick(&tree(), Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(window->CurrentFolder(), QStringLiteral("C:\\"));
    QTest::keyClick(&tree(), Qt::Key_Backspace);
    EXPECT_EQ(window->folderTree().selectedNode()->text(0), QStringLiteral("My Computer"));
    QTest::keyClick(&tree(), Qt::Key_Backspace); // the top: nothing further
    EXPECT_EQ(window->folderTree().selectedNode()->text(0), QStringLiteral("My Computer"));
    EXPECT_TRUE(platform.fakeUi().messages.empty());
}

// The start lists the stored folder without touching the tree: going up finds the parent's
// node in the tree anyway.
TEST_F(WindowKeysTest, GoingUpFromAFolderTheTreeDoesNotShow) {
    platform.fakeSettings().values[QStringLiteral("Tamsel Quillon/Settings/Directory")] =
        QStringLiteral("C:\\Data\\Sub\\");
    window = std::make_unique<frmFileManager>(platform, executor);
    ASSERT_EQ(window->CurrentFolder(), QStringLiteral("C:\\Data\\Sub\\"));
    QTest::keyClick(&list(), Qt::Key_Backspace);
    EXPECT_EQ(window->CurrentFolder(), QStringLiteral("C:\\Data\\"));
    ASSERT_NE(window->folderTree().selectedNode(), nullptr);
    EXPECT_EQ(window->folderTree().selectedNode()->text(0), QStringLiteral("Data"));
}

// Going up from the list lists the parent folder and leaves the focus in the list, so the keys
// go on working there (the list hides while it is filled, which would hand the focus on).
TEST_F(WindowKeysTest, GoingUpFromTheListKeepsTheFocusThere) {
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    selectInTree(QStringLiteral("C:\\Data\\Sub\\"));
    list().setFocus();
    for (const auto& [key, mods] :
         {std::pair{Qt::Key_Backspace, Qt::NoModifier}, std::pair{Qt::Key_Up, Qt::AltModifier}}) {
        selectInTree(QStringLiteral("C:\\Data\\Sub\\"));
        ASSERT_TRUE(list().hasFocus());
        QTest::keyClick(&list(), key, mods);
        EXPECT_EQ(window->CurrentFolder(), QStringLiteral("C:\\Data\\"));
        EXPECT_TRUE(list().hasFocus()) << key;
    }
}

// Tab and Shift+Tab move the focus between the tree and the list; Ctrl+F chooses Tools > Find
// and Ctrl+Q File > Exit, from wherever the focus is in the window.
TEST_F(WindowKeysTest, TabAndWindowKeys) {
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    list().setFocus();
    QTest::keyClick(&list(), Qt::Key_Tab);
    EXPECT_TRUE(tree().hasFocus());
    QTest::keyClick(&tree(), Qt::Key_Tab);
    EXPECT_TRUE(list().hasFocus());
    QTest::keyClick(&list(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(tree().hasFocus());

    // Find opens a modal dialog: its own tests cover it; here only the item is chosen.
    QAction* find = window->action(QStringLiteral("mnuFind"));
    QObject::disconnect(find, &QAction::triggered, nullptr, nullptr);
    QSignalSpy found(find, &QAction::triggered);
    QTest::keyClick(&tree(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(found.count(), 1);
    QTest::keyClick(&list(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(endCalls, 1);
}

} // namespace
} // namespace tq
