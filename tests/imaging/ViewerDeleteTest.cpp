/*
 * Drives the image viewer's delete command against a fake platform, then takes the recorded step
 * from the undo journal and replays it by hand to check the file returns.
 */
#include "controls/DirListBox.h"
#include "controls/FileListBox.h"
#include "imaging/ImagingCommands.h"
#include "support/context/FakeFileManagerContext.h"
#include "undo/UndoReplay.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

// The viewer's Delete, opened through the Tools menu, sends the current picture to the bin
// through the shell, and the window's Undo brings it back whole, where it was.
TEST(ViewerDeleteTest, DeletedPictureIsRecordedForUndo) {
    test::FakePlatform p;
    test::FakeFileManagerContext ctx{p};
    p.fakeShell().perform = true;
    p.makeTree({{"C:\\Pics\\photo.bmp", 6}, {"C:\\Pics\\other.bmp", 3}});
    auto tools = installImagingCommands(ctx.commands(), ctx);
    // Stands in for the modal loop, so the whole visit to the viewer happens inside the choose
    // call below. A failed ASSERT in here leaves only the lambda; the check that photo.bmp is gone
    // then stops the test.
    tools->runModal = [&](QDialog& dialog) {
        auto& viewer = static_cast<imaging::frmImageViewer&>(dialog);
        viewer.Dir1->setPath(QStringLiteral("C:\\Pics"));
        viewer.File1->setPattern(QStringLiteral("*.*"));
        const auto found = viewer.File1->findItems(QStringLiteral("photo.bmp"), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        viewer.File1->setCurrentItem(found.front());
        // Set before the click, because the question is answered while mnuDelete_Click runs.
        p.fakeUi().messageAnswers = {platform::MsgResult::Yes};
        viewer.mnuDelete_Click();
        EXPECT_FALSE(viewer.File1->names().contains(QStringLiteral("photo.bmp")));
    };
    ctx.choose(QStringLiteral("mnuImageViewer"));
    ASSERT_FALSE(p.files().exists(QStringLiteral("C:\\Pics\\photo.bmp")));

    ASSERT_TRUE(ctx.undoJournal().canUndo());
    const std::optional<UndoStep> step = ctx.undoJournal().takeUndo();
    ASSERT_TRUE(step);
    EXPECT_EQ(step->kind, UndoStep::Kind::Trash);
    const Replay replay = undoStep(*step, p.files(), p.shell(), nullptr);
    EXPECT_TRUE(replay.problems.isEmpty()) << replay.problems.join(u'\n').toStdString();
    // Closes the step opened by takeUndo, handing the journal what the replay left over and what
    // it did.
    ctx.undoJournal().endUndo(replay.rest, replay.done);
    // Size 6 tells the restored photo.bmp from an empty file or the 3-byte other.bmp.
    EXPECT_EQ(p.files().stat(QStringLiteral("C:\\Pics\\photo.bmp")).size, 6);
    EXPECT_TRUE(p.files().exists(QStringLiteral("C:\\Pics\\other.bmp")));
}

} // namespace
} // namespace tq
