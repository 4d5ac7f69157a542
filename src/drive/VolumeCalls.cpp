#include "drive/VolumeCalls.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace tq {

namespace {

// The worker threads alive, across all VolumeCalls.
struct Workers {
    std::mutex mutex;
    std::condition_variable ended;
    int running = 0;
};

Workers& workers() {
    static auto* all = new Workers; // never destroyed: a parked thread may outlive main()
    return *all;
}

// Counts a worker for its whole life.
struct WorkerLife {
    WorkerLife() {
        const std::lock_guard lock(workers().mutex);
        ++workers().running;
    }
    ~WorkerLife() {
        const std::lock_guard lock(workers().mutex);
        --workers().running;
        workers().ended.notify_all();
    }
};

} // namespace

void VolumeCalls::waitUntilNoneRunning() {
    std::unique_lock lock(workers().mutex);
    workers().ended.wait(lock, [] { return workers().running == 0; });
}

// Where a late answer is handed over: this object while it lives. The lock keeps it from going
// away while a worker queues an answer for it.
struct VolumeCalls::Mailbox {
    std::mutex mutex;
    VolumeCalls* receiver = nullptr;
};

// One call: the caller waits on it while its patience lasts; afterwards the worker posts.
struct VolumeCalls::Ticket::State {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool callerWaiting = true;
    bool abandoned = false;
    bool handled = false;
};

void VolumeCalls::Ticket::abandon() {
    if (!m_state)
        return;
    const std::lock_guard lock(m_state->mutex);
    m_state->abandoned = true;
}

bool VolumeCalls::Ticket::pending() const {
    if (!m_state)
        return false;
    const std::lock_guard lock(m_state->mutex);
    return !m_state->abandoned && !m_state->handled;
}

VolumeCalls::VolumeCalls(QObject* parent)
    : QObject(parent), m_mailbox(std::make_shared<Mailbox>()) {
    m_mailbox->receiver = this;
}

VolumeCalls::~VolumeCalls() {
    const std::lock_guard lock(m_mailbox->mutex);
    m_mailbox->receiver = nullptr; // answers still queued are dropped with the object
}

bool VolumeCalls::run(std::function<void()> work, std::function<void()> done,
                      QDeadlineTimer patience, Ticket* ticket) {
    auto state = std::make_shared<Ticket::State>();
    if (ticket)
        ticket->m_state = state;
    if (m_inline) {
        work();
        state->handled = true;
        done();
        return true;
    }
    auto shared = std::make_shared<std::function<void()>>(std::move(done));
    // Detached: a thread blocked in the kernel on a dead volume can be neither stopped nor
    // waited for.
    auto life = std::make_shared<WorkerLife>();
    std::thread([life, mailbox = m_mailbox, state, shared, work = std::move(work)]() mutable {
        const std::shared_ptr<WorkerLife> alive = std::move(life);
        work();
        {
            const std::lock_guard lock(state->mutex);
            state->done = true;
            if (state->callerWaiting) {
                state->finished.notify_all();
                return;
            }
        }
        const std::lock_guard lock(mailbox->mutex);
        if (!mailbox->receiver)
            return;
        QMetaObject::invokeMethod(
            mailbox->receiver,
            [state, shared] {
                {
                    const std::lock_guard lock(state->mutex);
                    if (state->abandoned)
                        return;
                    state->handled = true;
                }
                (*shared)();
            },
            Qt::QueuedConnection);
    }).detach();

    std::unique_lock lock(state->mutex);
    const bool inTime = state->finished.wait_until(
        lock, patience.deadline<std::chrono::steady_clock>(), [&] { return state->done; });
    state->callerWaiting = false;
    if (!inTime)
        return false;
    state->handled = true;
    lock.unlock();
    (*shared)();
    return true;
}

} // namespace tq
