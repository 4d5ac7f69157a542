/*
 * Counts and deletes whole native trees by recursing from one open folder descriptor to the next,
 * so a child is named relative to its parent rather than by a path from the root. Links are taken
 * as entries themselves and not followed. Counting is lenient and skips what it cannot read, while
 * removal throws at the first failure.
 */
#include "platform/linux/NativeTree.h"

#include "platform/Failure.h"
#include "platform/NativeNames.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace tq::platform {

namespace {

std::vector<std::string> entriesOf(int dirFd) {
    std::vector<std::string> names;
    // closedir closes the descriptor it was given, and the caller still needs dirFd to reach the
    // children, so a duplicate is handed over. Both share one read offset: a second listing of the
    // same dirFd would start at the end.
    const int fd = ::dup(dirFd);
    DIR* dir = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!dir) {
        if (fd >= 0)
            ::close(fd);
        throw failureFromErrno(errno, true);
    }
    while (dirent* d = ::readdir(dir)) {
        const std::string_view name(d->d_name);
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    ::closedir(dir);
    return names;
}

void countAt(int dirFd, const char* name, TreeCount& count) {
    struct stat st;
    if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return; // gone meanwhile
    ++count.entries;
    if (!S_ISDIR(st.st_mode)) {
        // A folder holding a 10-byte file and a link counts as 3 entries and 10 bytes.
        count.bytes += S_ISREG(st.st_mode) ? st.st_size : 0;
        return;
    }
    const int fd = ::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    // An unlistable folder still counts as one entry, and the walk goes on with its siblings.
    try {
        for (const std::string& child : entriesOf(fd))
            countAt(fd, child.c_str(), count);
    } catch (const Failure&) {
    }
    ::close(fd);
}

} // namespace

TreeCount countTree(const std::string& path) {
    TreeCount count;
    countAt(AT_FDCWD, path.c_str(), count);
    return count;
}

bool TreeRemover::remove(const std::string& path) {
    return removeAt(AT_FDCWD, path);
}

bool TreeRemover::removeAt(int dirFd, const std::string& name) {
    if (m_progress && m_progress->cancelled())
        return false;
    struct stat st;
    if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        throw failureFromErrno(errno);
    if (S_ISDIR(st.st_mode)) {
        const int fd =
            ::openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            throw failureFromErrno(errno, true);
        try {
            for (const std::string& child : entriesOf(fd)) {
                // A cancel passes up through each level, closing its descriptor and leaving the
                // parent folders in place.
                if (!removeAt(fd, child)) {
                    ::close(fd);
                    return false;
                }
            }
        } catch (...) {
            ::close(fd);
            throw;
        }
        ::close(fd);
        // The children went first because AT_REMOVEDIR takes an empty folder only.
        if (::unlinkat(dirFd, name.c_str(), AT_REMOVEDIR) != 0)
            throw failureFromErrno(errno, true);
    } else if (::unlinkat(dirFd, name.c_str(), 0) != 0) {
        throw failureFromErrno(errno);
    }
    ++m_done;
    // The top call passes a whole path, deeper ones a bare name: "/a/b" gives "b", and for "b"
    // npos + 1 wraps to 0, which keeps it all.
    if (m_progress)
        m_progress->progress(m_done, m_total, decodeName(name.substr(name.find_last_of('/') + 1)));
    return true;
}

} // namespace tq::platform
