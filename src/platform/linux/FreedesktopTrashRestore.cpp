// Reading trash records and putting items back where they came from.
#include "platform/Failure.h"
#include "platform/linux/FreedesktopTrash.h"
#include "platform/linux/NativeMove.h"
#include "platform/linux/TrashPaths.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace tq::platform {

namespace {

using trashpaths::baseName;
using trashpaths::join;
using trashpaths::parentOf;

// Uses lstat, so a symbolic link counts as existing even when what it points to is gone; any lstat
// failure, not only a missing name, gives false.
bool exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// Takes letters of either case; -1 marks a character that is no hex digit, and percentDecode
// relies on it to leave such text alone.
int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Path= as written: percent-escapes decoded to bytes; a stray '%' stays as it is.
std::string percentDecode(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // An escape needs two characters after the '%', so "%4" at the end of the text is copied
        // as it is. "%20" gives high 2 and low 0, hence byte 2 * 16 + 0 = 32; "%2G" gives low -1
        // and keeps its '%'.
        const int high = i + 2 < text.size() && text[i] == '%' ? hexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? hexValue(text[i + 2]) : -1;
        if (low >= 0) {
            out += char(high * 16 + low);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Makes `folder` and every folder above it that is missing.
void makeFolders(const std::string& folder) {
    if (folder.empty() || exists(folder))
        return;
    // mkdir makes one level only, so the parents come first; the recursion ends at the first name
    // that exists.
    makeFolders(parentOf(folder));
    // EEXIST is no failure here: another process may have made the folder since the check above.
    if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST)
        throw failureFromErrno(errno, true);
}

} // namespace

std::optional<FreedesktopTrash::Record> FreedesktopTrash::record(const std::string& trashDir,
                                                                 const std::string& name) const {
    const std::string info = join(join(trashDir, "info"), name + ".trashinfo");
    FILE* in = std::fopen(info.c_str(), "re");
    if (!in)
        return std::nullopt;
    Record found;
    char* line = nullptr;
    size_t capacity = 0;
    ssize_t length;
    // Only lines under "[Trash Info]" count; any other group header switches reading off again. Of
    // repeated Path= lines the last one wins.
    bool inGroup = false;
    while ((length = ::getline(&line, &capacity, in)) > 0) {
        std::string text(line, static_cast<size_t>(length));
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        if (!text.empty() && text.front() == '[') {
            inGroup = text == "[Trash Info]";
            continue;
        }
        if (!inGroup)
            continue;
        if (text.rfind("Path=", 0) == 0)
            found.originalPath = percentDecode(text.substr(5));
        else if (text.rfind("DeletionDate=", 0) == 0)
            found.deleted = QDateTime::fromString(QString::fromLatin1(text.substr(13)),
                                                  QStringLiteral("yyyy-MM-ddThh:mm:ss"));
    }
    ::free(line);
    std::fclose(in);
    if (found.originalPath.empty())
        return std::nullopt;
    // With the trash /mnt/usb/.Trash-1000, Path=docs/a.txt becomes /mnt/usb/docs/a.txt. With
    // /mnt/usb/.Trash/1000 the parent is /mnt/usb/.Trash, so one more step up is needed to reach
    // the same top.
    if (found.originalPath.front() != '/') {
        // A volume's trash records its items relative to the volume's top: the folder that
        // holds .Trash-$uid, or .Trash/$uid.
        std::string top = parentOf(trashDir);
        if (trashDir == m_config.homeTrash)
            top = topDir(top);
        else if (baseName(top) == ".Trash")
            top = parentOf(top);
        found.originalPath = join(top, found.originalPath);
    }
    return found;
}

std::string FreedesktopTrash::freeName(const std::string& folder, const std::string& name) {
    const size_t dot = name.find_last_of('.');
    // A dot in first place starts a hidden name, not an extension: ".profile" becomes ".profile
    // (2)", while "a.tar.gz" is split at its last dot and becomes "a.tar (2).gz".
    const bool hasExtension = dot != std::string::npos && dot != 0;
    for (int n = 2;; ++n) {
        const std::string tag = " (" + std::to_string(n) + ")";
        const std::string candidate =
            hasExtension ? name.substr(0, dot) + tag + name.substr(dot) : name + tag;
        if (!exists(join(folder, candidate)))
            return candidate;
    }
}

std::string FreedesktopTrash::restore(const std::string& trashDir, const std::string& name,
                                      Conflict onConflict) {
    const std::optional<Record> found = record(trashDir, name);
    if (!found)
        throw Failure(errors::FileNotFound, errorText(errors::FileNotFound));
    const std::string item = join(join(trashDir, "files"), name);
    struct stat st;
    // Taken before the move, since afterwards nothing is left at this path to tell whether the
    // item was a folder.
    if (::lstat(item.c_str(), &st) != 0)
        throw failureFromErrno(errno);
    std::string target = found->originalPath;
    // A recorded "/home/u/docs/" is cut to "/home/u/docs" before its parent and base name are
    // taken; the root "/" alone is kept.
    while (target.size() > 1 && target.back() == '/')
        target.pop_back();
    const std::string folder = parentOf(target);
    makeFolders(folder);
    if (exists(target)) {
        switch (onConflict) {
        case Conflict::Refuse:
            throw Failure(errors::FileAlreadyExists, errorText(errors::FileAlreadyExists));
        case Conflict::Replace:
            // What is there is kept in the trash, not destroyed: the user can still get it back.
            if (trash(target) != Outcome::Trashed)
                throw Failure(errors::FileAlreadyExists, errorText(errors::FileAlreadyExists));
            break;
        case Conflict::KeepBoth:
            target = join(folder, freeName(folder, baseName(target)));
            break;
        }
    }
    // The move goes before the removal of the info file: if it throws, the record is still there
    // and the item can be restored later.
    moveNative(item, target, nullptr);
    ::unlink(join(join(trashDir, "info"), name + ".trashinfo").c_str());
    // Only folders have a line in the size cache.
    if (S_ISDIR(st.st_mode))
        forgetDirectorySize(trashDir, name);
    return target;
}

} // namespace tq::platform
