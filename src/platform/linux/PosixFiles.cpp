/*
 * Carries out the program's file operations on native paths. Each call translates its
 * Windows-style path through the current drive map, makes the POSIX call and turns errno into a
 * Failure. Operations that take an entry away first pass the trash guard, and a rename then
 * settles the trash record, using the same map for all steps. Facts about entries are built by
 * fillFacts, which folder listing shares, so a single stat and a listing agree. Folder answers go
 * back through the map and end in a backslash.
 */
#include "platform/linux/PosixFiles.h"

#include "platform/Failure.h"
#include "platform/NativeNames.h"
#include "platform/linux/TrashGuard.h"
#include "platform/linux/UserFolders.h"

#include <QCoreApplication>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace tq::platform {

namespace {

// Whether the effective user may write a file of this mode and owner (without a system call).
class WriteAccess {
public:
    WriteAccess() : m_uid(geteuid()) {
        const int n = getgroups(0, nullptr);
        m_groups.resize(n > 0 ? n : 0);
        if (n > 0)
            getgroups(n, m_groups.data());
        // getgroups need not include the effective group, so it is added here.
        m_groups.push_back(getegid());
    }
    // The first class that matches decides, as in the kernel: with mode 0464 the owner is refused
    // although the group may write. Root passes regardless of the bits.
    bool canWrite(const struct stat& st) const {
        if (m_uid == 0)
            return true;
        if (st.st_uid == m_uid)
            return st.st_mode & S_IWUSR;
        if (std::find(m_groups.begin(), m_groups.end(), st.st_gid) != m_groups.end())
            return st.st_mode & S_IWGRP;
        return st.st_mode & S_IWOTH;
    }

private:
    uid_t m_uid;
    std::vector<gid_t> m_groups;
};

// Built once, on first use, so that listing many entries costs no system calls for ids; later
// changes to the process's user or groups are not noticed.
const WriteAccess& writeAccess() {
    static const WriteAccess access;
    return access;
}

// A link reaches this as its target's stat; one that arrives as itself, being dangling, is neither
// folder nor regular file and gets System.
uint32_t attributesOf(const struct stat& st, std::string_view name) {
    uint32_t a = 0;
    if (S_ISDIR(st.st_mode))
        a |= attr::Directory;
    else if (S_ISREG(st.st_mode))
        a |= attr::Archive;
    else
        a |= attr::System;
    if (!name.empty() && name.front() == '.')
        a |= attr::Hidden;
    if (!writeAccess().canWrite(st))
        a |= attr::ReadOnly;
    return a;
}

// Owns the descriptor and keeps its own position for pread, so the descriptor's offset is not
// used. The size is the one found at opening.
class PosixReadableFile : public ReadableFile {
public:
    PosixReadableFile(int fd, int64_t size) : m_fd(fd), m_size(size) {}
    ~PosixReadableFile() override { close(m_fd); }

    // Repeats short reads, so fewer than `count` bytes means the end of the file. The position
    // moves only on success: a read that throws leaves it where it was.
    int64_t read(char* buffer, int64_t count) override {
        int64_t done = 0;
        while (done < count) {
            const ssize_t n =
                ::pread(m_fd, buffer + done, static_cast<size_t>(count - done), m_position + done);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                throw failureFromErrno(errno);
            }
            if (n == 0)
                break;
            done += n;
        }
        m_position += done;
        return done;
    }
    // A negative position becomes 0; one past the end is kept, and reading there gives 0 bytes.
    void seek(int64_t position) override { m_position = std::max<int64_t>(0, position); }
    int64_t position() const override { return m_position; }
    int64_t size() const override { return m_size; }

private:
    int m_fd;
    int64_t m_size;
    int64_t m_position = 0;
};

// Call it straight after the failing call, before anything else can change errno.
[[noreturn]] void throwErrno(bool isFolder = false) {
    throw failureFromErrno(errno, isFolder);
}

} // namespace

// Fills neither the name nor isLink; the caller sets those. Anything but a regular file has size
// 0.
void fillFacts(EntryFacts& e, const struct stat& st, std::string_view name) {
    e.attributes = attributesOf(st, name);
    e.size = S_ISREG(st.st_mode) ? static_cast<int64_t>(st.st_size) : 0;
    e.lastWriteSecs = st.st_mtim.tv_sec;
    e.lastWriteNsecs = static_cast<int32_t>(st.st_mtim.tv_nsec);
}

PosixFiles::PosixFiles(Drives& drives, QString windowsFolder)
    : m_drives(drives), m_windowsFolder(std::move(windowsFolder)) {}

