#include "commands/DeleteCommands.h"

#include "commands/WorkJobs.h"
#include "common/ErrorReporting.h"
#include "common/Helpers.h"
#include "common/ShellDelete.h"
#include "controls/CommandMap.h"
#include "platform/Platform.h"
#include "undo/UndoReplay.h"
#include "window/FileManagerContext.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <memory>

namespace tq {

namespace {

// Lists CurrentFolder again as the Refresh command does, reporting a listing that fails.
void refreshAfter(FileManagerContext& window, const QString& routine) {
    Steps(window.platform().ui(),
          QStringLiteral("frmFileManager.") + routine)([&] { window.refresh(); });
}

// As refreshAfter, once the files of the rows `names` of `here` went (or some of them): the row
// that took the first one's place takes the keys, so the next Delete goes on down the list. A
// list that shows another place by now is simply listed again.
void refreshAfterRemoving(FileManagerContext& window, const Location& here,
                          const QStringList& names, const QString& routine) {
    Steps(window.platform().ui(), QStringLiteral("frmFileManager.") + routine)([&] {
        if (window.location().sameAs(here))
            window.refreshAfterRemoving(names);
        else
            window.refresh();
    });
}

} // namespace

void mnuDeleteFile_Click(FileManagerContext& window) {
    const QStringList names = window.chosenRowTexts();
    if (names.isEmpty())
        return;
    QStringList paths;
    for (const QString& name : names)
        paths << window.location().path() + name;
    // The shell's record as ShellDelete builds it, run as a job: the shell's question, its
    // "delete permanently?" fallback (which may remove a whole folder) and its error messages
    // are asked through the job, and Cancel stops a permanent deletion between entries.
    platform::Shell& shell = window.platform().shell();
    platform::Files& files = window.platform().files();
    auto binned = std::make_shared<UndoStep>();
    runWork(
        window, QCoreApplication::translate("DeleteCommands", "Delete File"),
        [&shell, &files, binned,
         record = shellDeleteRecord(paths)](platform::WorkProgress& progress) mutable {
            shell.fileOperation(record, &progress);
            *binned = recordedStep(UndoStep::Kind::Trash, files, record.done);
        },
        [&window, binned, here = window.location(), names](const WorkOutcome&) {
            // What went to the bin can come back with Undo; the shell reported its own failures.
            window.undoJournal().record(std::move(*binned));
            refreshAfterRemoving(window, here, names, QStringLiteral("mnuDeleteFile_Click"));
        });
}

void mnuPermDel_Click(FileManagerContext& window) {
    const QStringList names = window.chosenRowTexts();
    if (names.isEmpty())
        return;
    QStringList paths;
    for (const QString& name : names)
        paths << window.location().path() + name;
    // Yes destroys the files: Enter answers No.
    const QString question =
        paths.size() == 1 ? QCoreApplication::translate("DeleteCommands",
                                                        "Are You Sure You Want To Delete File: ") +
                                paths.front() + u'?'
                          : QCoreApplication::translate(
                                "DeleteCommands", "Are You Sure You Want To Delete These %1 Files?")
                                .arg(paths.size());
    const auto answer = window.platform().ui().messageBox(
        question, QCoreApplication::translate("DeleteCommands", "Delete File"),
        platform::MsgButtons::YesNo, platform::MsgIcon::None, platform::MsgDefault::Button2);
    if (answer != platform::MsgResult::Yes) {
        refreshAfter(window, QStringLiteral("mnuPermDel_Click"));
        return;
    }
    platform::Shell& shell = window.platform().shell();
    runWork(
        window, QCoreApplication::translate("DeleteCommands", "Delete File"),
        [&shell, paths](platform::WorkProgress& progress) {
            for (const QString& path : paths) {
                if (progress.cancelled())
                    break;
                shell.deletePermanently(path, &progress);
            }
        },
        [&window, here = window.location(), names](const WorkOutcome& outcome) {
            if (outcome.failure)
                ReportError(window.platform().ui(),
                            QStringLiteral("frmFileManager.mnuPermDel_Click"), *outcome.failure);
            refreshAfterRemoving(window, here, names, QStringLiteral("mnuPermDel_Click"));
        });
}

void mnuEmptyRecycleBin_Click(FileManagerContext& window) {
    platform::Shell& shell = window.platform().shell();
    QWidget* owner = window.ownerWindow();
    runWork(
        window, QCoreApplication::translate("DeleteCommands", "Empty Recycle Bin"),
        [&shell, owner](platform::WorkProgress& progress) {
            // "" (not a drive's root) means the bins of every drive.
            shell.emptyRecycleBin(owner, QStringLiteral(""), platform::sherb::NoProgressUi,
                                  &progress);
        },
        [&window](const WorkOutcome&) {
            // The shell reported its own failures; the result is not used.
            refreshAfter(window, QStringLiteral("mnuEmptyRecycleBin_Click"));
        });
}

void mnuDeleteFolder_Click(FileManagerContext& window, bool permanently) {
    const Location here = window.location();
    const QString parent = parentFolderOf(here.path());
    // A drive's root, the Recycle Bin and the shell's places are no folder to delete.
    if (here.kind() != Location::Kind::Folder || parent.isEmpty())
        return;
    const QString folder = here.path().chopped(1);
    // For good, the permanent deletion's own question comes first, and Enter answers No.
    if (permanently && window.ui().messageBox(
                           QCoreApplication::translate("DeleteCommands", "Are You Sure You Want To Delete File: ") + folder + u'?',
                           QCoreApplication::translate("DeleteCommands", "Delete File"),
                           platform::MsgButtons::YesNo, platform::MsgIcon::None,
                           platform::MsgDefault::Button2) != platform::MsgResult::Yes)
        return;
    // As a file goes: the shell asks, then moves the folder with all it holds to the Recycle Bin
    // (or offers to delete it for good where no bin can take it). Whether it went is seen on the
    // worker, where the volume is asked anyway.
    platform::Shell& shell = window.platform().shell();
    platform::Files& files = window.platform().files();
    auto gone = std::make_shared<bool>(false);
    auto binned = std::make_shared<UndoStep>();
    runWork(
        window, QCoreApplication::translate("DeleteCommands", "Delete Folder"),
        [&shell, &files, folder, gone, binned, permanently,
         record = shellDeleteRecord({folder})](platform::WorkProgress& progress) mutable {
            if (permanently) {
                shell.deletePermanently(folder, &progress);
            } else {
                shell.fileOperation(record, &progress);
                *binned = recordedStep(UndoStep::Kind::Trash, files, record.done);
            }
            *gone = !files.exists(folder);
        },
        [&window, parent, gone, binned](const WorkOutcome& outcome) {
            const QString routine = QStringLiteral("frmFileManager.mnuDeleteFolder_Click");
            if (outcome.failure)
                ReportError(window.ui(), routine, *outcome.failure);
            window.undoJournal().record(std::move(*binned));
            // The window leaves the folder that went for the one that held it.
            if (*gone)
                Steps(window.ui(), routine)([&] { window.navigate(Location::folder(parent)); });
        });
}

void installDeleteCommands(CommandMap& commands, FileManagerContext& window) {
    for (const char* name : {"mnuDeleteFile", "mnuFileDelete"})
        commands.wire(QLatin1String(name), [&window] { mnuDeleteFile_Click(window); });
    commands.wire(QStringLiteral("mnuPermDel"), [&window] { mnuPermDel_Click(window); });
    for (const char* name : {"mnuEmptyRecycleBin", "mnuREmptyBin"})
        commands.wire(QLatin1String(name), [&window] { mnuEmptyRecycleBin_Click(window); });
    // Shift held while the item is chosen deletes the folder for good, as Shift+Delete a file.
    for (const char* name : {"mnuDeleteFolder", "mnuRDeleteFolder"})
        commands.wire(QLatin1String(name), [&window] {
            mnuDeleteFolder_Click(
                window, QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier));
        });
}

} // namespace tq
