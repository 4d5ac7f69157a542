#include "commands/RenameCommands.h"

#include "commands/VolumeChanges.h"
#include "commands/frmMoveFile.h"
#include "common/ErrorReporting.h"
#include "common/Helpers.h"
#include "controls/CommandMap.h"
#include "platform/NativeNames.h"
#include "platform/Platform.h"
#include "undo/UndoReplay.h"
#include "window/FileManagerContext.h"

#include <QCoreApplication>
#include <QLabel>

#include <exception>
#include <memory>

namespace tq {

namespace {

using platform::Failure;

// The longest name a folder entry holds, in native bytes.
constexpr size_t MaxNameBytes = 255;

// A new name is one entry of the folder it is made in: a separator or a "." or ".." would put
// the file or folder somewhere else (the folder itself, its parent, or further up).
void checkName(const QString& name) {
    if (name.isEmpty() || name == u"." || name == u".." || name.contains(u'\\') ||
        name.contains(u'/') || platform::encodeName(name).size() > MaxNameBytes)
        throw Failure(platform::errors::BadFileNameOrNumber,
                      platform::errorText(platform::errors::BadFileNameOrNumber));
}

// What a change on its way threw, reported under the routine's name; whether there was nothing.
bool succeeded(platform::Ui& ui, const QString& routine, const VolumeChanges::Outcome& outcome) {
    return Steps(ui, routine)([&] {
        if (outcome.error)
            std::rethrow_exception(outcome.error);
    });
}

} // namespace

void mnuRename_Click(FileManagerContext& window, VolumeChanges& changes) {
    const QString name = window.selectedRowText();
    if (name.isEmpty())
        return;
    const Location here = window.location();
    const QString folder = AddBackslash(here.path());
    // Its rename still on the way: another now would race it.
    if (changes.busy(folder + name))
        return;
    platform::Platform& platform = window.platform();
    // The box starts with the name, selected: typing replaces it, the arrows edit it.
    const QString answer =
        platform.ui()
            .inputBox(QCoreApplication::translate("RenameCommands", "Enter The New Name For ") +
                          name + u':',
                      QCoreApplication::translate("RenameCommands", "Rename File"), name)
            .value_or(QString());
    if (answer.isEmpty() || answer == name) // the name kept: nothing to rename
        return;
    const QString routine = QStringLiteral("frmFileManager.mnuRename_Click");
    if (!Steps(platform.ui(), routine)([&] { checkName(answer); }))
        return;
    const QString from = folder + name, to = folder + answer;
    changes.run(
        {from, to},
        [&files = platform.files(), from, to] {
            files.rename(from, to);
            return recordedStep(UndoStep::Kind::Move, files, {{from, to}});
        },
        [&window, here, routine, answer](const VolumeChanges::Outcome& outcome) {
            if (!succeeded(window.ui(), routine, outcome))
                return;
            window.undoJournal().record(outcome.step);
            // A list that shows another place by now has nothing of the rename to show. The
            // renamed file stays the selected row, under its new name.
            if (window.location().sameAs(here))
                Steps(window.ui(), routine)([&] {
                    window.refresh();
                    window.selectRowWhenListed(answer);
                });
        });
}

void mnuRRenameFolder_Click(FileManagerContext& window, VolumeChanges& changes) {
    platform::Platform& platform = window.platform();
    const Location here = window.location();
    const QString current = here.path();
    QString own = current;
    if (own.endsWith(u'\\'))
        own.chop(1);
    if (changes.busy(own))
        return;
    const QString answer =
        platform.ui()
            .inputBox(QCoreApplication::translate("RenameCommands", "Enter The New Name For ") +
                          current,
                      QCoreApplication::translate("RenameCommands", "Rename Folder"),
                      own.mid(own.lastIndexOf(u'\\') + 1))
            .value_or(QString());
    if (answer.isEmpty() || answer == own.mid(own.lastIndexOf(u'\\') + 1))
        return;
    const QString routine = QStringLiteral("frmFileManager.mnuRRenameFolder_Click");
    QString renamed;
    if (!Steps(platform.ui(), routine)([&] {
            checkName(answer);
            const qsizetype cut = own.lastIndexOf(u'\\');
            // A drive's root has no parent to be renamed in.
            if (cut < 0 || own.isEmpty())
                throw Failure(platform::errors::PathFileAccessError,
                              platform::errorText(platform::errors::PathFileAccessError));
            renamed = AddBackslash(own.left(cut)) + answer;
        }))
        return;
    changes.run(
        {own, renamed},
        [&files = platform.files(), own, renamed] {
            files.rename(own, renamed);
            return recordedStep(UndoStep::Kind::Move, files, {{own, renamed}});
        },
        [&window, here, renamed, routine](const VolumeChanges::Outcome& outcome) {
            if (!succeeded(window.ui(), routine, outcome))
                return;
            window.undoJournal().record(outcome.step);
            // The window stays in the folder under its new name; its old name names nothing
            // now. One gone elsewhere meanwhile stays where it went.
            if (window.location().sameAs(here))
                Steps(window.ui(), routine)([&] { window.navigate(Location::folder(renamed)); });
        });
}

void mnuFolder_Click(FileManagerContext& window, VolumeChanges& changes) {
    platform::Platform& platform = window.platform();
    const QString answer =
        platform.ui()
            .inputBox(
                QCoreApplication::translate("RenameCommands", "Type the name of the new folder"),
                QCoreApplication::translate("RenameCommands", "New Folder"))
            .value_or(QString());
    // An empty answer names the current folder itself, which exists: nothing to create.
    if (answer.isEmpty())
        return;
    // A name that is not one entry of the current folder is reported as Rename reports it.
    if (!Steps(platform.ui(),
               QStringLiteral("frmFileManager.mnuFolder_Click"))([&] { checkName(answer); }))
        return;
    const QString folder = AddBackslash(window.location().path()) + answer;
    // Refused (exists, no access, being renamed): nothing is reported; the tree shows the
    // outcome.
    if (changes.busy(folder))
        return;
    changes.run(
        {folder},
        [&files = platform.files(), folder] {
            files.createFolder(folder);
            return newFolderStep(files, folder);
        },
        [&window](const VolumeChanges::Outcome& outcome) {
            if (!outcome.error)
                window.undoJournal().record(outcome.step);
        });
}

namespace {

// The Move File dialog, or the Copy File dialog, on the command's files; then the list is
// refreshed.
void transferDialog(FileManagerContext& window, const ShowModal& showModal,
                    transfer::TransferKind kind, const char* routine) {
    const QStringList names = window.chosenRowTexts();
    if (names.isEmpty())
        return;
    const bool copy = kind == transfer::TransferKind::Copy;
    auto say = [copy](const char* move, const char* copied) {
        return QCoreApplication::translate("RenameCommands", copy ? copied : move);
    };
    {
        frmMoveFile dialog(window, window.ownerWindow(), kind);
        dialog.lblCaption->setText(
            names.size() > 1
                ? say(QT_TRANSLATE_NOOP("RenameCommands", "Move These %1 Files To Directory:"),
                      QT_TRANSLATE_NOOP("RenameCommands", "Copy These %1 Files To Directory:"))
                      .arg(names.size())
                : say(QT_TRANSLATE_NOOP("RenameCommands", "Move File: "),
                      QT_TRANSLATE_NOOP("RenameCommands", "Copy File: ")) +
                      window.location().path() + names.front() +
                      QCoreApplication::translate("RenameCommands", " To Directory:"));
        if (showModal)
            showModal(dialog);
        else
            dialog.exec();
    }
    Steps(window.platform().ui(), QLatin1String(routine))([&] { window.refresh(); });
}

} // namespace

void mnuMoveTo_Click(FileManagerContext& window, const ShowModal& showModal) {
    transferDialog(window, showModal, transfer::TransferKind::Move,
                   "frmFileManager.mnuMoveTo_Click");
}

void mnuCopyTo_Click(FileManagerContext& window, const ShowModal& showModal) {
    transferDialog(window, showModal, transfer::TransferKind::Copy,
                   "frmFileManager.mnuCopyTo_Click");
}

void installRenameCommands(CommandMap& commands, FileManagerContext& window, ShowModal showModal) {
    // Shared by the commands' handlers, and gone with them (the window's commands).
    auto changes = std::make_shared<VolumeChanges>(window.executor());
    for (const char* name : {"mnuRename", "mnuRenameFile"})
        commands.wire(QLatin1String(name),
                      [&window, changes] { mnuRename_Click(window, *changes); });
    commands.wire(QStringLiteral("mnuRRenameFolder"),
                  [&window, changes] { mnuRRenameFolder_Click(window, *changes); });
    for (const char* name : {"mnuFolder", "mnuCreateDir"})
        commands.wire(QLatin1String(name),
                      [&window, changes] { mnuFolder_Click(window, *changes); });
    for (const char* name : {"mnuMoveTo", "mnuMoveFileTo"})
        commands.wire(QLatin1String(name),
                      [&window, showModal] { mnuMoveTo_Click(window, showModal); });
    commands.wire(QStringLiteral("mnuCopyTo"),
                  [&window, showModal] { mnuCopyTo_Click(window, showModal); });
}

} // namespace tq
