#pragma once

#include <sys/types.h>

#include <string>

namespace tq::platform {

// The user's home folder: $HOME when it holds an absolute path, else the home folder the user
// database gives the real user; empty when neither does (then nothing is kept on disk).
std::string userHome();

// An XDG base folder: `variable` when it holds an absolute path, else the home folder followed
// by `homeRelative` ("/.config"); empty without a home folder.
std::string xdgFolder(const char* variable, const char* homeRelative);

// Creates `folder` and each missing folder above it with `mode`; true when it is a folder then.
bool makeFolders(const std::string& folder, mode_t mode);

} // namespace tq::platform
