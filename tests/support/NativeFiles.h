#pragma once

#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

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

} // namespace tq::test
