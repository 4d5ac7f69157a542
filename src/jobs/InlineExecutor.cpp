/*
 * Runs the given calls one after another on the caller's own thread, so the count returned is that
 * of all calls.
 */
#include "jobs/InlineExecutor.h"

#include "jobs/ExecutorState.h"

namespace tq::jobs {

int InlineExecutor::runAll(Caller&, std::vector<Call> calls) {
    for (Call& call : calls) {
        auto state = std::make_shared<Ticket::State>();
        // Set before the work runs, so a ticket's pending() is already false inside `work` and
        // `done`.
        state->done = state->handled = true;
        state->callerWaiting = false;
        if (call.ticket)
            call.ticket->m_state = state;
        call.work();
        call.done();
    }
    return static_cast<int>(calls.size());
}

} // namespace tq::jobs
