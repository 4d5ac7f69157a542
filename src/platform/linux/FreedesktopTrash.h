#pragma once

#include "platform/WorkProgress.h"

#include <QDateTime>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tq::platform {

// The user's trash as the freedesktop.org trash layout (version 1.0) has it, written on
// native bytes: the home trash ($XDG_DATA_HOME/Trash) for files on its own volume, and on
// other volumes $top/.Trash/$uid (where an administrator made .Trash, sticky and not a link)
// or $top/.Trash-$uid. Each trashed item has files/NAME and info/NAME.trashinfo; trashed
// folders are listed with their size in the trash's directorysizes cache.
class FreedesktopTrash {
public:
    struct Config {
        std::string homeTrash; // native folder holding files/ and info/
        unsigned uid = 0;
        // The top directory of the volume that holds a native folder. Unset: found by device
        // numbers (the highest folder above it on the same file system).
        std::function<std::string(const std::string& folder)> topDirOf;
        // The top directories of the mounted volumes whose trashes emptying reaches (the mount
        // points of the mount table, lettered or not, when the whole bin is emptied).
        std::function<std::vector<std::string>()> volumeTops;
        // Local date and time of a deletion.
        std::function<QDateTime()> now;
    };

    explicit FreedesktopTrash(Config config);

    enum class Outcome { Trashed, NoTrash };
    // Moves a file or folder into the trash of its volume: the info file first (created
    // exclusively, under a free name), then the rename; an info file whose rename fails is
    // removed again. NoTrash (nothing changed) when no trash can take it: no trash folder can
    // be made, or the rename cannot reach it. Throws Failure for a missing file or a refused
    // rename. `trashedAs` receives the item's path in the trash's files folder.
    Outcome trash(const std::string& path, std::string* trashedAs = nullptr);

    // Whether `path` is an item of one of this user's trashes (<trash>/files/NAME); fills the
    // trash folder and the item's name.
    bool isTrashItem(const std::string& path, std::string* trashDir = nullptr,
                     std::string* name = nullptr) const;
    // Deletes a trash item for good with its info file and cache line. False when cancelled
    // (the parts not reached stay, with their info file). Throws Failure.
    bool erase(const std::string& trashDir, const std::string& name, WorkProgress* progress);

    // The trash folders of this user that exist: the home trash and those of the volumes, each
    // once however many mount points reach it.
    std::vector<std::string> trashes() const;
    bool isEmpty() const;
    // Deletes every item of every trash for good. False when cancelled. Throws Failure on the
    // first item that cannot be removed (the items before it are gone).
    bool emptyAll(WorkProgress* progress);

    // An item's trash record: the native path it was deleted from (a volume trash's relative
    // Path= made absolute against the volume's top) and when (local time; invalid if unstated).
    struct Record {
        std::string originalPath;
        QDateTime deleted;
    };
    // The record of item `name` of `trashDir`; nullopt when it is missing or names no path.
    std::optional<Record> record(const std::string& trashDir, const std::string& name) const;

    enum class Conflict { Refuse, Replace, KeepBoth };
    // Puts item `name` of `trashDir` back at its original path, making the folders above it,
    // and drops its record; returns the native path it took. When that path is taken: Refuse
    // throws 58, Replace sends what is there to the trash first, KeepBoth takes a free name
    // beside it ("a (2).txt"). Throws 53 without a record, and as moveNative fails.
    // (FreedesktopTrashRestore.cpp)
    std::string restore(const std::string& trashDir, const std::string& name, Conflict onConflict);

    // "a.txt" -> "a (2).txt", "a (3).txt", ...: the first name not taken in native `folder`.
    static std::string freeName(const std::string& folder, const std::string& name);

    // Percent-encoding of native bytes as Path= and the cache take it ('/' and the unreserved
    // characters stay).
    static std::string percentEncode(const std::string& bytes);

    // Drops the cache line of an item of `trashDir` named `name` (a folder's size), as when it
    // leaves the trash.
    static void forgetDirectorySize(const std::string& trashDir, const std::string& name);

private:
    std::string topDir(const std::string& folder) const;
    // The trash folder of a volume's top directory, made where missing; empty when none can be.
    std::string volumeTrash(const std::string& top) const;
    static void updateDirectorySizes(const std::string& trashDir, const std::string& encodedName,
                                     const std::string* newLine);

    Config m_config;
};

} // namespace tq::platform
