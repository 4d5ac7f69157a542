/*
 * Turns error numbers into user-visible text and errno values into Failure objects. An errno is
 * first reduced to one of the program's codes, then errorText supplies the wording, so both always
 * agree. Failures are returned, not thrown, leaving the throw to the caller.
 */
#include "platform/Failure.h"

#include <QCoreApplication>

#include <cerrno>

namespace tq::platform {

QString errorText(int code) {
    // Translation happens on each call, so the text follows the translators installed at that
    // moment. A Failure keeps the wording it was built with.
    switch (code) {
    case errors::OutOfMemory:
        return QCoreApplication::translate("Failure", "Out of memory");
    case errors::InternalError:
        return QCoreApplication::translate("Failure", "Internal error");
    case errors::BadFileNameOrNumber:
        return QCoreApplication::translate("Failure", "Bad file name or number");
    case errors::FileNotFound:
        return QCoreApplication::translate("Failure", "File not found");
    case errors::BadFileMode:
        return QCoreApplication::translate("Failure", "Bad file mode");
    case errors::FileAlreadyExists:
        return QCoreApplication::translate("Failure", "File already exists");
    case errors::DiskFull:
        return QCoreApplication::translate("Failure", "Disk full");
    case errors::InputPastEnd:
        return QCoreApplication::translate("Failure", "Input past end of file");
    case errors::TooManyFiles:
        return QCoreApplication::translate("Failure", "Too many files");
    case errors::PermissionDenied:
        return QCoreApplication::translate("Failure", "Permission denied");
    case errors::DiskNotReady:
        return QCoreApplication::translate("Failure", "Disk not ready");
    case errors::RenameAcrossDisks:
        return QCoreApplication::translate("Failure", "Can't rename with different drive");
    case errors::PathFileAccessError:
        return QCoreApplication::translate("Failure", "Path/File access error");
    case errors::PathNotFound:
        return QCoreApplication::translate("Failure", "Path not found");
    default:
        // Any unlisted code gets this fixed, untranslated text, so the result is never empty.
        return QStringLiteral("Application-defined or object-defined error");
    }
}

static int codeFromErrno(int err, bool isFolder) {
    switch (err) {
    case ENOENT:
        // The only case where isFolder matters: ENOENT gives 76 for a folder lookup and 53
        // otherwise.
        return isFolder ? errors::PathNotFound : errors::FileNotFound;
    case ENOTDIR:
    case ELOOP:
        // Here the path itself could not be walked, through a non-folder component or too many
        // links, so the answer is 76 even for a file.
        return errors::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return errors::PermissionDenied;
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        // A file-size limit or an exhausted quota also lands here, so code 61 does not prove that
        // the volume has no free space.
        return errors::DiskFull;
    case EEXIST:
    case ENOTEMPTY:
        // ENOTEMPTY shares this code, so 58 can also mean a folder that still has entries.
        return errors::FileAlreadyExists;
    case EMFILE:
    case ENFILE:
        return errors::TooManyFiles;
    case ENOMEDIUM:
    case ENXIO:
    case ENODEV:
    case EIO:
        return errors::DiskNotReady;
    case EXDEV:
        return errors::RenameAcrossDisks;
    case ENAMETOOLONG:
    case EINVAL:
        return errors::BadFileNameOrNumber;
    default:
        // Every other value, including 0, becomes 75.
        return errors::PathFileAccessError;
    }
}

Failure failureFromErrno(int err, bool isFolder) {
    const int code = codeFromErrno(err, isFolder);
    return Failure(code, errorText(code));
}

Failure failureFromErrno(int err) {
    return failureFromErrno(err, false);
}

} // namespace tq::platform
