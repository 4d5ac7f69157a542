#include "tree/TreeLevel.h"

#include "platform/Failure.h"
#include "platform/Files.h"
#include "tree/TreePaths.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <numeric>
#include <thread>

namespace tq {

namespace {

// Below this many folders one probe does them all: a second thread would cost more than it
// saves.
constexpr size_t SharedProbeFolders = 512;

// Asks `probe` about the folders at `from`, `from + step`, ... of `children`.
void probeEvery(platform::FolderProbe& probe, std::vector<TreeChild>& children,
                const std::vector<size_t>& folders, size_t from, size_t step) {
    for (size_t i = from; i < folders.size(); i += step)
        children[folders[i]].hasChildren = probe.hasSubfolder(children[folders[i]].name);
}

// Each folder's check opens it and reads its first entries: the kernel's work, which two
// threads share well. The probes alternate, so each takes folders from all over the level.
void probeFolders(platform::Files& files, const QString& folder, std::vector<TreeChild>& children,
                  const std::vector<size_t>& folders) {
    const auto probe = files.probeSubfolders(folder);
    if (folders.size() < SharedProbeFolders) {
        probeEvery(*probe, children, folders, 0, 1);
        return;
    }
    std::exception_ptr failure;
    std::thread other([&] {
        try {
            probeEvery(*files.probeSubfolders(folder), children, folders, 1, 2);
        } catch (...) {
            failure = std::current_exception();
        }
    });
    try {
        probeEvery(*probe, children, folders, 0, 2);
    } catch (...) {
        other.join();
        throw;
    }
    other.join();
    if (failure)
        std::rethrow_exception(failure);
}

bool ascii(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// QString::compare without regard to case, then with it: the order the tree shows. Names of
// ASCII alone, nearly all of them, are compared on their folded bytes, with the same result.
void sortChildren(std::vector<TreeChild>& children) {
    std::vector<QByteArray> folded(children.size());
    std::vector<bool> plain(children.size());
    for (size_t i = 0; i < children.size(); ++i) {
        plain[i] = ascii(children[i].name);
        if (plain[i])
            folded[i] = children[i].name.toLatin1().toLower();
    }
    std::vector<uint32_t> order(children.size());
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
        const QString& x = children[a].name;
        const QString& y = children[b].name;
        const int c =
            plain[a] && plain[b] ? folded[a].compare(folded[b]) : x.compare(y, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : x < y;
    });
    std::vector<TreeChild> sorted;
    sorted.reserve(children.size());
    for (const uint32_t i : order)
        sorted.push_back(std::move(children[i]));
    children = std::move(sorted);
}

} // namespace

std::vector<TreeChild> readTreeLevel(platform::Files& files, const QString& folder) {
    std::vector<TreeChild> children;
    std::unique_ptr<platform::FileFinder> finder;
    try {
        finder = files.findFirst(folder, platform::FindDetail::NamesAndKinds);
    } catch (const platform::Failure&) {
        return children; // no medium, no access or no folder: the node simply has no children
    }
    std::vector<size_t> folders; // the children to check for something to expand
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
            folders.push_back(children.size());
            children.push_back(
                {entry.name, recycled ? TreeChild::Kind::Recycled : TreeChild::Kind::Folder});
        }
    }
    // Each folder's own check opens it relative to this one, not by its full path.
    if (!folders.empty())
        probeFolders(files, folder, children, folders);
    sortChildren(children);
    return children;
}

} // namespace tq
