#include "platform/linux/NativeMove.h"

#include "platform/Failure.h"
#include "platform/NativeNames.h"
#include "platform/linux/FaithfulCopy.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string_view>
#include <vector>

namespace tq::platform {

namespace {

Failure failure(int code) {
    return Failure(code, errorText(code));
}

// A move's copy reports its bytes and hears of a cancel through the move's progress.
class MoveWatch : public CopyWatch {
public:
    MoveWatch(WorkProgress* progress, int64_t size, const std::string& from)
        : m_progress(progress), m_size(size),
          m_shown(decodeName(from.substr(from.find_last_of('/') + 1))) {}
    bool stop() override { return m_progress && m_progress->cancelled(); }
    void copied(int64_t bytes) override {
        m_done += bytes;
        if (m_progress)
            m_progress->progress(m_done, m_size, m_shown);
    }

private:
    WorkProgress* m_progress;
    int64_t m_size;
    QString m_shown;
    int64_t m_done = 0;
};

} // namespace

// A new empty file beside `to` for the copy: ".<name>.tq-partial-XXXXXX", hidden, and named for
// what it is, so that a move killed half-way leaves no truncated file under the real name and
// nothing that holds up the next move of the same file. A name too long to take the tag is cut
// (at a character's start) to fit the file system's 255 bytes.
int createPartial(const std::string& to, std::string& partial) {
    constexpr std::string_view Tag = ".tq-partial-XXXXXX";
    constexpr size_t Room = 255 - 1 - Tag.size();
    const size_t slash = to.find_last_of('/');
    std::string name = to.substr(slash + 1);
    if (name.size() > Room) {
        size_t cut = Room;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
            --cut;
        name.resize(cut);
    }
    const std::string path = to.substr(0, slash + 1) + '.' + name + std::string(Tag);
    std::vector<char> buffer(path.begin(), path.end());
    buffer.push_back('\0');
    const int fd = ::mkostemp(buffer.data(), O_CLOEXEC); // 0600, created exclusively
    if (fd < 0)
        throw failureFromErrno(errno);
    partial = buffer.data();
    return fd;
}

// Gives the finished copy its real name, never over a file that took the name meanwhile (58).
// Where the file system cannot rename without replacing, a hard link does the same and the
// partial name goes; where it has no hard links either, the name is checked just before.
void placeWithoutReplacing(const std::string& partial, const std::string& to) {
    if (::renameat2(AT_FDCWD, partial.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return;
    int err = errno;
    if (err == EINVAL || err == ENOSYS || err == EOPNOTSUPP) {
        if (::link(partial.c_str(), to.c_str()) == 0) {
            ::unlink(partial.c_str());
            return;
        }
        err = errno;
        if (err == EPERM || err == ENOSYS || err == EOPNOTSUPP) {
            struct stat there;
            if (::lstat(to.c_str(), &there) == 0)
                throw failure(errors::FileAlreadyExists);
            if (::rename(partial.c_str(), to.c_str()) == 0)
                return;
            err = errno;
        }
    }
    throw failureFromErrno(err);
}

namespace {

// Copies the file or link as a transfer does (copyNative: under a partial name beside the
// target, holes, times and attributes kept, flushed, then given the target's name without
// replacing anything), and only then removes the source.
bool copyThenRemove(const std::string& from, const std::string& to, const struct stat& st,
                    WorkProgress* progress) {
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
        throw failure(errors::PathFileAccessError);
    // A name taken already is refused before any byte is copied.
    struct stat there;
    if (::lstat(to.c_str(), &there) == 0)
        throw failure(errors::FileAlreadyExists);
    MoveWatch watch(progress, S_ISREG(st.st_mode) ? st.st_size : 0, from);
    if (!copyNative(from, to, {.replace = false, .flush = true}, watch))
        return false;
    if (::unlink(from.c_str()) != 0) {
        const int err = errno;
        ::unlink(to.c_str());
        throw failureFromErrno(err);
    }
    return true;
}

} // namespace

bool sameFileSystem(const std::string& path, const std::string& otherFolder) {
    struct stat a, b;
    return ::lstat(path.c_str(), &a) == 0 && ::stat(otherFolder.c_str(), &b) == 0 &&
           a.st_dev == b.st_dev;
}

bool moveNative(const std::string& from, const std::string& to, WorkProgress* progress) {
    struct stat st;
    if (::lstat(from.c_str(), &st) != 0)
        throw failureFromErrno(errno);
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    int err = errno;
    if (err == EINVAL || err == ENOSYS) {
        // File systems without RENAME_NOREPLACE: check, then rename.
        struct stat there;
        if (::lstat(to.c_str(), &there) == 0)
            throw failure(errors::FileAlreadyExists);
        if (::rename(from.c_str(), to.c_str()) == 0)
            return true;
        err = errno;
    }
    if (err != EXDEV)
        throw failureFromErrno(err);
    if (S_ISDIR(st.st_mode))
        throw failure(errors::RenameAcrossDisks);
    return copyThenRemove(from, to, st, progress);
}

} // namespace tq::platform
