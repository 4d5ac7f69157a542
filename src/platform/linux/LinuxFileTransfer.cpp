/*
 * Carries out single file operations with POSIX calls on native paths, which each method first
 * gets through the current drive map. Copying and folder facts go to helpers; the other methods
 * turn errno into a thrown Failure, except that link() returns false where no hard link can be
 * made. Renaming and removing both refuse the trash folder first and settle the trash record last,
 * so the record is touched only after the change has succeeded.
 */
#include "platform/linux/LinuxFileTransfer.h"

#include "platform/Failure.h"
#include "platform/NativeNames.h"
#include "platform/linux/DirectoryStream.h"
#include "platform/linux/FaithfulCopy.h"
#include "platform/linux/NativeMove.h"
#include "platform/linux/TrashGuard.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tq::platform {

namespace {

EntryKind kindOf(mode_t mode) {
    if (S_ISREG(mode))
        return EntryKind::File;
    if (S_ISDIR(mode))
        return EntryKind::Folder;
    if (S_ISLNK(mode))
        return EntryKind::Link;
    return EntryKind::Other;
}

// With a trailing slash, lstat would follow a link to its folder instead of describing the link.
// "/a//" becomes "/a", while "/" stays as it is.
std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// The failures of link() after which the data is copied instead: no link can be made there.
bool noLinkHere(int err) {
    // EEXIST is not listed, so an occupied target throws instead of leading to a copy.
    return err == EXDEV || err == EPERM || err == EMLINK || err == ENOENT || err == ENOTSUP ||
           err == EOPNOTSUPP || err == ENOSYS;
}

// "a" gives ".", "/a" gives "/" and "/a/b" gives "/a".
std::string parentOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// A hard link `target` to `first`, replacing what is there with `replace`; false where none can
// be made.
bool linkNative(const std::string& first, const std::string& target, bool replace) {
    // link() never replaces: without `replace` it is the whole step.
    if (!replace) {
        if (::link(first.c_str(), target.c_str()) == 0)
            return true;
        if (noLinkHere(errno))
            return false;
        throw failureFromErrno(errno);
    }
    // Made under a free partial name, then renamed over the name: what is there stays whole
    // until the link is made.
    std::string made;
    ::close(createPartial(target, made));
    ::unlink(made.c_str());
    // link() needs a free name, which is why the file createPartial() made under this name was
    // closed and unlinked first.
    if (::link(first.c_str(), made.c_str()) != 0) {
        if (noLinkHere(errno))
            return false;
        throw failureFromErrno(errno);
    }
    // A rename between two names of one file does nothing: the name is this file's already.
    struct stat st, there;
    // Equal device and inode numbers mean one file. Without this unlink the partial name would
    // stay behind, since the rename would report success and leave both names.
    if (::lstat(made.c_str(), &st) == 0 && ::lstat(target.c_str(), &there) == 0 &&
        st.st_dev == there.st_dev && st.st_ino == there.st_ino) {
        ::unlink(made.c_str());
        return true;
    }
    if (::rename(made.c_str(), target.c_str()) != 0) {
        // Saved first, because unlink may overwrite errno.
        const int err = errno;
        ::unlink(made.c_str());
        // A folder in the way is reported as a name that already exists.
        throw failureFromErrno(err == EISDIR || err == ENOTEMPTY ? EEXIST : err);
    }
    return true;
}

} // namespace

std::string LinuxFileTransfer::native(const QString& path) const {
    return withoutTrailingSlash(m_drives.map()->toNative(path));
}

