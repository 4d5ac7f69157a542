#pragma once

#include "platform/DriveMap.h"

#include <QString>

namespace tq::platform {

// Tells which children of one folder hold something a folder tree can open: a subfolder or a
// regular file named "*.zip" (links followed), names beginning with "." aside. The folder is
// opened once; each child is opened relative to it and its entries are read in large batches,
// stopping at the first hit (one read for most folders), with a stat only where the entry's
// kind is not given or is a link. Safe on any thread; it may block on a volume that does not
// answer, so the window calls it off its own thread.
class SubfolderProbe {
public:
    // `folder`: a Windows folder path (trailing backslash optional) of `map`. A folder that
    // cannot be opened answers false for every child.
    SubfolderProbe(const DriveMap& map, const QString& folder);
    ~SubfolderProbe();
    SubfolderProbe(const SubfolderProbe&) = delete;
    SubfolderProbe& operator=(const SubfolderProbe&) = delete;

    // True when the child folder `name` of the folder holds a subfolder or an archive; false
    // when it holds neither or cannot be read.
    bool hasSubfolder(const QString& name);

private:
    const DriveMap& m_map;
    QString m_folder; // with a trailing backslash
    int m_fd = -1;
};

} // namespace tq::platform
