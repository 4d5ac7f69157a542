#pragma once

#include "platform/WorkProgress.h"

#include <cstdint>
#include <string>

namespace tq::platform {

// Walks over native trees without following symbolic links.

// How many entries `path` holds, itself included (1 for a file), and the bytes of its files.
struct TreeCount {
    int64_t entries = 0;
    int64_t bytes = 0;
};
TreeCount countTree(const std::string& path);

// Removes a file, link or folder with everything in it. Reports one unit of progress per
// removed entry against `total` (0: unknown) and stops, returning false, when the progress
// channel says cancelled; what was not reached stays. Throws Failure on the first entry that
// cannot be removed.
class TreeRemover {
public:
    TreeRemover(WorkProgress* progress, int64_t total) : m_progress(progress), m_total(total) {}
    bool remove(const std::string& path);
    int64_t removed() const { return m_done; }

private:
    bool removeAt(int dirFd, const std::string& name);

    WorkProgress* m_progress;
    int64_t m_total;
    int64_t m_done = 0;
};

} // namespace tq::platform
