/*
 * Lets zip tests drive the library adapters and outside programs alike, and compare the files that
 * result. Shell commands go through run(), with quoted() protecting their arguments; zipFiles()
 * and unzipAll() fill the library's option and callback records and make the calls in the order it
 * expects. snapshot() turns a folder into a sorted map, so two trees can be compared with a plain
 * ==.
 */
#include "support/ZipTestTools.h"

#include "platform/NativeNames.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <random>

namespace tq::test::ziptools {

using namespace platform;

// The redirection is appended to the text, so in a compound command such as "a; b" it covers the
// last part only. A command ended by a signal gives -1, as one that could not be launched does.
int run(const std::string& command, std::string* output) {
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[4096];
    size_t got = 0;
    // Reads to the end even when no output is wanted, since a command that fills the pipe would
    // otherwise block or be stopped by a broken pipe.
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        if (output)
            output->append(buffer, got);
    const int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool have(const std::string& program) {
    return run("command -v " + program + " >/dev/null") == 0;
}

// Inside single quotes the shell treats every character literally except the quote itself, so each
// quote closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// A file that cannot be opened gives empty bytes, the same as an empty file.
QByteArray readNative(const std::string& path) {
    QByteArray bytes;
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return bytes;
    char buffer[65536];
    ssize_t got = 0;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, got);
    ::close(fd);
    return bytes;
}

// The mode is set again through fchmod because open() applies the umask to it and ignores it for a
// file that already exists.
void writeNative(const std::string& path, const QByteArray& bytes, int mode) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, mode);
    if (fd < 0)
        return;
    if (::write(fd, bytes.constData(), bytes.size()) != bytes.size())
        std::perror("write");
    ::fchmod(fd, mode);
    ::close(fd);
}

// The generator's sequence is fixed by the C++ standard, so the same seed and size give the same
// bytes on every run.
QByteArray noise(int size, unsigned seed) {
    std::mt19937 random(seed);
    QByteArray bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    return bytes;
}

// Adds the entries of `folder` to `out`, with `prefix` as the path so far. Folders get a key
// ending in "/" and an empty value, so empty ones show up too: a folder "sub" holding "a.txt"
// gives "sub/" and "sub/a.txt".
static void walk(const std::string& folder, const std::string& prefix,
                 std::map<std::string, QByteArray>& out) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        const std::string path = folder + "/" + name;
        struct stat st {};
        ::lstat(path.c_str(), &st);
        // lstat describes the link itself, so links are recorded and not followed; a link to a
        // parent folder cannot cause endless recursion.
        if (S_ISLNK(st.st_mode)) {
            char target[4096];
            const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
            // readlink returns -1 on failure, which would be an invalid length; it is taken as 0
            // and leaves just the arrow.
            out[prefix + name] =
                QByteArray("-> ") + QByteArray(target, int(std::max<ssize_t>(n, 0)));
        } else if (S_ISDIR(st.st_mode)) {
            out[prefix + name + "/"] = QByteArray();
            walk(path, prefix + name + "/", out);
        } else {
            out[prefix + name] = readNative(path);
        }
    }
    ::closedir(dir);
}

std::map<std::string, QByteArray> snapshot(const std::string& folder) {
    std::map<std::string, QByteArray> out;
    walk(folder, "", out);
    return out;
}

int zipFiles(Zip32& zip, const QString& archive, const std::vector<QString>& names,
             std::string* messages, bool recurse,
             const std::function<int(const char*, int64_t, int64_t)>& service) {
    ZIPUSERFUNCTIONS functions;
    functions.print = [messages](const char* text, unsigned long size) {
        // The text ends at its terminator or after `size` bytes, whichever comes first.
        if (messages)
            messages->append(text, strnlen(text, size));
        return 0;
    };
    functions.service = service;
    ZPOPT options;
    options.fRecurse = recurse ? 1 : 0;
    options.szRootDir = "\\";
    // Slot 0 is counted in the argument count, so two names give a count of 3.
    std::vector<std::string> storage{"querty"};
    for (const QString& name : names)
        storage.push_back(encodeName(name));
    // The pointers are collected once `storage` is complete: adding a string could move the
    // earlier ones and leave their pointers dangling.
    std::vector<const char*> vector;
    for (const std::string& s : storage)
        vector.push_back(s.c_str());
    const std::string zipName = encodeName(archive);
    zip.ZpInit(&functions);
    zip.ZpSetOptions(&options);
    return zip.ZpArchive(ZCL{static_cast<int32_t>(vector.size()), zipName.c_str(), vector.data()});
}

int unzipAll(Unzip32& unzip, const QString& archive, const QString& folder, std::string* messages,
             const std::string& password, int honourFolders) {
    USERFUNCTIONS functions;
    functions.print = [messages](const char* text, unsigned long size) {
        if (messages)
            messages->append(text, strnlen(text, size));
        return 0;
    };
    // Returns 1 without touching the buffer when there is no password to give, otherwise copies at
    // most size - 1 characters and returns 0.
    functions.password = [password](char* buffer, int size, const char*, const char*) {
        if (password.empty())
            return 1;
        std::strncpy(buffer, password.c_str(), size_t(size) - 1);
        return 0;
    };
    // Named variables, because the options hold bare pointers to this text until the extraction
    // returns.
    const std::string zipName = encodeName(archive), dir = encodeName(folder);
    DCL options;
    options.fQuiet = 2;
    options.ndflag = honourFolders;
    options.noflag = 1;
    options.C_flag = 1;
    options.lpszZipFN = zipName.c_str();
    options.lpszExtractDir = dir.c_str();
    // Both name lists are empty, so no entry is singled out or excluded.
    return unzip.Wiz_SingleEntryUnzip(0, nullptr, 0, nullptr, &options, &functions);
}

} // namespace tq::test::ziptools
