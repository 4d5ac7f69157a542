#include "drive/VolumeCalls.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace tq {

// One call: the caller waits on its state while its patience lasts; afterwards the worker posts.
struct VolumeCalls::Ticket::State {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool callerWaiting = true;
    bool abandoned = false;
    bool handled = false;
};

// Where a late answer is handed over: this object while it lives. The lock keeps it from going
// away while a worker queues an answer for it.
struct VolumeCalls::Mailbox {
    std::mutex mutex;
    VolumeCalls* receiver = nullptr;
};

struct VolumeCalls::Call {
    std::function<void()> work;
    std::function<void()> done;
    std::shared_ptr<Ticket::State> state = std::make_shared<Ticket::State>();
    std::shared_ptr<Mailbox> mailbox;
};

namespace {

using CallPtr = std::shared_ptr<VolumeCalls::Call>;

// The workers serving one volume and the calls waiting for one of them.
struct Lane {
    int workers = 0;
    std::deque<CallPtr> waiting;
};

// The worker threads alive, across all VolumeCalls, and the volumes being served.
struct Workers {
    std::mutex mutex;
    std::condition_variable ended;
    int running = 0;
    std::map<QString, Lane> lanes;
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

int VolumeCalls::workersRunning() {
    const std::lock_guard lock(workers().mutex);
    return workers().running;
}

QString VolumeCalls::volumeOf(const QString& path) {
    if (path.size() >= 2 && path[1] == u':' && path[0].isLetter())
        return path.left(2).toUpper();
    return {};
}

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

namespace {

bool dropped(const CallPtr& call);

// Makes one call on a worker and hands its answer over: to the caller still waiting, else as
// an event to its VolumeCalls. A call abandoned before its turn, or whose VolumeCalls is gone,
// is not made.
void perform(const CallPtr& call) {
    if (dropped(call))
        return;
    const auto& state = call->state;
    VolumeCalls::Call& made = *call;
    made.work();
    {
        const std::lock_guard lock(state->mutex);
        state->done = true;
        if (state->callerWaiting) {
            state->finished.notify_all();
            return;
        }
    }
    const std::lock_guard lock(made.mailbox->mutex);
    if (!made.mailbox->receiver)
        return;
    QMetaObject::invokeMethod(
        made.mailbox->receiver,
        [state, done = std::move(made.done)] {
            {
                const std::lock_guard lock(state->mutex);
                if (state->abandoned)
                    return;
                state->handled = true;
            }
            done();
        },
        Qt::QueuedConnection);
}

bool dropped(const CallPtr& call) {
    {
        const std::lock_guard lock(call->state->mutex);
        if (call->state->callerWaiting)
            return false;
        if (call->state->abandoned)
            return true;
    }
    const std::lock_guard lock(call->mailbox->mutex);
    return !call->mailbox->receiver;
}

} // namespace

std::shared_ptr<VolumeCalls::Call> VolumeCalls::start(const QString& volume,
                                                      std::function<void()> work,
                                                      std::function<void()> done, Ticket* ticket) {
    auto call = std::make_shared<Call>();
    call->work = std::move(work);
    call->done = std::move(done);
    call->mailbox = m_mailbox;
    if (ticket)
        ticket->m_state = call->state;
    if (!volume.isEmpty()) {
        const std::lock_guard lock(workers().mutex);
        Lane& lane = workers().lanes[volume];
        if (lane.workers >= MaxWorkersPerVolume) {
            std::erase_if(lane.waiting, dropped); // never made: nobody waits for them
            lane.waiting.push_back(call);
            return call;
        }
        ++lane.workers;
    }
    // Detached: a thread blocked in the kernel on a dead volume can be neither stopped nor
    // waited for.
    auto life = std::make_shared<WorkerLife>();
    std::thread([life, volume, first = call]() mutable {
        const std::shared_ptr<WorkerLife> alive = std::move(life);
        CallPtr next = std::move(first);
        while (next) {
            perform(next);
            next.reset();
            if (volume.isEmpty())
                break;
            const std::lock_guard lock(workers().mutex);
            auto lane = workers().lanes.find(volume);
            if (!lane->second.waiting.empty()) {
                next = std::move(lane->second.waiting.front());
                lane->second.waiting.pop_front();
            } else if (--lane->second.workers == 0) {
                workers().lanes.erase(lane);
            }
        }
    }).detach();
    return call;
}

bool VolumeCalls::awaitCall(Call& call, QDeadlineTimer patience) {
    std::unique_lock lock(call.state->mutex);
    const bool inTime = call.state->finished.wait_until(
        lock, patience.deadline<std::chrono::steady_clock>(), [&] { return call.state->done; });
    call.state->callerWaiting = false;
    if (!inTime)
        return false;
    call.state->handled = true;
    lock.unlock();
    call.done();
    return true;
}

bool VolumeCalls::run(std::function<void()> work, std::function<void()> done,
                      QDeadlineTimer patience, Ticket* ticket) {
    return run(QString(), std::move(work), std::move(done), patience, ticket);
}

bool VolumeCalls::run(const QString& volume, std::function<void()> work, std::function<void()> done,
                      QDeadlineTimer patience, Ticket* ticket) {
    std::vector<Request> one;
    one.push_back({volume, std::move(work), std::move(done), ticket});
    return runAll(std::move(one), patience) == 1;
}

int VolumeCalls::runAll(std::vector<Request> requests, QDeadlineTimer patience) {
    if (m_inline) {
        for (Request& request : requests) {
            auto state = std::make_shared<Ticket::State>();
            state->handled = true;
            if (request.ticket)
                request.ticket->m_state = state;
            request.work();
            request.done();
        }
        return static_cast<int>(requests.size());
    }
    std::vector<CallPtr> calls;
    for (Request& request : requests)
        calls.push_back(start(request.volume, std::move(request.work), std::move(request.done),
                              request.ticket));
    int answered = 0;
    for (const CallPtr& call : calls)
        answered += awaitCall(*call, patience) ? 1 : 0;
    return answered;
}

} // namespace tq
