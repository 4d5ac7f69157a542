#pragma once

namespace tq {

class CommandMap;
class FileManagerContext;

// "Restore" in the Recycle Bin menu (and the toolbar's "Restore" button, shown while the list
// shows the bin): each item the command acts on (the ticked rows, else the selected ones, else
// the current row) goes back to the place it was deleted from, as its trash record says, with
// the folders on the way made again. A place taken meanwhile asks "Replace" (what is there goes
// to the Recycle Bin), "Skip" or "Keep both" (the item comes back under a free name beside it),
// with "Do this for all" while more items follow; Esc skips. A failure goes to the error box
// and the next item follows. The list is listed again. Nothing where the list is not the bin.
void installRestoreCommands(CommandMap& commands, FileManagerContext& window);

void mnuRBRestore_Click(FileManagerContext& window);

} // namespace tq
