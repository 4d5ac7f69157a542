#include "jobs/ThreadExecutor.h"

#include "jobs/ExecutorState.h"

#include <QMetaObject>

#include <condition_variable>
#include <deque>
#include <map>
#include <thread>

namespace tq::jobs {

using State = Ticket::State;

struct ThreadExecutor::Pending {
    std::function<void()> work;
    std::function<void()> done;
    std::shared_ptr<State> state = std::make_shared<State>();
    std::shared_ptr<Caller::Mailbox> mailbox;
};

namespace {

using PendingPtr = std::shared_ptr<ThreadExecutor::Pending>;

// The workers serving one volume (for one kind of call) and the calls waiting for one of them.
struct Lane {
    int workers = 0;
    std::deque<PendingPtr> waiting;
};

} // namespace

// What the executor and its workers share. `closed` is set when the executor goes: from then on
// no waiting call is made and no answer is handed over.
struct ThreadExecutor::Lanes {
    std::mutex mutex;
    mutable std::condition_variable ended;
    int running = 0;
    bool closed = false;
    std::map<QString, Lane> lanes;

    bool isClosed() {
        const std::lock_guard lock(mutex);
        return closed;
    }
};

namespace {

using Lanes = ThreadExecutor::Lanes;

// Whether nobody waits for the call any more: abandoned, its caller gone, or the executor gone
// (`closed`). A call whose caller still waits inside run() is always made.
bool dropped(const PendingPtr& call, bool closed) {
    {
        const std::lock_guard lock(call->state->mutex);
        if (call->state->callerWaiting)
            return false;
        if (call->state->abandoned)
            return true;
    }
    {
        const std::lock_guard lock(call->mailbox->mutex);
        if (!call->mailbox->receiver)
            return true;
    }
    return closed;
}

// Makes one call on a worker and hands its answer over: to the caller still waiting, else as an
// event to its caller's receiver.
void perform(Lanes& lanes, const PendingPtr& call) {
    if (dropped(call, lanes.isClosed()))
        return;
    call->work();
    const std::shared_ptr<State> state = call->state;
    {
        const std::lock_guard lock(state->mutex);
        state->done = true;
        if (state->callerWaiting) {
            state->finished.notify_all();
            return;
        }
    }
    if (lanes.isClosed())
        return;
    const std::lock_guard lock(call->mailbox->mutex);
    if (!call->mailbox->receiver)
        return;
    QMetaObject::invokeMethod(
        call->mailbox->receiver,
        [state, done = std::move(call->done)] {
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

// Counts a worker for its whole life.
struct WorkerLife {
    explicit WorkerLife(std::shared_ptr<Lanes> l) : lanes(std::move(l)) {
        const std::lock_guard lock(lanes->mutex);
        ++lanes->running;
    }
    ~WorkerLife() {
        const std::lock_guard lock(lanes->mutex);
        --lanes->running;
        lanes->ended.notify_all();
    }
    std::shared_ptr<Lanes> lanes;
};

QString laneName(const Call& call) {
    if (call.volume.isEmpty())
        return {};
    switch (call.kind) {
    case CallKind::Facts:
        return QStringLiteral("facts of ") + call.volume;
    case CallKind::Ahead:
        return QStringLiteral("ahead on ") + call.volume;
    default:
        return call.volume;
    }
}

} // namespace

ThreadExecutor::ThreadExecutor() : ThreadExecutor(Patience()) {}

ThreadExecutor::ThreadExecutor(Patience patience)
    : m_patience(patience), m_lanes(std::make_shared<Lanes>()) {}

ThreadExecutor::~ThreadExecutor() {
    const std::lock_guard lock(m_lanes->mutex);
    m_lanes->closed = true;
    for (auto& [name, lane] : m_lanes->lanes)
        lane.waiting.clear(); // never made
}

int ThreadExecutor::workersRunning() const {
    const std::lock_guard lock(m_lanes->mutex);
    return m_lanes->running;
}

void ThreadExecutor::waitUntilNoneRunning() const {
    std::unique_lock lock(m_lanes->mutex);
    m_lanes->ended.wait(lock, [this] { return m_lanes->running == 0; });
}

namespace {

// Queues `call` on its lane, or starts a worker for it when the lane has room.
void start(const std::shared_ptr<Lanes>& lanes, const QString& lane, PendingPtr call) {
    if (!lane.isEmpty()) {
        const std::lock_guard lock(lanes->mutex);
        Lane& served = lanes->lanes[lane];
        if (served.workers >= Executor::MaxWorkersPerVolume) {
            std::erase_if(served.waiting, [&](const PendingPtr& waiting) {
                return dropped(waiting, lanes->closed);
            });
            served.waiting.push_back(std::move(call));
            return;
        }
        ++served.workers;
    }
    // Detached: a thread blocked in the kernel on a dead volume can be neither stopped nor
    // waited for.
    auto life = std::make_shared<WorkerLife>(lanes);
    std::thread([life = std::move(life), lane, first = std::move(call)]() mutable {
        const std::shared_ptr<WorkerLife> alive = std::move(life);
        Lanes& all = *alive->lanes;
        PendingPtr next = std::move(first);
        while (next) {
            perform(all, next);
            next.reset();
            if (lane.isEmpty())
                break;
            const std::lock_guard lock(all.mutex);
            auto served = all.lanes.find(lane);
            if (!all.closed && !served->second.waiting.empty()) {
                next = std::move(served->second.waiting.front());
                served->second.waiting.pop_front();
            } else if (--served->second.workers == 0) {
                all.lanes.erase(served);
            }
        }
    }).detach();
}

} // namespace

int ThreadExecutor::runAll(Caller& caller, std::vector<Call> calls) {
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::pair<PendingPtr, std::chrono::steady_clock::time_point>> made;
    for (Call& call : calls) {
        auto pending = std::make_shared<Pending>();
        pending->work = std::move(call.work);
        pending->done = std::move(call.done);
        pending->mailbox = caller.mailbox();
        if (call.ticket)
            call.ticket->m_state = pending->state;
        const auto patience = call.kind == CallKind::Facts      ? m_patience.facts
                              : call.kind == CallKind::Contents ? m_patience.contents
                                                                : std::chrono::milliseconds(0);
        made.emplace_back(pending, started + patience);
        start(m_lanes, laneName(call), std::move(pending));
    }
    int answered = 0;
    for (auto& [call, deadline] : made) {
        std::unique_lock lock(call->state->mutex);
        auto& state = *call->state; // a lambda may not capture a structured binding (clang 14)
        const bool inTime = state.finished.wait_until(lock, deadline, [&] { return state.done; });
        call->state->callerWaiting = false;
        if (!inTime)
            continue;
        call->state->handled = true;
        lock.unlock();
        call->done();
        ++answered;
    }
    return answered;
}

} // namespace tq::jobs
