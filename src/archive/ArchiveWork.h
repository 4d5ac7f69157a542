#pragma once

#include "jobs/JobHandle.h"

#include <QString>

#include <cstdint>
#include <exception>
#include <functional>

namespace tq {
class FileManagerContext;
}

namespace tq::archive {

class ArchiveHost;

// How an archive call ends: the library's result, or the error raised on the way, or neither
// when the user stopped it.
struct ArchiveOutcome {
    int32_t result = 0;
    std::exception_ptr error; // an ArchiveError (or anything else thrown)
    // The user stopped it before it was done (a Cancel as the library finished does not count).
    bool cancelled = false;
};

// Runs `work` (one MakeZipFile or Unzip) as a job of the window's runner titled `title`: on a
// worker, with the library's questions (replace, password), progress and stop requests going
// through the job. `done` runs on the window's thread when it has ended, cancelled included
// (the library then stopped at the user's request: a creation leaves no archive, an
// extraction keeps the entries finished before and no partly written file).
jobs::JobHandle runArchiveWork(FileManagerContext& window, const QString& title,
                               std::function<int32_t(ArchiveHost&)> work,
                               std::function<void(const ArchiveOutcome&)> done);

// Lists the window's current folder again when `folder` is that folder (after an archive was
// written into it or files were unpacked there); a failure to list is left for the next refresh.
void refreshWhenShown(FileManagerContext& window, const QString& folder);

} // namespace tq::archive
