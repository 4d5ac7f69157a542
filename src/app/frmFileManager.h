#pragma once

#include "app/ImageLists.h"
#include "app/StartLocation.h"
#include "app/StatusPanels.h"
#include "app/Toolbars.h"
#include "app/WindowSettings.h"
#include "common/LocaleFormats.h"
#include "controls/CommandMap.h"
#include "controls/ListView.h"
#include "filelist/FolderView.h"
#include "jobs/Executor.h"
#include "undo/UndoJournal.h"
#include "window/FileManagerContext.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

class QTimer;
class QTreeWidget;

namespace tq {

class FileListCommands;
class FolderReading;
class FolderTree;
class ZipListing;
namespace platform {
class Platform;
}
namespace controls {
class ListView;
}
namespace jobs {
class ThreadJobRunner;
}

// The main window: the toolbar and the launch bar at the top, the folder tree in the left
// quarter, the file list in the rest, the status bar at the bottom, and the menu bar with the
// whole command map. Creating it runs the start-up (tree, the stored folder's listing (the
// user's home on a first start), status panels, sort order, caption, stored placement) and
// reports, once, a settings file the store refused to read; closing it saves the settings when
// "S&ave Settings On Exit" is checked; "E&xit" ends the program without saving.
//
// Features reach the window through its FileManagerContext side and install their commands
// into its command map; the operations below delegate to the classes that do the work. Every
// call that can block on a volume goes through `executor` (the program's thread executor, so a
// volume that does not answer never holds the window up; tests give an inline one), which
// outlives the window.
class frmFileManager : public QMainWindow, public FileManagerContext {
    Q_OBJECT
public:
    // `start` (the folder given on the command line) takes the place of the stored "Directory":
    // listed if it can be, else the process's current directory, as for a stored folder that
    // is gone; its row `name`, when given, is selected.
    frmFileManager(platform::Platform& platform, jobs::Executor& executor,
                   QWidget* parent = nullptr, std::optional<FolderTarget> start = std::nullopt);
    ~frmFileManager() override;

    // FileManagerContext
    platform::Platform& platform() override { return m_platform; }
    QWidget* ownerWindow() override { return this; }
    CommandMap& commands() override { return *m_commands; }
    jobs::JobRunner& jobRunner() override;
    transfer::Transfers& transfers() override { return *m_transfers; }
    platform::Ui& ui() override;
    jobs::Executor& executor() override { return m_executor; }
    UndoJournal& undoJournal() override { return m_journal; }
    const Location& location() const override { return m_view->location(); }
    void navigate(const Location& to) override { m_view->navigate(to); }
    void refresh() override { Refresh(); }
    void refreshAfterRemoving(const QStringList& leaving) override {
        m_view->refreshAfterRemoving(leaving);
    }
    const ListFilter& listFilter() const override { return m_view->filter(); }
    void setListFilter(const ListFilter& filter) override { m_view->setFilter(filter); }
    controls::ListModel& rows() override { return ListView1->items(); }
    void onRowOpened(std::function<void()> handler) override;
    QString selectedRowText() override;
    QStringList chosenRowTexts() override;
    QString selectedNodeText() override;
    TreeBranch selectedBranch() override;

    // The path of what the file list shows: a folder with its trailing backslash, or an
    // archive's path.
    const QString& CurrentFolder() const { return m_view->location().path(); }
    // The owner of the location.
    FolderView& folderView() { return *m_view; }

    // Controls.
    ButtonBar* tbToolBar = nullptr;
    ButtonBar* Toolbar1 = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    controls::ListView* ListView1 = nullptr;
    StatusPanels* StatusBar1 = nullptr;
    QTimer* Timer1 = nullptr; // 1 ms, never started: nothing handles it
    QTimer* Timer2 = nullptr; // the clock, every 1000 ms

    // Image lists.
    const controls::ImageList& imlToolbarIcons() const { return m_images.imlToolbarIcons; }
    const controls::ImageList& ImageList1() const { return m_images.ImageList1; }
    const controls::ImageList& ImageList2() const { return m_images.ImageList2; }

    // Menu items and menus by name ("mnuRefresh1", "mnuRightClick", ...); null if unknown.
    QAction* action(const QString& name) const { return m_commands->action(name); }
    QMenu* menu(const QString& name) const { return m_commands->menu(name); }

    // Status bar panels, numbered from 1.
    void setPanelText(int panel, const QString& text) { StatusBar1->setPanelText(panel, text); }
    QString panelText(int panel) const { return StatusBar1->panelText(panel); }

