#include "commands/RenameCommands.h"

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

} // namespace

void mnuRename_Click(FileManagerContext& window) {
    const QString name = window.selectedRowText();
    if (name.isEmpty())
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
    Steps step(platform.ui(), QStringLiteral("frmFileManager.mnuRename_Click"));
    const QString folder = AddBackslash(window.location().path());
    if (!step([&] {
            checkName(answer);
            platform.files().rename(folder + name, folder + answer);
        }))
        return;
    window.undoJournal().record(
        recordedStep(UndoStep::Kind::Move, platform.files(), {{folder + name, folder + answer}}));
    step([&] { window.refresh(); });
}

void mnuRRenameFolder_Click(FileManagerContext& window) {
    platform::Platform& platform = window.platform();
    const QString current = window.location().path();
    QString own = current;
    if (own.endsWith(u'\\'))
        own.chop(1);
    const QString answer =
        platform.ui()
            .inputBox(QCoreApplication::translate("RenameCommands", "Enter The New Name For ") +
                          current,
                      QCoreApplication::translate("RenameCommands", "Rename Folder"),
                      own.mid(own.lastIndexOf(u'\\') + 1))
            .value_or(QString());
    if (answer.isEmpty() || answer == own.mid(own.lastIndexOf(u'\\') + 1))
        return;
    QString renamed;
    const bool done =
        Steps(platform.ui(), QStringLiteral("frmFileManager.mnuRRenameFolder_Click"))([&] {
            checkName(answer);
            const qsizetype cut = own.lastIndexOf(u'\\');
            // A drive's root has no parent to be renamed in.
            if (cut < 0 || own.isEmpty())
                throw Failure(platform::errors::PathFileAccessError,
                              platform::errorText(platform::errors::PathFileAccessError));
            renamed = AddBackslash(own.left(cut)) + answer;
            platform.files().rename(own, renamed);
            window.undoJournal().record(
                recordedStep(UndoStep::Kind::Move, platform.files(), {{own, renamed}}));
        });
    // The window stays in the folder under its new name; its old name names nothing now.
    if (done)
        Steps(platform.ui(), QStringLiteral("frmFileManager.mnuRRenameFolder_Click"))(
            [&] { window.navigate(Location::folder(renamed)); });
}

void mnuFolder_Click(FileManagerContext& window) {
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
    try {
        platform.files().createFolder(folder);
        window.undoJournal().record(newFolderStep(platform.files(), folder));
    } catch (const Failure&) {
        // Refused (exists, no access): nothing is reported; the tree shows the outcome.
    }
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
    for (const char* name : {"mnuRename", "mnuRenameFile"})
        commands.wire(QLatin1String(name), [&window] { mnuRename_Click(window); });
    commands.wire(QStringLiteral("mnuRRenameFolder"),
                  [&window] { mnuRRenameFolder_Click(window); });
    for (const char* name : {"mnuFolder", "mnuCreateDir"})
        commands.wire(QLatin1String(name), [&window] { mnuFolder_Click(window); });
    for (const char* name : {"mnuMoveTo", "mnuMoveFileTo"})
        commands.wire(QLatin1String(name),
                      [&window, showModal] { mnuMoveTo_Click(window, showModal); });
    commands.wire(QStringLiteral("mnuCopyTo"),
                  [&window, showModal] { mnuCopyTo_Click(window, showModal); });
}

} // namespace tq
