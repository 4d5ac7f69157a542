#include "find/FindWalker.h"

#include "find/FindRules.h"
#include "platform/DriveMap.h"
#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/NativeNames.h"

#include <algorithm>
#include <thread>

namespace tq::find {

namespace {

QString joined(const QString& folder, const QString& name) {
    return folder.endsWith(u'\\') ? folder + name : folder + u'\\' + name;
}

} // namespace

int FindWalker::defaultThreads() {
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 2u));
}

FindWalker::FindWalker(platform::Files& files, platform::TreeScan& scan,
                       const platform::DriveMap& map, const QString& currentDirectory,
                       FindRequest request, int threads)
    : m_files(files), m_scan(scan), m_request(std::move(request)), m_names(m_request.pattern),
      m_threads(std::max(1, threads)) {
    m_rootPath = resolvedRoot(m_request.root, currentDirectory);
    collectOtherDrives(map, m_rootPath);
    if (!m_request.text.isEmpty())
        m_content.emplace(m_request.text, m_request.matchCase);
}

// A walk of a drive never crosses into another drive: the folders of this drive where another
// drive's root is mounted are named here, in this drive's terms ("C:\media\usb").
void FindWalker::collectOtherDrives(const platform::DriveMap& map, const QString& rootPath) {
    const platform::DriveMount* own = map.mount(rootPath[0]);
    if (!own || own->root.empty())
        return;
    std::string base = own->root;
    if (!base.ends_with('/'))
        base += '/';
    for (const platform::DriveMount& other : map.mounts()) {
        if (other.letter == own->letter || other.root.empty() || !other.root.starts_with(base))
            continue;
        QString path = QString(own->letter) + QStringLiteral(":");
        std::string_view rest = std::string_view(other.root).substr(base.size());
        while (!rest.empty()) {
            const size_t slash = rest.find('/');
            const std::string_view part = rest.substr(0, slash);
            if (!part.empty())
                path += u'\\' + platform::decodeName(part);
            rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        }
        m_otherDrives.insert(path);
    }
}

void FindWalker::run(FindSink& sink) {
    WalkFolder root;
    try {
        root.where = m_scan.root(m_rootPath);
    } catch (const platform::Failure&) {
        return; // a root on no drive holds nothing to find
    }
    root.path = m_rootPath;
    root.text = m_request.root;
    FolderReadAhead ahead(m_threads,
                          [this](const WalkFolder& folder, const std::atomic<bool>& stop) {
                              return list(folder, stop);
                          });
    std::optional<std::vector<Slot>> rootSubfolders =
        readFolder(ahead, ahead.root(std::move(root)), sink);
    if (!rootSubfolders)
        return;
    std::vector<Level> stack;
    stack.push_back(Level{{std::move(*rootSubfolders)}, 0});
    // Descending into a folder lists the files of all its subfolders first (reading each one's
    // own subfolders on the way), then descends into each in turn.
    while (!stack.empty()) {
        if (sink.stopped())
            return;
        Level& top = stack.back();
        if (top.next == top.subfolders.size()) {
            stack.pop_back();
            continue;
        }
        std::vector<Slot> children = std::move(top.subfolders[top.next++]);
        if (children.empty())
            continue;
        Level level;
        level.subfolders.reserve(children.size());
        for (const Slot& child : children) {
            if (sink.stopped())
                return;
            std::optional<std::vector<Slot>> subfolders = readFolder(ahead, child, sink);
            if (!subfolders)
                return;
            level.subfolders.push_back(std::move(*subfolders));
        }
        stack.push_back(std::move(level));
    }
}

std::optional<std::vector<FindWalker::Slot>>
FindWalker::readFolder(FolderReadAhead& ahead, const Slot& folder, FindSink& sink) {
    std::vector<Slot> subfolders;
    sink.reading(folder->folder.path);
    ++m_foldersRead;
    std::optional<FolderListing> listing = ahead.take(folder, [&sink] { return sink.stopped(); });
    if (!listing)
        return std::nullopt;
    // A folder mounted again below itself (a bind mount) would be walked once more on each
    // path: each folder is read once, on the first path that reaches it.
    if (!listing->identity || !m_visited.insert(*listing->identity).second)
        return subfolders; // unreadable, a system folder or seen before: skipped alone
    for (FolderListing::File& file : listing->files) {
        if (m_content) {
            // Only regular files hold content: a pipe or device would block or never end.
            if (!file.regular || !contentHolds(joined(folder->folder.path, file.found.name), sink))
                continue;
        }
        sink.found(std::move(file.found));
        if (sink.stopped())
            return subfolders;
    }
    return ahead.addSubfolders(*folder, std::move(listing->subfolders));
}

FolderListing FindWalker::list(const WalkFolder& folder, const std::atomic<bool>& stop) const {
    using namespace platform;
    FolderListing listing;
    std::unique_ptr<FolderScan> scan;
    try {
        scan = m_scan.open(folder.where);
    } catch (const Failure&) {
        return listing; // unreadable: skipped alone, the walk goes on
    }
    if (!scan)
        return listing; // a system folder
    listing.identity = scan->identity();
    ScanEntry entry;
    FileEntry facts;
    try {
        while (!stop.load(std::memory_order_relaxed) && scan->next(entry)) {
            if (entry.kind != ScanKind::File) {
                if (entry.kind == ScanKind::FolderLink || entry.hidden)
                    continue;
                const QString name = decodeName(entry.name);
                WalkFolder sub{scan->subfolder(), joined(folder.path, name),
                               joined(folder.text, name)};
                if (!m_otherDrives.isEmpty() && m_otherDrives.contains(sub.path))
                    continue;
                listing.subfolders.push_back(std::move(sub));
                continue;
            }
            QString name;
            if (!nameMatches(entry.name, name) || !scan->facts(facts))
                continue; // not asked for, or gone meanwhile
            listing.files.push_back(
                {FoundFile{std::move(name), folder.text, facts.size, facts.lastWriteSecs},
                 (facts.attributes & attr::Archive) != 0});
        }
    } catch (const Failure&) {
        // A listing that fails half-way keeps what it found.
    }
    return listing;
}

// Most names end in plain ASCII: those are tested on their bytes and decoded only when they
// pass. `name` is the decoded name when the test passes.
bool FindWalker::nameMatches(std::string_view native, QString& name) const {
    if (!m_names.passesEveryName() && platform::plainTail(native, 3) &&
        !m_names.matchesPlainTail(native.substr(native.size() - 3)))
        return false;
    name = platform::decodeName(native);
    return m_names.matches(name);
}

bool FindWalker::contentHolds(const QString& path, FindSink& sink) {
    try {
        const auto file = m_files.openRead(path);
        return m_content->holds(*file, [&sink] { return sink.stopped(); });
    } catch (const platform::Failure&) {
        return false;
    }
}

} // namespace tq::find
