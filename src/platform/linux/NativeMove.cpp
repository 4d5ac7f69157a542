#include "platform/linux/NativeMove.h"

#include "platform/Failure.h"
#include "platform/NativeNames.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string_view>
#include <vector>

namespace tq::platform {

namespace {

std::string parentOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

Failure failure(int code) {
    return Failure(code, errorText(code));
}

class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }
    int release() {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

// Writeback of the copy is started chunk by chunk as the copy goes, and waited for a little
// behind it: the disk works while the data is still being copied instead of all at once in the
// final flush, and the dirty pages of a large file never pile up in memory.
class Writeback {
public:
    explicit Writeback(int fd) : m_fd(fd) {}
    void written(int64_t end) {
        constexpr int64_t Lag = 64 << 20;
        // Hints only: where a file system does not take them, the final fsync does the work.
        ::sync_file_range(m_fd, m_started, end - m_started, SYNC_FILE_RANGE_WRITE);
        m_started = end;
        if (end - m_waited > 2 * Lag) {
            ::sync_file_range(m_fd, m_waited, end - Lag - m_waited,
                              SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE |
                                  SYNC_FILE_RANGE_WAIT_AFTER);
            m_waited = end - Lag;
        }
    }

private:
    int m_fd;
    int64_t m_started = 0;
    int64_t m_waited = 0;
};

bool unsupported(int err) {
    return err == EXDEV || err == ENOSYS || err == EOPNOTSUPP || err == EINVAL;
}

// Copies the data of `in` to `out`: copy_file_range where the kernel can copy between the two
// file systems, else sendfile (the data goes from page cache to page cache without a trip
// through this process), else read and write. False when cancelled.
bool copyData(int in, int out, int64_t size, const std::string& from, WorkProgress* progress) {
    constexpr size_t Chunk = 8 << 20;
    const QString shown = decodeName(from.substr(from.find_last_of('/') + 1));
    int64_t done = 0;
    enum { KernelCopy, SendFile, ReadWrite } way = KernelCopy;
    std::vector<char> buffer;
    Writeback writeback(out);
    for (;;) {
        if (progress && progress->cancelled())
            return false;
        ssize_t n = -1;
        if (way == KernelCopy || way == SendFile) {
            n = way == KernelCopy ? ::copy_file_range(in, nullptr, out, nullptr, Chunk, 0)
                                  : ::sendfile(out, in, nullptr, Chunk);
            // Only before the first byte: a failure later is a real one.
            if (n < 0 && done == 0 && unsupported(errno)) {
                way = way == KernelCopy ? SendFile : ReadWrite;
                continue;
            }
        } else {
            if (buffer.empty())
                buffer.resize(1 << 20);
            n = ::read(in, buffer.data(), buffer.size());
            for (ssize_t written = 0; n > 0 && written < n;) {
                const ssize_t w = ::write(out, buffer.data() + written, size_t(n - written));
                if (w < 0 && errno == EINTR)
                    continue;
                if (w <= 0)
                    throw failureFromErrno(w < 0 ? errno : ENOSPC);
                written += w;
            }
        }
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw failureFromErrno(errno);
        }
        if (n == 0)
            return true;
        done += n;
        writeback.written(done);
        if (progress)
            progress->progress(done, size, shown);
    }
}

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

// Copies the file under a partial name beside the target, flushes it, gives it the target's
// name and only then removes the source. A link is made under its name at once.
bool copyThenRemove(const std::string& from, const std::string& to, const struct stat& st,
                    WorkProgress* progress) {
    if (S_ISLNK(st.st_mode)) {
        std::vector<char> target(size_t(st.st_size > 0 ? st.st_size : 255) + 1);
        const ssize_t n = ::readlink(from.c_str(), target.data(), target.size());
        if (n < 0)
            throw failureFromErrno(errno);
        if (::symlink(std::string(target.data(), size_t(n)).c_str(), to.c_str()) != 0)
            throw failureFromErrno(errno);
        if (::unlink(from.c_str()) != 0) {
            const int err = errno;
            ::unlink(to.c_str());
            throw failureFromErrno(err);
        }
        return true;
    }
    if (!S_ISREG(st.st_mode))
        throw failure(errors::PathFileAccessError);

    // Opened without waiting (a FIFO put in its place meanwhile would block the open), then
    // checked to be the regular file it was and set back to blocking reads for the copy.
    Fd in(::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (in.get() < 0)
        throw failureFromErrno(errno);
    struct stat opened;
    if (::fstat(in.get(), &opened) != 0)
        throw failureFromErrno(errno);
    if (!S_ISREG(opened.st_mode))
        throw failure(errors::PathFileAccessError);
    ::fcntl(in.get(), F_SETFL, ::fcntl(in.get(), F_GETFL) & ~O_NONBLOCK);
    // A name taken already is refused before any byte is copied.
    struct stat there;
    if (::lstat(to.c_str(), &there) == 0)
        throw failure(errors::FileAlreadyExists);
    std::string made; // the copy's current name: partial, then the target's
    Fd out(createPartial(to, made));
    try {
        if (!copyData(in.get(), out.get(), opened.st_size, from, progress)) {
            ::unlink(made.c_str());
            return false;
        }
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        if (::fchmod(out.get(), st.st_mode & 07777) != 0 || ::futimens(out.get(), times) != 0 ||
            ::fsync(out.get()) != 0)
            throw failureFromErrno(errno);
        if (::close(out.release()) != 0)
            throw failureFromErrno(errno);
        placeWithoutReplacing(made, to);
        made = to;
        // The new entry is on the disk before the old one goes.
        Fd folder(::open(parentOf(to).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (folder.get() >= 0)
            ::fsync(folder.get());
        if (::unlink(from.c_str()) != 0)
            throw failureFromErrno(errno);
    } catch (...) {
        ::unlink(made.c_str());
        throw;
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
