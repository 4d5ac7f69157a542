#include "jobs/ThreadJobRunner.h"

#include "jobs/JobProgressDialog.h"
#include "platform/Ui.h"

#include <QPointer>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <new>

namespace tq::jobs {

using platform::Failure;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

struct ThreadJobRunner::Running {
    std::unique_ptr<Job> job;
    QString title; // read on the window's thread while the job runs
    std::shared_ptr<JobState> state = std::make_shared<JobState>();
    Completion onDone;
    JobOptions options;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    std::atomic<int> asking = 0; // questions the job waits for
    // Window's thread only:
    QPointer<JobProgressDialog> dialog;
    uint64_t sampledSerial = 0;
};

// What the runner and its workers share. `runner` is cleared under the lock when the runner
// shuts down: from then on a worker hands nothing over, and it ends when its job returns.
struct ThreadJobRunner::Pool {
    explicit Pool(ThreadJobRunner* r, platform::Ui& u) : runner(r), ui(u) {}

    // Queues `fn` for the window's thread while the runner is there.
    void post(std::function<void()> fn) {
        const std::lock_guard lock(mutex);
        if (runner)
            runner->onWindowThread(std::move(fn));
    }

    std::mutex mutex;                    // guards the members below
    std::condition_variable changed;     // a job queued, or stopping
    std::condition_variable workerEnded; // a worker left its loop
    std::deque<std::shared_ptr<Running>> queue;
    int idleWorkers = 0;
    int liveWorkers = 0;
    bool stopping = false;
    ThreadJobRunner* runner;
    platform::Ui& ui; // touched only on the window's thread, by calls the runner lets run
};

// The context of a job on a worker: progress goes into the shared state; questions and posted
// calls travel to the window's thread as queued calls, in the order made.
class ThreadJobRunner::Context : public JobContext {
public:
    Context(std::shared_ptr<Pool> pool, Running& running)
        : m_pool(std::move(pool)), m_running(running), m_state(running.state) {}

    bool cancelled() const override { return m_state->cancelled(); }
    void progress(int64_t done, int64_t total, const QString& current) override {
        m_state->setProgress(JobProgress{done, total, current});
    }
    void report(const JobProgress& progress) override { m_state->setProgress(progress); }
    void post(std::function<void()> fn) override { m_pool->post(std::move(fn)); }

protected:
    MsgResult askMessage(const QString& text, const QString& title, MsgButtons buttons,
                         MsgIcon icon, platform::MsgDefault defaultButton) override {
        std::optional<MsgResult> answer = answered<MsgResult>([=](platform::Ui& ui) {
            return ui.messageBox(text, title, buttons, icon, defaultButton);
        });
        return answer.value_or(MsgResult::Cancel);
    }
    std::optional<QString> askInput(const QString& prompt, const QString& title,
                                    const QString& defaultText, platform::InputEcho echo) override {
        std::optional<std::optional<QString>> answer = answered<std::optional<QString>>(
            [=](platform::Ui& ui) { return ui.inputBox(prompt, title, defaultText, echo); });
        return answer.value_or(std::nullopt);
    }

    platform::ChoiceAnswer askChoiceBox(const platform::ChoiceQuestion& question) override {
        std::optional<platform::ChoiceAnswer> answer = answered<platform::ChoiceAnswer>(
            [=](platform::Ui& ui) { return ui.choiceBox(question); });
        return answer.value_or(platform::ChoiceAnswer{});
    }

private:
    // Asks on the window's thread and waits for the answer; nullopt when the job is cancelled
    // first (the window may be closing, and then nobody will answer).
    template <class T> std::optional<T> answered(std::function<T(platform::Ui&)> question) {
        auto answer = std::make_shared<std::optional<T>>();
        ++m_running.asking; // before the question can appear
        std::shared_ptr<JobState> state = m_state;
        platform::Ui& ui = m_pool->ui;
        m_pool->post([state, answer, question = std::move(question), &ui] {
            if (state->cancelled())
                return; // nobody waits any more
            // The question may run a modal box with its own event loop; from here on only the
            // captured state is touched, never the runner.
            T value = question(ui);
            state->update([&] { *answer = std::move(value); });
        });
        // Set once, under the state's lock, before the wait ends: read without the lock.
        const bool answeredInTime = m_state->waitUntil([&] { return answer->has_value(); });
        --m_running.asking;
        if (!answeredInTime)
            return std::nullopt;
        return *answer;
    }

