/*
 * Saves a file by filling a temporary one in the same folder and renaming it over the target,
 * which works only within one file system. Write, flush, close and rename run in that order, and
 * the first that fails decides the thrown error.
 */
#include "platform/linux/AtomicFile.h"

#include "platform/Failure.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace tq::platform {

namespace {

// "/etc/a" gives "/etc", "/a" gives "/" and a bare "a" gives ".".
std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// One write may take fewer bytes than asked, hence the loop; on false, errno still holds the
// cause.
bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

} // namespace

void writeFileAtomically(const std::string& path, const QByteArray& bytes, unsigned mode) {
    // A unique name: two copies of the program saving at once each write their own.
    std::string temp = path + ".new-XXXXXX";
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        throw failureFromErrno(errno);
    temp = name.data();
    // fchmod is needed because mkostemp creates the file with 0600, whatever `mode` asks.
    const bool written = ::fchmod(fd, mode) == 0 &&
                         writeAll(fd, bytes.constData(), static_cast<size_t>(bytes.size())) &&
                         ::fsync(fd) == 0;
    const int writeError = errno;
    const bool closed = ::close(fd) == 0; // NFS reports a failed write here
    const int closeError = errno;
    if (!written || !closed || ::rename(temp.c_str(), path.c_str()) != 0) {
        // Picked before unlink, which may change errno.
        const int err = !written ? writeError : !closed ? closeError : errno;
        ::unlink(temp.c_str());
        throw failureFromErrno(err);
    }
    // The rename itself is on the disk once the folder is.
    const int folder = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place, so a failure from here on is not reported.
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

} // namespace tq::platform
