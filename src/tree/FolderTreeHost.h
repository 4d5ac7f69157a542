#pragma once

#include <QIcon>
#include <QString>

class QMenu;

namespace tq {

class CDriveInfo;
namespace controls {
class ListView;
}

// What the folder tree needs from the window that holds it.
class FolderTreeHost {
public:
    virtual ~FolderTreeHost() = default;

    // Lists a folder into the file list; sets CurrentFolder to the folder (with its trailing
    // backslash) before reading it. Throws platform::Failure when the folder cannot be read.
    virtual void FillListView1WithFiles(const QString& path) = 0;
    // Lists the zip archive named by CurrentFolder; reports its own failures.
    virtual void LoadZip2() = 0;
    // The folder (or archive) the file list shows.
    virtual QString& CurrentFolder() = 0;
    virtual controls::ListView& fileList() = 0;

    virtual void setCaption(const QString& caption) = 0;
    // The status bar's file-count panel.
    virtual void setStatusPanel2(const QString& text) = 0;

    // The folder context menu `mnuRightClickFolder`; its items are found by object name.
    virtual QMenu& folderMenu() = 0;
    // The window's one drive-information object.
    virtual CDriveInfo& driveInfo() = 0;
    // The picture of a tree image key ("harddrive", "close", ...).
    virtual QIcon treeImage(const QString& key) = 0;
};

} // namespace tq
