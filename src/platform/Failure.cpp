/*
 * Maps system errors to the program's own error numbers and their texts. failureFromErrno first
 * reduces an errno value to a code through codeFromErrno, then looks up the text for that code
 * with errorText, so number and wording in a Failure agree. Both tables have a default, so an
 * unlisted value still yields a usable message.
 */
#include "platform/Failure.h"

#include <cerrno>

namespace tq::platform {

QString errorText(int code) {
    switch (code) {
    case errors::OutOfMemory: return QStringLiteral("Out of memory");
    case errors::InternalError: return QStringLiteral("Internal error");
    case errors::BadFileNameOrNumber: return QStringLiteral("Bad file name or number");
    case errors::FileNotFound: return QStringLiteral("File not found");
    case errors::BadFileMode: return QStringLiteral("Bad file mode");
    case errors::FileAlreadyExists: return QStringLiteral("File already exists");
    case errors::DiskFull: return QStringLiteral("Disk full");
    case errors::InputPastEnd: return QStringLiteral("Input past end of file");
    case errors::TooManyFiles: return QStringLiteral("Too many files");
    case errors::PermissionDenied: return QStringLiteral("Permission denied");
    case errors::DiskNotReady: return QStringLiteral("Disk not ready");
    case errors::RenameAcrossDisks: return QStringLiteral("Can't rename with different drive");
    case errors::PathFileAccessError: return QStringLiteral("Path/File access error");
    case errors::PathNotFound: return QStringLiteral("Path not found");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

// Several errno values share one code, so the original cause cannot be recovered from the
// resulting Failure.
static int codeFromErrno(int err, bool isFolder) {
    switch (err) {
    // The only case that depends on isFolder: ENOENT gives 76 for a folder and 53 otherwise.
    case ENOENT: return isFolder ? errors::PathNotFound : errors::FileNotFound;
    case ENOTDIR:
    case ELOOP: return errors::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY: return errors::PermissionDenied;
    case ENOSPC:
    case EFBIG:
    case EDQUOT: return errors::DiskFull;
    case EEXIST:
    // Removing a folder that still has entries is therefore reported as 58, like a name already in
    // use.
    case ENOTEMPTY: return errors::FileAlreadyExists;
    case EMFILE:
    case ENFILE: return errors::TooManyFiles;
    case ENOMEDIUM:
    case ENXIO:
    case ENODEV:
    case EIO: return errors::DiskNotReady;
    case EXDEV: return errors::RenameAcrossDisks;
    case ENAMETOOLONG:
    case EINVAL: return errors::BadFileNameOrNumber;
    default: return errors::PathFileAccessError;
    }
}

Failure failureFromErrno(int err, bool isFolder) {
    const int code = codeFromErrno(err, isFolder);
    return Failure(code, errorText(code));
}

// Without a hint the missing thing is taken for a file, so ENOENT gives 53.
Failure failureFromErrno(int err) { return failureFromErrno(err, false); }

} // namespace tq::platform
