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

bool hasDrive(const QString& path) {
    return path.size() >= 2 && path[1] == u':' && path[0].isLetter();
}

// The folder the platform reads for a root as typed: an empty root is the current drive's root,
// "\x" a folder of the current drive, a drive path itself, anything else relative to the
// current directory.
QString resolvedRoot(const QString& root, const QString& currentDirectory) {
    const QString drive = currentDirectory.left(2);
    QString path;
    if (root.isEmpty())
        path = drive + u'\\';
    else if (hasDrive(root))
        path = root.size() == 2 ? root + u'\\' : root;
    else if (root.startsWith(u'\\'))
        path = drive + root;
    else
        path = joined(currentDirectory, root);
    path[0] = path[0].toUpper();
    return path;
}

} // namespace

FindWalker::FindWalker(platform::Files& files, const platform::DriveMap& map,
                       const QString& currentDirectory, FindRequest request)
    : m_files(files), m_request(std::move(request)) {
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
    std::unique_ptr<FileFinder> finder;
    try {
        finder = m_files.findFirst(folder.path, FindDetail::Full);
    } catch (const Failure&) {
        return subfolders; // unreadable: skipped alone, the walk goes on
    }
    const bool everyName = m_request.pattern == QLatin1String("*.*");
    FileEntry entry;
    try {
        while (finder->next(entry)) {
            if (entry.isFolder()) {
                if (entry.isLink || entry.attributes & (attr::Hidden | attr::System))
                    continue;
                Folder sub{joined(folder.path, entry.name), joined(folder.text, entry.name)};
                if (!m_otherDrives.isEmpty() && m_otherDrives.contains(sub.path))
                    continue;
                subfolders.push_back(std::move(sub));
                continue;
            }
            if (!everyName && !nameMatches(m_request.pattern, entry.name))
                continue;
            if (m_content) {
                // Only regular files hold content: a pipe or device would block or never end.
                if (!(entry.attributes & attr::Archive) ||
                    !contentHolds(joined(folder.path, entry.name), sink))
                    continue;
            }
            sink.found(FoundFile{entry.name, folder.text, entry.size, entry.lastWriteSecs});
            if (sink.stopped())
                break;
        }
    } catch (const Failure&) {
        // A listing that fails half-way keeps what it found.
    }
    return subfolders;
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
