#include "commands/UndoCommands.h"
#include "commands/DeleteCommands.h"
#include "commands/RenameCommands.h"
#include "commands/frmMoveFile.h"
#include "controls/DirListBox.h"
#include "controls/ListView.h"
#include "support/context/FakeFileManagerContext.h"
#include "transfer/Transfer.h"
#include "undo/UndoReplay.h"
#include "window/FileTransfers.h"

#include <QAction>
#include <QFile>

#include <gtest/gtest.h>

namespace tq {
namespace {

using platform::MsgResult;

// Undo and Redo over real files: the commands record what they did in the context's journal,
// the shell performs for real on the fake platform's folders and bin (C:\RECYCLED\).
struct UndoFixture : ::testing::Test {
    test::FakePlatform p;
    test::FakeFileManagerContext ctx{p};

    void SetUp() override {
        p.fakeShell().perform = true;
        installDeleteCommands(ctx.commands(), ctx);
        // The Move File dialog moves to C:\Target at once.
        installRenameCommands(ctx.commands(), ctx, [](QDialog& dialog) {
            auto& form = static_cast<frmMoveFile&>(dialog);
            form.Dir1->setPath("C:\\Target");
            form.cmdOk_Click();
        });
        installUndoCommands(ctx.commands(), ctx);
        p.makeTree({{"C:\\Data\\a.txt", 5}, {"C:\\Data\\b.txt", 7}, {"C:\\Target\\"}});
    }

