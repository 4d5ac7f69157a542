/*
 * Hands an order to the window's transfers as a request and, when the report comes back, deals
 * with a failure before running the caller's callback.
 */
#include "window/FileTransfers.h"

#include "common/ErrorReporting.h"
#include "transfer/Transfer.h"
#include "window/FileManagerContext.h"

namespace tq {

void startTransfer(FileManagerContext& window, const TransferOrder& order, const QString& routine,
                   std::function<void()> done, const QString& title) {
    // routine and done are captured by value because the transfer can end after this function has
    // returned; window is held by reference and must still exist then.
    window.transfers().start(
        transfer::TransferRequest(order.move ? transfer::TransferKind::Move
                                             : transfer::TransferKind::Copy,
                                  order.sources, order.folder, title),
        [&window, routine, done = std::move(done)](const transfer::TransferReport& report) {
            // Reported before done runs, so the user hears of the failure ahead of any refresh
            // that done makes.
            if (report.failure)
                ReportError(window.ui(), routine, *report.failure);
            if (done)
                done();
        });
}

} // namespace tq