    // Lists a folder's files into the list and makes it the current folder. Throws
    // platform::Failure when the folder cannot be listed.
    void FillListView1WithFiles(const QString& path);
    // Lists the archive `CurrentFolder` names into the list, with the archive's path and ""
    // as the caption.
    void LoadZip2();
    // Builds the folder tree.
    void LoadTree6();
    FolderTree& folderTree() { return *m_folderTree; }
    // Where folders are read for the list (through the executor).
    FolderReading& folderReading() { return m_view->folderReading(); }
    // Fills the free-space and date-and-time panels; silent on failure.
    void GetDiskInfo();
    // The list context menu's sort order items.
    void mnuRAscending_click();
    void mnuRDescending_click();
    // Lists `CurrentFolder` again (the archive it names while one is shown) and redraws the
    // list; the status bar stays. Throws platform::Failure when it cannot be listed.
    void Refresh();
    // Ticks (true) or clears (false) every row's check box.
    void SetAllChecks(bool checked);
    // A click in the list: the checked rows' count and bytes to panel 3.
    void ListView1_Click();

    // Prints the names in `list` (the window passes ListView1), then empties it and says so.
    void PrintLW(controls::ListView& list);

    // The clock: panel 4 gets the long date, two spaces and the time.
    void Timer2_Timer();
    // The save switches and "E&xit".
    void mnuSaveNow_click();
    void mnuSaveExit_click();
    void mnuExit_click();

    // What "E&xit" does to end the program (tests replace it); by default the event loop ends
    // at once, with no closing and no saving.
    std::function<void()> endProgram;

    // Selects the list's row whose text is `name` (exact, else without regard to case) and
    // scrolls to it; false when there is none.
    bool selectRow(const QString& name) { return m_view->selectRow(name); }
    // As selectRow; while the list's folder is still being read (a slow volume), once its rows
    // come, unless another folder is listed meanwhile.
    void selectRowWhenListed(const QString& name) override { m_view->selectRowWhenListed(name); }
    // Goes to `target` as the desktop asks ("show in folder"): its folder is listed, its row
    // selected, and the window brought to the front. A folder that cannot be listed is
    // reported under "frmFileManager.ShowLocation"; false then.
    bool showLocation(const FolderTarget& target);
    // The toolbar's "back" and "forward" (Alt+Left, Alt+Right): shows the place visited before
    // or after the one shown, greyed at the ends. A place that cannot be shown any more is
    // reported under "frmFileManager.GoBack" or "frmFileManager.GoForward" and the list shows
    // what it showed.
    void goBack() { m_view->back(QStringLiteral("frmFileManager.GoBack")); }
    void goForward() { m_view->forward(QStringLiteral("frmFileManager.GoForward")); }

    // The placement `startPlacement` gives, on this window's screen: outer bounds in pixels.
    // Stored bounds are shrunk to a screen's free area and kept where its top edge can be
    // reached; bounds that no screen shows are centred on this one. A first start takes two
    // thirds of the screen's free area, centred, widened (within the screen) until the tree's
    // quarter shows its names whole.
    QRect placementRect(const StartPlacement& placement) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void wireCommands();
    void wireFileList();
    void wireButtonBars();
    void Form_Load();
    void Form_Resize();
    void Form_Unload();
    void listStartFolder();
    int treeNamesWidth() const;
    QRect firstStartRect(const QRect& available) const;
    // The caption, the file count and "back" and "forward" follow the folder view; each text is
    // made here alone.
    void followFolderView();
    // Greys "back" and "forward" at the history's ends.
    void showHistory();
    // The folder given to start in, or the stored one, or (none stored) the user's home.
    QString startFolder() const;
    void applyPlacement();
    // Writes the window's settings; a store that cannot be written is reported once, through
    // the error box under `routine` (the procedure that saved: "Form_Unload", ...).
    void saveSettings(const char* routine);

    platform::Platform& m_platform;
    std::optional<FolderTarget> m_start;
    jobs::Executor& m_executor;
    jobs::Caller m_calls; // where the drive's space answers
    ImageLists m_images;
    std::unique_ptr<CommandMap> m_commands;
    UndoJournal m_journal; // outlives the jobs, which record into it when they end
    std::unique_ptr<jobs::ThreadJobRunner> m_jobs;
    std::unique_ptr<transfer::Transfers> m_transfers; // over m_jobs
    std::unique_ptr<ZipListing> m_zipListing;
    std::unique_ptr<FolderView> m_view;
    std::unique_ptr<FolderTree> m_folderTree;
    FileListCommands* m_listCommands = nullptr; // the list's child
    WindowSettings m_settings;
    LocaleFormats m_formats;
    QWidget* m_client = nullptr;
    bool m_keepCaption = false; // while FillListView1WithFiles lists
    bool m_loading = false;     // while Form_Load runs
    bool m_treeFollowsAfterPaint = false;
    bool m_ending = false;
};

} // namespace tq
