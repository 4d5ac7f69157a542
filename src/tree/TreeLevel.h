#pragma once

#include <QString>

#include <vector>

namespace tq {

namespace platform {
class Files;
} // namespace platform

// One child node of a folder node, as read from the folder.
struct TreeChild {
    enum class Kind { Folder, Recycled, Archive };
    QString name;
    Kind kind = Kind::Folder;
    bool hasChildren = false; // a folder holding a subfolder or an archive: it can be expanded
};

// The children the tree shows under `folder` (a path with trailing backslash): its real folders
// (one named "recycled", in any case, is the bin's picture), each with whether it can be
// expanded, and its archives (regular files named "*.zip"); names beginning with "." aside.
// Sorted by name without regard to case, then with it. A folder that cannot be read (no medium,
// no access, gone) has none. Touches no widget: it runs off the window's thread, and may block
// there as long as the volume does not answer.
std::vector<TreeChild> readTreeLevel(platform::Files& files, const QString& folder);

} // namespace tq
