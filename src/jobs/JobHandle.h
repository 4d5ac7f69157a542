#pragma once

#include "jobs/Job.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

namespace tq::jobs {

// What a job's runner, its context and the handles share: the stop request, the progress
// snapshot and whether the job is over. Every member is safe from any thread.
class JobState {
public:
    void cancel();
    bool cancelled() const { return m_cancelled.load(std::memory_order_relaxed); }

    void setProgress(JobProgress progress);
    JobProgress progress() const;
    // The snapshot and a number that grows with every setProgress(), so a sampler can tell
    // whether anything changed since its last look.
    std::pair<JobProgress, uint64_t> sample() const;

    void setFinished() { m_finished = true; }
    bool finished() const { return m_finished; }

    // Runs `change` under the state's lock and wakes the waiters.
    void update(const std::function<void()>& change);
    // Waits until `ready` (checked under the lock) holds; false when the job was cancelled first.
    bool waitUntil(const std::function<bool()>& ready);

private:
    std::atomic<bool> m_cancelled = false;
    std::atomic<bool> m_finished = false;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    JobProgress m_progress;
    uint64_t m_serial = 0;
};

// A started job, as its starter holds it: cancel it, read its progress. Copies share the job;
// an empty handle (default-constructed) does nothing.
class JobHandle {
public:
    JobHandle() = default;
    explicit JobHandle(std::shared_ptr<JobState> state) : m_state(std::move(state)) {}

    bool isValid() const { return m_state != nullptr; }
    // Asks the job to stop; its completion handler then reports it as cancelled.
    void cancel() const;
    bool isCancelled() const { return m_state && m_state->cancelled(); }
    // True once the completion handler has run (or the runner shut down).
    bool isFinished() const { return !m_state || m_state->finished(); }
    JobProgress progress() const { return m_state ? m_state->progress() : JobProgress(); }

    // Handles are equal when they stand for the same job.
    bool operator==(const JobHandle&) const = default;

private:
    std::shared_ptr<JobState> m_state;
};

} // namespace tq::jobs
