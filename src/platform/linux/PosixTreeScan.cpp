#include "platform/linux/PosixTreeScan.h"

#include "platform/Failure.h"
#include "platform/linux/KernelFileSystems.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace tq::platform {

namespace {

void fillFacts(FileEntry& e, const struct stat& st, bool hidden, bool isLink) {
    e.attributes = S_ISDIR(st.st_mode)   ? attr::Directory
                   : S_ISREG(st.st_mode) ? attr::Archive
                                         : attr::System;
    if (hidden)
        e.attributes |= attr::Hidden;
    e.size = S_ISREG(st.st_mode) ? static_cast<int64_t>(st.st_size) : 0;
    e.lastWriteSecs = st.st_mtim.tv_sec;
    e.lastWriteNsecs = static_cast<int32_t>(st.st_mtim.tv_nsec);
    e.isLink = isLink;
}

class PosixFolderScan : public FolderScan {
public:
    PosixFolderScan(DIR* dir, std::string native, uint64_t device, uint64_t inode)
        : m_dir(dir), m_native(std::move(native)), m_device(device), m_inode(inode) {
        if (!m_native.ends_with('/'))
            m_native += '/';
    }
    ~PosixFolderScan() override { closedir(m_dir); }

    bool next(ScanEntry& entry) override {
        errno = 0;
        while (const dirent* d = readdir(m_dir)) {
            const std::string_view name(d->d_name);
            if (name == "." || name == "..")
                continue;
            m_name = d->d_name;
            m_haveStat = false;
            m_isLink = d->d_type == DT_LNK;
            entry.name = name;
            entry.hidden = name.front() == '.';
            entry.kind = ScanKind::File;
            if (d->d_type == DT_DIR) {
                entry.kind = ScanKind::Folder;
            } else if (d->d_type == DT_UNKNOWN) {
                // The file system keeps no kinds: the entry itself tells.
                if (fstatat(dirfd(m_dir), m_name, &m_stat, AT_SYMLINK_NOFOLLOW) != 0) {
                    errno = 0;
                    continue; // gone while listed
                }
                m_isLink = S_ISLNK(m_stat.st_mode);
                m_haveStat = !m_isLink;
                if (S_ISDIR(m_stat.st_mode))
                    entry.kind = ScanKind::Folder;
            }
            if (m_isLink) {
                // What a link points to decides its kind; a dangling one is a file.
                m_haveStat = fstatat(dirfd(m_dir), m_name, &m_stat, 0) == 0;
                if (m_haveStat && S_ISDIR(m_stat.st_mode))
                    entry.kind = ScanKind::FolderLink;
            }
            return true;
        }
        if (errno != 0)
            throw failureFromErrno(errno, true);
        return false;
    }

    bool facts(FileEntry& facts) override {
        if (!m_haveStat && fstatat(dirfd(m_dir), m_name, &m_stat, 0) != 0 &&
            fstatat(dirfd(m_dir), m_name, &m_stat, AT_SYMLINK_NOFOLLOW) != 0)
            return false;
        m_haveStat = true;
        fillFacts(facts, m_stat, m_name[0] == '.', m_isLink);
        return true;
    }

    ScanFolder subfolder() const override { return ScanFolder{m_native + m_name, false, m_device}; }
    FolderIdentity identity() const override { return FolderIdentity{m_device, m_inode}; }

private:
    DIR* m_dir;
    std::string m_native; // with a trailing slash
    uint64_t m_device;
    uint64_t m_inode;
    const char* m_name = nullptr; // the entry last given, inside the DIR's buffer
    struct stat m_stat {};
    bool m_haveStat = false;
    bool m_isLink = false;
};

} // namespace

ScanFolder PosixTreeScan::root(const QString& path) {
    return ScanFolder{m_drives.map()->toNative(path), true, 0};
}

std::unique_ptr<FolderScan> PosixTreeScan::open(const ScanFolder& folder) {
    // A folder met during the walk was listed as a folder, not a link: should it have been
    // swapped for a link since, it is not followed.
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (folder.isRoot ? 0 : O_NOFOLLOW);
    const int fd = ::open(folder.native.c_str(), flags);
    if (fd < 0)
        throw failureFromErrno(errno, true);
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        const int err = errno;
        close(fd);
        throw failureFromErrno(err, true);
    }
    if (!folder.isRoot && st.st_dev != folder.parentDevice) {
        struct statfs fs;
        if (fstatfs(fd, &fs) == 0 && isKernelFileSystem(fs.f_type)) {
            close(fd);
            return nullptr;
        }
    }
    DIR* dir = fdopendir(fd);
    if (!dir) {
        const int err = errno;
        close(fd);
        throw failureFromErrno(err, true);
    }
    return std::make_unique<PosixFolderScan>(dir, folder.native, st.st_dev, st.st_ino);
}

} // namespace tq::platform
