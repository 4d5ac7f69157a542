#include "find/FindWalker.h"

#include "find/FindRules.h"
#include "platform/DriveMap.h"
#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/NativeNames.h"

namespace tq::find {

namespace {

QString joined(const QString& folder, const QString& name) {
    return folder.endsWith(u'\\') ? folder + name : folder + u'\\' + name;
}

} // namespace

FindWalker::FindWalker(platform::Files& files, platform::TreeScan& scan,
                       const platform::DriveMap& map, const QString& currentDirectory,
                       FindRequest request)
    : m_files(files), m_scan(scan), m_request(std::move(request)), m_names(m_request.pattern) {
    m_root.path = resolvedRoot(m_request.root, currentDirectory);
    m_root.text = m_request.root;
    collectOtherDrives(map, m_root.path);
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
    try {
        m_root.where = m_scan.root(m_root.path);
    } catch (const platform::Failure&) {
        return; // a root on no drive holds nothing to find
    }
    std::vector<Level> stack;
    stack.push_back(Level{{readFolder(m_root, sink)}, 0});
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
        std::vector<Folder> children = std::move(top.subfolders[top.next++]);
        if (children.empty())
            continue;
        Level level;
        level.subfolders.reserve(children.size());
        for (const Folder& child : children) {
            if (sink.stopped())
                return;
            level.subfolders.push_back(readFolder(child, sink));
        }
        stack.push_back(std::move(level));
    }
}

std::vector<FindWalker::Folder> FindWalker::readFolder(const Folder& folder, FindSink& sink) {
    using namespace platform;
    std::vector<Folder> subfolders;
    sink.reading(folder.path);
    ++m_foldersRead;
    std::unique_ptr<FolderScan> scan;
    try {
        scan = m_scan.open(folder.where);
    } catch (const Failure&) {
        return subfolders; // unreadable: skipped alone, the walk goes on
    }
    if (!scan)
        return subfolders; // a system folder
    // A folder mounted again below itself (a bind mount) would be walked once more on each
    // path: each folder is read once, on the first path that reaches it.
    if (!m_visited.insert(scan->identity()).second)
        return subfolders;
    ScanEntry entry;
    FileEntry facts;
    try {
        while (scan->next(entry)) {
            if (entry.kind != ScanKind::File) {
                if (entry.kind == ScanKind::FolderLink || entry.hidden)
                    continue;
                const QString name = decodeName(entry.name);
                Folder sub{scan->subfolder(), joined(folder.path, name), joined(folder.text, name)};
                if (!m_otherDrives.isEmpty() && m_otherDrives.contains(sub.path))
                    continue;
                subfolders.push_back(std::move(sub));
                continue;
            }
            QString name;
            if (!nameMatches(entry.name, name) || !scan->facts(facts))
                continue; // not asked for, or gone meanwhile
            if (m_content) {
                // Only regular files hold content: a pipe or device would block or never end.
                if (!(facts.attributes & attr::Archive) ||
                    !contentHolds(joined(folder.path, name), sink))
                    continue;
            }
            sink.found(FoundFile{std::move(name), folder.text, facts.size, facts.lastWriteSecs});
            if (sink.stopped())
                break;
        }
    } catch (const Failure&) {
        // A listing that fails half-way keeps what it found.
    }
    return subfolders;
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
