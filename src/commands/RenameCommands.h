#pragma once

#include <functional>

class QDialog;

namespace tq {

class CommandMap;
class FileManagerContext;
class VolumeChanges;

// Shows a dialog modally (the program: QDialog::exec; tests drive its handlers instead).
using ShowModal = std::function<void(QDialog&)>;

// The commands that change names and places, on the list's selected row and CurrentFolder
// (the row commands do nothing when no row is selected):
// - File > "&Rename" and the file menu's "&Rename File": asks "Enter The New Name For " + the
//   row's text + ":" ("Rename File"); a non-empty answer renames the file in CurrentFolder
//   (the answer is the whole new name; one that is not a single entry of the folder, that is
//   holding "\" or "/", "." or "..", or longer than 255 bytes, is refused with 52) and the
//   list is refreshed; a refusal goes to the error box and nothing else changes;
// - the folder menu's "Rename": asks "Enter The New Name For " + CurrentFolder ("Rename
//   Folder") and renames the current folder within its parent (the name checked as above);
//   nothing is refreshed;
// - File > New > "&Folder" and the folder menu's "Create Directory": asks "Type the name of
//   the new folder" ("New Folder") and creates it in CurrentFolder; a name Rename refuses is
//   refused with 52 through the error box, other refusals (exists, no access) are not reported;
//   nothing is refreshed;
// - File > "&Move To" and the file menu's "&Move File To...": the Move File dialog, then the
//   list is refreshed;
// - File > "&Copy To": the same dialog copying instead (its texts say "Copy File"), then the
//   list is refreshed.
// The renames and the new folder are made on their volume's lane of the window's executor
// (VolumeChanges), so a volume that stops answering holds them and not the window: what comes
// after the call (a report, the step for Undo, the refresh or the move to the renamed folder)
// comes when the volume answers, at once on a volume that does. A rename (a new folder) of
// something whose earlier change is still on its way, or inside or above it, does nothing; the
// refresh and the move are left out when the window shows another place by then.
void installRenameCommands(CommandMap& commands, FileManagerContext& window,
                           ShowModal showModal = {});

void mnuRename_Click(FileManagerContext& window, VolumeChanges& changes);
void mnuRRenameFolder_Click(FileManagerContext& window, VolumeChanges& changes);
void mnuFolder_Click(FileManagerContext& window, VolumeChanges& changes);
void mnuMoveTo_Click(FileManagerContext& window, const ShowModal& showModal);
void mnuCopyTo_Click(FileManagerContext& window, const ShowModal& showModal);

} // namespace tq
