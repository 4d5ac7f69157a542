/*
 * Runs jobs synchronously on the caller's thread. A started job is bundled with its handler,
 * options and shared state, then run at once or kept in a queue. While it runs, a context turns
 * its reports, posts and questions into direct calls on the runner, the options and the Ui.
 * Cancellation travels through the shared state, which the handle given to the caller also refers
 * to.
 */
#include "support/InlineJobRunner.h"

#include "platform/Ui.h"

namespace tq::test {

using namespace jobs;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

namespace {

class InlineContext : public JobContext {
public:
    InlineContext(InlineJobRunner& runner, platform::Ui& ui, JobState& state,
                  const JobOptions& options)
        : m_runner(runner), m_ui(ui), m_state(state), m_options(options),
          m_cancelAfter(runner.cancelAfterReports) {}

    bool cancelled() const override { return m_state.cancelled(); }
    void progress(int64_t done, int64_t total, const QString& current) override {
        report(JobProgress{done, total, current});
    }
    void report(const JobProgress& progress) override {
        m_state.setProgress(progress);
        m_runner.reports.push_back(progress);
        // With a limit of 2, the first report raises the count to 1 and the second to 2, which
        // cancels. The job isn't interrupted: the report still reaches both hooks, and the job has
        // to notice the cancellation itself.
        if (m_cancelAfter && ++m_reports >= *m_cancelAfter)
            m_state.cancel();
        if (m_runner.onReport)
            m_runner.onReport(progress);
        if (m_options.onProgress)
            m_options.onProgress(progress);
    }
    void post(std::function<void()> fn) override { fn(); }

protected:
    MsgResult askMessage(const QString& text, const QString& title, MsgButtons buttons,
                         MsgIcon icon, platform::MsgDefault defaultButton) override {
        return m_ui.messageBox(text, title, buttons, icon, defaultButton);
    }
    std::optional<QString> askInput(const QString& prompt, const QString& title,
                                    const QString& defaultText, platform::InputEcho echo) override {
        return m_ui.inputBox(prompt, title, defaultText, echo);
    }
    platform::ChoiceAnswer askChoiceBox(const platform::ChoiceQuestion& question) override {
        return m_ui.choiceBox(question);
    }

private:
    InlineJobRunner& m_runner;
    platform::Ui& m_ui;
    JobState& m_state;
    const JobOptions& m_options;
    std::optional<int> m_cancelAfter;
    int m_reports = 0;
};

} // namespace

JobHandle InlineJobRunner::start(std::unique_ptr<Job> job, Completion onDone, JobOptions options) {
    titles.push_back(job->title());
    Queued queued{std::move(job), std::move(onDone), std::move(options),
                  std::make_shared<JobState>()};
    // The count in report() is first compared at 1, so a limit of 0 has to be applied here.
    if (cancelAfterReports && *cancelAfterReports <= 0)
        queued.state->cancel();
    // Made before `queued` is moved from, which would leave its state pointer null.
    JobHandle handle(queued.state);
    if (queue)
        m_queued.push_back(std::move(queued));
    else
        run(queued);
    return handle;
}

void InlineJobRunner::runQueued() {
    while (!m_queued.empty()) {
        // Taken off the queue before it runs, so a nested runQueued() can't run it twice.
        Queued queued = std::move(m_queued.front());
        m_queued.pop_front();
        run(queued);
    }
}

void InlineJobRunner::run(Queued& queued) {
    using Outcome = JobResult::Outcome;
    JobState& state = *queued.state;
    InlineContext context(*this, m_ui, state, queued.options);
    JobResult result;
    // The same outcomes as the program's runner. Other exceptions pass to the test, which
    // shows them better than a made-up failure would.
    try {
        if (!context.cancelled())
            queued.job->run(context);
        // A job that returns normally after being cancelled still counts as Cancelled.
        result.outcome = context.cancelled() ? Outcome::Cancelled : Outcome::Succeeded;
    } catch (const JobCancelled&) {
        result.outcome = Outcome::Cancelled;
    } catch (const platform::Failure& failure) {
        result.outcome = Outcome::Failed;
        result.failure = failure;
    }
    // State and outcome are settled before the handler runs, so it can look at both.
    state.setFinished();
    outcomes.push_back(result.outcome);
    // A borrowed pointer: `queued` owns the job, so a handler must not keep it past its return.
    result.job = queued.job.get();
    if (queued.onDone)
        queued.onDone(result);
}

} // namespace tq::test
