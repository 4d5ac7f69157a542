#include "archive/ArchiveWork.h"

#include "archive/ArchiveHost.h"
#include "common/Helpers.h"
#include "jobs/JobRunner.h"
#include "jobs/JobWorkProgress.h"
#include "platform/Failure.h"
#include "window/FileManagerContext.h"

#include <memory>

namespace tq::archive {

namespace {

// The library's questions, progress and stop requests go through the job: the worker waits
// while the window's thread asks.
class JobArchiveHost : public ArchiveHost {
public:
    explicit JobArchiveHost(jobs::JobContext& context) : m_context(context), m_work(context) {}

    platform::MsgResult ask(const QString& text, const QString& title, platform::MsgButtons buttons,
                            platform::MsgIcon icon) override {
        return m_work.ask(text, title, buttons, icon);
    }
    std::optional<QString> askText(const QString& prompt, const QString& title,
                                   const QString& defaultText, platform::InputEcho echo) override {
        return m_context.askText(prompt, title, defaultText, echo);
    }
    bool cancelled() override {
        m_stopTold = m_stopTold || m_work.cancelled();
        return m_stopTold;
    }
    // Whether the library was told to stop (a Cancel after its last look changes nothing).
    bool stopTold() const { return m_stopTold; }
    void progress(int64_t done, int64_t total, const QString& current) override {
        m_work.progress(done, total, current);
    }
    bool followsProgress() const override { return true; }

private:
    jobs::JobContext& m_context;
    jobs::JobWorkProgress m_work;
    bool m_stopTold = false;
};

class ArchiveJob : public jobs::Job {
public:
    ArchiveJob(const QString& title, std::function<int32_t(ArchiveHost&)> work)
        : Job(title), m_work(std::move(work)) {}

    void run(jobs::JobContext& context) override {
        JobArchiveHost host(context);
        // The archive classes raise their own errors (ArchiveError), which the dialogs show
        // with their number and source: they are kept whole for the handler.
        m_ran = true;
        try {
            m_result = m_work(host);
        } catch (...) {
            m_error = std::current_exception();
        }
        m_stopped = host.stopTold();
    }

    // The work did not run, or the library stopped at the user's request.
    bool stopped() const { return !m_ran || m_stopped; }

    int32_t result() const { return m_result; }
    std::exception_ptr error() const { return m_error; }

private:
    std::function<int32_t(ArchiveHost&)> m_work;
    int32_t m_result = 0;
    std::exception_ptr m_error;
    bool m_ran = false;
    bool m_stopped = false;
};

} // namespace

jobs::JobHandle runArchiveWork(FileManagerContext& window, const QString& title,
                               std::function<int32_t(ArchiveHost&)> work,
                               std::function<void(const ArchiveOutcome&)> done) {
    auto finished = [done = std::move(done)](const jobs::JobResult& result) {
        ArchiveOutcome outcome;
        const auto& job = result.jobAs<ArchiveJob>();
        outcome.result = job.result();
        outcome.error = job.error();
        if (result.failed() && !outcome.error && result.failure)
            outcome.error = std::make_exception_ptr(*result.failure);
        // A Cancel that came after the library had finished leaves a finished result.
        outcome.cancelled = result.cancelled() && job.stopped();
        if (done)
            done(outcome);
    };
    return window.jobRunner().start(std::make_unique<ArchiveJob>(title, std::move(work)),
                                    std::move(finished));
}

void refreshWhenShown(FileManagerContext& window, const QString& folder) {
    if (AddBackslash(folder).compare(window.location().path(), Qt::CaseInsensitive) != 0)
        return;
    try {
        window.refresh();
    } catch (const platform::Failure&) {
    }
}

} // namespace tq::archive
