#pragma once

#include "platform/DriveMap.h"
#include "platform/Files.h"

#include <QString>

#include <memory>

namespace tq::platform {

// The folder tree's probe over native calls. The folder is opened once; each child is opened
// relative to it and its entries are read in large batches, stopping at the first hit (one read
// for most folders), with a stat only where the entry's kind is not given or is a link. Safe on
// any thread; it may block on a volume that does not answer, so the window calls it off its own
// thread.
class SubfolderProbe : public FolderProbe {
public:
    // `folder`: a Windows folder path (trailing backslash optional) of `map`. A folder that
    // cannot be opened answers false for every child.
    SubfolderProbe(const DriveMap& map, const QString& folder);
    // The same over a map the probe keeps while it lives.
    SubfolderProbe(std::shared_ptr<const DriveMap> map, const QString& folder);
    ~SubfolderProbe() override;
    SubfolderProbe(const SubfolderProbe&) = delete;
    SubfolderProbe& operator=(const SubfolderProbe&) = delete;

    bool hasSubfolder(const QString& name) override;

private:
    std::shared_ptr<const DriveMap> m_kept; // may be null: the caller keeps the map
    const DriveMap& m_map;
    QString m_folder; // with a trailing backslash
    int m_fd = -1;
};

} // namespace tq::platform
