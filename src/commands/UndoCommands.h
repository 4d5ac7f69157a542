#pragma once

#include <memory>

namespace tq {

namespace jobs {
class Caller;
} // namespace jobs

class CommandMap;
class FileManagerContext;

// Edit > "&Undo" (Ctrl+Z) and "&Redo" (Ctrl+Shift+Z) over the window's undo journal: the newest
// file operation of this run that was done (undone) is undone (done again) as a job: files sent
// to the Recycle Bin come back, moved and renamed ones move back, copies go to the Recycle Bin,
// a new folder is removed while it is empty. What could not be replayed (a file changed since,
// its old place taken) is said in one message titled "Undo" or "Redo"; what was done goes to
// the other list. The list is refreshed after it; a folder shown that an undo moved is followed
// to its place (whether the folders are there is asked on their volume's lane of the executor,
// so a volume that stops answering holds the refresh, not the window; at once on one that
// answers). Each item is enabled while its list holds something and no replay runs.
void installUndoCommands(CommandMap& commands, FileManagerContext& window);

// `calls`: where the answers of the folders' checks arrive.
void mnuUndo_Click(FileManagerContext& window, const std::shared_ptr<jobs::Caller>& calls);
void mnuRedo_Click(FileManagerContext& window, const std::shared_ptr<jobs::Caller>& calls);

} // namespace tq
