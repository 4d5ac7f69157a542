/*
 * Adapts the executor to the read interface of a list box. A batch of reads becomes a batch of
 * calls, each tied to a ticket kept here, and those tickets are what later abandons the batch or
 * tells whether any of it is still pending.
 */
#include "window/ListBoxReads.h"

#include "jobs/Executor.h"

#include <algorithm>

namespace tq {

namespace {

class ExecutorReads : public controls::VolumeReads {
public:
    explicit ExecutorReads(jobs::Executor& executor) : m_executor(executor) {}

    int read(std::vector<controls::VolumeRead> reads) override {
        // Sized once before the loop, since each call keeps a pointer to its ticket and a later
        // reallocation would leave those pointers dangling. It also replaces the tickets of the
        // previous batch.
        m_tickets.assign(reads.size(), jobs::Ticket());
        std::vector<jobs::Call> calls;
        for (size_t i = 0; i < reads.size(); ++i) {
            controls::VolumeRead& read = reads[i];
            // The volume is worked out for each read on its own, so one batch may span several
            // volumes. The work and done functions are moved out of reads, which is why it is
            // taken by value.
            calls.push_back(
                {jobs::Executor::volumeOf(read.path), std::move(read.work), std::move(read.done),
                 read.facts ? jobs::CallKind::Facts : jobs::CallKind::Contents, &m_tickets[i]});
        }
        return m_executor.runAll(m_caller, std::move(calls));
    }
    void abandon() override {
        for (jobs::Ticket& ticket : m_tickets)
            ticket.abandon();
    }
    // False before the first read and after an empty batch, as there are no tickets to ask.
    bool pending() const override {
        return std::any_of(m_tickets.begin(), m_tickets.end(),
                           [](const jobs::Ticket& ticket) { return ticket.pending(); });
    }

private:
    jobs::Executor& m_executor;
    jobs::Caller m_caller;
    std::vector<jobs::Ticket> m_tickets;
};

} // namespace

std::unique_ptr<controls::VolumeReads> listBoxReads(jobs::Executor& executor) {
    return std::make_unique<ExecutorReads>(executor);
}

} // namespace tq
