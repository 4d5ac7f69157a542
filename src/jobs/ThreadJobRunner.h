#pragma once

#include "jobs/JobRunner.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace tq::platform {
class Ui;
}

namespace tq::jobs {

class JobProgressDialog;

// The program's runner: a small pool of worker threads (started as jobs need them). Lives on
// the window's thread, which it uses for completion handlers, posted calls, questions (through
// the Ui service) and the progress dialogs. A timer samples every job's progress snapshot a few
// times a second. The destructor shuts down: every job is cancelled, and workers that return
// within ShutdownPatience are joined; one parked in the kernel (a read of a share that stopped
// answering) is abandoned instead, so the window closes at once. An abandoned worker delivers
// nothing (no posted call, no completion) and ends on its own when its call returns; what its
// job uses must outlive it or be the process's to drop at exit.
class ThreadJobRunner : public QObject, public JobRunner {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds DefaultDialogDelay{500};
    static constexpr std::chrono::milliseconds SampleInterval{100};
    static constexpr std::chrono::milliseconds ShutdownPatience{500};

    explicit ThreadJobRunner(platform::Ui& ui, int maxWorkers = 4);
    ~ThreadJobRunner() override;

    JobHandle start(std::unique_ptr<Job> job, Completion onDone = {},
                    JobOptions options = {}) override;
    void shutdown() override;

    // Jobs started whose completion handler has not run yet.
    int runningCount() const { return static_cast<int>(m_running.size()); }

    // What the sampling timer does: feeds changed progress to the dialogs and listeners and
    // shows the dialog of a job that has run past the delay. Tests call it by hand.
    void sampleProgress();
    void setDialogDelay(std::chrono::milliseconds delay) { m_dialogDelay = delay; }
    // The progress dialog of a running job, or null while none is shown.
    JobProgressDialog* progressDialog(const JobHandle& handle) const;

signals:
    // After a job's completion handler has run.
    void jobFinished();

private:
    struct Running;
    struct Pool;
    class Context;

    static void workerLoop(const std::shared_ptr<Pool>& pool);
    static JobResult execute(const std::shared_ptr<Pool>& pool, Running& running);
    // Queues `fn` for the window's thread, unless the runner has shut down by then.
    void onWindowThread(std::function<void()> fn);
    void finish(const std::shared_ptr<Running>& running, JobResult result);
    void closeDialog(Running& running);

    platform::Ui& m_ui;
    const int m_maxWorkers;
    std::chrono::milliseconds m_dialogDelay = DefaultDialogDelay;
    QTimer m_sampler;
    bool m_shutDown = false;
    // Window's thread only: every job started and not yet finished.
    std::vector<std::shared_ptr<Running>> m_running;

    // Shared with the workers, so that an abandoned one never touches the runner.
    std::shared_ptr<Pool> m_pool;
    std::vector<std::thread> m_workers;
};

} // namespace tq::jobs
