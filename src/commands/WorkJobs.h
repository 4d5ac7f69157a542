#pragma once

#include "jobs/JobHandle.h"
#include "platform/Failure.h"
#include "platform/WorkProgress.h"

#include <QString>

#include <functional>
#include <optional>

namespace tq {

class FileManagerContext;

// How a piece of long work ended.
struct WorkOutcome {
    bool cancelled = false;
    std::optional<platform::Failure> failure;
};

// Runs long platform work (emptying the bin, deleting a folder for good, moving across
// volumes) as a job of the window's runner, titled `title`: `work` runs on a worker with the
// job's progress channel (progress, Cancel, questions answered on the window's thread) and may
// throw platform::Failure; `done` runs on the window's thread when it has ended (also when it
// was cancelled), so the window is refreshed and messages are shown there.
jobs::JobHandle runWork(FileManagerContext& window, const QString& title,
                        std::function<void(platform::WorkProgress&)> work,
                        std::function<void(const WorkOutcome&)> done);

} // namespace tq
