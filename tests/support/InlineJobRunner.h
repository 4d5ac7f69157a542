#pragma once

#include "jobs/JobRunner.h"

#include <functional>
#include <optional>
#include <vector>

namespace tq::platform {
class Ui;
}

namespace tq::test {

// The runner of the tests: start() runs the job at once on the calling thread and calls the
// completion handler before it returns. Questions go to the (fake) Ui, posted calls run at once,
// every progress report is recorded, and the job can be cancelled after a number of reports.
class InlineJobRunner : public jobs::JobRunner {
public:
    explicit InlineJobRunner(platform::Ui& ui) : m_ui(ui) {}

    jobs::JobHandle start(std::unique_ptr<jobs::Job> job, Completion onDone = {},
                          jobs::JobOptions options = {}) override;
    void shutdown() override {}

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
    platform::Ui& m_ui;
};

} // namespace tq::test
