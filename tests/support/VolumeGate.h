#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <condition_variable>
#include <functional>
#include <mutex>

namespace tq::test {

// A volume that does not answer until the test opens the gate, as a stalled network share or a
// dying stick: every call that passes through wait() blocks until open().
class VolumeGate {
public:
    void wait() {
        std::unique_lock lock(m_mutex);
        ++m_waiting;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_open; });
    }
    void open() {
        const std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    // Blocks until `callers` calls have reached the gate.
    void waitForCallers(int callers) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_waiting >= callers; });
    }
    int callers() {
        const std::lock_guard lock(m_mutex);
        return m_waiting;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_waiting = 0;
    bool m_open = false;
};

// Runs this thread's events until `done` holds (answers from other threads come as events),
// for at most 10 s; whether it holds.
inline bool runEventsUntil(const std::function<bool()>& done) {
    const QDeadlineTimer deadline(10'000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return done();
}

} // namespace tq::test
