/*
 * Writes extracted files below one root folder through descriptors: folder() steps down from the
 * root's descriptor one part at a time, createTemp() makes a file in the folder reached, and
 * commit() or discard() finishes with that file. The last folder's descriptor is cached, and a
 * call for a different folder below the root closes it. A TempFile only borrows its dirFd, so it
 * must be committed or discarded before folder() moves on. folder() and commit() put errno back
 * after their clean-up calls, so the caller sees the first failure.
 */
#include "zipengine/UnzipTarget.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <random>

namespace tq::platform {

namespace {

void makeFolders(const std::string& native) {
    // mkdir -p: the target folder the user chose may not exist yet.
    for (size_t slash = native.find('/', 1);; slash = native.find('/', slash + 1)) {
        // For "/a/b" this makes "/a", then "/a/b" when no slash is left. Results are ignored
        // because existing parents fail with EEXIST; the constructor's second open reports a real
        // failure.
        const std::string prefix = native.substr(0, slash);
        ::mkdir(prefix.c_str(), 0777);
        if (slash == std::string::npos)
            break;
    }
}

} // namespace

mode_t currentUmask() {
    // umask() both reads and sets the mask, racing other threads; the kernel also reports it.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The value is octal text after a tab: "Umask:\t0022" gives 022, as stoul skips the white
        // space.
        if (line.rfind("Umask:", 0) == 0)
            return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
    }
    return 022;
}

UnzipTarget::UnzipTarget(std::string nativeRoot) : m_nativeRoot(std::move(nativeRoot)) {
    while (m_nativeRoot.size() > 1 && m_nativeRoot.back() == '/')
        m_nativeRoot.pop_back();
    m_root = ::open(m_nativeRoot.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_root < 0 && errno == ENOENT) {
        makeFolders(m_nativeRoot);
        m_root = ::open(m_nativeRoot.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (m_root < 0)
        m_error = errno;
}

UnzipTarget::~UnzipTarget() {
    if (m_cachedFd >= 0)
        ::close(m_cachedFd);
    if (m_root >= 0)
        ::close(m_root);
}

std::string UnzipTarget::nativePath(const std::vector<std::string>& parts) const {
    std::string path = m_nativeRoot;
    for (const std::string& part : parts)
        path += (path.ends_with('/') ? "" : "/") + part;
    return path;
}

int UnzipTarget::folder(const std::vector<std::string>& parts, bool create, mode_t mode) {
    if (parts.empty())
        return m_root;
    if (m_cachedFd >= 0 && parts == m_cachedParts)
        return m_cachedFd;
    if (m_cachedFd >= 0) {
        ::close(m_cachedFd);
        m_cachedFd = -1;
    }
    int current = m_root;
    for (const std::string& part : parts) {
        // Owner access is added so that files can be created inside whatever mode was asked for.
        // EEXIST passes even for a link or a file, which the openat below then refuses.
        if (create && ::mkdirat(current, part.c_str(), mode | 0700) != 0 && errno != EEXIST) {
            const int err = errno;
            if (current != m_root)
                ::close(current);
            errno = err;
            return -1;
        }
        const int next =
            ::openat(current, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        const int err = errno;
        if (current != m_root)
            ::close(current);
        if (next < 0) {
            errno = err;
            return -1;
        }
        current = next;
    }
    m_cachedParts = parts;
    m_cachedFd = current;
    return current;
}

UnzipTarget::TempFile UnzipTarget::createTemp(int dirFd) {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    TempFile temp;
    temp.dirFd = dirFd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char name[32];
        std::snprintf(name, sizeof name, ".tq-unzip-%012llx",
                      static_cast<unsigned long long>(random() & 0xFFFFFFFFFFFFull));
        temp.fd = ::openat(dirFd, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (temp.fd >= 0) {
            temp.name = name;
            return temp;
        }
        // Only a name collision is worth another random name; other errors end the loop with fd -1
        // and an empty name.
        if (errno != EEXIST)
            break;
    }
    return temp;
}

bool UnzipTarget::commit(TempFile& temp, const std::string& name, mode_t mode, time_t mtime) {
    const struct timespec times[2] = {{mtime, 0}, {mtime, 0}};
    // Both work on the open file before the rename, so the final name appears with its mode and
    // time set. fchmod ignores the umask, so `mode` is applied as given.
    bool ok = ::fchmod(temp.fd, mode) == 0 && ::futimens(temp.fd, times) == 0;
    int err = errno;
    if (::close(temp.fd) != 0 && ok) { // a delayed write error (NFS, full disk) shows here
        ok = false;
        err = errno;
    }
    temp.fd = -1;
    if (ok && ::renameat(temp.dirFd, temp.name.c_str(), temp.dirFd, name.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlinkat(temp.dirFd, temp.name.c_str(), 0);
        errno = err;
    }
    return ok;
}

void UnzipTarget::discard(TempFile& temp) {
    if (temp.fd >= 0)
        ::close(temp.fd);
    temp.fd = -1;
    if (!temp.name.empty())
        ::unlinkat(temp.dirFd, temp.name.c_str(), 0);
}

} // namespace tq::platform
