/*
 * Moves files and folders into the user's trash folders and erases them from there again, using
 * the freedesktop layout: the item under "files", its origin and deletion date under "info", and
 * folder sizes in a "directorysizes" cache. trash() picks the home trash or one on the item's own
 * volume, so that the move is a plain rename and no data is copied. The info file is created
 * before the item moves and removed after the item is erased, so an item put here has its
 * description for as long as it stays. trashes() finds the existing trash folders, on which
 * isEmpty() and emptyAll() work.
 */
#include "platform/linux/FreedesktopTrash.h"

#include "platform/Failure.h"
#include "platform/NativeNames.h"
#include "platform/linux/NativeTree.h"
#include "platform/linux/TrashPaths.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

namespace tq::platform {

namespace {

using trashpaths::baseName;
using trashpaths::join;
using trashpaths::parentOf;

// Paths are compared as text further down, so "/a/b/" has to become "/a/b". The root "/" stays as
// it is.
std::string trimmed(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// A folder of ours: a real folder (no link), owned by the user.
// A folder (not a link to one) that `uid` owns; `seen`, when given, receives its facts.
bool isOwnFolder(const std::string& path, unsigned uid, struct stat* seen = nullptr) {
    // Zeroed, because `seen` receives it even when lstat fails.
    struct stat st {};
    const bool own = ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == uid;
    if (seen)
        *seen = st;
    return own;
}

// An existing folder is as good as a new one, but mkdir also reports EEXIST for a link, a file or
// another user's folder; the check afterwards refuses those.
bool makeOwnFolder(const std::string& path, unsigned uid) {
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    return isOwnFolder(path, uid);
}

// The name an item takes in the trash on its n-th try: "a.txt", "a.2.txt", "a.3.txt", ...
std::string candidateName(const std::string& name, int n) {
    if (n == 1)
        return name;
    // The number goes before the last extension only: "a.tar.gz" becomes "a.tar.2.gz" on the
    // second try. A leading dot starts no extension, so ".profile" becomes ".profile.2".
    const size_t dot = name.find_last_of('.');
    const std::string suffix = "." + std::to_string(n);
    if (dot == std::string::npos || dot == 0)
        return name + suffix;
    return name.substr(0, dot) + suffix + name.substr(dot);
}

// write() may take only part of the text, so the loop goes on from where it stopped. A result of 0
// counts as failure, or the loop might never end.
bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// The names are collected before any is used, so callers can delete entries while they walk the
// list. A folder that cannot be opened gives an empty list, just like an empty one.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return names;
    while (dirent* d = ::readdir(dir)) {
        const std::string_view name(d->d_name);
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    ::closedir(dir);
    return names;
}

// Climbs from `folder` until the parent lies on another device: with a volume mounted at
// /mnt/disk, "/mnt/disk/a/b" gives "/mnt/disk". Empty when the folder cannot be examined.
std::string topByDevice(const std::string& folder) {
    struct stat st;
    if (::stat(folder.c_str(), &st) != 0)
        return std::string();
    std::string current = folder;
    // Links are resolved first, since cutting the last name off a path that runs through a link
    // would not lead to the real parent folder.
    char* real = ::realpath(folder.c_str(), nullptr);
    if (real) {
        current = real;
        ::free(real);
    }
    while (current != "/") {
        const std::string parent = parentOf(current);
        struct stat up;
        if (::stat(parent.c_str(), &up) != 0 || up.st_dev != st.st_dev)
            return current;
        current = parent;
    }
    return current;
}

} // namespace

FreedesktopTrash::FreedesktopTrash(Config config) : m_config(std::move(config)) {
    // trash() and isTrashItem() compare this path with others as text, so a trailing slash would
    // make them miss a match.
    m_config.homeTrash = trimmed(m_config.homeTrash);
    if (!m_config.now)
        m_config.now = [] { return QDateTime::currentDateTime(); };
}

// Letters, digits, "-._~" and the slash stay; other bytes become % and two hex digits. A space,
// 0x20, gives hex[2] and hex[0], so "%20". The bytes are taken as unsigned, which keeps both
// indexes within 0 to 15 for bytes above 0x7F too.
std::string FreedesktopTrash::percentEncode(const std::string& bytes) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size());
    for (const unsigned char c : bytes) {
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                          (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~' ||
                          c == '/';
        if (keep) {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out;
}

std::string FreedesktopTrash::topDir(const std::string& folder) const {
    return trimmed(m_config.topDirOf ? m_config.topDirOf(folder) : topByDevice(folder));
}

// Finds the user's trash on a volume, creating it if needed: a folder named by the user id inside
// a shared .Trash, else .Trash-<uid> at the top. An empty result means that the volume can hold
// none.
std::string FreedesktopTrash::volumeTrash(const std::string& top) const {
    const std::string uid = std::to_string(m_config.uid);
    // An administrator's shared .Trash counts only when it is a real folder with the sticky bit.
    const std::string shared = join(top, ".Trash");
    struct stat st;
    if (::lstat(shared.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX)) {
        const std::string mine = join(shared, uid);
        if (makeOwnFolder(mine, m_config.uid))
            return mine;
    }
    const std::string own = join(top, ".Trash-" + uid);
    if (makeOwnFolder(own, m_config.uid))
        return own;
    return std::string();
}

// NoTrash means that the item cannot go to a trash and is still where it was; other errors on the
// item itself are thrown. `trashedAs` is written only on success.
FreedesktopTrash::Outcome FreedesktopTrash::trash(const std::string& rawPath,
                                                  std::string* trashedAs) {
    const std::string path = trimmed(rawPath);
    struct stat st;
    // lstat, so that a link is trashed as itself, even when its target is gone.
    if (::lstat(path.c_str(), &st) != 0)
        throw failureFromErrno(errno);
    // The volume is that of the folder holding the item: the rename takes the entry out of that
    // folder, and the item itself may be a mount point of another volume.
    const std::string top = topDir(parentOf(path));
    if (top.empty())
        return Outcome::NoTrash;
    // The parent is asked because the home trash may not have been created yet.
    const bool home = top == topDir(parentOf(m_config.homeTrash));
    std::string trashDir;
    if (home) {
        if (makeOwnFolder(m_config.homeTrash, m_config.uid))
            trashDir = m_config.homeTrash;
    } else {
        trashDir = volumeTrash(top);
    }
    if (trashDir.empty() || !makeOwnFolder(join(trashDir, "files"), m_config.uid) ||
        !makeOwnFolder(join(trashDir, "info"), m_config.uid))
        return Outcome::NoTrash;
    // The trash itself, or something in it, has no trash to go to.
    if (path == trashDir || path.rfind(trashDir + '/', 0) == 0)
        return Outcome::NoTrash;

    std::string original = path;
    if (!home) {
        // On a volume the origin is stored relative to its top, so it still holds when the volume
        // is mounted elsewhere: "/mnt/disk/docs/a.txt" with top "/mnt/disk" gives "docs/a.txt".
        // For the top "/" only the one slash is cut.
        original = path.substr(top == "/" ? 1 : top.size() + 1);
    }
    const QDateTime now = m_config.now();
    const std::string info = "[Trash Info]\nPath=" + percentEncode(original) + "\nDeletionDate=" +
                             now.toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")).toStdString() +
                             "\n";

    const std::string name = baseName(path);
    for (int n = 1; n < 10000; ++n) {
        const std::string candidate = candidateName(name, n);
        const std::string infoPath = join(join(trashDir, "info"), candidate + ".trashinfo");
        // O_EXCL makes creating the info file the claim on the name: of two programs trashing an
        // "a.txt" at once, one gets EEXIST and goes on to "a.2.txt". The claim has to come before
        // the move.
        const int fd = ::open(infoPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return Outcome::NoTrash; // the info folder takes no file (read-only, name too long)
        }
        const bool written = writeAll(fd, info);
        ::close(fd);
        if (!written) {
            ::unlink(infoPath.c_str());
            return Outcome::NoTrash;
        }
        const std::string target = join(join(trashDir, "files"), candidate);
        // A plain rename could replace an item that is already in the trash under this name. When
        // the move fails, the info file is taken back, since it would describe nothing.
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0) {
            const int err = errno;
            ::unlink(infoPath.c_str());
            if (err == EEXIST)
                continue; // an item without info file holds the name
            // These errors say that this trash cannot take the item, not that the item is at
            // fault, so they end as NoTrash and not as a failure.
            if (err == EXDEV || err == EROFS || err == ENAMETOOLONG)
                return Outcome::NoTrash;
            throw failureFromErrno(err);
        }
        if (S_ISDIR(st.st_mode)) {
            struct stat infoStat;
            const long long mtime =
                ::stat(infoPath.c_str(), &infoStat) == 0 ? infoStat.st_mtim.tv_sec : 0;
            // A cache line holds the size in bytes, the info file's modification time and the
            // encoded name. The time lets a reader notice an entry that belongs to an earlier item
            // of the same name.
            const std::string line = std::to_string(countTree(target).bytes) + ' ' +
                                     std::to_string(mtime) + ' ' + percentEncode(candidate);
            updateDirectorySizes(trashDir, percentEncode(candidate), &line);
        }
        if (trashedAs)
            *trashedAs = target;
        return Outcome::Trashed;
    }
    return Outcome::NoTrash;
}

// Drops the cache line of `encodedName` and, when `newLine` is given, appends that in its place.
void FreedesktopTrash::updateDirectorySizes(const std::string& trashDir,
                                            const std::string& encodedName,
                                            const std::string* newLine) {
    // The cache is rewritten whole into a temporary file that then replaces it, so a reader
    // never sees half of it.
    const std::string cache = join(trashDir, "directorysizes");
    std::string kept;
    if (FILE* in = std::fopen(cache.c_str(), "re")) {
        char* line = nullptr;
        size_t capacity = 0;
        ssize_t length;
        while ((length = ::getline(&line, &capacity, in)) > 0) {
            std::string text(line, static_cast<size_t>(length));
            if (text.back() == '\n')
                text.pop_back();
            const size_t first = text.find(' ');
            const size_t second = first == std::string::npos ? first : text.find(' ', first + 1);
            // The name starts after the second space: in "4096 1700000000 My%20Folder" the spaces
            // are at 4 and 15, so it begins at 16. Lines with fewer than two spaces are malformed
            // and are dropped too.
            if (second == std::string::npos || text.substr(second + 1) == encodedName)
                continue;
            kept += text + '\n';
        }
        ::free(line);
        std::fclose(in);
    } else if (!newLine) {
        return; // no cache, nothing to drop
    }
    if (newLine)
        kept += *newLine + '\n';
    // The process id keeps two programs from writing to the same temporary file, and lying beside
    // the cache lets it be renamed over it.
    const std::string temp = cache + ".tmp" + std::to_string(::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return; // the cache is only a cache: readers recompute what it lacks
    const bool written = writeAll(fd, kept);
    ::close(fd);
    if (!written || ::rename(temp.c_str(), cache.c_str()) != 0)
        ::unlink(temp.c_str());
}

// True only for a direct child of a trash's "files" folder; something deeper inside a trashed
// folder does not count. The path's last name need not exist, and the outputs are written only on
// success.
bool FreedesktopTrash::isTrashItem(const std::string& rawPath, std::string* trashDir,
                                   std::string* name) const {
    const std::string path = trimmed(rawPath);
    const std::string files = parentOf(path);
    if (baseName(files) != "files" || path == files)
        return false;
    const std::string dir = parentOf(files);
    const std::string uid = std::to_string(m_config.uid);
    const std::string base = baseName(dir);
    // The three places a trash can be: the home trash, .Trash-<uid> at a volume's top, and <uid>
    // inside a shared .Trash.
    const bool isTrash = dir == m_config.homeTrash || base == ".Trash-" + uid ||
                         (base == uid && baseName(parentOf(dir)) == ".Trash");
    if (!isTrash || !isOwnFolder(join(dir, "info"), m_config.uid))
        return false;
    if (trashDir)
        *trashDir = dir;
    if (name)
        *name = baseName(path);
    return true;
}

// The item goes before its info file, so when the removal fails, what is left in the trash can
// still be traced to its origin.
bool FreedesktopTrash::erase(const std::string& trashDir, const std::string& name,
                             WorkProgress* progress) {
    const std::string item = join(join(trashDir, "files"), name);
    struct stat st;
    // Read before the removal, because afterwards nothing tells whether the item was a folder with
    // a line in the cache.
    const bool folder = ::lstat(item.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    TreeRemover remover(progress, folder ? countTree(item).entries : 1);
    if (!remover.remove(item))
        return false;
    const std::string info = join(join(trashDir, "info"), name + ".trashinfo");
    ::unlink(info.c_str());
    if (folder)
        updateDirectorySizes(trashDir, percentEncode(name), nullptr);
    return true;
}

void FreedesktopTrash::forgetDirectorySize(const std::string& trashDir, const std::string& name) {
    updateDirectorySizes(trashDir, percentEncode(name), nullptr);
}

std::vector<std::string> FreedesktopTrash::trashes() const {
    std::vector<std::string> out;
    // One trash reached through two mount points (a bind mount) is one trash.
    std::vector<std::pair<dev_t, ino_t>> seen;
    // Adds a trash only if it exists and belongs to the user; nothing is created here. The device
    // and inode pair identifies a folder whatever path leads to it.
    const auto add = [&](const std::string& trash) {
        struct stat st;
        if (!isOwnFolder(trash, m_config.uid, &st))
            return;
        const std::pair identity(st.st_dev, st.st_ino);
        if (std::find(seen.begin(), seen.end(), identity) != seen.end())
            return;
        seen.push_back(identity);
        out.push_back(trash);
    };
    add(m_config.homeTrash);
    if (m_config.volumeTops) {
        // A volume may hold both forms (made by different programs over time): both count.
        const std::string uid = std::to_string(m_config.uid);
        for (const std::string& top : m_config.volumeTops()) {
            add(join(join(trimmed(top), ".Trash"), uid));
            add(join(trimmed(top), ".Trash-" + uid));
        }
    }
    return out;
}

// Only the items count; info files left without an item do not make a trash full.
bool FreedesktopTrash::isEmpty() const {
    for (const std::string& trash : trashes())
        if (!namesIn(join(trash, "files")).empty())
            return false;
    return true;
}

// Returns false when cancelled or at the first item that cannot be erased; what was erased before
// that stays gone.
bool FreedesktopTrash::emptyAll(WorkProgress* progress) {
    const std::vector<std::string> all = trashes();
    int64_t total = 0;
    for (const std::string& trash : all)
        total += static_cast<int64_t>(namesIn(join(trash, "files")).size());
    int64_t done = 0;
    for (const std::string& trash : all) {
        for (const std::string& name : namesIn(join(trash, "files"))) {
            if (progress && progress->cancelled())
                return false;
            // Progress is counted here in whole items, so erase() gets none to report: a trashed
            // folder is one step however much it holds.
            if (!erase(trash, name, nullptr))
                return false;
            ++done;
            if (progress)
                progress->progress(done, total, decodeName(name));
        }
        // Info files whose item is gone (left behind by other programs) describe nothing.
        for (const std::string& info : namesIn(join(trash, "info"))) {
            const std::string suffix = ".trashinfo";
            // The suffix has ten characters, so "a.txt.trashinfo" with fifteen leaves "a.txt". A
            // file named just ".trashinfo" is skipped, as it would leave no item name.
            if (info.size() <= suffix.size() ||
                info.compare(info.size() - suffix.size(), suffix.size(), suffix) != 0)
                continue;
            const std::string item =
                join(join(trash, "files"), info.substr(0, info.size() - suffix.size()));
            struct stat st;
            // Only ENOENT proves that the item is gone; after any other error the info file is
            // kept. lstat also finds a link whose target is missing, which is still an item.
            if (::lstat(item.c_str(), &st) != 0 && errno == ENOENT)
                ::unlink(join(join(trash, "info"), info).c_str());
        }
    }
    return true;
}

} // namespace tq::platform
