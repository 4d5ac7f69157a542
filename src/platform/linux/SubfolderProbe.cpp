#include "platform/linux/SubfolderProbe.h"

#include "platform/NativeNames.h"
#include "platform/linux/DirectoryStream.h"

#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace tq::platform {

namespace {

bool isZipName(std::string_view name) {
    if (name.size() < 4)
        return false;
    const std::string_view tail = name.substr(name.size() - 4);
    return tail[0] == '.' && (tail[1] | 0x20) == 'z' && (tail[2] | 0x20) == 'i' &&
           (tail[3] | 0x20) == 'p';
}

// Whether one entry of the open folder `fd` is something the tree opens.
bool opens(int fd, const char* name, unsigned char type) {
    const std::string_view text(name);
    if (text.empty() || text.front() == '.')
        return false; // ".", ".." and hidden names
    if (type == DT_DIR)
        return true;
    if (type == DT_REG)
        return isZipName(text);
    if (type != DT_LNK && type != DT_UNKNOWN)
        return false; // devices, FIFOs and sockets are neither
    // The kind is not given, or the entry is a link: the target decides.
    struct stat st;
    if (::fstatat(fd, name, &st, 0) != 0)
        return false;
    return S_ISDIR(st.st_mode) || (S_ISREG(st.st_mode) && isZipName(text));
}

// Reads the open folder in large batches until an entry the tree opens turns up; takes `fd`.
bool holdsSomethingToOpen(int fd) {
    DirectoryStream entries(fd, 32 * 1024);
    const char* name = nullptr;
    size_t length = 0;
    unsigned char type = DT_UNKNOWN;
    while (entries.next(name, length, type))
        if (opens(fd, name, type))
            return true;
    return false; // the end, or a folder that cannot be read
}

} // namespace

SubfolderProbe::SubfolderProbe(std::shared_ptr<const DriveMap> map, const QString& folder)
    : SubfolderProbe(*map, folder) {
    m_kept = std::move(map);
}

SubfolderProbe::SubfolderProbe(const DriveMap& map, const QString& folder)
    : m_map(map), m_folder(folder) {
    if (!m_folder.endsWith(u'\\'))
        m_folder += u'\\';
    try {
        const std::string native = m_map.toNative(m_folder);
        m_fd = ::open(native.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    } catch (...) {
        m_fd = -1; // no drive, no medium: nothing to open
    }
}

SubfolderProbe::~SubfolderProbe() {
    if (m_fd >= 0)
        ::close(m_fd);
}

bool SubfolderProbe::hasSubfolder(const QString& name) {
    if (name.isEmpty() || name.contains(u'\\'))
        return false;
    int fd = -1;
    const QString path = m_folder + name;
    if (DriveMap::isRecycledFolder(path)) {
        // The Recycle Bin lives elsewhere natively: it is reached by its mapped path.
        try {
            fd = ::open(m_map.toNative(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        } catch (...) {
            return false;
        }
    } else {
        if (m_fd < 0)
            return false;
        fd = ::openat(m_fd, encodeName(name).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (fd < 0)
        return false;
    return holdsSomethingToOpen(fd);
}

} // namespace tq::platform
