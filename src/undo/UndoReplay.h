#pragma once

#include "undo/UndoJournal.h"

#include <QStringList>

#include <vector>

namespace tq {

namespace platform {
class Files;
class Shell;
class WorkProgress;
struct PathChange;
} // namespace platform

// The steps the commands record, each item stamped as it is now (after the operation): a
// deletion to the Recycle Bin (from each source to its item in the bin, as the shell names
// them), moves and renames, copies (from the original to the copy), a new folder.
UndoStep recordedStep(UndoStep::Kind kind, platform::Files& files,
                      const std::vector<platform::PathChange>& changes);
UndoStep newFolderStep(platform::Files& files, const QString& folder);

// What replaying a step came to: the items done (as a step that replays them the other way),
// those not reached because the work was cancelled (still to replay as they were), and one
// line for each item that could not be replayed, naming it and why.
struct Replay {
    UndoStep done;
    UndoStep rest;
    QStringList problems;
};

// Undoes or redoes `step` item by item, newest item first for an undo. An item is left as it is,
// with a line in `problems`, when what it acts on changed since (another size or time, gone, or
// its old place taken now): undo never replaces or removes anything it did not make itself.
// Asks nothing, except what the shell asks where no Recycle Bin can take a file. Runs on any
// thread (it may take long: a move back across volumes).
Replay undoStep(const UndoStep& step, platform::Files& files, platform::Shell& shell,
                platform::WorkProgress* progress);
Replay redoStep(const UndoStep& step, platform::Files& files, platform::Shell& shell,
                platform::WorkProgress* progress);

} // namespace tq
