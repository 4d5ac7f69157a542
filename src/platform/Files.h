#pragma once

#include "platform/WorkProgress.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <QStringView>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace tq::platform {

// The attribute word's bits, as the program's listings show them ("rhsvda").
namespace attr {
constexpr uint32_t ReadOnly = 1;
constexpr uint32_t Hidden = 2;
constexpr uint32_t System = 4;
constexpr uint32_t Volume = 8;
constexpr uint32_t Directory = 16;
constexpr uint32_t Archive = 32;
} // namespace attr

struct FileEntry {
    QString name;              // the name alone, converted losslessly from the native bytes
    uint32_t attributes = 0;   // attr:: bits
    int64_t size = 0;          // bytes; 0 for folders
    int64_t lastWriteSecs = 0; // seconds since 1970-01-01 UTC
    int32_t lastWriteNsecs = 0;
    bool isLink = false; // a symbolic link; the fields above describe what it points to

    bool isFolder() const { return attributes & attr::Directory; }
    QDateTime lastWrite() const { return QDateTime::fromSecsSinceEpoch(lastWriteSecs); }
};

// One entry of a folder as Files::readFolder hands it over: the facts of a FileEntry with the
// name as a view that is valid during the call only.
struct EntryFacts {
    QStringView name;
    uint32_t attributes = 0;
    int64_t size = 0;
    int64_t lastWriteSecs = 0;
    int32_t lastWriteNsecs = 0;
    bool isLink = false;
};

// How much a folder enumeration needs to know of each entry.
enum class FindDetail {
    Full,         // attributes, size and time (a stat per entry)
    NamesAndKinds // name and the Directory/Hidden/System bits only, without a stat where the
                  // file system reports entry kinds (size and time stay 0; a folder that is a
                  // kernel file system's mount point is not marked System)
};

// FindFirst/FindNext: the entries of one folder in the file system's order, without "." and "..".
// Closing happens on destruction.
class FileFinder {
public:
    virtual ~FileFinder() = default;
    // Fills `entry` with the next entry; false at the end.
    virtual bool next(FileEntry& entry) = 0;
};

// Tells which children of one folder hold something a folder tree can open: a subfolder or a
// regular file named "*.zip" (links followed), names beginning with "." aside.
class FolderProbe {
public:
    virtual ~FolderProbe() = default;
    // True when the child folder `name` holds a subfolder or an archive; false when it holds
    // neither or cannot be read.
    virtual bool hasSubfolder(const QString& name) = 0;
};

// What the Recycle Bin keeps of an item sent there (its trash record).
struct BinRecord {
    QString originalPath; // where it was deleted from, a program path
    QDateTime deleted;    // when, local time; invalid when the record holds none
};

// A file opened for reading raw bytes.
class ReadableFile {
public:
    virtual ~ReadableFile() = default;
    // Reads up to `count` bytes at the current position; returns how many were read (0 at end).
    virtual int64_t read(char* buffer, int64_t count) = 0;
    // Moves the position (from the start of the file); past the end is allowed, reads give 0.
    virtual void seek(int64_t position) = 0;
    virtual int64_t position() const = 0;
    virtual int64_t size() const = 0;
};

// Files and folders, by the program's Windows paths. Failures throw platform::Failure.
class Files {
public:
    virtual ~Files() = default;

    // The entries of `folder` (with or without trailing backslash). Throws 76 for a missing
    // folder, 71 for a drive without medium, 70 when the folder cannot be read.
    virtual std::unique_ptr<FileFinder> findFirst(const QString& folder,
                                                  FindDetail detail = FindDetail::Full) = 0;
    // The entries findFirst gives, handed to `take` one by one without a text made for each
    // name: for reading large folders. The same failures as findFirst, before any entry.
    // (By default over findFirst.)
    virtual void readFolder(const QString& folder, FindDetail detail,
                            const std::function<void(const EntryFacts&)>& take);
    // The facts of one file or folder; throws 53/76 when it is missing.
    virtual FileEntry stat(const QString& path) = 0;
    // The probe of `folder`'s children (a folder with or without trailing backslash; one that
    // cannot be opened answers false for every child). Safe on any thread; it may block on a
    // volume that does not answer.
    virtual std::unique_ptr<FolderProbe> probeSubfolders(const QString& folder) = 0;
    virtual bool exists(const QString& path) = 0;

    // Renames or moves within one volume; fails with 58 when `to` exists.
    virtual void rename(const QString& from, const QString& to) = 0;
    virtual void createFolder(const QString& path) = 0;
    virtual void deleteFile(const QString& path) = 0;
    virtual void removeFolder(const QString& path) = 0; // an empty folder
    // MoveFileA: moves a file or folder and never overwrites (58 when `to` exists). Within one
    // volume it is a rename; a file across volumes is copied under a hidden partial name beside
    // the target, flushed, renamed into place and only then removed, and any failure or a cancel
    // (false) leaves the source whole and no partial copy. A folder is not moved across volumes
    // (74). Progress counts bytes.
    virtual bool moveFile(const QString& from, const QString& to,
                          WorkProgress* progress = nullptr) = 0;
    virtual std::unique_ptr<ReadableFile> openRead(const QString& path) = 0;
    // Writes `bytes` as the whole file at `path`, replacing one that exists.
    virtual void writeFile(const QString& path, const QByteArray& bytes) = 0;

    // The process's current directory, program folder and "Windows folder", each as a Windows
    // path with a trailing backslash.
    virtual QString currentDirectory() = 0;
    virtual QString programFolder() = 0;
    virtual QString windowsFolder() = 0;
    // The user's home folder as a Windows path with a trailing backslash; empty when the user
    // has none or no drive holds it. (By default none.)
    virtual QString homeFolder() { return QString(); }

    // The trash record of `item`, an entry of the Recycle Bin's folder (C:\RECYCLED\NAME) or
    // of a drive's trash; nullopt for any other path, or when the record is missing or names
    // a place no drive reaches. Read with the folder's listing, so here with the files.
    // (By default none.)
    virtual std::optional<BinRecord> binRecord(const QString& item) {
        Q_UNUSED(item);
        return std::nullopt;
    }
};

// DosDateTimeToFileTime: the 100-ns intervals since 1601-01-01 of the calendar date and time
// the DOS words hold, without time-zone conversion. False (and `fileTime` untouched) for words
// that hold no valid date (month 0 or 13+, day 0, hour 24+, minute 60+, second 60+).
bool dosDateTimeToFileTime(uint16_t dosDate, uint16_t dosTime, uint64_t& fileTime);

} // namespace tq::platform
