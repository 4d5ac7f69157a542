#pragma once

#include "filelist/FolderContents.h"

#include <QString>

#include <cstdint>

namespace tq::platform {
class Clock;
class Files;
class Registry;
class Ui;
} // namespace tq::platform
namespace tq::controls {
class ListView;
}

namespace tq {

// What a listing reads and looks up; four services, so they travel as one.
struct ListingServices {
    platform::Files& files;
    platform::Clock& clock;
    platform::Registry& registry;
    platform::Ui& ui;
};

// The six-letter attribute text: one of "rhsvda" per set bit 0..5, "." per clear bit.
QString AttributeText(uint32_t attributes);

// Lists one folder's plain files into the file list: the seven folder columns (Name, Ext, Size,
// Type, Date, Time, Attr) and one row per file keyed by its full path. Folders, hidden and system
// files and names beginning with "." are left out. The Recycle Bin's folder lists its folders
// too, and two more columns from each item's trash record: "Original Location" (the folder it
// was deleted from) and "Date Deleted".
//
// A listing is two steps, which FillListView1WithFiles runs in order on the window's thread:
//  1. ReadFolderFiles (FolderContents.h) reads the folder into compact rows. It asks only the
//     file system, so a job may run it on a worker thread.
//  2. ShowFolderFiles shows those rows in the list, on the window's thread: it looks up the
//     types (the registry; its failures are reported through the Ui) and hands the rows to the
//     list as they are (FolderRows), whose cells are made only when drawn.
class DirectoryListing {
public:
    DirectoryListing(const ListingServices& services, controls::ListView& list,
                     QString& currentFolder);
    // A listing for the owner of the location (FolderView), which keeps where the list is itself.
    DirectoryListing(const ListingServices& services, controls::ListView& list);

    // Sets `currentFolder` (when given) to AddBackslash(path) first, then lists it. The list is
    // hidden while filled and shown when done. A folder that cannot be listed throws
    // platform::Failure: the list is left empty and hidden until a later listing completes.
    void FillListView1WithFiles(const QString& path);

    // Step 2: replaces the list's columns and rows with `contents` (keys are contents.folder
    // plus the name), sorted when the list sorts, and shows the list. `currentFolder` is left
    // as it is.
    void ShowFolderFiles(FolderContents contents);

    // Empties and hides the list with the folder columns (and the bin's, for the bin), as while
    // a folder is read.
    void startFill(bool bin = false);

private:
    ListingServices m_services;
    controls::ListView& m_list;
    QString* m_currentFolder = nullptr;
};

} // namespace tq
