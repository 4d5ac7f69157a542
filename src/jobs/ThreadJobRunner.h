#pragma once

#include "jobs/JobRunner.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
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
// times a second. The destructor shuts down: no worker outlives the runner.
class ThreadJobRunner : public QObject, public JobRunner {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds DefaultDialogDelay{500};
    static constexpr std::chrono::milliseconds SampleInterval{100};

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
    class Context;

    void workerLoop();
    JobResult execute(Running& running);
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

    std::mutex m_queueMutex; // guards the members below
    std::condition_variable m_queueChanged;
    std::deque<std::shared_ptr<Running>> m_queue;
    std::vector<std::thread> m_workers;
    int m_idleWorkers = 0;
    bool m_stopping = false;
};

} // namespace tq::jobs
