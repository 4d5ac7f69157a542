/*
 * Queues transfers by lane, a pair of path initials, and runs one job per lane while other lanes
 * go on beside it. A new transfer joins the end of its lane and is launched at once when it is
 * alone there; when a job is over, its entry leaves the lane, the next one is launched, the undo
 * step is handed on and then the caller's completion runs. The handle and the job share one state,
 * through which cancel and pause reach a running copy.
 */
#include "transfer/Transfer.h"

#include "jobs/JobRunner.h"
#include "transfer/TransferJob.h"
#include "transfer/TransferState.h"

#include <algorithm>

namespace tq::transfer {

void TransferHandle::cancel() const {
    if (!m_state || m_state->finished)
        return;
    m_state->cancelled = true;
    // The flag is set before the wake, so a copy held by a pause sees it now rather than at its
    // next 100 ms check.
    m_state->wake();
    // A launched transfer is cancelled through its job, a waiting one through its queue. The
    // exchange keeps the function alive while it runs and lets it run only once.
    if (m_state->job.isValid())
        m_state->job.cancel();
    else if (m_state->dequeue)
        std::exchange(m_state->dequeue, nullptr)();
}

void TransferHandle::pause() const {
    if (m_state) {
        m_state->paused = true;
        m_state->wake();
    }
}

void TransferHandle::resume() const {
    if (m_state) {
        m_state->paused = false;
        m_state->wake();
    }
}

bool TransferHandle::isPaused() const {
    return m_state && m_state->paused;
}

// An empty handle counts as finished, so nobody waits for it.
bool TransferHandle::isFinished() const {
    return !m_state || m_state->finished;
}

jobs::JobHandle TransferHandle::job() const {
    return m_state ? m_state->job : jobs::JobHandle();
}

struct Transfers::Pending {
    TransferRequest request;
    Completion done;
    // Made by the job's `take`, read by the completion once the job is over.
    std::shared_ptr<UndoStep> taken = std::make_shared<UndoStep>();
    std::shared_ptr<TransferHandle::State> state = std::make_shared<TransferHandle::State>();
};

Transfers::Transfers(jobs::JobRunner& runner, platform::FileTransfer& files)
    : m_runner(runner), m_files(files) {}

// A job's completion that runs after this leaves the lanes and m_keep alone, but the caller still
// gets the report.
Transfers::~Transfers() {
    *m_alive = false;
}

// The first source alone decides the source side, by its first character: "D:\a" to "c:\b" and
// "C:\x" to "D:\y" both give (C, D). Paths that begin with a backslash share one initial.
Transfers::Lane Transfers::laneOf(const TransferRequest& request) {
    const QChar from = request.sources.isEmpty() ? QChar() : request.sources.front().front();
    const QChar to = request.targetFolder.isEmpty() ? QChar() : request.targetFolder.front();
    // Either way between two volumes is one lane: the same disks are busy.
    return std::minmax(from.toUpper(), to.toUpper(),
                       [](QChar a, QChar b) { return a.unicode() < b.unicode(); });
}

TransferHandle Transfers::start(TransferRequest request, Completion done) {
    auto pending = std::make_shared<Pending>();
    pending->request = std::move(request);
    pending->done = std::move(done);
    TransferHandle handle(pending->state);
    const Lane lane = laneOf(pending->request);
    std::deque<std::shared_ptr<Pending>>& queue = m_lanes[lane];
    queue.push_back(pending);
    // The running transfer stays at the front until finished() pops it, so a size of 1 means the
    // lane was idle.
    if (queue.size() == 1) {
        launch(pending);
    } else {
        // Waits for the ones before it; cancelled meanwhile, it ends without starting.
        pending->state->dequeue = [this, alive = m_alive, lane,
                                   weak = std::weak_ptr<Pending>(pending)] {
            const auto queued = m_lanes.find(lane);
            if (!*alive || queued == m_lanes.end())
                return;
            auto& waiting = queued->second;
            const auto it = std::find(waiting.begin(), waiting.end(), weak.lock());
            if (it == waiting.end())
                return;
            // The erase drops the queue's hold on the entry, whose request and completion are
            // still needed below.
            const std::shared_ptr<Pending> gone = *it;
            waiting.erase(it);
            gone->state->finished = true;
            TransferReport report = TransferJob::untouched(gone->request);
            report.cancelled = true;
            if (gone->done)
                gone->done(report);
        };
    }
    return handle;
}

void Transfers::launch(const std::shared_ptr<Pending>& pending) {
    pending->state->dequeue = nullptr;
    const Lane lane = laneOf(pending->request);
    auto job = std::make_unique<TransferJob>(pending->request, m_files, pending->state);
    if (m_take)
        job->whenEnded([take = m_take, taken = pending->taken](const TransferReport& report) {
            *taken = take(report);
        });
    jobs::JobOptions options;
    // A pause made on the job itself sets the same flag as one made through the handle.
    options.onPause = [state = pending->state](bool paused) {
        state->paused = paused;
        state->wake();
    };
    pending->state->job = m_runner.start(
        std::move(job),
        [this, alive = m_alive, pending, lane](const jobs::JobResult& result) {
            TransferReport report = std::move(result.jobAs<TransferJob>().report());
            report.cancelled = report.cancelled || result.cancelled();
            if (result.failed())
                report.failure = result.failure;
            // Set before the caller's completion, which thus sees isFinished() true and a cancel()
            // that does nothing.
            pending->state->finished = true;
            // The next of the lane starts before the completion runs, which may start more.
            if (*alive)
                finished(lane);
            if (*alive && m_keep)
                m_keep(std::move(*pending->taken));
            if (pending->done)
                pending->done(report);
        },
        std::move(options));
}

void Transfers::finished(const Lane& lane) {
    std::deque<std::shared_ptr<Pending>>& queue = m_lanes[lane];
    if (!queue.empty())
        queue.pop_front();
    if (queue.empty()) {
        m_lanes.erase(lane);
        // `queue` referred into the entry just erased and must not be used again.
        return;
    }
    launch(queue.front());
}

// Waiting transfers count too: a lane with one running and two waiting gives 3.
int Transfers::activeCount() const {
    int count = 0;
    for (const auto& [lane, queue] : m_lanes)
        count += int(queue.size());
    return count;
}

} // namespace tq::transfer
