#pragma once

namespace tq {

class CommandMap;
class FileManagerContext;

// The commands that remove files, all on the list's selected row (never on ticked rows) and
// CurrentFolder, each doing nothing when no row is selected:
// - File > Delete > "&File" and the file menu's "&Delete File": ShellDelete of CurrentFolder +
//   the row's text (the shell asks and moves it to the Recycle Bin), then the list is listed
//   again;
// - the Recycle Bin menu's "Permanetly Delete": asks "Are You Sure You Want To Delete File: "
//   + the path + "?" (Yes/No, "Delete File"); on Yes deletes it for good (a folder with all it
//   holds, and its trash record), as a job; a failure goes to the error box; listed again
//   after either answer;
// - Tools > Recycle Bin > "&Empty Recycle Bin" and the folder menu's "Empty Recycle Bin": the
//   shell empties every drive's bin (root "", no progress window of the shell's own) after its
//   own question, as a job; the list is refreshed whatever the answer;
// - File > Delete > "F&older" and the folder menu's "Delete": the folder the window shows, with
//   what it holds, to the Recycle Bin after the shell's question, as a file goes; with Shift
//   held, for good after "Are You Sure You Want To Delete File: " + the folder + "?" (Yes/No,
//   "Delete File", No on Enter), a failure to the error box. The window then shows the folder
//   above it. Nothing for a drive's root, the Recycle Bin or a shell place.
// After a file deletion the row that took the first deleted row's place (the next row in the
// order shown, else the last row) is the selected one, and the list keeps its scroll position.
// What goes to the Recycle Bin is recorded in the window's undo journal.
void installDeleteCommands(CommandMap& commands, FileManagerContext& window);

// The commands themselves, as the menu items run them.
void mnuDeleteFile_Click(FileManagerContext& window);
void mnuPermDel_Click(FileManagerContext& window);
void mnuEmptyRecycleBin_Click(FileManagerContext& window);
void mnuDeleteFolder_Click(FileManagerContext& window, bool permanently = false);

} // namespace tq