// A missing entry is an answer, not a failure: the node comes back with its default values. Links
// are described themselves, not what they point to.
EntryNode LinuxFileTransfer::inspect(const QString& path) {
    struct stat st;
    EntryNode node;
    if (::lstat(native(path).c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return node;
        throw failureFromErrno(errno);
    }
    node.kind = kindOf(st.st_mode);
    node.size = node.kind == EntryKind::File ? int64_t(st.st_size) : 0;
    node.volume = uint64_t(st.st_dev);
    node.identity = uint64_t(st.st_ino);
    node.lastWriteSecs = int64_t(st.st_mtim.tv_sec);
    // Many file systems count subfolders in a folder's st_nlink, so only regular files report
    // their real count.
    node.links = node.kind == EntryKind::File ? uint32_t(st.st_nlink) : 1;
    return node;
}

std::vector<QString> LinuxFileTransfer::children(const QString& folder) {
    const int fd = ::open(native(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        throw failureFromErrno(errno, true);
    DirectoryStream stream(fd, 32 << 10);
    std::vector<QString> names;
    const char* name = nullptr;
    size_t length = 0;
    unsigned char type = 0;
    while (stream.next(name, length, type))
        names.push_back(decodeName(std::string_view(name, length)));
    return names;
}

void LinuxFileTransfer::rename(const QString& from, const QString& to, bool replace) {
    const std::shared_ptr<const DriveMap> map = m_drives.map();
    const std::string source = native(from);
    const std::string target = native(to);
    refuseTrashFolder(*map, source);
    struct stat st;
    // Checked before the target, so a missing source is reported as such even when the target name
    // is taken.
    if (::lstat(source.c_str(), &st) != 0)
        throw failureFromErrno(errno);
    int done = 0;
    if (replace) {
        struct stat there;
        // Replacing is for files and links only. Without this check, rename() would silently
        // replace an empty folder when the source is a folder too.
        if (::lstat(target.c_str(), &there) == 0 && S_ISDIR(there.st_mode))
            throw failureFromErrno(EEXIST);
        done = ::rename(source.c_str(), target.c_str());
    } else {
        // The kernel checks and renames in one step here, and a taken name fails with EEXIST.
        done = ::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE);
        if (done != 0 && (errno == EINVAL || errno == ENOSYS)) {
            // File systems without RENAME_NOREPLACE: check, then rename.
            struct stat there;
            if (::lstat(target.c_str(), &there) == 0)
                throw failureFromErrno(EEXIST);
            done = ::rename(source.c_str(), target.c_str());
        }
    }
    if (done != 0) {
        // rename() cannot cross file systems; this case gets its own error code so that callers
        // can tell it from other failures.
        if (errno == EXDEV)
            throw Failure(errors::RenameAcrossDisks, errorText(errors::RenameAcrossDisks));
        throw failureFromErrno(errno == ENOTEMPTY ? EEXIST : errno);
    }
    settleTrashRecord(*map, source, target);
}

bool LinuxFileTransfer::copyFile(const QString& from, const QString& to, const CopyOptions& options,
                                 CopyWatch& watch) {
    return copyNative(native(from), native(to), options, watch);
}

bool LinuxFileTransfer::link(const QString& existing, const QString& to,
                             const CopyOptions& options) {
    const std::string target = native(to);
    if (!linkNative(native(existing), target, options.replace))
        return false;
    // Syncing the parent folder makes the new name itself durable. It is best effort: a failure
    // here does not undo the link or change the result.
    if (options.flush) {
        const int folder = ::open(parentOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            ::fsync(folder);
            ::close(folder);
        }
    }
    return true;
}

void LinuxFileTransfer::createFolder(const QString& to) {
    // Mode 0700 shuts other users out from the moment the folder exists. A name already taken
    // throws, so an existing folder is never silently reused.
    if (::mkdir(native(to).c_str(), 0700) != 0)
        throw failureFromErrno(errno, true);
}

FolderFacts LinuxFileTransfer::folderFacts(const QString& folder) {
    return folderFactsNative(native(folder));
}

void LinuxFileTransfer::setFolderFacts(const QString& to, const FolderFacts& facts) {
    setFolderFactsNative(native(to), facts);
}

void LinuxFileTransfer::remove(const QString& path) {
    const std::shared_ptr<const DriveMap> map = m_drives.map();
    const std::string target = native(path);
    refuseTrashFolder(*map, target);
    struct stat st;
    if (::lstat(target.c_str(), &st) != 0)
        throw failureFromErrno(errno);
    // rmdir() removes only empty folders, so the caller has to remove the contents first. A link
    // to a folder is unlinked, as lstat reports the link itself.
    if ((S_ISDIR(st.st_mode) ? ::rmdir(target.c_str()) : ::unlink(target.c_str())) != 0)
        throw failureFromErrno(errno);
    // An item moved out of the bin leaves no record behind.
    settleTrashRecord(*map, target, "/");
}

} // namespace tq::platform
