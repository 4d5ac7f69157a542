#pragma once

#include "jobs/Executor.h"

#include <condition_variable>
#include <mutex>

namespace tq::jobs {

// One call on its way, as its caller and its worker share it: the caller waits on it while its
// moment lasts; afterwards the worker hands the answer over as an event.
struct Ticket::State {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;         // the work has returned
    bool callerWaiting = true; // the caller still waits for it (inside run())
    bool abandoned = false;
    bool handled = false; // `done` has run
};

} // namespace tq::jobs
