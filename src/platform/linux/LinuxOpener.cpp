/*
 * Starts programs and opens documents and URLs in detached processes, reporting each result as one
 * of the opener's codes. open() runs a program file directly and hands any other file as a file
 * URL to openUrl(), which tries the configured openers in order; openFromPath() searches for a
 * bare name. They all start processes through spawnDetached(), whose error number codeOfErrno()
 * translates. Started means only that the process was launched, not that it went on to succeed.
 */
#include "platform/linux/LinuxOpener.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace tq::platform {

namespace {

int codeOfErrno(int err) {
    switch (err) {
    case ENOENT:
        return LinuxOpener::FileNotFound;
    case ENOTDIR:
        return LinuxOpener::PathNotFound;
    case EACCES:
    case EPERM:
        return LinuxOpener::AccessDenied;
    case ENOMEM:
        return 0;
    // Errors without a case of their own, such as ENOEXEC, end up here.
    default:
        return LinuxOpener::NoAssociation;
    }
}

// Owns the spawn attributes and file actions for one start.
struct SpawnSetup {
    posix_spawnattr_t attr;
    posix_spawn_file_actions_t actions;
    SpawnSetup() {
        posix_spawnattr_init(&attr);
        posix_spawn_file_actions_init(&actions);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attr);
    }
};

// An empty working folder means ours, which exists.
bool folderExists(const std::string& folder) {
    struct stat st {};
    return folder.empty() || (::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode));
}

} // namespace

// Execute permission alone is not enough, since some mounts, FAT ones for instance, can show every
// file as executable. The content must also begin with the ELF mark or "#!".
bool LinuxOpener::isProgram(const std::string& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || ::access(file.c_str(), X_OK))
        return false;
    // O_NONBLOCK keeps the open from hanging should the name have become a FIFO since the stat.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    char head[4] = {};
    const ssize_t n = ::read(fd, head, sizeof head);
    ::close(fd);
    // The literal is split because E is a hex digit: written together, "\x7fE" would be read as
    // one escape.
    return (n == 4 && std::memcmp(head,
                                  "\x7f"
                                  "ELF",
                                  4) == 0) ||
           (n >= 2 && head[0] == '#' && head[1] == '!');
}

std::string LinuxOpener::fileUrl(const std::string& absolutePath) {
    static const char hex[] = "0123456789ABCDEF";
    std::string url = "file://";
    // Works on UTF-8 bytes, unsigned so that c >> 4 stays within 0 to 15. A space becomes "%20",
    // "é" becomes "%C3%A9" and "%" becomes "%25".
    for (const unsigned char c : absolutePath) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~' ||
                           c == '/';
        if (plain) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return url;
}

int LinuxOpener::spawnDetached(const std::string& executable, const std::vector<std::string>& argv,
                               const std::string& workingFolder, bool searchPath) {
    std::vector<char*> args;
    // The pointers borrow the strings in argv, which must stay unchanged until the spawn call
    // returns.
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    SpawnSetup s;
    // A session of its own: closing our terminal or our process group leaves it running. Signals
    // we block or ignore are not passed on, and no descriptor of ours leaks into it.
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&s.attr, &none);
    posix_spawnattr_setsigdefault(&s.attr, &all);
    // The mask and default signals set above take effect only with their flags named here.
    posix_spawnattr_setflags(&s.attr,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    posix_spawn_file_actions_addopen(&s.actions, 0, "/dev/null", O_RDONLY, 0);
    // File actions run in the order added. Input comes from /dev/null, while descriptors 1 and 2
    // are kept, so output still goes where ours goes.
    posix_spawn_file_actions_addclosefrom_np(&s.actions, 3);
    if (!workingFolder.empty())
        posix_spawn_file_actions_addchdir_np(&s.actions, workingFolder.c_str());

    pid_t pid = 0;
    const char* path = executable.c_str();
    // Both calls return the error number instead of setting errno. The folder change precedes the
    // exec, so a relative executable path would be looked up from the new folder.
    const int err = searchPath ? posix_spawnp(&pid, path, &s.actions, &s.attr, args.data(), environ)
                               : posix_spawn(&pid, path, &s.actions, &s.attr, args.data(), environ);
    if (err != 0)
        return err;
    // The child is ours until it ends; someone has to collect its exit status.
    std::thread([pid] {
        // Without this wait the ended child would remain a zombie. The thread holds its own copy
        // of pid, so it needs nothing from the call that started it.
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return 0;
}

int LinuxOpener::open(const std::string& file, const std::string& workingFolder,
                      const std::vector<std::string>& arguments) const {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0)
        return codeOfErrno(errno);
    if (!folderExists(workingFolder))
        return PathNotFound;

    if (isProgram(file)) {
        std::vector<std::string> argv{file};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        const int err = spawnDetached(file, argv, workingFolder, false);
        return err == 0 ? Started : codeOfErrno(err);
    }
    // With no hasApplication set, the openers are tried without asking. The arguments are dropped
    // on this path, as only programs receive them.
    if (hasApplication && !hasApplication(file))
        return NoAssociation;
    return openUrl(fileUrl(file), workingFolder);
}

int LinuxOpener::openFromPath(const std::string& name, const std::string& workingFolder,
                              const std::vector<std::string>& arguments) const {
    // A name with a slash would make posix_spawnp skip the search and treat it as a path.
    if (name.empty() || name.find('/') != std::string::npos)
        return FileNotFound;
    if (!folderExists(workingFolder))
        return PathNotFound;
    std::vector<std::string> argv{name};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const int err = spawnDetached(name, argv, workingFolder, true);
    return err == 0 ? Started : codeOfErrno(err);
}

int LinuxOpener::openUrl(const std::string& url, const std::string& workingFolder) const {
    if (!folderExists(workingFolder))
        return PathNotFound;
    for (const std::vector<std::string>& opener : openers) {
        // Each opener must hold at least its program name, since front() is what gets run; the URL
        // is added as the last argument.
        std::vector<std::string> argv = opener;
        argv.push_back(url);
        const int err = spawnDetached(argv.front(), argv, workingFolder, true);
        if (err == 0)
            return Started;
        // Other errors end the search at once, because they do not mean that this opener is
        // missing.
        if (err != ENOENT && err != EACCES)
            return codeOfErrno(err);
        // This opener is not installed (or not runnable): try the next one.
    }
    return NoAssociation;
}

} // namespace tq::platform
