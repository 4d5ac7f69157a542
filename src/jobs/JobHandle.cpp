/*
 * One mutex guards the progress snapshot and whatever update() changes for a thread blocked in
 * waitUntil().
 */
#include "jobs/JobHandle.h"

namespace tq::jobs {

void JobState::cancel() {
    // Under the lock, so a worker waiting for an answer cannot miss the wake-up.
    update([this] { m_cancelled = true; });
}

void JobState::setProgress(JobProgress progress) {
    const std::lock_guard lock(m_mutex);
    m_progress = std::move(progress);
    ++m_serial;
}

JobProgress JobState::progress() const {
    const std::lock_guard lock(m_mutex);
    return m_progress;
}

std::pair<JobProgress, uint64_t> JobState::sample() const {
    const std::lock_guard lock(m_mutex);
    return {m_progress, m_serial};
}

void JobState::update(const std::function<void()>& change) {
    {
        const std::lock_guard lock(m_mutex);
        change();
    }
    m_changed.notify_all();
}

// The final ready() lets an answer already in place win over a simultaneous cancel. It runs with
// the mutex held, so calling update() or progress() from it would deadlock.
bool JobState::waitUntil(const std::function<bool()>& ready) {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return ready() || cancelled(); });
    return ready();
}

void JobHandle::cancel() const {
    if (m_state)
        m_state->cancel();
}

} // namespace tq::jobs
