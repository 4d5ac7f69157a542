#include "commands/WorkJobs.h"

#include "common/ErrorReporting.h"
#include "jobs/JobRunner.h"
#include "jobs/JobWorkProgress.h"
#include "window/FileManagerContext.h"

#include <memory>

namespace tq {

namespace {

// One piece of platform work as a job: its progress, questions and Cancel go through the job's
// context, so the work never touches the Ui from the worker.
class WorkJob : public jobs::Job {
public:
    WorkJob(const QString& title, std::function<void(platform::WorkProgress&)> work)
        : Job(title), m_work(std::move(work)) {}

    void run(jobs::JobContext& context) override {
        jobs::JobWorkProgress progress(context);
        try {
            m_work(progress);
        } catch (const platform::Failure&) {
            throw;
        } catch (const jobs::JobCancelled&) {
            throw;
        } catch (...) {
            // Anything else still reaches the handler as a failure it can report.
            throw failureOf(std::current_exception());
        }
    }

private:
    std::function<void(platform::WorkProgress&)> m_work;
};

} // namespace

jobs::JobHandle runWork(FileManagerContext& window, const QString& title,
                        std::function<void(platform::WorkProgress&)> work,
                        std::function<void(const WorkOutcome&)> done) {
    return window.jobRunner().start(std::make_unique<WorkJob>(title, std::move(work)),
                                    [done = std::move(done)](const jobs::JobResult& result) {
                                        WorkOutcome outcome;
                                        outcome.cancelled = result.cancelled();
                                        outcome.failure = result.failure;
                                        if (done)
                                            done(outcome);
                                    });
}

} // namespace tq
