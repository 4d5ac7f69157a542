/*
 * Flattens a transfer's report into pairs of source and target paths, going down into merged
 * folders, and has them recorded as a copy or a move step for Undo.
 */
#include "transfer/TransferUndo.h"

#include "platform/Shell.h"
#include "undo/UndoReplay.h"

namespace tq::transfer {

namespace {

void collect(const std::vector<TransferredItem>& items, std::vector<platform::PathChange>& out) {
    for (const TransferredItem& item : items) {
        // If a merged folder holds x.txt done and y.txt skipped, only x.txt's pair goes out.
        if (item.merged) {
            collect(item.parts, out);
            continue;
        }
        const bool arrived = item.state == ItemState::Done || item.state == ItemState::Partly;
        if (arrived && !item.target.isEmpty())
            out.push_back({item.source, item.target});
    }
}

} // namespace

UndoStep undoStepOf(const TransferReport& report, platform::Files& files) {
    std::vector<platform::PathChange> changes;
    collect(report.items, changes);
    return recordedStep(report.kind == TransferKind::Copy ? UndoStep::Kind::Copy
                                                          : UndoStep::Kind::Move,
                        files, changes);
}

} // namespace tq::transfer
