#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace tq::platform {

// The folder an extraction writes into, opened once. Every folder below it is reached from its
// parent's descriptor with O_NOFOLLOW, so nothing is ever written through a symbolic link, and
// every file is written to a temporary name and renamed into place (a renamed file replaces a
// link of the same name, never what the link points to).
class UnzipTarget {
public:
    // Opens (creating it and the folders above it when needed) the native folder. ok() tells.
    explicit UnzipTarget(std::string nativeRoot);
    ~UnzipTarget();
    UnzipTarget(const UnzipTarget&) = delete;
    UnzipTarget& operator=(const UnzipTarget&) = delete;

    bool ok() const { return m_root >= 0; }
    int error() const { return m_error; } // errno of a failed open
    int rootFd() const { return m_root; }
    const std::string& nativeRoot() const { return m_nativeRoot; }
    std::string nativePath(const std::vector<std::string>& parts) const;

    // The descriptor of the folder `parts` (below the root), creating missing folders with
    // `mode` when `create`; -1 (errno set) when one is missing, or is a link or a file. The
    // descriptor stays owned by the target (valid until the next call).
    int folder(const std::vector<std::string>& parts, bool create, mode_t mode = 0777);

    // A new empty file of a temporary name in `dirFd`, or -1 (errno set).
    struct TempFile {
        int dirFd = -1;
        int fd = -1;
        std::string name;
    };
    TempFile createTemp(int dirFd);
    // Sets mode and time, closes and renames it to `name`; false (errno set, file removed) when
    // any step fails.
    bool commit(TempFile& temp, const std::string& name, mode_t mode, time_t mtime);
    // Closes and removes it.
    static void discard(TempFile& temp);

private:
    std::string m_nativeRoot;
    int m_root = -1;
    int m_error = 0;
    std::vector<std::string> m_cachedParts; // the last folder opened, kept open
    int m_cachedFd = -1;
};

// The process's file-creation mask, read without changing it.
mode_t currentUmask();

} // namespace tq::platform
