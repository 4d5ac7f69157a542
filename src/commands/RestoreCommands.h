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
// Each item goes back by a call on its volume's lane of the window's executor: a volume that
// stops answering holds the restore, never the window, and what follows a call (its question,
// its error box, the next item, the list listed again) comes when the volume answers, at once
// on one that does. A Restore while an earlier one is on its way does nothing; the list is not
// listed again when the window shows another place by then.
void installRestoreCommands(CommandMap& commands, FileManagerContext& window);

} // namespace tq
