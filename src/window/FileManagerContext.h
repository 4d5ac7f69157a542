#pragma once

#include "common/ListFilter.h"
#include "common/Location.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace tq {

class CommandMap;
class UndoJournal;
namespace platform {
class Platform;
class Ui;
} // namespace platform
namespace controls {
class ListModel;
}
namespace jobs {
class Executor;
class JobRunner;
} // namespace jobs
namespace transfer {
class Transfers;
}

// A branch of the folder tree as the tree shows it.
struct TreeBranch {
    QString folder;    // the top node's folder, with its trailing backslash; "" for a place
    QStringList lines; // the top node's text, then each node shown below it, top down, indented
                       // by two spaces a level below the top
};

// The one way features reach the main window: where it is and how to move it, its services, its
// menus, the work it runs off its thread, and what the user has selected. The main window
// implements it; tests implement it over a real folder view on a fake platform (tests/support).
class FileManagerContext {
public:
    virtual ~FileManagerContext() = default;

    virtual platform::Platform& platform() = 0;
    virtual platform::Ui& ui() = 0;
    // The window that owns dialogs and message boxes (null in tests without a window).
    virtual QWidget* ownerWindow() = 0;
    virtual CommandMap& commands() = 0;
    // Runs long work (deleting, moving, packing, finding) off the window's thread, with
    // progress and Cancel. Owned by the window; it stops every job before the window goes.
    virtual jobs::JobRunner& jobRunner() = 0;
    // Copies and moves files (transfer/Transfer.h): as jobs of jobRunner(), queued per pair of
    // volumes. Owned by the window.
    virtual transfer::Transfers& transfers() = 0;
    // Makes every call that can block on a volume (a folder's listing, a drive's label, a zip's
    // directory, a file's properties, a picture) off the window's thread. It outlives the window.
    virtual jobs::Executor& executor() = 0;
    // What this run's file operations did, for Undo and Redo: each command that changes files
    // records there what it did.
    virtual UndoJournal& undoJournal() = 0;

    // Where the window is: what the file list shows.
    virtual const Location& location() const = 0;
    // Makes `to` the location and lists it. Throws platform::Failure when it cannot be listed
    // (the location is `to` all the same, with an empty list).
    virtual void navigate(const Location& to) = 0;
    // Lists the location again, keeping the current and checked files. Throws
    // platform::Failure when it cannot be listed.
    virtual void refresh() = 0;
    // As refresh(), after the files of the rows `leaving` (their texts) went from the location:
    // the row that took the place of the first of them becomes the selected row, and the list
    // keeps its scroll position (FolderView::refreshAfterRemoving).
    virtual void refreshAfterRemoving(const QStringList& leaving) = 0;
    // What the file list displays of a folder (the Filter dialog's choice), for the folder
    // shown, which is listed again (throws platform::Failure when it cannot be), and every
    // folder listed after.
    virtual const ListFilter& listFilter() const = 0;
    virtual void setListFilter(const ListFilter& filter) = 0;

    // The rows the file list shows (a model: features read and sort it; the view is the
    // window's).
    virtual controls::ListModel& rows() = 0;
    // Calls `handler` each time the user opens a row of the list (a double click, Enter); the
    // row of a folder (shown by the filter) opens that folder in the window instead.
    virtual void onRowOpened(std::function<void()> handler) = 0;
    // The text (the name) of the list's selected row; empty when no row is selected.
    virtual QString selectedRowText() = 0;
    // The names of the rows a command on files acts on (ListView::chosenRows), top down.
    virtual QStringList chosenRowTexts() = 0;
    // Selects the list's row whose text is `name` (exact, else without regard to case) and
    // scrolls to it, once the location's rows are listed (at once when they are).
    virtual void selectRowWhenListed(const QString& name) = 0;
    // The text of the tree's selected node; empty when none.
    virtual QString selectedNodeText() = 0;
    // The branch of the tree's selected node; no lines when none is selected.
    virtual TreeBranch selectedBranch() = 0;
};

} // namespace tq
