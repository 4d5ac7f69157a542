/*
 * Builds the list of items to store from the names of an archive call. add() makes a name a full
 * program path, maps it to a native path and derives the entry name; for a folder it can hand over
 * to walk(), which extends the native, entry and display paths side by side as it descends. Both
 * end in addItem(), which drops unreadable files and repeated entry names. The map and options are
 * held by reference, so they must outlive the collector.
 */
#include "zipengine/ZipCollect.h"

#include "platform/ArchiveNames.h"
#include "platform/NativeNames.h"

#include <QStringList>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <ctime>

namespace tq::platform {

namespace {

bool hasDrive(const QString& path) {
    return path.size() >= 2 && path[1] == u':';
}

// Falls back to "C:\" when the current directory can't be read or has no place in the drive map;
// the result ends in a backslash, so names can be appended directly.
QString currentFolder(const DriveMap& map) {
    char buffer[PATH_MAX];
    if (!::getcwd(buffer, sizeof buffer))
        return QStringLiteral("C:\\");
    QString folder = map.toVirtual(buffer).value_or(QStringLiteral("C:\\"));
    if (!folder.endsWith(u'\\'))
        folder += u'\\';
    return folder;
}

// "MMDDYYYY" or "YYYY-MM-DD" as local midnight; 0 when it is neither.
time_t parseDate(const std::string& text) {
    int year = 0, month = 0, day = 0;
    // "01312024" gives month 1, day 31, year 2024.
    if (text.size() == 8 && std::all_of(text.begin(), text.end(), ::isdigit)) {
        month = std::stoi(text.substr(0, 2));
        day = std::stoi(text.substr(2, 2));
        year = std::stoi(text.substr(4));
    } else if (std::sscanf(text.c_str(), "%4d-%2d-%2d", &year, &month, &day) != 3) {
        return 0;
    }
    struct tm when {};
    when.tm_year = year - 1900;
    when.tm_mon = month - 1;
    when.tm_mday = day;
    // -1 lets mktime work out whether daylight saving time applies on that day.
    when.tm_isdst = -1;
    const time_t result = std::mktime(&when);
    return result == -1 ? 0 : result;
}

} // namespace

ZipCollector::ZipCollector(const DriveMap& map, const ZPOPT& options,
                           std::function<void(const std::string&)> warn)
    : m_map(map), m_options(options), m_warn(std::move(warn)) {
    const QString root =
        options.szRootDir ? archivenames::decodePath(options.szRootDir) : QString();
    // A root without a drive leaves m_root empty: names then resolve against the current folder,
    // and storedName() removes just the drive.
    if (hasDrive(root)) {
        m_root = root.toUpper();
        if (!m_root.endsWith(u'\\'))
            m_root += u'\\';
    }
    if (options.Date && *options.Date)
        m_since = parseDate(options.Date);
}

std::string ZipCollector::archivePath(const QString& name) const {
    return m_map.toNative(archiveName(name));
}

QString ZipCollector::archiveName(const QString& name) const {
    QString full = name;
    // "\Data\a" takes the drive of the current folder, while "Data\a" is placed below that folder.
    if (!hasDrive(full))
        full = full.startsWith(u'\\') ? currentFolder(m_map).left(2) + full
                                      : currentFolder(m_map) + full;
    // Only the last part is searched for a dot, so "C:\v1.0\pack" still gets ".zip".
    const QString last = full.mid(full.lastIndexOf(u'\\') + 1);
    if (!last.contains(u'.'))
        full += QStringLiteral(".zip");
    return full;
}

std::string ZipCollector::storedName(const QString& programPath) const {
    QString relative = programPath;
    while (relative.endsWith(u'\\'))
        relative.chop(1);
    // The added backslash lets the root folder match itself and keeps "C:\DataX" from matching the
    // root "C:\DATA\". "C:\Data\Sub\a.txt" becomes "Sub\a.txt"; "C:\Data" is one character shorter
    // than the root, hence the min, and becomes empty.
    if (!m_root.isEmpty() && (relative + u'\\').toUpper().startsWith(m_root))
        relative = relative.mid(std::min(relative.size(), m_root.size()));
    else if (!m_root.isEmpty())
        relative = relative.mid(relative.lastIndexOf(u'\\') + 1); // outside the root folder
    else if (hasDrive(relative))
        relative = relative.mid(2);
    QStringList parts = relative.split(u'\\', Qt::SkipEmptyParts);
    if (m_options.fJunkDir && !parts.isEmpty())
        parts = QStringList{parts.last()};
    std::string stored;
    for (const QString& part : parts)
        stored += (stored.empty() ? "" : "/") + encodeName(part);
    return stored;
}

// The date limit applies to regular files alone, and an m_since of 0 means no limit.
bool ZipCollector::wanted(const struct stat& st) const {
    return !S_ISREG(st.st_mode) || m_since == 0 || st.st_mtime >= m_since;
}

void ZipCollector::add(const QString& name) {
    QString full = name;
    if (!hasDrive(full)) {
        const QString base = m_root.isEmpty() ? currentFolder(m_map) : m_root;
        full = full.startsWith(u'\\') ? base.left(2) + full : base + full;
    }
    ZipItem item;
    // A path that can't be mapped ends as a "not matched" warning, like a missing file, and the
    // remaining names can still be added.
    try {
        item.native = m_map.toNative(full);
    } catch (...) {
        item.native.clear();
    }
    // An empty name would otherwise resolve to the base folder itself. stat follows links, so a
    // link named in the call is stored as what it points to, whereas walk() stores links as links.
    if (name.isEmpty() || item.native.empty() || ::stat(item.native.c_str(), &item.st) != 0) {
        m_warn("zip warning: name not matched: " + encodeName(name) + "\n");
        ++m_warnings;
        return;
    }
    item.display = encodeName(full);
    item.stored = storedName(full);
    if (S_ISDIR(item.st.st_mode)) {
        const std::string stored = item.stored;
        // The root folder itself has an empty entry name and so gets no entry, but its contents
        // are still walked.
        if (!m_options.fNoDirEntries && !stored.empty()) {
            item.kind = ZipItem::Folder;
            item.stored += '/';
            addItem(item);
        }
        if (m_options.fRecurse)
            walk(item.native, stored, item.display);
    } else if (S_ISREG(item.st.st_mode)) {
        if (wanted(item.st))
            addItem(item);
    } else {
        m_warn("zip warning: " + item.display + " is not a regular file, skipped\n");
        ++m_warnings;
    }
}

void ZipCollector::walk(const std::string& native, const std::string& stored,
                        const std::string& display) {
    DIR* folder = ::opendir(native.c_str());
    if (!folder) {
        m_warn("zip warning: could not read folder " + display + "\n");
        ++m_warnings;
        return;
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(folder);
    // The names are read and the folder closed before any recursion, so a deep tree doesn't hold
    // one descriptor per level. Sorting makes the entry order independent of the order readdir
    // returns.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        ZipItem item;
        item.native = native + (native.ends_with('/') ? "" : "/") + name;
        // lstat doesn't follow links, so a link back to a parent folder can't make the recursion
        // endless.
        if (::lstat(item.native.c_str(), &item.st) != 0)
            continue;
        const bool plain =
            S_ISREG(item.st.st_mode) || S_ISDIR(item.st.st_mode) || S_ISLNK(item.st.st_mode);
        // Without fSystem, dot names and special files such as sockets are left out silently; with
        // it, special files reach the warning below.
        if (!m_options.fSystem && (name.front() == '.' || !plain))
            continue;
        if (!plain) {
            m_warn("zip warning: " + display + "\\" + name + " is not a regular file, skipped\n");
            ++m_warnings;
            continue;
        }
        item.display = display + (display.ends_with('\\') ? "" : "\\") + name;
        item.stored = m_options.fJunkDir || stored.empty() ? name : stored + "/" + name;
        if (S_ISLNK(item.st.st_mode)) {
            char target[PATH_MAX];
            const ssize_t length = ::readlink(item.native.c_str(), target, sizeof target);
            if (length <= 0)
                continue;
            item.kind = ZipItem::Link;
            item.linkTarget.assign(target, static_cast<size_t>(length));
            // The entry's data is the target text, so its size is that text's length. readlink
            // adds no terminating zero, which is why the length is passed on.
            item.st.st_size = length;
            addItem(item);
        } else if (S_ISDIR(item.st.st_mode)) {
            // Kept before the slash is added, because walk() puts its own between parts: the entry
            // "docs/" has "docs/a.txt" below it.
            const std::string below = item.stored;
            if (!m_options.fNoDirEntries && !m_options.fJunkDir) {
                item.kind = ZipItem::Folder;
                item.stored += '/';
                item.st.st_size = 0;
                addItem(item);
            }
            walk(item.native, m_options.fJunkDir ? std::string() : below, item.display);
        } else if (wanted(item.st)) {
            addItem(item);
        }
    }
}

void ZipCollector::addItem(ZipItem item) {
    // A trial open keeps a file that can't be read out of the list, with a warning. Folders and
    // links need no such test.
    if (item.kind == ZipItem::File) {
        const int fd = ::open(item.native.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            m_warn("zip warning: could not open for reading: " + item.display + "\n");
            ++m_warnings;
            return;
        }
        ::close(fd);
    }
    // With fJunkDir, "a/x.txt" and "b/x.txt" both become "x.txt", so just the first is kept.
    if (!m_stored.insert(item.stored).second)
        return; // named twice (or met twice while recursing): the first one is stored
    m_items.push_back(std::move(item));
}

bool ZipCollector::storesAsIs(const std::string& native) {
    static const char* const packed[] = {".zip", ".gz",  ".tgz", ".bz2",  ".xz",  ".zst",
                                         ".7z",  ".rar", ".jpg", ".jpeg", ".png", ".mp3",
                                         ".mp4", ".zoo", ".arc", ".lzh",  ".arj", ".Z"};
    const auto slash = native.rfind('/');
    const std::string name = native.substr(slash == std::string::npos ? 0 : slash + 1);
    const auto dot = name.rfind('.');
    // A leading dot marks a hidden name, not an extension: ".zip" alone gives false.
    if (dot == std::string::npos || dot == 0)
        return false;
    std::string extension = name.substr(dot);
    // Tested before lower-casing, since this one counts in upper case only: "a.Z" is stored as is,
    // "a.z" is not.
    if (extension == ".Z")
        return true;
    std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
    return std::any_of(std::begin(packed), std::end(packed),
                       [&](const char* e) { return extension == e; });
}

} // namespace tq::platform