FileEntry PosixFiles::stat(const QString& path) {
    const std::string native = m_drives.map()->toNative(path);
    struct stat st;
    // Follows a link to its target, and falls back to the link itself when it dangles.
    if (::stat(native.c_str(), &st) != 0 && ::lstat(native.c_str(), &st) != 0)
        throwErrno();
    FileEntry e;
    // "/a/b.txt" gives "b.txt"; the root "/" gives an empty name.
    const size_t slash = native.find_last_of('/');
    const std::string_view name = slash == std::string::npos
                                      ? std::string_view(native)
                                      : std::string_view(native).substr(slash + 1);
    e.name = decodeName(name);
    EntryFacts facts;
    fillFacts(facts, st, name);
    e.attributes = facts.attributes;
    e.size = facts.size;
    e.lastWriteSecs = facts.lastWriteSecs;
    e.lastWriteNsecs = facts.lastWriteNsecs;
    // `st` may describe the target, so a separate lstat tells whether the entry is a link.
    struct stat link;
    e.isLink = ::lstat(native.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
    return e;
}

bool PosixFiles::exists(const QString& path) {
    try {
        const std::string native = m_drives.map()->toNative(path);
        struct stat st;
        // lstat lets a dangling link count as existing, since its name is taken. A path the map
        // cannot translate counts as absent.
        return ::lstat(native.c_str(), &st) == 0;
    } catch (const Failure&) {
        return false;
    }
}

void PosixFiles::rename(const QString& from, const QString& to) {
    const std::shared_ptr<const DriveMap> map = m_drives.map();
    const std::string a = map->toNative(from);
    const std::string b = map->toNative(to);
    refuseTrashFolder(*map, a);
    // renameat2(RENAME_NOREPLACE) refuses to overwrite, as the program's rename expects.
    if (::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_NOREPLACE) == 0) {
        settleTrashRecord(*map, a, b);
        return;
    }
    // Other errors, such as an existing target or another volume, go straight to the throw below;
    // so does a failure of the plain rename.
    if (errno == EINVAL || errno == ENOSYS) {
        // File systems without RENAME_NOREPLACE: check, then rename.
        struct stat st;
        if (::lstat(b.c_str(), &st) == 0)
            throw Failure(errors::FileAlreadyExists, errorText(errors::FileAlreadyExists));
        if (::rename(a.c_str(), b.c_str()) == 0) {
            settleTrashRecord(*map, a, b);
            return;
        }
    }
    throwErrno();
}

void PosixFiles::createFolder(const QString& path) {
    const std::string native = m_drives.map()->toNative(path);
    if (::mkdir(native.c_str(), 0777) != 0)
        throwErrno(true);
}

void PosixFiles::deleteFile(const QString& path) {
    const std::shared_ptr<const DriveMap> map = m_drives.map();
    const std::string native = map->toNative(path);
    refuseTrashFolder(*map, native);
    // unlink removes a link itself and leaves its target alone.
    if (::unlink(native.c_str()) != 0)
        throwErrno();
}

void PosixFiles::removeFolder(const QString& path) {
    const std::shared_ptr<const DriveMap> map = m_drives.map();
    const std::string native = map->toNative(path);
    refuseTrashFolder(*map, native);
    if (::rmdir(native.c_str()) != 0)
        throwErrno(true);
}

std::unique_ptr<ReadableFile> PosixFiles::openRead(const QString& path) {
    const std::string native = m_drives.map()->toNative(path);
    // O_NONBLOCK: opening a FIFO for reading would wait for a writer, forever if none came.
    // Only a regular file is read; anything else is refused before a byte is read.
    const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        throwErrno();
    struct stat st;
    if (fstat(fd, &st) != 0) {
        // close may change errno, so it is saved first.
        const int err = errno;
        close(fd);
        throw failureFromErrno(err);
    }
    if (!S_ISREG(st.st_mode)) {
        close(fd);
        throw Failure(errors::PathFileAccessError, errorText(errors::PathFileAccessError));
    }
    // From here the returned object owns fd and closes it.
    return std::make_unique<PosixReadableFile>(fd, static_cast<int64_t>(st.st_size));
}

QString PosixFiles::toVirtualFolder(const std::string& native) {
    auto v = m_drives.map()->toVirtual(native);
    // A folder outside the mapped drives is answered as C:\.
    QString path = v ? *v : QStringLiteral("C:\\");
    if (!path.endsWith(u'\\'))
        path += u'\\';
    return path;
}

QString PosixFiles::currentDirectory() {
    std::vector<char> buffer(PATH_MAX);
    // ERANGE means the buffer is too small, so it doubles and tries again; any other error answers
    // with the root folder.
    while (!::getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE)
            return toVirtualFolder("/");
        buffer.resize(buffer.size() * 2);
    }
    return toVirtualFolder(buffer.data());
}

QString PosixFiles::programFolder() {
    return toVirtualFolder(QCoreApplication::applicationDirPath().toStdString());
}

QString PosixFiles::windowsFolder() {
    return m_windowsFolder;
}

QString PosixFiles::homeFolder() {
    const std::string home = m_home ? *m_home : userHome();
    // Without an absolute home path, or one the map can name, the answer is an empty string rather
    // than a failure.
    if (home.empty() || home.front() != '/')
        return QString();
    const auto path = m_drives.map()->toVirtual(home);
    if (!path)
        return QString();
    return path->endsWith(u'\\') ? *path : *path + u'\\';
}

} // namespace tq::platform
