#pragma once

#include "jobs/JobRunner.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tq::platform {
class Ui;
}

namespace tq::test {

// The runner of the tests: start() runs the job at once on the calling thread and calls the
// completion handler before it returns. Questions go to the (fake) Ui, posted calls run at once,
// every progress report is recorded, and the job can be cancelled after a number of reports.
// With `queue` set, start() only queues the job and hands back its handle, as the program's
// runner returns before the job runs; runQueued() then runs it.
class InlineJobRunner : public jobs::JobRunner {
public:
    explicit InlineJobRunner(platform::Ui& ui) : m_ui(ui) {}

    jobs::JobHandle start(std::unique_ptr<jobs::Job> job, Completion onDone = {},
                          jobs::JobOptions options = {}) override;
    void shutdown() override {}

    // Queue the jobs started from now on instead of running them at once.
    bool queue = false;
    // Runs the queued jobs in order, and those they start meanwhile, until none is left.
    void runQueued();

    // Each job started from now on is cancelled right after its N-th progress report (0: before
    // it starts, so it does not run at all).
    std::optional<int> cancelAfterReports;
    // Called with each report as the job makes it (after cancelAfterReports is applied).
    std::function<void(const jobs::JobProgress&)> onReport;

    // Every progress report of every job, in order.
    std::vector<jobs::JobProgress> reports;
    // The titles of the jobs started, and how each one ended.
    std::vector<QString> titles;
    std::vector<jobs::JobResult::Outcome> outcomes;

private:
    struct Queued {
        std::unique_ptr<jobs::Job> job;
        Completion onDone;
        jobs::JobOptions options;
        std::shared_ptr<jobs::JobState> state;
    };
    void run(Queued& queued);

    platform::Ui& m_ui;
    std::deque<Queued> m_queued;
};

} // namespace tq::test
