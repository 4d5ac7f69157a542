#include "platform/linux/UserFolders.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace tq::platform {

namespace {

bool isAbsolute(const char* path) {
    return path && path[0] == '/';
}

bool isFolder(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

std::string userHome() {
    const char* home = std::getenv("HOME");
    if (isAbsolute(home))
        return home;
    // A session started without HOME (a service, `env -i`) still has a home: the user's own.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    if (found && isAbsolute(found->pw_dir))
        return found->pw_dir;
    return {};
}

std::string xdgFolder(const char* variable, const char* homeRelative) {
    const char* value = std::getenv(variable);
    // XDG base folders given as relative paths are ignored, as the desktop ignores them.
    if (isAbsolute(value))
        return value;
    const std::string home = userHome();
    if (home.empty())
        return {};
    return (home == "/" ? std::string() : home) + homeRelative;
}

bool makeFolders(const std::string& folder, mode_t mode) {
    if (folder.empty() || folder.front() != '/')
        return false;
    for (size_t slash = folder.find('/', 1); slash != std::string::npos;
         slash = folder.find('/', slash + 1))
        ::mkdir(folder.substr(0, slash).c_str(), mode);
    ::mkdir(folder.c_str(), mode);
    return isFolder(folder);
}

} // namespace tq::platform
