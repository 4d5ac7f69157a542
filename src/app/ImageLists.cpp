/*
 * Builds the main window's three image lists from tables in the constructor. Each row goes through
 * fill(), which gets a picture from controls::themedIcon() and adds it under the row's key. Row
 * order is part of the contract: a row without a key has only its position to be found by, so
 * inserting, removing or moving rows above it changes which picture an index means. New rows
 * belong at the end of a table.
 */
#include "app/ImageLists.h"

namespace tq {

namespace {

// One row of a table. The theme names are alternatives for the same picture and are handed on in
// the order written, so the closest match belongs first.
struct ImageEntry {
    const char* key; // "" for an image reached only by index
    QStringList themeNames;
    QStyle::StandardPixmap fallback;
    // Rows that leave this out pass a null pointer, which fromLatin1() turns into a null QString.
    const char* ownPicture = nullptr; // the program's drawing, where the style has none
};

// Adds the pictures strictly in row order. Keys are plain Latin-1 literals, and "" is passed on as
// an empty key, so several rows may share it.
void fill(controls::ImageList& list, std::initializer_list<ImageEntry> images) {
    for (const ImageEntry& entry : images)
        list.add(QString::fromLatin1(entry.key),
                 controls::themedIcon(entry.themeNames, entry.fallback,
                                      QString::fromLatin1(entry.ownPicture)));
}

} // namespace

// Each picture is the theme icon that means what its key (or, for an unkeyed image, the button
// that uses it) says; the style's standard pictures stand in where the theme has none.
ImageLists::ImageLists()
    : imlToolbarIcons(QSize(16, 16)), ImageList1(QSize(20, 20)), ImageList2(QSize(16, 16)) {
    using S = QStyle;
    // A Qt resource path, named once because two rows of ImageList1 use it.
    const char* const Picture = ":/pictures/image.svg";
    // The bin, new folder, parent folder, refresh and move rows have no key. The bin is the 13th
    // row; a row inserted above would make it the 14th, and a button using the old index would
    // show its new neighbour. The large and small icon views name the same two theme icons in
    // opposite order but share one fallback.
    fill(imlToolbarIcons,
         {
             {"Cut", {"edit-cut"}, S::SP_DialogDiscardButton},
             {"Copy", {"edit-copy"}, S::SP_FileDialogDetailedView},
             {"Paste", {"edit-paste"}, S::SP_DialogSaveButton},
             {"Delete", {"edit-delete"}, S::SP_TrashIcon},
             {"Find", {"edit-find", "system-search"}, S::SP_FileDialogContentsView},
             {"Properties", {"document-properties"}, S::SP_FileDialogInfoView},
             {"View Large Icons", {"view-grid", "view-list-icons"}, S::SP_FileDialogListView},
             {"View Small Icons", {"view-list-icons", "view-grid"}, S::SP_FileDialogListView},
             {"View Details", {"view-list-details", "view-list"}, S::SP_FileDialogDetailedView},
             {"View List", {"view-list", "view-list-text"}, S::SP_FileDialogListView},
             {"Sort Ascending", {"view-sort-ascending"}, S::SP_ArrowUp},
             {"Sort Descending", {"view-sort-descending"}, S::SP_ArrowDown},
             {"", {"user-trash", "user-trash-full"}, S::SP_TrashIcon}, // empty the bin
             {"", {"folder-new"}, S::SP_FileDialogNewFolder},
             {"", {"go-up"}, S::SP_FileDialogToParent},
             {"back", {"go-previous"}, S::SP_ArrowBack},
             {"forward", {"go-next"}, S::SP_ArrowForward},
             {"", {"view-refresh"}, S::SP_BrowserReload},
             {"", {"go-jump", "document-send"}, S::SP_ArrowRight},           // move a file
             {"restore", {"edit-undo", "document-revert"}, S::SP_ArrowBack}, // out of the bin
         });
    // Only the last of these twelve rows has a key, so the first eleven depend wholly on their
    // order. The 9th and the last name the same theme icons in opposite order and share the
    // program's own drawing.
    fill(ImageList1,
         {
             {"", {"folder"}, S::SP_DirIcon},
             {"", {"folder-open"}, S::SP_DirOpenIcon},
             {"", {"drive-harddisk"}, S::SP_DriveHDIcon},
             {"", {"media-floppy"}, S::SP_DriveFDIcon},
             {"", {"media-optical", "drive-optical"}, S::SP_DriveCDIcon},
             {"", {"computer"}, S::SP_ComputerIcon},
             {"", {"web-browser", "internet-web-browser"}, S::SP_DriveNetIcon},
             {"", {"accessories-text-editor", "text-editor", "text-x-generic"}, S::SP_FileIcon},
             {"", {"applications-graphics", "image-x-generic"}, S::SP_DesktopIcon, Picture},
             {"", {"x-office-document", "accessories-text-editor"}, S::SP_FileDialogDetailedView},
             {"", {"insert-image", "image-x-generic"}, S::SP_FileDialogInfoView}, // extract icon
             {"image", {"image-x-generic", "applications-graphics"}, S::SP_DesktopIcon, Picture},
         });
    // Every row here has a key of its own, so lookups by key survive a reordering. Some pictures
    // are listed under two keys, such as "op" and "open" or "cl" and "close"; a change to one of
    // them has to be made to the other to keep them alike. "recyclefull" also accepts the plain
    // bin and shares its fallback with "recycleempty", so the two can look the same.
    fill(ImageList2,
         {
             {"dt", {"user-desktop"}, S::SP_DesktopIcon},
             {"hd", {"drive-harddisk"}, S::SP_DriveHDIcon},
             {"op", {"folder-open"}, S::SP_DirOpenIcon},
             {"cl", {"folder"}, S::SP_DirClosedIcon},
             {"rd", {"drive-harddisk-solidstate", "media-flash"}, S::SP_DriveHDIcon}, // RAM disk
             {"fl", {"media-floppy"}, S::SP_DriveFDIcon},
             {"cd", {"media-optical", "drive-optical"}, S::SP_DriveCDIcon},
             {"rm", {"drive-removable-media", "media-removable"}, S::SP_DriveFDIcon},
             {"zip",
              {"package-x-generic", "application-zip", "application-x-archive"},
              S::SP_FileIcon},
             {"dl", {"dialog-question"}, S::SP_MessageBoxQuestion}, // drive without a root
             {"open", {"folder-open"}, S::SP_DirOpenIcon},
             {"close", {"folder"}, S::SP_DirClosedIcon},
             {"cd1", {"drive-optical", "media-optical"}, S::SP_DriveCDIcon},
             {"adrive", {"media-floppy", "drive-removable-media"}, S::SP_DriveFDIcon},
             {"harddrive", {"drive-harddisk"}, S::SP_DriveHDIcon},
             {"recycleempty", {"user-trash"}, S::SP_TrashIcon},
             {"recyclefull", {"user-trash-full", "user-trash"}, S::SP_TrashIcon},
             {"transfer", {"folder-remote", "network-server"}, S::SP_DriveNetIcon},
             {"mycomputer", {"computer"}, S::SP_ComputerIcon},
             {"desktop", {"user-desktop"}, S::SP_DesktopIcon},
             {"controlpanel",
              {"preferences-system", "applications-system"},
              S::SP_FileDialogDetailedView},
             {"netscape", {"web-browser", "internet-web-browser"}, S::SP_DriveNetIcon},
             {"printers", {"printer"}, S::SP_ComputerIcon},
         });
}

} // namespace tq
