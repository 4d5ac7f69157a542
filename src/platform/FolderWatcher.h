#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace tq::platform {

// One folder being watched: the watch lasts as long as this object.
class FolderWatch {
public:
    virtual ~FolderWatch() = default;
};

// Tells when what a folder holds changes: an entry made, removed, renamed or written, by this
// program or another, or the folder itself removed or moved away. The names are not told: the
// owner reads the folder again. Changes are told on the thread that asked for the watch, in a
// later turn of its event loop, at most once per turn; the owner gathers them as it sees fit.
class FolderWatcher {
public:
    virtual ~FolderWatcher() = default;

    // Watches `folder` (the program's path, with or without its trailing backslash); `changed`
    // is called after changes. Null when it cannot be watched (gone, not a folder, the
    // system's watches used up, a volume whose changes cannot be seen).
    virtual std::unique_ptr<FolderWatch> watch(const QString& folder,
                                               std::function<void()> changed) = 0;
};

} // namespace tq::platform
