#include "platform/linux/PosixTreeScan.h"

#include "platform/Failure.h"
#include "platform/linux/DirectoryStream.h"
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

constexpr size_t BufferSize = 32 * 1024;

// Each thread keeps the buffer of its last scan for its next one: a walk opens folder after
// folder, and a fresh buffer of this size for each one costs the allocator more than reading a
// small folder costs the kernel.
thread_local std::unique_ptr<char[]> t_spareBuffer;

std::unique_ptr<char[]> scanBuffer() {
    return t_spareBuffer ? std::move(t_spareBuffer) : std::make_unique<char[]>(BufferSize);
}

class PosixFolderScan : public FolderScan {
public:
    PosixFolderScan(int fd, std::string native, uint64_t device, uint64_t inode)
        : m_stream(fd, scanBuffer(), BufferSize), m_native(std::move(native)), m_device(device),
          m_inode(inode) {
        if (!m_native.ends_with('/'))
            m_native += '/';
    }
    ~PosixFolderScan() override {
        if (!t_spareBuffer)
            t_spareBuffer = m_stream.takeBuffer();
    }

    bool next(ScanEntry& entry) override {
        const char* name = nullptr;
        size_t length = 0;
        unsigned char type = DT_UNKNOWN;
        while (m_stream.next(name, length, type)) {
            m_name = name;
            m_haveStat = false;
            m_isLink = type == DT_LNK;
            entry.name = std::string_view(name, length);
            entry.hidden = name[0] == '.';
            entry.kind = ScanKind::File;
            if (type == DT_DIR) {
                entry.kind = ScanKind::Folder;
            } else if (type == DT_UNKNOWN) {
                // The file system keeps no kinds: the entry itself tells.
                if (fstatat(m_stream.fd(), m_name, &m_stat, AT_SYMLINK_NOFOLLOW) != 0)
                    continue; // gone while listed
                m_isLink = S_ISLNK(m_stat.st_mode);
                m_haveStat = !m_isLink;
                if (S_ISDIR(m_stat.st_mode))
                    entry.kind = ScanKind::Folder;
            }
            if (m_isLink) {
                // What a link points to decides its kind; a dangling one is a file.
                m_haveStat = fstatat(m_stream.fd(), m_name, &m_stat, 0) == 0;
                if (m_haveStat && S_ISDIR(m_stat.st_mode))
                    entry.kind = ScanKind::FolderLink;
            }
            return true;
        }
        if (m_stream.error() != 0)
            throw failureFromErrno(m_stream.error(), true);
        return false;
    }

    bool facts(FileEntry& facts) override {
        if (!m_haveStat && fstatat(m_stream.fd(), m_name, &m_stat, 0) != 0 &&
            fstatat(m_stream.fd(), m_name, &m_stat, AT_SYMLINK_NOFOLLOW) != 0)
            return false;
        m_haveStat = true;
        fillFacts(facts, m_stat, m_name[0] == '.', m_isLink);
        return true;
    }

    ScanFolder subfolder() const override { return ScanFolder{m_native + m_name, false, m_device}; }
    FolderIdentity identity() const override { return FolderIdentity{m_device, m_inode}; }

private:
    DirectoryStream m_stream; // holds the entry last given
    std::string m_native;     // with a trailing slash
    uint64_t m_device;
    uint64_t m_inode;
    const char* m_name = nullptr; // the entry last given, inside the stream's buffer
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
    return std::make_unique<PosixFolderScan>(fd, folder.native, st.st_dev, st.st_ino);
}

} // namespace tq::platform
