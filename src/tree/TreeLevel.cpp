#include "tree/TreeLevel.h"

#include "platform/Failure.h"
#include "platform/Files.h"
#include "tree/TreePaths.h"

#include <algorithm>
#include <memory>

namespace tq {

std::vector<TreeChild> readTreeLevel(platform::Files& files, const QString& folder) {
    std::vector<TreeChild> children;
    std::unique_ptr<platform::FileFinder> finder;
    try {
        finder = files.findFirst(folder, platform::FindDetail::NamesAndKinds);
    } catch (const platform::Failure&) {
        return children; // no medium, no access or no folder: the node simply has no children
    }
    // Each folder's own check opens it relative to this one, not by its full path.
    const auto probe = files.probeSubfolders(folder);
    platform::FileEntry entry;
    while (finder->next(entry)) {
        if (entry.name.isEmpty())
            break;
        if (entry.name.startsWith(u'.'))
            continue;
        // Only real folders are folder nodes: a folder named "x.zip" is browsed as a folder, and
        // a plain file named "recycled" is not shown as one.
        if (isArchiveFile(entry)) {
            children.push_back({entry.name, TreeChild::Kind::Archive, false});
        } else if (entry.isFolder()) {
            const bool recycled =
                entry.name.compare(QLatin1String("recycled"), Qt::CaseInsensitive) == 0;
            children.push_back({entry.name,
                                recycled ? TreeChild::Kind::Recycled : TreeChild::Kind::Folder,
                                probe->hasSubfolder(entry.name)});
        }
    }
    std::sort(children.begin(), children.end(), [](const TreeChild& a, const TreeChild& b) {
        const int c = a.name.compare(b.name, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.name < b.name;
    });
    return children;
}

} // namespace tq
