#pragma once

#include "jobs/Executor.h"

#include <chrono>
#include <memory>

namespace tq::jobs {

// The program's executor: each call on a worker thread of its volume's lane, the caller waiting
// for it a moment. The lanes and their waiting calls belong to this object and are shared with
// its workers, so a worker parked in the kernel may outlive it: it is detached, never joined, and
// delivers nothing once this object or its caller is gone. Calls still waiting for a worker when
// this object goes are never made.
class ThreadExecutor : public Executor {
public:
    // How long the caller's thread waits for an answer before going on without it. Labels are
    // asked for every drive at once, so their moment is the shorter.
    struct Patience {
        std::chrono::milliseconds contents{100};
        std::chrono::milliseconds facts{30};
    };

    ThreadExecutor();
    explicit ThreadExecutor(Patience patience);
    ~ThreadExecutor() override;

    int runAll(Caller& caller, std::vector<Call> calls) override;

    void setPatience(Patience patience) { m_patience = patience; }
    Patience patience() const { return m_patience; }

    // The workers alive now, parked ones included (tests).
    int workersRunning() const;
    // Blocks until every worker has ended (tests whose fake volumes go with them).
    void waitUntilNoneRunning() const;

    struct Lanes; // shared with the workers (internal)
    struct Pending;

private:
    Patience m_patience;
    std::shared_ptr<Lanes> m_lanes;
};

} // namespace tq::jobs
