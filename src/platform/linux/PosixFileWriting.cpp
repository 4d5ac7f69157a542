/*
 * Replaces a file's content with the given bytes, creating the file if needed, and loops because
 * one write may take only part of them.
 */
#include "platform/Failure.h"
#include "platform/linux/PosixFiles.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace tq::platform {

void PosixFiles::writeFile(const QString& path, const QByteArray& bytes) {
    const std::string native = m_drives.map()->toNative(path);
    const int fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        throw failureFromErrno(errno);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that takes nothing sets no errno, so it is reported as a full disk.
            const int err = n < 0 ? errno : ENOSPC;
            ::close(fd);
            throw failureFromErrno(err);
        }
        done += n;
    }
    // Some file systems report a failed write only at close.
    if (::close(fd) != 0)
        throw failureFromErrno(errno);
}

} // namespace tq::platform
