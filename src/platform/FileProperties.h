#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace tq::platform {

// What a properties sheet shows of one file or folder beyond a listing's facts.
struct FileFacts {
    uint32_t attributes = 0; // attr:: bits, as a listing gives them
    int64_t size = 0;        // bytes of a regular file; 0 for folders
    // Seconds since 1970-01-01 UTC; `created` only where the file system keeps a birth time.
    int64_t modifiedSecs = 0;
    int64_t accessedSecs = 0;
    std::optional<int64_t> createdSecs;
    // No write permission for anyone (or none for this user): what "Read-only" shows.
    bool readOnly = false;
    QString owner;       // user name, or the number when the user database has none
    QString group;       // group name, or the number
    QString permissions; // "rwxr-xr-x", with s/S/t/T where the special bits are set
};

// The facts of files for properties sheets, and the one attribute a sheet may change.
// Failures throw platform::Failure (53/76 for a missing path). Safe from any thread.
class FileProperties {
public:
    virtual ~FileProperties() = default;

    virtual FileFacts facts(const QString& path) = 0;
    // Read-only on: every write bit cleared. Off: the write bits the user's file-creation mask
    // allows, at least the owner's.
    virtual void setReadOnly(const QString& path, bool readOnly) = 0;
};

} // namespace tq::platform
