#pragma once

#include "jobs/Job.h"
#include "jobs/JobHandle.h"
#include "platform/Failure.h"

#include <functional>
#include <memory>
#include <optional>

namespace tq::jobs {

// How a job ended, as its completion handler sees it on the window's thread.
struct JobResult {
    enum class Outcome { Succeeded, Cancelled, Failed };

    Outcome outcome = Outcome::Succeeded;
    std::optional<platform::Failure> failure; // set when Failed
    Job* job = nullptr; // the job itself, alive until the handler returns (read its results)

    bool succeeded() const { return outcome == Outcome::Succeeded; }
    bool cancelled() const { return outcome == Outcome::Cancelled; }
    bool failed() const { return outcome == Outcome::Failed; }
    template <class J> J& jobAs() const { return static_cast<J&>(*job); }
};

struct JobOptions {
    // Show the progress dialog (caption, current item, bar, Cancel) once the job has run longer
    // than about half a second. Off for work that shows its own progress (Find's rows, the
    // properties sheet's growing figures).
    bool progressDialog = true;
    // Called on the window's thread with each progress sample that differs from the last one
    // (a few times a second at most, never once per report).
    std::function<void(const JobProgress&)> onProgress;
    // Set for a job that can wait between its steps: the progress dialog has Pause, which
    // calls it with true and turns into Resume, which calls it with false.
    std::function<void(bool paused)> onPause;
};

// Runs jobs off the window's thread. Only the window's thread starts jobs and shuts down.
//
//     auto count = std::make_unique<FolderSizeJob>(files, folder);
//     m_job = runner.start(std::move(count), [this](const JobResult& r) {
//         if (r.failed())
//             reportError(*r.failure);
//     });
//     ...
//     m_job.cancel();
class JobRunner {
public:
    using Completion = std::function<void(const JobResult&)>;

    virtual ~JobRunner() = default;

    // Starts `job`; `onDone` runs on the window's thread once it has ended (succeeded, cancelled
    // or failed), after everything the job posted.
    virtual JobHandle start(std::unique_ptr<Job> job, Completion onDone = {},
                            JobOptions options = {}) = 0;

    // Cancels every job, waits for the running ones to return and drops the rest: no job runs
    // and no completion handler is called after it. The window calls it when it closes.
    virtual void shutdown() = 0;
};

} // namespace tq::jobs
