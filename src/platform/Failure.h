#pragma once

#include <QString>

#include <exception>

namespace tq::platform {

// Run-time error numbers the program shows in its error box.
namespace errors {
constexpr int OutOfMemory = 7;
constexpr int InternalError = 51;
constexpr int BadFileNameOrNumber = 52;
constexpr int FileNotFound = 53;
constexpr int BadFileMode = 54;
constexpr int FileAlreadyExists = 58;
constexpr int DiskFull = 61;
constexpr int InputPastEnd = 62;
constexpr int TooManyFiles = 67;
constexpr int PermissionDenied = 70;
constexpr int DiskNotReady = 71;
constexpr int RenameAcrossDisks = 74;
constexpr int PathFileAccessError = 75;
constexpr int PathNotFound = 76;
} // namespace errors

// A failed platform call: the code and text the error box shows ("Error: 76. Path not found").
struct Failure : std::exception {
    Failure(int code, QString description) : code(code), description(std::move(description)) {}
    const char* what() const noexcept override { return "tq::platform::Failure"; }

    int code;
    QString description;
};

// The standard text of a run-time error number ("Path not found" for 76).
QString errorText(int code);

// A Failure from an errno value: ENOENT 53, ENOTDIR 76, EACCES/EPERM 70, ENOSPC 61, EEXIST 58, ...
Failure failureFromErrno(int err);

// As failureFromErrno, but a missing entry in a folder that is known to exist is "File not found"
// and a missing folder is "Path not found"; callers that look up a folder pass isFolder = true.
Failure failureFromErrno(int err, bool isFolder);

} // namespace tq::platform
