#pragma once

#include "jobs/Executor.h"
#include "undo/UndoJournal.h"

#include <QStringList>

#include <exception>
#include <functional>
#include <vector>

namespace tq {

// The renames and new folders of the window on their way to their volumes, each a call on its
// volume's lane of the executor.
// A call, not a job: one quick system call and its stamp for Undo, with nothing to show or ask.
class VolumeChanges {
public:
    // What a change came to, on the window's thread.
    struct Outcome {
        std::exception_ptr error; // what the change threw, if it did
        UndoStep step;            // the change as stamped for Undo where it was made
    };

    explicit VolumeChanges(jobs::Executor& executor) : m_executor(executor) {}

    // Whether a change of `path`, of a folder above it or of something inside it is on its way:
    // a second change there now would race it.
    bool busy(const QString& path) const;

    // Makes `change` (the system call, then the step it returns for Undo) on a worker of the
    // volume of `paths`' first path, and hands the outcome to `done` on this thread: before this
    // returns when the volume answers within the executor's moment (as if made here), else
    // when it answers, unless this object has gone by then. `change` must only use what outlives
    // any worker (the platform's services, copies of paths). `paths` are busy until `done` has run.
    void run(const QStringList& paths, std::function<UndoStep()> change,
             std::function<void(const Outcome&)> done);

private:
    jobs::Executor& m_executor;
    jobs::Caller m_calls;
    std::vector<QStringList> m_busy; // the paths of each change on its way
};

} // namespace tq
