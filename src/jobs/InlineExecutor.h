#pragma once

#include "jobs/Executor.h"

namespace tq::jobs {

// Makes each call at once on the caller's thread: `work`, then `done`, before run() returns.
// For tests over fake volumes, and for anything whose volumes cannot stall.
class InlineExecutor : public Executor {
public:
    int runAll(Caller& caller, std::vector<Call> calls) override;
};

} // namespace tq::jobs
