#pragma once

#include <QIcon>
#include <QString>

class QWidget;

namespace tq {

class CDriveInfo;
class CommandMap;
namespace platform {
class Platform;
}
namespace controls {
class ListView;
}
namespace jobs {
class JobRunner;
}

// The one way features reach the main window: its platform, its menus, the file list and what
// it shows, and the few things a command changes in the window. The main window implements it;
// tests implement it with a real list over a fake platform (tests/support).
class FileManagerContext {
public:
    virtual ~FileManagerContext() = default;

    virtual platform::Platform& platform() = 0;
    // The window that owns dialogs and message boxes (null in tests without a window).
    virtual QWidget* ownerWindow() = 0;
    virtual CommandMap& commands() = 0;
    // Runs long work (deleting, moving, packing, finding) off the window's thread, with
    // progress and Cancel. Owned by the window; it stops every job before the window goes.
    virtual jobs::JobRunner& jobRunner() = 0;

    // The full path of what the file list shows: a folder with its trailing backslash, or an
    // archive's path. Features may read and, where their behaviour says so, change it.
    virtual QString& CurrentFolder() = 0;
    virtual controls::ListView& fileList() = 0;
    // The text (the name) of the list's selected row; empty when no row is selected.
    virtual QString selectedRowText() = 0;
    // The text of the tree's selected node; empty when none.
    virtual QString selectedNodeText() = 0;

    // Lists a folder into the file list and makes it the current folder (CurrentFolder is set,
    // with its trailing backslash, before reading). Throws platform::Failure.
    virtual void FillListView1WithFiles(const QString& path) = 0;
    // Lists the archive CurrentFolder names; reports its own failures.
    virtual void LoadZip2() = 0;
    // Lists CurrentFolder again (the archive it names while one is shown). Throws
    // platform::Failure when it cannot be listed.
    virtual void Refresh() = 0;

    virtual void setCaption(const QString& caption) = 0;
    // Status bar panels, numbered from 1.
    virtual void setPanelText(int panel, const QString& text) = 0;

    // The window's one drive-information object.
    virtual CDriveInfo& driveInfo() = 0;
    // The picture of a tree image key ("harddrive", "close", ...).
    virtual QIcon treeImage(const QString& key) = 0;
};

} // namespace tq
