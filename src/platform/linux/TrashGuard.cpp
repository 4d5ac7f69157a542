/*
 * Keeps the trash's folders and its records in step with file operations. One function runs before
 * an operation and throws if the target is a trash folder; the other runs after a move and renames
 * or removes the item's record. Both start from the map's recycled folder and do nothing when it
 * is empty.
 */
#include "platform/linux/TrashGuard.h"

#include "platform/Failure.h"
#include "platform/linux/FreedesktopTrash.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <sys/stat.h>

namespace tq::platform {

void refuseTrashFolder(const DriveMap& map, const std::string& native) {
    const std::string& files = map.recycledFolder();
    struct stat target;
    // lstat looks at the item itself, so a symbolic link fails the folder test and passes.
    if (files.empty() || ::lstat(native.c_str(), &target) != 0 || !S_ISDIR(target.st_mode))
        return;
    const std::string trash = files.substr(0, files.find_last_of('/'));
    for (const std::string& own : {files, trash, trash + "/info"}) {
        struct stat st;
        // stat follows links here, so a trash folder that is itself reached through a link still
        // matches its real folder.
        if (::stat(own.c_str(), &st) == 0 && st.st_dev == target.st_dev &&
            st.st_ino == target.st_ino)
            throw Failure(errors::PathFileAccessError, errorText(errors::PathFileAccessError));
    }
}

namespace {

std::string parentOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : slash == 0 ? "/" : path.substr(0, slash);
}

bool sameFolder(const std::string& a, const struct stat& b) {
    struct stat st;
    return ::stat(a.c_str(), &st) == 0 && st.st_dev == b.st_dev && st.st_ino == b.st_ino;
}

} // namespace

void settleTrashRecord(const DriveMap& map, const std::string& from, const std::string& to) {
    const std::string& files = map.recycledFolder();
    struct stat bin;
    // Only the parent of `from` is examined, as the item has already left that path. Something
    // moved out of a subfolder of the bin has another parent and changes no record.
    if (files.empty() || ::stat(files.c_str(), &bin) != 0 || !sameFolder(parentOf(from), bin))
        return;
    const std::string trash = parentOf(files);
    const std::string name = from.substr(from.find_last_of('/') + 1);
    const std::string record = trash + "/info/" + name + ".trashinfo";
    if (sameFolder(parentOf(to), bin)) {
        const std::string renamed =
            trash + "/info/" + to.substr(to.find_last_of('/') + 1) + ".trashinfo";
        // A record of the new name already there stays (it is another item's).
        if (::renameat2(AT_FDCWD, record.c_str(), AT_FDCWD, renamed.c_str(), RENAME_NOREPLACE) != 0)
            ::unlink(record.c_str());
    } else {
        ::unlink(record.c_str());
    }
    FreedesktopTrash::forgetDirectorySize(trash, name);
}

} // namespace tq::platform
