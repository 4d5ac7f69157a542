#include "platform/linux/LinuxShellLinks.h"

#include "platform/NativeNames.h"
#include "platform/linux/DesktopEntry.h"

#include <QStandardPaths>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tq::platform {

namespace {

void makeFolderPath(const std::string& path) {
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        ::mkdir(path.substr(0, slash).c_str(), 0755);
        if (slash == std::string::npos)
            break;
    }
}

// `link` -> `target`, replacing a symbolic link of that name that points elsewhere; a real
// file or folder there is left alone.
void ensureSymlink(const std::string& link, const std::string& target) {
    struct stat st {};
    if (::lstat(link.c_str(), &st) == 0) {
        if (!S_ISLNK(st.st_mode))
            return;
        char current[PATH_MAX];
        const ssize_t n = ::readlink(link.c_str(), current, sizeof current);
        if (n >= 0 && std::string(current, size_t(n)) == target)
            return;
        ::unlink(link.c_str());
    }
    ::symlink(target.c_str(), link.c_str());
}

std::string realFolder(const std::string& path) {
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

bool isWithin(const std::string& path, const std::string& folder) {
    return !folder.empty() && (path == folder || path.starts_with(folder + '/'));
}

// Writes `bytes` to a new file "<folder>/<name>.desktop", numbering the name while it is taken.
bool writeNewLauncher(const std::string& folder, const std::string& name, const QByteArray& bytes) {
    for (int n = 1; n < 1000; ++n) {
        const std::string path = numberedName(folder + '/' + name + ".desktop", n);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0755);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
        ::close(fd);
        if (!written)
            ::unlink(path.c_str());
        return written;
    }
    return false;
}

} // namespace

std::string numberedName(const std::string& path, int n) {
    if (n <= 1)
        return path;
    const size_t slash = path.rfind('/');
    size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash) || dot == slash + 1)
        dot = path.size();
    return path.substr(0, dot) + " (" + std::to_string(n) + ")" + path.substr(dot);
}

ShellPlaces ShellPlaces::forUser() {
    const auto place = [](QStandardPaths::StandardLocation where) {
        return QStandardPaths::writableLocation(where).toStdString();
    };
    ShellPlaces places;
    places.windows = place(QStandardPaths::GenericDataLocation) + "/tamsel-quillon/windows";
    places.desktop = place(QStandardPaths::DesktopLocation);
    places.applications = place(QStandardPaths::ApplicationsLocation);
    places.autostart = place(QStandardPaths::GenericConfigLocation) + "/autostart";
    return places;
}

void LinuxShellLinks::makeFolders() {
    const std::string& w = m_places.windows;
    makeFolderPath(w);
    makeFolderPath(m_places.desktop);
    makeFolderPath(m_places.applications);
    ensureSymlink(w + "/Desktop", m_places.desktop);
    makeFolderPath(w + "/Start Menu");
    ensureSymlink(w + "/Start Menu/Programs", m_places.applications);
    // Startup is a plain folder inside the menu folder: a link to the autostart folder there
    // would list every login program in the menu a second time. Launchers for links put there
    // go to the autostart folder (announceLink).
    makeFolderPath(m_places.applications + "/Startup");
    makeFolderPath(m_places.applications + "/Accessories");
    makeFolderPath(w + "/Favorites");
    makeFolderPath(w + "/Application Data/Microsoft/Internet Explorer/Quick Launch");
}

QString LinuxShellLinks::windowsDirectory() {
    makeFolders();
    return m_drives.map()->toVirtual(m_places.windows).value_or(QString());
}

int32_t LinuxShellLinks::createShellLink(const QString& group, const QString& name,
                                         const QString& target, const QString&) {
    // A link's name is one file name: separators would put it elsewhere.
    if (name.isEmpty() || name.contains(u'\\') || name.contains(u'/'))
        return 0;
    try {
        makeFolders();
        std::string folder = m_places.applications;
        if (!group.isEmpty())
            folder += '/' + encodeName(group);
        const std::string link = folder + '/' + encodeName(name + QStringLiteral(".lnk"));
        const std::string native = m_drives.map()->toNative(target);
        // A link of that name is replaced, as saving a shell link does; made aside and renamed
        // over it so the old one stays until the new one exists.
        const std::string fresh = link + ".new";
        ::unlink(fresh.c_str());
        if (::symlink(native.c_str(), fresh.c_str()) != 0)
            return 0;
        struct stat st {};
        if ((::lstat(link.c_str(), &st) == 0 && !S_ISLNK(st.st_mode)) ||
            ::rename(fresh.c_str(), link.c_str()) != 0) {
            ::unlink(fresh.c_str());
            return 0;
        }
        return 1;
    } catch (...) {
        return 0;
    }
}

int LinuxShellLinks::moveLink(const QString& from, const QString& to, bool& aborted) {
    aborted = false;
    std::string source, destination;
    try {
        source = m_drives.map()->toNative(from);
        destination = m_drives.map()->toNative(to);
    } catch (...) {
        return ENOENT;
    }
    struct stat st {
    }, there{};
    if (::lstat(source.c_str(), &st) != 0)
        return errno;
    if (::lstat(destination.c_str(), &there) == 0 && there.st_dev == st.st_dev &&
        there.st_ino == st.st_ino)
        return 0; // already in place (the link was made in the folder asked for)
    char target[PATH_MAX];
    const ssize_t length =
        S_ISLNK(st.st_mode) ? ::readlink(source.c_str(), target, sizeof target) : -1;
    for (int n = 1; n < 1000; ++n) {
        const std::string candidate = numberedName(destination, n);
        // No-replace rename: a name taken meanwhile is never overwritten.
        if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, candidate.c_str(), RENAME_NOREPLACE) ==
            0)
            return 0;
        if (errno == EEXIST)
            continue;
        if (errno != EXDEV || length < 0)
            return errno;
        // Another volume: a symbolic link is made anew there.
        if (::symlink(std::string(target, size_t(length)).c_str(), candidate.c_str()) == 0) {
            ::unlink(source.c_str());
            return 0;
        }
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

bool LinuxShellLinks::announceLink(const QString& folder, const QString& name,
                                   const QString& target) {
    std::string native, targetNative;
    try {
        native = realFolder(m_drives.map()->toNative(folder));
        targetNative = m_drives.map()->toNative(target);
    } catch (...) {
        return false;
    }
    const std::string startup = realFolder(m_places.applications + "/Startup");
    std::string into;
    if (isWithin(native, startup)) {
        makeFolderPath(m_places.autostart);
        into = m_places.autostart;
    } else if (native == realFolder(m_places.desktop) ||
               isWithin(native, realFolder(m_places.applications)) ||
               native == realFolder(m_places.autostart)) {
        into = native;
    } else {
        return true; // not a place the desktop reads launchers from
    }
    const std::optional<QByteArray> text = desktopEntryText(launcherFor(name, targetNative));
    return text && writeNewLauncher(into, encodeName(name), *text);
}

} // namespace tq::platform
