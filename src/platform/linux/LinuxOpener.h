#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tq::platform {

// The shell's "Open" on Linux, on native byte paths.
//
// A program (a regular file the user may execute and the kernel can run directly: an ELF image
// or a script starting with "#!") is started itself, with no arguments, in `workingFolder`.
// Anything else (documents, folders) is handed to the desktop's opener, `gio open` with a
// file:// URL percent-encoded from the path's bytes, or `xdg-open` where gio is missing; the
// opener picks the user's preferred application for the type.
//
// Programs are started with posix_spawn and an argument list, never through a shell, in a
// session of their own, and are reaped by a small waiting thread so they outlive nothing and
// leave no zombie. The result follows ShellExecute's convention: 42 when started, otherwise
// 2 (no such file), 3 (no such folder), 5 (access denied), 31 (no opener) or 0 (out of memory).
class LinuxOpener {
public:
    static constexpr int Started = 42;
    static constexpr int FileNotFound = 2;
    static constexpr int PathNotFound = 3;
    static constexpr int AccessDenied = 5;
    static constexpr int NoAssociation = 31;

    // The desktop openers tried in turn, each as a command line to which the URL is appended;
    // a test may replace them.
    std::vector<std::vector<std::string>> openers = {{"gio", "open"}, {"xdg-open"}};
    // Whether some desktop application opens a document (its native path); a document none
    // opens gets 31 without an opener being started, which would only print its complaint.
    // Unset: every document goes to the openers.
    std::function<bool(const std::string& file)> hasApplication;

    // Opens `file` (an absolute path). A program gets `arguments`; a document ignores them.
    int open(const std::string& file, const std::string& workingFolder,
             const std::vector<std::string>& arguments = {}) const;
    // Starts the program found under `name` in PATH (a name without '/'), as open() does.
    int openFromPath(const std::string& name, const std::string& workingFolder,
                     const std::vector<std::string>& arguments = {}) const;
    // Hands a URL ("https://...") to the desktop's opener.
    int openUrl(const std::string& url, const std::string& workingFolder) const;

    // Whether `file` is a program the kernel runs directly and the user may execute.
    static bool isProgram(const std::string& file);
    // "file://" and the absolute path, every byte but unreserved ones and '/' percent-encoded.
    static std::string fileUrl(const std::string& absolutePath);

    // Starts `executable` (looked up in PATH when `searchPath`) with `argv` in `workingFolder`
    // (empty: ours) without waiting for it. 0 when started, else the errno of the failure.
    static int spawnDetached(const std::string& executable, const std::vector<std::string>& argv,
                             const std::string& workingFolder, bool searchPath);
};

} // namespace tq::platform
