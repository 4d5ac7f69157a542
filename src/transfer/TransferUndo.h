#pragma once

#include "transfer/Transfer.h"
#include "undo/UndoJournal.h"

namespace tq::platform {
class Files;
}

namespace tq::transfer {

// What Undo replays of a transfer: each source that arrived whole or in part, with the path it
// took (a copy: from the original to the copy; a move: from its old place to its new one),
// stamped as it is now. A folder merged into one that was there before is not taken whole:
// its entries are, one by one, as they went, so an undo never touches what the folder held
// before. Sources skipped, failed or not reached are left out. Looks at the files: call it
// where a volume may be waited for (the transfer's job), never on the window's thread.
UndoStep undoStepOf(const TransferReport& report, platform::Files& files);

} // namespace tq::transfer
