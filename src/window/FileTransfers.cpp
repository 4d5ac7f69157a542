#include "window/FileTransfers.h"

#include "common/ErrorReporting.h"
#include "platform/Platform.h"
#include "platform/Shell.h"
#include "transfer/Transfer.h"
#include "undo/UndoReplay.h"
#include "window/FileManagerContext.h"

namespace tq {

namespace {

// The undo step of a transfer: each source that went whole to its target. A folder merged
// into one that was there, or done in part, is left out: moving it back (or binning the copy)
// would take along what was not this transfer's.
UndoStep undoStepOf(const transfer::TransferReport& report, platform::Files& files) {
    std::vector<platform::PathChange> changes;
    for (const transfer::TransferredItem& item : report.items)
        if (item.state == transfer::ItemState::Done && !item.merged && !item.target.isEmpty())
            changes.push_back({item.source, item.target});
    return recordedStep(report.kind == transfer::TransferKind::Move ? UndoStep::Kind::Move
                                                                    : UndoStep::Kind::Copy,
                        files, changes);
}

} // namespace

void startTransfer(FileManagerContext& window, const TransferOrder& order, const QString& routine,
                   std::function<void()> done) {
    window.transfers().start(
        transfer::TransferRequest(order.move ? transfer::TransferKind::Move
                                             : transfer::TransferKind::Copy,
                                  order.sources, order.folder),
        [&window, routine, done = std::move(done)](const transfer::TransferReport& report) {
            window.undoJournal().record(undoStepOf(report, window.platform().files()));
            if (report.failure)
                ReportError(window.ui(), routine, *report.failure);
            if (done)
                done();
        });
}

} // namespace tq