    bool enabled(const char* item) { return ctx.item(QLatin1String(item))->isEnabled(); }
    QStringList binNames() {
        QStringList names;
        auto finder = p.files().findFirst("C:\\RECYCLED\\");
        for (platform::FileEntry e; finder->next(e);)
            names << e.name;
        names.sort();
        return names;
    }
    QByteArray contents(const QString& path) {
        auto file = p.files().openRead(path);
        QByteArray bytes(int(file->size()), '\0');
        file->read(bytes.data(), bytes.size());
        return bytes;
    }
    void tick(const QStringList& names) {
        for (int row = 0; row < ctx.list.items().rowCountOf(); ++row)
            ctx.list.items().setChecked(row, names.contains(ctx.list.items().cell(row, 0)));
    }
};

// Files sent to the bin come back with Undo, whole and under their names, with nothing left of
// them in the bin; Redo sends them again, and Undo after it brings them back once more. The
// items follow the lists: only Undo after the deletion, only Redo after the undo.
TEST_F(UndoFixture, DeletionToTheBinIsUndoneAndRedone) {
    EXPECT_FALSE(enabled("mnuUndo"));
    EXPECT_FALSE(enabled("mnuRedo"));
    ctx.list.setCheckBoxes(true);
    ctx.showFolder("C:\\Data\\", "a.txt");
    tick({"a.txt", "b.txt"});
    p.fakeUi().messageAnswers = {MsgResult::Yes};
    ctx.choose("mnuDeleteFile");
    ASSERT_EQ(binNames(), QStringList({"a.txt", "b.txt"}));
    EXPECT_TRUE(enabled("mnuUndo"));
    EXPECT_FALSE(enabled("mnuRedo"));

    ctx.choose("mnuUndo");
    EXPECT_EQ(contents("C:\\Data\\a.txt"), QByteArray(5, 'x'));
    EXPECT_EQ(contents("C:\\Data\\b.txt"), QByteArray(7, 'x'));
    EXPECT_TRUE(binNames().isEmpty());
    EXPECT_FALSE(
        QFile::exists(QString::fromStdString(p.tempRoot() + "/Trash/info/a.txt.trashinfo")));
    EXPECT_FALSE(enabled("mnuUndo"));
    EXPECT_TRUE(enabled("mnuRedo"));
    EXPECT_EQ(ctx.list.items().rowCountOf(), 2); // listed again

    ctx.choose("mnuRedo"); // asks nothing: the user said yes once
    EXPECT_FALSE(p.files().exists("C:\\Data\\a.txt"));
    EXPECT_EQ(binNames(), QStringList({"a.txt", "b.txt"}));
    ctx.choose("mnuUndo");
    EXPECT_TRUE(p.files().exists("C:\\Data\\a.txt"));
    EXPECT_TRUE(p.files().exists("C:\\Data\\b.txt"));
    EXPECT_EQ(p.fakeUi().messages.size(), 1u); // the first deletion's question only
}

// A folder sent to the bin from inside it comes back with all it holds; the window, which went
// to the folder above, lists the folder again there.
TEST_F(UndoFixture, DeletedFolderComesBackWhole) {
    p.makeTree({{"C:\\Data\\Sub\\deep\\c.txt", 3}});
    ctx.showFolder("C:\\Data\\Sub\\");
    p.fakeUi().messageAnswers = {MsgResult::Yes};
    ctx.choose("mnuDeleteFolder");
    ASSERT_FALSE(p.files().exists("C:\\Data\\Sub"));
    EXPECT_EQ(ctx.location().path(), "C:\\Data\\");

    ctx.choose("mnuUndo");
    EXPECT_EQ(contents("C:\\Data\\Sub\\deep\\c.txt"), QByteArray(3, 'x'));
    EXPECT_TRUE(binNames().isEmpty());
    EXPECT_EQ(ctx.location().path(), "C:\\Data\\");
}

// A rename moves back with Undo and forward with Redo; a folder renamed while the window shows
// it is followed to its name each time.
TEST_F(UndoFixture, RenamesAreUndoneAndRedone) {
    ctx.showFolder("C:\\Data\\", "a.txt");
    p.fakeUi().inputAnswers = {QString("renamed.txt")};
    ctx.choose("mnuRename");
    ASSERT_TRUE(p.files().exists("C:\\Data\\renamed.txt"));
    ctx.choose("mnuUndo");
    EXPECT_TRUE(p.files().exists("C:\\Data\\a.txt"));
    EXPECT_FALSE(p.files().exists("C:\\Data\\renamed.txt"));
    ctx.choose("mnuRedo");
    EXPECT_TRUE(p.files().exists("C:\\Data\\renamed.txt"));

    ctx.showFolder("C:\\Data\\");
    p.fakeUi().inputAnswers = {QString("Papers")};
    ctx.choose("mnuRRenameFolder");
    ASSERT_EQ(ctx.location().path(), "C:\\Papers\\");
    ctx.choose("mnuUndo");
    EXPECT_TRUE(p.files().exists("C:\\Data\\renamed.txt"));
    EXPECT_EQ(ctx.location().path(), "C:\\Data\\");
    ctx.choose("mnuRedo");
    EXPECT_EQ(ctx.location().path(), "C:\\Papers\\");
}

// Files moved with Move File go back to their folder, and Redo moves them again.
TEST_F(UndoFixture, MovesAreUndoneAndRedone) {
    ctx.list.setCheckBoxes(true);
    ctx.showFolder("C:\\Data\\", "a.txt");
    tick({"a.txt", "b.txt"});
    p.fakeUi().messageAnswers = {MsgResult::Yes};
    ctx.choose("mnuMoveTo");
    ASSERT_TRUE(p.files().exists("C:\\Target\\b.txt"));
    ctx.choose("mnuUndo");
    EXPECT_EQ(contents("C:\\Data\\a.txt"), QByteArray(5, 'x'));
    EXPECT_EQ(contents("C:\\Data\\b.txt"), QByteArray(7, 'x'));
    EXPECT_FALSE(p.files().exists("C:\\Target\\a.txt"));
    ctx.choose("mnuRedo");
    EXPECT_TRUE(p.files().exists("C:\\Target\\a.txt"));
    EXPECT_TRUE(p.files().exists("C:\\Target\\b.txt"));
    EXPECT_FALSE(p.files().exists("C:\\Data\\a.txt"));
}

// A new folder goes with Undo while it is empty and comes again with Redo; once something is
// in it, Undo leaves it and says so.
TEST_F(UndoFixture, NewFolderIsRemovedOnlyWhileEmpty) {
    ctx.showFolder("C:\\Data\\");
    p.fakeUi().inputAnswers = {QString("Fresh")};
    ctx.choose("mnuFolder");
    ASSERT_TRUE(p.files().exists("C:\\Data\\Fresh"));
    ctx.choose("mnuUndo");
    EXPECT_FALSE(p.files().exists("C:\\Data\\Fresh"));
    ctx.choose("mnuRedo");
    ASSERT_TRUE(p.files().exists("C:\\Data\\Fresh"));

    p.writeFile("C:\\Data\\Fresh\\kept.txt");
    ctx.choose("mnuUndo");
    EXPECT_TRUE(p.files().exists("C:\\Data\\Fresh\\kept.txt"));
    ASSERT_EQ(p.fakeUi().messages.size(), 1u);
    EXPECT_EQ(p.fakeUi().messages[0].title, "Undo");
    EXPECT_EQ(p.fakeUi().messages[0].text,
              "Not everything could be undone:\n\n"
              "C:\\Data\\Fresh is not removed: it is no longer empty.");
    EXPECT_FALSE(enabled("mnuUndo"));
    EXPECT_FALSE(enabled("mnuRedo"));
}

// What changed since the operation is left as it is, and the message names each file and why,
// while the rest of the operation is undone: a renamed file written to since, a moved file
// whose old place is taken, a deleted file no longer in the bin.
TEST_F(UndoFixture, AnUndoThatCannotBeDoneFullySaysWhat) {
    struct Case {
        const char* name;
        std::function<void()> operation; // on a.txt and b.txt
        std::function<void()> meddle;    // with a.txt's side only
        QString line;
        QStringList leftAlone; // where a.txt is after the undo
    };
    const std::vector<Case> cases = {
        {"changed since a move",
         [&] { ctx.choose("mnuMoveTo"); },
         [&] { p.writeFile("C:\\Target\\a.txt", "new text"); },
         "C:\\Target\\a.txt has changed since, so it is left as it is.",
         {"C:\\Target\\a.txt"}},
        {"old place taken",
         [&] { ctx.choose("mnuMoveTo"); },
         [&] { p.writeFile("C:\\Data\\a.txt", "another"); },
         "C:\\Target\\a.txt cannot be put back: C:\\Data\\a.txt exists now.",
         {"C:\\Target\\a.txt", "C:\\Data\\a.txt"}},
        {"deleted file's place taken",
         [&] { ctx.choose("mnuDeleteFile"); },
         [&] { p.writeFile("C:\\Data\\a.txt", "another"); },
         "C:\\Data\\a.txt cannot be put back: another file or folder has that name now.",
         {"C:\\RECYCLED\\a.txt", "C:\\Data\\a.txt"}},
        {"gone from the bin",
         [&] { ctx.choose("mnuDeleteFile"); },
         [&] { p.shell().deletePermanently("C:\\RECYCLED\\a.txt"); },
         "C:\\Data\\a.txt is not in the Recycle Bin any more.",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        p.shell().emptyRecycleBin(nullptr, "", platform::sherb::NoConfirmation);
        for (const char* folder : {"C:\\Data\\", "C:\\Target\\"})
            for (const char* name : {"a.txt", "b.txt"})
                if (p.files().exists(QString(folder) + name))
                    p.files().deleteFile(QString(folder) + name);
        p.writeFile("C:\\Data\\a.txt", "a");
        p.writeFile("C:\\Data\\b.txt", "b");
        ctx.list.setCheckBoxes(true);
        ctx.showFolder("C:\\Data\\", "a.txt");
        tick({"a.txt", "b.txt"});
        p.fakeUi().messageAnswers = {MsgResult::Yes};
        c.operation();
        c.meddle();
        p.fakeUi().messages.clear();
        ctx.choose("mnuUndo");
        ASSERT_EQ(p.fakeUi().messages.size(), 1u);
        EXPECT_EQ(p.fakeUi().messages[0].title, "Undo");
        EXPECT_EQ(p.fakeUi().messages[0].icon, platform::MsgIcon::Exclamation);
        EXPECT_EQ(p.fakeUi().messages[0].text, "Not everything could be undone:\n\n" + c.line);
        EXPECT_EQ(contents("C:\\Data\\b.txt"), "b"); // the rest was undone
        for (const QString& path : c.leftAlone)
            EXPECT_TRUE(p.files().exists(path)) << path.toStdString();
        // Redo does again only what was undone.
        ctx.choose("mnuRedo");
        EXPECT_FALSE(p.files().exists("C:\\Data\\b.txt"));
        ctx.choose("mnuUndo");
    }
}

// Copies (as the transfer records them) go to the bin with Undo, leaving the originals, and
// come back out of it with Redo; a copy written to since stays.
TEST_F(UndoFixture, CopiesGoToTheBinAndComeBack) {
    p.writeFile("C:\\Target\\a.txt", QByteArray(5, 'x'));
    p.writeFile("C:\\Target\\b.txt", QByteArray(7, 'x'));
    ctx.undoJournal().record(recordedStep(
        UndoStep::Kind::Copy, p.files(),
        {{"C:\\Data\\a.txt", "C:\\Target\\a.txt"}, {"C:\\Data\\b.txt", "C:\\Target\\b.txt"}}));
    ctx.showFolder("C:\\Target\\");
    ctx.choose("mnuUndo");
    EXPECT_FALSE(p.files().exists("C:\\Target\\a.txt"));
    EXPECT_FALSE(p.files().exists("C:\\Target\\b.txt"));
    EXPECT_EQ(binNames(), QStringList({"a.txt", "b.txt"}));
    EXPECT_TRUE(p.files().exists("C:\\Data\\a.txt"));
    EXPECT_EQ(ctx.list.items().rowCountOf(), 0);
    ctx.choose("mnuRedo");
    EXPECT_EQ(contents("C:\\Target\\a.txt"), QByteArray(5, 'x'));
    EXPECT_TRUE(binNames().isEmpty());

    p.writeFile("C:\\Target\\b.txt", "edited");
    ctx.choose("mnuUndo");
    EXPECT_FALSE(p.files().exists("C:\\Target\\a.txt"));
    EXPECT_EQ(contents("C:\\Target\\b.txt"), "edited");
    EXPECT_EQ(p.fakeUi().messages.at(0).text,
              "Not everything could be undone:\n\n"
              "C:\\Target\\b.txt has changed since, so it is left as it is.");
}

// A new operation forgets what could be redone; Ctrl+Z and Ctrl+Shift+Z are the items' keys.
TEST_F(UndoFixture, NewOperationForgetsTheRedoList) {
    EXPECT_EQ(ctx.item("mnuUndo")->shortcut(), QKeySequence("Ctrl+Z"));
    EXPECT_EQ(ctx.item("mnuRedo")->shortcut(), QKeySequence("Ctrl+Shift+Z"));
    ctx.showFolder("C:\\Data\\");
    p.fakeUi().inputAnswers = {QString("One"), QString("Two")};
    ctx.choose("mnuFolder");
    ctx.choose("mnuUndo");
    ASSERT_TRUE(enabled("mnuRedo"));
    ctx.choose("mnuFolder");
    EXPECT_FALSE(enabled("mnuRedo"));
    ctx.choose("mnuUndo");
    EXPECT_FALSE(p.files().exists("C:\\Data\\Two"));
    EXPECT_FALSE(enabled("mnuUndo"));
}

} // namespace
} // namespace tq

namespace tq {
namespace {

// Copies and moves made by the transfer engine are recorded as they ended: Undo sends the
// copies to the bin and moves the moved files back, Redo does them again. A folder merged into
// one that was there before gives back only what came into it: what it held stays.
TEST_F(UndoFixture, TransfersAreRecordedAndUndone) {
    p.makeTree({{"C:\\Data\\Box\\new.txt", 2}, {"C:\\Target\\Box\\before.txt", 1}});
    p.fakeUi().choiceAnswers = {{0, false}}; // Box onto Box: Replace, which merges
    ctx.transfers().start(
        {transfer::TransferKind::Copy, {"C:\\Data\\a.txt", "C:\\Data\\Box"}, "C:\\Target"});
    ASSERT_TRUE(p.files().exists("C:\\Target\\Box\\new.txt"));
    ctx.showFolder("C:\\Target\\");
    ctx.choose("mnuUndo");
    EXPECT_FALSE(p.files().exists("C:\\Target\\a.txt"));
    EXPECT_FALSE(p.files().exists("C:\\Target\\Box\\new.txt"));
    EXPECT_TRUE(p.files().exists("C:\\Target\\Box\\before.txt"));
    EXPECT_EQ(binNames(), QStringList({"a.txt", "new.txt"}));
    EXPECT_TRUE(p.files().exists("C:\\Data\\a.txt"));
    ctx.choose("mnuRedo");
    EXPECT_EQ(contents("C:\\Target\\a.txt"), QByteArray(5, 'x'));
    EXPECT_TRUE(p.files().exists("C:\\Target\\Box\\new.txt"));

    ctx.transfers().start({transfer::TransferKind::Move, {"C:\\Data\\b.txt"}, "C:\\Target"});
    ASSERT_FALSE(p.files().exists("C:\\Data\\b.txt"));
    ctx.choose("mnuUndo");
    EXPECT_EQ(contents("C:\\Data\\b.txt"), QByteArray(7, 'x'));
    EXPECT_FALSE(p.files().exists("C:\\Target\\b.txt"));
    ctx.choose("mnuRedo");
    EXPECT_TRUE(p.files().exists("C:\\Target\\b.txt"));

    // A folder moved into one of its name: what came in goes back, to its folder made again.
    p.makeTree({{"C:\\Data\\Pack\\p.txt", 3}, {"C:\\Target\\Pack\\q.txt", 4}});
    p.fakeUi().choiceAnswers = {{0, false}};
    ctx.transfers().start({transfer::TransferKind::Move, {"C:\\Data\\Pack"}, "C:\\Target"});
    ASSERT_FALSE(p.files().exists("C:\\Data\\Pack"));
    ctx.choose("mnuUndo");
    EXPECT_EQ(contents("C:\\Data\\Pack\\p.txt"), "xxx");
    EXPECT_FALSE(p.files().exists("C:\\Target\\Pack\\p.txt"));
    EXPECT_EQ(contents("C:\\Target\\Pack\\q.txt"), "xxxx");
    EXPECT_TRUE(p.fakeUi().messages.empty());
}

// A transfer the window's commands start (a paste, a drop) is one step of Undo, recorded by
// the time its starter hears it ended.
TEST_F(UndoFixture, ATransferOfTheCommandsIsOneStep) {
    bool recordedBefore = false;
    startTransfer(ctx, {{"C:\\Data\\a.txt"}, "C:\\Target\\", false},
                  "frmFileManager.mnuPaste_Click",
                  [&] { recordedBefore = ctx.undoJournal().canUndo(); });
    EXPECT_TRUE(recordedBefore);
    ctx.choose("mnuUndo");
    EXPECT_FALSE(p.files().exists("C:\\Target\\a.txt"));
    EXPECT_FALSE(enabled("mnuUndo"));
    EXPECT_TRUE(p.fakeUi().messages.empty());
}

} // namespace
} // namespace tq

namespace tq {
namespace {

// Cancel in the replay's progress leaves what it did not reach to undo later, as it was.
TEST_F(UndoFixture, ACancelledUndoKeepsTheRestToUndo) {
    ctx.showFolder("C:\\Data\\", "a.txt");
    p.fakeUi().messageAnswers = {MsgResult::Yes};
    ctx.choose("mnuDeleteFile");
    ctx.jobs.cancelAfterReports = 0;
    ctx.choose("mnuUndo");
    EXPECT_FALSE(p.files().exists("C:\\Data\\a.txt"));
    EXPECT_TRUE(enabled("mnuUndo"));
    EXPECT_FALSE(enabled("mnuRedo"));
    ctx.jobs.cancelAfterReports.reset();
    ctx.choose("mnuUndo");
    EXPECT_TRUE(p.files().exists("C:\\Data\\a.txt"));
}

} // namespace
} // namespace tq
