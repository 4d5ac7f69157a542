#include "platform/linux/FaithfulCopy.h"

#include "platform/Failure.h"
#include "platform/linux/NativeMove.h"

#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace tq::platform {

namespace {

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
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

std::string parentOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

bool unsupported(int err) {
    return err == EXDEV || err == ENOSYS || err == EOPNOTSUPP || err == EINVAL;
}

// Large pieces keep the calls few; the watch still hears of a 1 GiB file 128 times.
constexpr int64_t Chunk = 8 << 20;
// Across file systems, read and write through a buffer that stays in the processor's cache:
// faster than sendfile's page-by-page splice and than larger buffers.
constexpr size_t BufferSize = 256 << 10;

// Writing the data back to the disk is started piece by piece while the copy goes on, so a
// flushed copy does not wait for all of it at the end.
void startWriteback(int fd, int64_t from, int64_t to) {
    ::sync_file_range(fd, from, to - from, SYNC_FILE_RANGE_WRITE); // a hint only
}

// Copies [at, end) of `in` to the same place in `out`: in the kernel between the page caches
// where it can (copy_file_range, on one file system), read and write through one buffer
// otherwise. False when stopped; returns early (at `end` = where it stopped) when
// the file turns out shorter.
enum class Way { Range, Buffer };

bool copyRange(int in, int out, int64_t at, int64_t& end, CopyWatch& watch, bool flush, Way& way,
               std::vector<char>& buffer) {
    using enum Way;
    while (at < end) {
        if (watch.stop())
            return false;
        const size_t want = size_t(std::min(Chunk, end - at));
        ssize_t n = -1;
        if (way == Range) {
            loff_t i = at, o = at;
            n = ::copy_file_range(in, &i, out, &o, want, 0);
            if (n < 0 && unsupported(errno)) {
                way = Buffer;
                continue;
            }
        } else {
            if (buffer.empty())
                buffer.resize(BufferSize);
            n = ::pread(in, buffer.data(), std::min(want, buffer.size()), at);
            for (ssize_t written = 0; n > 0 && written < n;) {
                const ssize_t w =
                    ::pwrite(out, buffer.data() + written, size_t(n - written), at + written);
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
        if (n == 0) {
            end = at;
            break;
        }
        if (flush)
            startWriteback(out, at, at + n);
        at += n;
        watch.copied(n);
    }
    return true;
}

// The data of `in` into the empty `out`. A file with fewer blocks than its length holds holes:
// it is copied region by region, holes skipped, so it stays sparse, and the length is set at
// the end for a hole there. Others are copied whole.
bool copyData(int in, int out, const struct stat& st, CopyWatch& watch, bool flush) {
    const int64_t size = st.st_size;
    // Where the file system shares blocks between files, the whole copy is one call.
    if (size > 0 && ::ioctl(out, FICLONE, in) == 0) {
        watch.copied(size);
        return true;
    }
    Way way = Way::Range;
    std::vector<char> buffer;
    if (int64_t(st.st_blocks) * 512 >= size) {
        int64_t end = size;
        return copyRange(in, out, 0, end, watch, flush, way, buffer);
    }
    int64_t at = 0;
    int64_t written = 0; // the end of the last region copied
    while (at < size) {
        off_t data = ::lseek(in, at, SEEK_DATA);
        if (data < 0) {
            if (errno == ENXIO)
                break; // a hole up to the end
            data = at; // no hole support: everything is data
        }
        off_t hole = data < size ? ::lseek(in, data, SEEK_HOLE) : size;
        if (hole < 0 || hole > size)
            hole = size;
        int64_t end = hole;
        if (!copyRange(in, out, data, end, watch, flush, way, buffer))
            return false;
        written = end;
        if (end < hole)
            break; // the file ended early
        at = hole;
    }
    if (written < size && ::ftruncate(out, size) != 0)
        throw failureFromErrno(errno);
    return true;
}

bool ignorable(int err) {
    // The target's file system keeps no such attribute, or the process may not set it.
    return err == ENOTSUP || err == EPERM || err == EACCES || err == ENOSPC || err == E2BIG ||
           err == EINVAL;
}

// Calls `take` with each extended attribute of `in` (name, value, size).
template <class Take> void forEachAttribute(int in, const Take& take) {
    ssize_t length = ::flistxattr(in, nullptr, 0);
    if (length <= 0)
        return;
    std::vector<char> names(size_t(length) + 1);
    length = ::flistxattr(in, names.data(), names.size());
    if (length <= 0)
        return;
    std::vector<char> value;
    for (const char* name = names.data(); name < names.data() + length;
         name += std::char_traits<char>::length(name) + 1) {
        ssize_t size = ::fgetxattr(in, name, nullptr, 0);
        if (size < 0)
            continue;
        value.resize(size_t(size) + 1);
        size = ::fgetxattr(in, name, value.data(), value.size());
        if (size >= 0)
            take(name, value.data(), size_t(size));
    }
}

// The extended attributes of `in` given to `out` where the target keeps them.
void copyAttributes(int in, int out) {
    forEachAttribute(in, [out](const char* name, const char* value, size_t size) {
        if (::fsetxattr(out, name, value, size, 0) != 0 && !ignorable(errno))
            throw failureFromErrno(errno);
    });
}

// Owner (where the process may give it), attributes, permissions and times, in the order that
// keeps each: a change of owner clears the set-id bits, the mode comes after it.
void copyFacts(int in, int out, const struct stat& st) {
    if (::fchown(out, st.st_uid, st.st_gid) != 0 && errno != EPERM && errno != EINVAL)
        throw failureFromErrno(errno);
    copyAttributes(in, out);
    if (::fchmod(out, st.st_mode & 07777) != 0)
        throw failureFromErrno(errno);
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    if (::futimens(out, times) != 0)
        throw failureFromErrno(errno);
}

void place(const std::string& made, const std::string& to, bool replace) {
    if (!replace)
        placeWithoutReplacing(made, to);
    else if (::rename(made.c_str(), to.c_str()) != 0)
        throw failureFromErrno(errno == EISDIR || errno == ENOTEMPTY ? EEXIST : errno);
}

void syncFolderOf(const std::string& path) {
    Fd folder(::open(parentOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0)
        ::fsync(folder.get());
}

void copyLink(const std::string& from, const std::string& to, const struct stat& st,
              const CopyOptions& options) {
    std::vector<char> target(size_t(st.st_size > 0 ? st.st_size : 255) + 1);
    const ssize_t n = ::readlink(from.c_str(), target.data(), target.size());
    if (n < 0)
        throw failureFromErrno(errno);
    target.resize(size_t(n));
    target.push_back('\0');
    // A free partial name, taken back from the empty file that held it.
    std::string made;
    ::close(createPartial(to, made));
    ::unlink(made.c_str());
    if (::symlink(target.data(), made.c_str()) != 0)
        throw failureFromErrno(errno);
    try {
        if (::lchown(made.c_str(), st.st_uid, st.st_gid) != 0 && errno != EPERM)
            throw failureFromErrno(errno);
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        ::utimensat(AT_FDCWD, made.c_str(), times, AT_SYMLINK_NOFOLLOW);
        place(made, to, options.replace);
    } catch (...) {
        ::unlink(made.c_str());
        throw;
    }
    if (options.flush)
        syncFolderOf(to);
}

} // namespace

bool copyNative(const std::string& from, const std::string& to, const CopyOptions& options,
                CopyWatch& watch) {
    // Opened without following a link and without waiting (a FIFO put in its place meanwhile
    // would block the open), then checked to be a regular file and set back to blocking reads.
    Fd in(::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    struct stat st;
    if (in.get() < 0) {
        const int err = errno;
        if (err == ELOOP && ::lstat(from.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
            copyLink(from, to, st, options);
            return true;
        }
        throw failureFromErrno(err);
    }
    if (::fstat(in.get(), &st) != 0)
        throw failureFromErrno(errno);
    if (!S_ISREG(st.st_mode))
        throw Failure(errors::PathFileAccessError, errorText(errors::PathFileAccessError));
    ::fcntl(in.get(), F_SETFL, ::fcntl(in.get(), F_GETFL) & ~O_NONBLOCK);
    // A large file whose name is taken is refused before its data is copied; for a small one
    // the final rename, which never replaces, refuses it as well.
    constexpr off_t CheckFirst = 1 << 20;
    if (!options.replace && st.st_size > CheckFirst) {
        struct stat there;
        if (::lstat(to.c_str(), &there) == 0)
            throw failureFromErrno(EEXIST);
    }
    if (st.st_size > CheckFirst)
        ::posix_fadvise(in.get(), 0, 0, POSIX_FADV_SEQUENTIAL);
    std::string made;
    Fd out(createPartial(to, made));
    try {
        if (!copyData(in.get(), out.get(), st, watch, options.flush)) {
            ::unlink(made.c_str());
            return false;
        }
        copyFacts(in.get(), out.get(), st);
        if (options.flush && ::fsync(out.get()) != 0)
            throw failureFromErrno(errno);
        if (::close(out.release()) != 0)
            throw failureFromErrno(errno);
        place(made, to, options.replace);
    } catch (...) {
        ::unlink(made.c_str());
        throw;
    }
    if (options.flush)
        syncFolderOf(to);
    return true;
}

FolderFacts folderFactsNative(const std::string& folder) {
    Fd in(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW));
    if (in.get() < 0)
        throw failureFromErrno(errno);
    struct stat st;
    if (::fstat(in.get(), &st) != 0)
        throw failureFromErrno(errno);
    FolderFacts facts;
    facts.mode = st.st_mode & 07777;
    facts.owner = st.st_uid;
    facts.group = st.st_gid;
    facts.accessSecs = st.st_atim.tv_sec;
    facts.accessNsecs = st.st_atim.tv_nsec;
    facts.writeSecs = st.st_mtim.tv_sec;
    facts.writeNsecs = st.st_mtim.tv_nsec;
    forEachAttribute(in.get(), [&](const char* name, const char* value, size_t size) {
        facts.attributes.emplace_back(name, QByteArray(value, qsizetype(size)));
    });
    return facts;
}

void setFolderFactsNative(const std::string& to, const FolderFacts& facts) {
    Fd out(::open(to.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW));
    if (out.get() < 0)
        throw failureFromErrno(errno);
    if (::fchown(out.get(), facts.owner, facts.group) != 0 && errno != EPERM && errno != EINVAL)
        throw failureFromErrno(errno);
    for (const auto& [name, value] : facts.attributes)
        if (::fsetxattr(out.get(), name.c_str(), value.constData(), size_t(value.size()), 0) != 0 &&
            !ignorable(errno))
            throw failureFromErrno(errno);
    if (::fchmod(out.get(), facts.mode) != 0)
        throw failureFromErrno(errno);
    const struct timespec times[2] = {{facts.accessSecs, facts.accessNsecs},
                                      {facts.writeSecs, facts.writeNsecs}};
    if (::futimens(out.get(), times) != 0)
        throw failureFromErrno(errno);
}

} // namespace tq::platform
