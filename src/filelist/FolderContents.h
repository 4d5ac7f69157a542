#pragma once

#include "common/ListFilter.h"
#include "platform/Files.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

namespace tq::platform {
class Clock;
}

namespace tq {

// One plain file of a listed folder: the facts its row shows, kept compactly (the texts are
// made from them when shown).
struct FolderFile {
    int64_t size = 0;
    int64_t localDay = 0;   // local date of the last write as a Julian day; NoDay without one
    int32_t localSecs = -1; // seconds since local midnight of the last write; -1 without one
    uint32_t nameStart = 0; // where the name starts in FolderContents::names
    uint32_t ext = 0;       // index in FolderContents::exts
    uint16_t nameLength = 0;
    uint8_t attributes = 0; // platform::attr bits

    static constexpr int64_t NoDay = INT64_MIN;
};

// What the Recycle Bin's folder shows of an item besides its file's facts: the folder it was
// deleted from and when (local day and seconds since midnight, as FolderFile's).
struct BinFacts {
    QString originalLocation; // the folder, without trailing backslash save a drive's root
    int64_t deletedDay = FolderFile::NoDay;
    int32_t deletedSecs = -1;
};

// The plain files of one folder as read, in the file system's order, and its folders when the
// filter shows them (their attributes tell them apart; their size is 0): hidden and system
// entries and names beginning with "." are left out.
struct FolderContents {
    QString folder; // the folder's path with a trailing backslash
    QString names;  // every file's name, one after another
    std::vector<FolderFile> files;
    // The Recycle Bin's folder only (its folders listed too, as what was deleted): one per file.
    std::vector<BinFacts> bin;
    // The distinct extensions in lower case (GetExt), "" for none, and FolderKind for the
    // folders: no file's extension holds a backslash.
    QStringList exts;
    static QString FolderKind() { return QStringLiteral("\\"); }
    // The files' order by name, made where they were read when the list sorts by name
    // (sortByName); empty otherwise.
    std::vector<uint32_t> nameOrder;
    bool nameOrderAscending = true;

    QStringView name(const FolderFile& file) const {
        return QStringView(names).mid(file.nameStart, file.nameLength);
    }
    static bool isFolder(const FolderFile& file) {
        return file.attributes & platform::attr::Directory;
    }
};

// The first step of listing a folder: reads `folder`'s plain files (and folders) that `filter`
// shows, with their sizes, local times and extensions; for the Recycle Bin's folder also its
// folders and each item's trash record. Asks the file system only (no widgets,
// Ui or registry), so it may run on any thread. Throws platform::Failure when the folder cannot
// be read (as Files::findFirst).
FolderContents ReadFolderFiles(platform::Files& files, platform::Clock& clock,
                               const QString& folder, const ListFilter& filter = {});

// The first `count` files of `contents` (all of them when it holds fewer), with their names and
// every extension.
FolderContents firstFiles(const FolderContents& contents, size_t count);

// What a read that is still going after `after` hands over once, on its own thread: the rows read
// so far (a huge folder's first screen can be shown while the rest is read).
struct EarlyRows {
    std::chrono::milliseconds after{0};
    std::function<void(const FolderContents& soFar)> take;
};
FolderContents ReadFolderFiles(platform::Files& files, platform::Clock& clock,
                               const QString& folder, const ListFilter& filter,
                               const EarlyRows& early);

// Orders `contents` by name as the file list sorts its names in the user's locale, so that the
// window's thread has no sorting left to do. Runs on any thread.
void sortByName(FolderContents& contents, bool ascending);

// The distinct extensions ReadFolderFiles would give for the first `most` plain files of
// `folder`, found from the names and kinds alone (no facts asked per file): what the listing
// will look descriptions up for. Throws as ReadFolderFiles.
QStringList FolderExtensions(platform::Files& files, const QString& folder, int most);

} // namespace tq
