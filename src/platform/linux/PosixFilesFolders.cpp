// Reading folders: findFirst and readFolder of PosixFiles over getdents64, with each entry's
// facts found by fstatat relative to the open folder (no path lookups from the root).
#include "platform/linux/PosixFiles.h"

#include "platform/Failure.h"
#include "platform/NativeNames.h"
#include "platform/linux/DirectoryStream.h"
#include "platform/linux/KernelFileSystems.h"
#include "platform/linux/SubfolderProbe.h"

#include <QByteArray>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace tq::platform {

namespace {

// Opens `folder` for reading its entries; throws as findFirst does.
struct OpenedFolder {
    int fd = -1;
    dev_t device = 0;
    bool addRecycled = false;
};

OpenedFolder openFolder(const DriveMap& map, const QString& folder, FindDetail detail) {
    const std::string native = map.toNative(folder);
    OpenedFolder opened;
    opened.fd = ::open(native.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened.fd < 0)
        throw failureFromErrno(errno, true);
    struct stat st {};
    if (detail == FindDetail::Full)
        ::fstat(opened.fd, &st); // the folder's device, to tell the mount points inside it
    opened.device = st.st_dev;
    // C:\ also lists the Recycle Bin's folder, wherever the bin lives natively.
    opened.addRecycled = !map.recycledFolder().empty() &&
                         (folder.compare(QStringLiteral("C:"), Qt::CaseInsensitive) == 0 ||
                          folder.compare(QStringLiteral("C:\\"), Qt::CaseInsensitive) == 0);
    return opened;
}

bool statfsAt(int dirFd, const char* name, struct statfs& fs) {
    const int fd = ::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fstatfs(fd, &fs) == 0;
    ::close(fd);
    return ok;
}

// The facts of one entry (its name left alone); false when it vanished while listed.
bool describe(int dirFd, const char* name, unsigned char type, FindDetail detail, dev_t device,
              EntryFacts& e) {
    e.attributes = 0;
    e.size = 0;
    e.lastWriteSecs = 0;
    e.lastWriteNsecs = 0;
    e.isLink = false;
    if (detail == FindDetail::NamesAndKinds && type != DT_UNKNOWN && type != DT_LNK) {
        // The kind is all that is asked: no stat, so no mount-point check either.
        e.attributes = type == DT_DIR   ? attr::Directory
                       : type == DT_REG ? attr::Archive
                                        : attr::System;
        if (name[0] == '.')
            e.attributes |= attr::Hidden;
        return true;
    }
    struct stat st;
    bool isLink = type == DT_LNK;
    if (type == DT_UNKNOWN) {
        // The file system keeps no kinds: ask for the entry itself first.
        if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            return false;
        isLink = S_ISLNK(st.st_mode);
    }
    if ((type != DT_UNKNOWN || isLink) && ::fstatat(dirFd, name, &st, 0) != 0 &&
        ::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    fillFacts(e, st, name);
    e.isLink = isLink;
    if (detail == FindDetail::Full && S_ISDIR(st.st_mode) && st.st_dev != device) {
        struct statfs fs;
        if (statfsAt(dirFd, name, fs) && isKernelFileSystem(fs.f_type))
            e.attributes |= attr::System;
    }
    return true;
}

// The Recycle Bin shows in C:\ as a hidden system folder.
constexpr uint32_t RecycledAttributes = attr::Directory | attr::Hidden | attr::System;

class PosixFinder : public FileFinder {
public:
    PosixFinder(const OpenedFolder& folder, FindDetail detail)
        : m_stream(folder.fd, 32 * 1024), m_detail(detail), m_addRecycled(folder.addRecycled),
          m_device(folder.device) {}

    bool next(FileEntry& entry) override {
        const char* name;
        size_t length;
        unsigned char type;
        EntryFacts facts;
        while (m_stream.next(name, length, type)) {
            if (!describe(m_stream.fd(), name, type, m_detail, m_device, facts))
                continue; // vanished while listed
            entry.name = decodeName(std::string_view(name, length));
            entry.attributes = facts.attributes;
            entry.size = facts.size;
            entry.lastWriteSecs = facts.lastWriteSecs;
            entry.lastWriteNsecs = facts.lastWriteNsecs;
            entry.isLink = facts.isLink;
            return true;
        }
        if (m_addRecycled) {
            m_addRecycled = false;
            entry = FileEntry();
            entry.name = QStringLiteral("RECYCLED");
            entry.attributes = RecycledAttributes;
            return true;
        }
        return false;
    }

private:
    DirectoryStream m_stream;
    FindDetail m_detail;
    bool m_addRecycled;
    dev_t m_device;
};

} // namespace

std::unique_ptr<FileFinder> PosixFiles::findFirst(const QString& folder, FindDetail detail) {
    return std::make_unique<PosixFinder>(openFolder(*m_drives.map(), folder, detail), detail);
}

std::unique_ptr<FolderProbe> PosixFiles::probeSubfolders(const QString& folder) {
    return std::make_unique<SubfolderProbe>(m_drives.map(), folder);
}

void PosixFiles::readFolder(const QString& folder, FindDetail detail,
                            const std::function<void(const EntryFacts&)>& take) {
    const OpenedFolder opened = openFolder(*m_drives.map(), folder, detail);
    // A large buffer: a folder of many thousand entries is read in a few calls.
    DirectoryStream stream(opened.fd, 256 * 1024);
    std::vector<char16_t> text(256);
    const char* name;
    size_t length;
    unsigned char type;
    EntryFacts facts;
    while (stream.next(name, length, type)) {
        if (!describe(stream.fd(), name, type, detail, opened.device, facts))
            continue; // vanished while listed
        if (text.size() < length)
            text.resize(length);
        const qsizetype units = decodeNameTo(std::string_view(name, length), text.data());
        facts.name = QStringView(text.data(), units);
        take(facts);
    }
    if (opened.addRecycled) {
        facts = EntryFacts();
        facts.name = u"RECYCLED";
        facts.attributes = RecycledAttributes;
        take(facts);
    }
}

} // namespace tq::platform
