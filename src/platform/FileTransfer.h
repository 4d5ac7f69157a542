#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tq::platform {

// What an entry is, its link (if it is one) not followed.
enum class EntryKind { Missing, File, Folder, Link, Other };

// The facts of one entry the transfer engine needs.
struct EntryNode {
    EntryKind kind = EntryKind::Missing;
    int64_t size = 0;          // a file's length in bytes (holes included); 0 for the other kinds
    uint64_t volume = 0;       // the file system it lies on: equal for entries of one file system
    uint64_t identity = 0;     // with `volume`, the same number for the same entry
    int64_t lastWriteSecs = 0; // seconds since 1970-01-01 UTC
    uint32_t links = 1;        // a file's names (hard links to it); 1 for the other kinds

    bool exists() const { return kind != EntryKind::Missing; }
    bool isFolder() const { return kind == EntryKind::Folder; }
    bool sameEntry(const EntryNode& other) const {
        return exists() && volume == other.volume && identity == other.identity;
    }
};

// What a folder's copy takes from it once its entries are in: filled and read by the platform.
struct FolderFacts {
    uint32_t mode = 0;
    uint32_t owner = 0;
    uint32_t group = 0;
    int64_t accessSecs = 0, accessNsecs = 0;
    int64_t writeSecs = 0, writeNsecs = 0;
    std::vector<std::pair<std::string, QByteArray>> attributes; // extended, by name
};

// How one file's copy is watched, called on the copying thread between chunks of data.
class CopyWatch {
public:
    virtual ~CopyWatch() = default;
    // True to stop: the copy is abandoned and its temporary file removed.
    virtual bool stop() = 0;
    // `bytes` more bytes of the file's data are copied. May block (a paused transfer waits
    // here).
    virtual void copied(int64_t bytes) = 0;
};

struct CopyOptions {
    // An existing file or link at the target is replaced in one step (it stays whole until
    // the copy is complete); without it an existing target fails with 58 and stays.
    bool replace = false;
    // The copy is on the disk before it takes its name (a move across volumes, whose source
    // goes next).
    bool flush = false;
};

// The calls of the copy and move engine, by the program's Windows paths. Safe on any thread;
// every call may block on its volume. Failures throw platform::Failure (53 missing, 58 exists,
// 61 disk full, 70 no access, 74 across volumes, 75 a kind that cannot be copied, 76 no folder).
class FileTransfer {
public:
    virtual ~FileTransfer() = default;

    // The entry at `path` itself (a link is a Link, never followed); Missing when there is none
    // or its folder is missing.
    virtual EntryNode inspect(const QString& path) = 0;
    // The names of a folder's entries, without "." and "..", in no particular order.
    virtual std::vector<QString> children(const QString& folder) = 0;

    // Renames within one volume (74 across volumes). With `replace` an existing file or link
    // at `to` is replaced in one step; an existing folder, or anything without `replace`,
    // fails with 58.
    virtual void rename(const QString& from, const QString& to, bool replace) = 0;

    // Copies the file or link `from` to `to`, faithfully: a link as a link with the same
    // target (never followed), a file's data (holes stay holes; blocks shared with the source
    // where the file system can clone them), its permissions, times, owner (when the process
    // may set it) and extended attributes (where the target keeps them). The copy is written
    // under a hidden temporary name in `to`'s folder and renamed to `to` only when complete, so
    // a stop, a failure (a full disk) or a kill never leaves part of a file under `to`, and the
    // source is never changed. Returns false when stopped; throws on failure, the temporary
    // file removed either way.
    virtual bool copyFile(const QString& from, const QString& to, const CopyOptions& options,
                          CopyWatch& watch) = 0;

    // Gives the file `existing` one more name, `to`: a hard link, the two one file that shares
    // its data, permissions and times (a file copied once takes its other names so, as at its
    // source). The options as for copyFile: without `replace` a name that is taken fails with
    // 58, with it a file or link there is replaced in one step; with `flush` the new name is on
    // the disk on return. False when no such link can be made there (another file system, one
    // that keeps no hard links, too many links, `existing` gone): copy instead.
    virtual bool link(const QString& existing, const QString& to, const CopyOptions& options) = 0;

    // Makes the folder `to`, open to the process for writing (58 when it exists): its own
    // permissions come with copyFolderFacts once its contents are in.
    virtual void createFolder(const QString& to) = 0;
    // The permissions, owner, times and extended attributes of `folder`, read before its
    // entries go (a move changes its times), to give its copy with setFolderFacts.
    virtual FolderFacts folderFacts(const QString& folder) = 0;
    // Gives the folder `to` those facts (the owner where the process may, the attributes where
    // the file system keeps them).
    virtual void setFolderFacts(const QString& to, const FolderFacts& facts) = 0;
    // Removes a file, a link (not what it points to) or an empty folder.
    virtual void remove(const QString& path) = 0;
};

} // namespace tq::platform
