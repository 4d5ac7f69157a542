#pragma once

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Native files looked at behind the platform's back, as another program would see them.
namespace tq::test {

// Whether anything (a link included) stands at `path`.
inline bool existsNative(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// The whole content of the file at `path`; empty when it cannot be read.
inline std::string readNative(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The names in the folder at `path` (hidden ones too, "." and ".." not), sorted; none when it
// cannot be read.
inline std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* d = ::readdir(dir))
            if (std::strcmp(d->d_name, ".") != 0 && std::strcmp(d->d_name, "..") != 0)
                names.emplace_back(d->d_name);
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace tq::test
