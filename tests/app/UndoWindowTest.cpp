#include "app/frmFileManager.h"
#include "jobs/InlineExecutor.h"
#include "jobs/ThreadJobRunner.h"
#include "support/FakePlatform.h"
#include "transfer/Transfer.h"

#include <QAction>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tq {
namespace {

// The window records what its transfers did: a copy started through it is undone from Edit >
// Undo (its copy goes to the bin) and done again with Redo. Copies and replays run as jobs on
// the window's runner; the window's thread runs its events until each has ended.
TEST(UndoWindow, CopiesOfTheWindowAreUndone) {
    test::FakePlatform p;
    jobs::InlineExecutor executor;
    p.fakeShell().perform = true;
    p.makeTree({{"C:\\Data\\a.txt", 3}, {"C:\\Target\\"}});
    p.fakeSettings().values[QStringLiteral("Tamsel Quillon/Settings/Directory")] =
        QStringLiteral("C:\\Target\\");
    frmFileManager w(p, executor);
    auto& runner = dynamic_cast<jobs::ThreadJobRunner&>(w.jobRunner());
    const auto finishJobs = [&] {
        QSignalSpy finished(&runner, &jobs::ThreadJobRunner::jobFinished);
        while (runner.runningCount() > 0 || w.transfers().activeCount() > 0)
            ASSERT_TRUE(finished.wait(10000)) << "a job still runs";
    };
    QAction* undo = w.action(QStringLiteral("mnuUndo"));
    EXPECT_FALSE(undo->isEnabled());
    w.transfers().start({transfer::TransferKind::Copy, {"C:\\Data\\a.txt"}, "C:\\Target\\"});
    finishJobs();
    ASSERT_TRUE(p.files().exists(QStringLiteral("C:\\Target\\a.txt")));
    ASSERT_TRUE(undo->isEnabled());

    undo->trigger();
    finishJobs();
    EXPECT_FALSE(p.files().exists(QStringLiteral("C:\\Target\\a.txt")));
    EXPECT_TRUE(p.files().exists(QStringLiteral("C:\\RECYCLED\\a.txt")));
    EXPECT_TRUE(p.files().exists(QStringLiteral("C:\\Data\\a.txt")));
    w.action(QStringLiteral("mnuRedo"))->trigger();
    finishJobs();
    EXPECT_TRUE(p.files().exists(QStringLiteral("C:\\Target\\a.txt")));
    EXPECT_TRUE(p.fakeUi().messages.empty());
}

} // namespace
} // namespace tq
