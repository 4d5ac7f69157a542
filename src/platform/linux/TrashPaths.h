#pragma once

#include <string>

// Native path pieces the trash code builds its records with: plain byte strings, '/' as the
// separator, no file system access.
namespace tq::platform::trashpaths {

// `name` inside `folder`, with one '/' between them.
inline std::string join(const std::string& folder, const std::string& name) {
    return !folder.empty() && folder.back() == '/' ? folder + name : folder + '/' + name;
}

// The folder holding `path`: "." for a bare name, "/" for an item of the root.
inline std::string parentOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The last part of `path`.
inline std::string baseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace tq::platform::trashpaths
