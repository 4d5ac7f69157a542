#pragma once

#include "platform/Files.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace tq::platform {

// A folder a tree walk is to read: its native path and, for one met during the walk, the
// device of the folder it was met in, by which the mount points met on the way are told.
struct ScanFolder {
    std::string native;
    bool isRoot = true;
    uint64_t parentDevice = 0;
};

enum class ScanKind : uint8_t {
    File,       // anything but a folder: a file, a link to one or to nothing, a pipe, a device
    Folder,     // a folder itself, not reached through a link
    FolderLink, // a symbolic link to a folder
};

struct ScanEntry {
    std::string_view name; // the native bytes; valid until the next call of next()
    ScanKind kind = ScanKind::File;
    bool hidden = false; // a dot name
};

// A folder as the file system knows it, whatever path reached it: a folder mounted again
// inside itself (a bind mount) is the same folder on both paths.
struct FolderIdentity {
    uint64_t device = 0;
    uint64_t inode = 0;
    auto operator<=>(const FolderIdentity&) const = default;
};

// One folder's entries in the file system's order, without "." and "..". Kinds come from the
// listing itself where the file system records them, so a walk over many files pays for a stat
// only for the entries whose facts it asks for. One thread at a time uses a
// scan.
class FolderScan {
public:
    virtual ~FolderScan() = default;
    // The next entry; false at the end. Throws Failure when the listing fails half-way.
    virtual bool next(ScanEntry& entry) = 0;
    // Of the entry last given, through a link: attributes (Directory, Archive for a regular
    // file, System for any other kind, Hidden; ReadOnly is not told), size and time. The name
    // is left alone. False when the entry has gone meanwhile.
    virtual bool facts(FileEntry& facts) = 0;
    // The entry last given (a Folder) as a folder to read later.
    virtual ScanFolder subfolder() const = 0;
    // The folder being read.
    virtual FolderIdentity identity() const = 0;
};

// Reads trees folder by folder for walks over whole drives (Find File). Several threads may
// open folders at once.
class TreeScan {
public:
    virtual ~TreeScan() = default;
    // The folder at a program path (with or without trailing backslash) as a walk's root.
    // Throws Failure as DriveMap::toNative does.
    virtual ScanFolder root(const QString& path) = 0;
    // Opens a folder for reading. nullptr for a folder not to be entered: a system folder, where
    // a kernel file system (proc, sysfs, ...) is mounted below the walk's root. Throws Failure
    // (76 missing, 70 unreadable) like Files::findFirst.
    virtual std::unique_ptr<FolderScan> open(const ScanFolder& folder) = 0;
};

// Whether the last `count` characters of a native name as the program's text shows it are its
// last `count` bytes (plain ASCII other than the backslash), so a test of them needs no decoding.
bool plainTail(std::string_view name, size_t count);

} // namespace tq::platform
