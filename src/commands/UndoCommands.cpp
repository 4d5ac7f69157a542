#include "commands/UndoCommands.h"

#include "commands/WorkJobs.h"
#include "common/ErrorReporting.h"
#include "common/Helpers.h"
#include "controls/CommandMap.h"
#include "jobs/Executor.h"
#include "platform/Platform.h"
#include "undo/UndoReplay.h"
#include "window/FileManagerContext.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>

#include <memory>

namespace tq {

namespace {

void showEnabled(FileManagerContext& window) {
    const UndoJournal& journal = window.undoJournal();
    window.commands().item(QStringLiteral("mnuUndo")).setEnabled(journal.canUndo());
    window.commands().item(QStringLiteral("mnuRedo")).setEnabled(journal.canRedo());
}

// Where the window stands after a replay moved what it shows: a folder moved back is followed
// to its old place; one that went stands on the nearest folder above it still there. Whether
// a folder is still there is asked on its volume's lane: a volume that stops answering holds
// the refresh (or the move), never the window, and a window gone elsewhere by the answer stays
// where it went.
void followFolder(FileManagerContext& window, jobs::Caller& calls, const Replay& replay,
                  bool undo) {
    const Location here = window.location();
    if (here.kind() != Location::Kind::Folder)
        return;
    auto shown = std::make_shared<QString>(here.path());
    if (replay.done.kind == UndoStep::Kind::Move) {
        for (const UndoItem& item : replay.done.items) {
            const QString left = AddBackslash(undo ? item.to : item.from);
            if (shown->startsWith(left, Qt::CaseInsensitive))
                *shown = AddBackslash(undo ? item.from : item.to) + shown->mid(left.size());
        }
    }
    const QString routine = undo ? QStringLiteral("frmFileManager.mnuUndo_Click")
                                 : QStringLiteral("frmFileManager.mnuRedo_Click");
    jobs::Call call;
    call.volume = jobs::Executor::volumeOf(*shown);
    call.work = [&files = window.platform().files(), shown] {
        while (!files.exists(*shown) && !parentFolderOf(*shown).isEmpty())
            *shown = parentFolderOf(*shown);
    };
    call.done = [&window, here, shown, routine] {
        if (!window.location().sameAs(here))
            return;
        if (shown->compare(here.path(), Qt::CaseInsensitive) == 0)
            Steps(window.ui(), routine)([&] { window.refresh(); });
        else
            Steps(window.ui(), routine)([&] { window.navigate(Location::folder(*shown)); });
    };
    window.executor().run(calls, std::move(call));
}

void replay(FileManagerContext& window, const std::shared_ptr<jobs::Caller>& calls, bool undo) {
    UndoJournal& journal = window.undoJournal();
    std::optional<UndoStep> step = undo ? journal.takeUndo() : journal.takeRedo();
    if (!step)
        return;
    platform::Files& files = window.platform().files();
    platform::Shell& shell = window.platform().shell();
    // A replay that never got to run (cancelled at once) leaves the whole step to replay.
    auto result = std::make_shared<Replay>();
    result->rest = *step;
    runWork(
        window,
        undo ? QCoreApplication::translate("UndoCommands", "Undo")
             : QCoreApplication::translate("UndoCommands", "Redo"),
        [&files, &shell, undo, result, step = std::move(*step)](platform::WorkProgress& progress) {
            *result = undo ? undoStep(step, files, shell, &progress)
                           : redoStep(step, files, shell, &progress);
        },
        [&window, calls, undo, result](const WorkOutcome& outcome) {
            UndoJournal& journal = window.undoJournal();
            if (undo)
                journal.endUndo(std::move(result->rest), result->done);
            else
                journal.endRedo(std::move(result->rest), result->done);
            const QString routine = undo ? QStringLiteral("frmFileManager.mnuUndo_Click")
                                         : QStringLiteral("frmFileManager.mnuRedo_Click");
            if (outcome.failure)
                ReportError(window.ui(), routine, *outcome.failure);
            if (!result->problems.isEmpty())
                window.ui().messageBox(
                    (undo ? QCoreApplication::translate("UndoCommands",
                                                        "Not everything could be undone:")
                          : QCoreApplication::translate("UndoCommands",
                                                        "Not everything could be redone:")) +
                        QStringLiteral("\n\n") + result->problems.join(u'\n'),
                    undo ? QCoreApplication::translate("UndoCommands", "Undo")
                         : QCoreApplication::translate("UndoCommands", "Redo"),
                    platform::MsgButtons::OkOnly, platform::MsgIcon::Exclamation);
            followFolder(window, *calls, *result, undo);
        });
}

} // namespace

void mnuUndo_Click(FileManagerContext& window, const std::shared_ptr<jobs::Caller>& calls) {
    replay(window, calls, true);
}

void mnuRedo_Click(FileManagerContext& window, const std::shared_ptr<jobs::Caller>& calls) {
    replay(window, calls, false);
}

void installUndoCommands(CommandMap& commands, FileManagerContext& window) {
    commands.item(QStringLiteral("mnuUndo")).setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    commands.item(QStringLiteral("mnuRedo"))
        .setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    // Where the answers of the folders' checks arrive; it goes with the last of its users.
    auto calls = std::make_shared<jobs::Caller>();
    commands.wire(QStringLiteral("mnuUndo"), [&window, calls] { mnuUndo_Click(window, calls); });
    commands.wire(QStringLiteral("mnuRedo"), [&window, calls] { mnuRedo_Click(window, calls); });
    window.undoJournal().onChanged([&window] { showEnabled(window); });
    showEnabled(window);
}

} // namespace tq