    std::shared_ptr<Pool> m_pool;
    Running& m_running;
    std::shared_ptr<JobState> m_state;
};

ThreadJobRunner::ThreadJobRunner(platform::Ui& ui, int maxWorkers)
    : m_ui(ui), m_maxWorkers(std::max(1, maxWorkers)), m_pool(std::make_shared<Pool>(this, ui)) {
    m_sampler.setInterval(SampleInterval);
    connect(&m_sampler, &QTimer::timeout, this, &ThreadJobRunner::sampleProgress);
}

ThreadJobRunner::~ThreadJobRunner() {
    shutdown();
}

JobHandle ThreadJobRunner::start(std::unique_ptr<Job> job, Completion onDone, JobOptions options) {
    Q_ASSERT(QThread::currentThread() == thread());
    auto running = std::make_shared<Running>();
    running->title = job->title();
    running->job = std::move(job);
    running->onDone = std::move(onDone);
    running->options = std::move(options);
    JobHandle handle(running->state);
    if (m_shutDown) {
        running->state->cancel();
        running->state->setFinished();
        return handle;
    }
    m_running.push_back(running);
    {
        const std::lock_guard lock(m_pool->mutex);
        m_pool->queue.push_back(running);
        if (m_pool->idleWorkers < static_cast<int>(m_pool->queue.size()) &&
            static_cast<int>(m_workers.size()) < m_maxWorkers) {
            ++m_pool->liveWorkers;
            m_workers.emplace_back([pool = m_pool] { workerLoop(pool); });
        }
    }
    m_pool->changed.notify_one();
    if (!m_sampler.isActive())
        m_sampler.start();
    return handle;
}

void ThreadJobRunner::workerLoop(const std::shared_ptr<Pool>& pool) {
    for (;;) {
        std::shared_ptr<Running> running;
        {
            std::unique_lock lock(pool->mutex);
            ++pool->idleWorkers;
            pool->changed.wait(lock, [&] { return pool->stopping || !pool->queue.empty(); });
            --pool->idleWorkers;
            if (pool->stopping)
                break;
            running = std::move(pool->queue.front());
            pool->queue.pop_front();
        }
        JobResult result = execute(pool, *running);
        // The job (and its handler) are destroyed on the window's thread, after the handler.
        const std::lock_guard lock(pool->mutex);
        if (ThreadJobRunner* runner = pool->runner)
            runner->onWindowThread(
                [runner, running = std::move(running), result = std::move(result)] {
                    runner->finish(running, result);
                });
    }
    {
        const std::lock_guard lock(pool->mutex);
        --pool->liveWorkers;
    }
    pool->workerEnded.notify_all();
}

JobResult ThreadJobRunner::execute(const std::shared_ptr<Pool>& pool, Running& running) {
    using Outcome = JobResult::Outcome;
    JobResult result;
    Context context(pool, running);
    // Every exception ends here: one escaping a worker would end the program.
    try {
        if (!context.cancelled())
            running.job->run(context);
        result.outcome = context.cancelled() ? Outcome::Cancelled : Outcome::Succeeded;
    } catch (const JobCancelled&) {
        result.outcome = Outcome::Cancelled;
    } catch (const Failure& failure) {
        result.outcome = Outcome::Failed;
        result.failure = failure;
    } catch (const std::bad_alloc&) {
        result.outcome = Outcome::Failed;
        result.failure = Failure(platform::errors::OutOfMemory,
                                 platform::errorText(platform::errors::OutOfMemory));
    } catch (...) {
        result.outcome = Outcome::Failed;
        result.failure = Failure(platform::errors::InternalError,
                                 platform::errorText(platform::errors::InternalError));
    }
    return result;
}

void ThreadJobRunner::onWindowThread(std::function<void()> fn) {
    // Queued calls to one receiver arrive in the order posted; a receiver destroyed first
    // takes its pending calls with it.
    QMetaObject::invokeMethod(
        this,
        [this, fn = std::move(fn)] {
            if (!m_shutDown)
                fn();
        },
        Qt::QueuedConnection);
}

void ThreadJobRunner::finish(const std::shared_ptr<Running>& running, JobResult result) {
    Q_ASSERT(QThread::currentThread() == thread());
    m_running.erase(std::remove(m_running.begin(), m_running.end(), running), m_running.end());
    if (m_running.empty())
        m_sampler.stop();
    closeDialog(*running);
    running->state->setFinished();
    result.job = running->job.get();
    const QPointer<ThreadJobRunner> alive(this);
    if (running->onDone)
        running->onDone(result); // may close the window, and the runner with it
    if (alive)
        emit jobFinished();
}

void ThreadJobRunner::closeDialog(Running& running) {
    if (running.dialog) {
        running.dialog->hide();
        running.dialog->deleteLater();
    }
    running.dialog = nullptr;
}

void ThreadJobRunner::sampleProgress() {
    const auto now = std::chrono::steady_clock::now();
    // A listener may start or end jobs; work on a copy of the list.
    const std::vector<std::shared_ptr<Running>> running = m_running;
    for (const std::shared_ptr<Running>& r : running) {
        auto [progress, serial] = r->state->sample();
        const bool changed = serial != r->sampledSerial;
        r->sampledSerial = serial;
        // No dialog appears over a question the job waits for.
        if (!r->dialog && r->options.progressDialog && !r->state->cancelled() && r->asking == 0 &&
            now - r->started >= m_dialogDelay) {
            std::shared_ptr<JobState> state = r->state;
            r->dialog = new JobProgressDialog(m_ui.owner(), r->title, [state] { state->cancel(); },
                                              r->options.onPause);
            r->dialog->setProgress(progress);
            r->dialog->show();
        } else if (changed && r->dialog) {
            r->dialog->setProgress(progress);
        }
        if (changed && r->options.onProgress)
            r->options.onProgress(progress);
    }
}

JobProgressDialog* ThreadJobRunner::progressDialog(const JobHandle& handle) const {
    for (const std::shared_ptr<Running>& r : m_running)
        if (JobHandle(r->state) == handle)
            return r->dialog;
    return nullptr;
}

void ThreadJobRunner::shutdown() {
    if (m_shutDown)
        return;
    m_shutDown = true;
    m_sampler.stop();
    {
        // First the queue, so that no worker freed by the cancellations below takes another job.
        const std::lock_guard lock(m_pool->mutex);
        m_pool->stopping = true;
        m_pool->queue.clear();
    }
    m_pool->changed.notify_all();
    for (const std::shared_ptr<Running>& r : m_running)
        r->state->cancel(); // also wakes a worker waiting for an answer
    bool allEnded = false;
    {
        // A job that honours the cancellation returns at once; one parked in the kernel on a
        // volume that stopped answering may never return, and the window must not wait for it.
        std::unique_lock lock(m_pool->mutex);
        allEnded = m_pool->workerEnded.wait_for(lock, ShutdownPatience,
                                                [this] { return m_pool->liveWorkers == 0; });
        m_pool->runner = nullptr;
    }
    for (std::thread& worker : m_workers) {
        if (allEnded)
            worker.join();
        else
            worker.detach();
    }
    m_workers.clear();
    for (const std::shared_ptr<Running>& r : m_running) {
        closeDialog(*r);
        r->state->setFinished();
    }
    m_running.clear();
}

} // namespace tq::jobs
