#pragma once

#include "common/ChangeGathering.h"
#include "common/Location.h"
#include "controls/ListView.h"
#include "filelist/DirectoryListing.h"
#include "filelist/FolderReading.h"
#include "filelist/LocationHistory.h"
#include "filelist/RowSuccessors.h"
#include "platform/FolderWatcher.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace tq {

namespace platform {
class Clock;
class Drives;
class Files;
class Registry;
class Ui;
} // namespace platform

// The services the folder view, its listing and its reading use; six, so one struct.
struct FolderViewServices {
    platform::Files& files;
    platform::Clock& clock;
    platform::Registry& registry;
    platform::Ui& ui;
    platform::Drives& drives;
    platform::FolderWatcher& folderWatcher;
};

// The one owner of where the window is: the location the file list shows, its listing and the
// places visited. Everything that moves the window asks navigate(), back() or forward(); the
// caption, the status panels and the tree's selection listen to its signals.
//
// Folders are read through `executor` (FolderReading): a folder that answers within its moment
// is listed before navigate() returns, a slower one when it comes. Archives are listed by
// the zip reader the window hands in.
//
// The folder shown is watched: changes made here or elsewhere are gathered for WatchDelayMs and
// then the folder is listed again, keeping the current and checked files and the scroll
// position. A folder that went is left for the nearest folder above it that is still there.
// Folders on network volumes are not watched: their changes cannot be seen, and asking could
// hold the window on a share that stopped answering.
class FolderView : public QObject {
    Q_OBJECT
public:
    static constexpr int WatchDelayMs = 100;

    // Lists the archive file `archive` into the list; reports its own failures.
    using ArchiveLister = std::function<void(const QString& archive)>;

    // `window` shows the "Reading" caption while a slow folder is read, and owns Esc for it.
    FolderView(const FolderViewServices& services, jobs::Executor& executor,
               controls::ListView& list, QWidget& window, ArchiveLister listArchive,
               QObject* parent = nullptr);
    ~FolderView() override;

    const Location& location() const { return m_location; }

    // Makes `to` the location and lists it: a folder's files, an archive's entries, the Recycle
    // Bin's folder, the desktop's root, the empty list of Control Panel and Printers; My
    // Computer keeps what the list shows (its path is the one shown before). A place that lists
    // is a new visit once listed. Throws platform::Failure when the listing fails at once; the
    // location is `to` all the same, the list shown empty (hidden for a drive without medium),
    // and both signals have told so.
    void navigate(const Location& to);
    // Lists the location again; the same files stay current and checked, whatever place they
    // take among the new rows. Throws platform::Failure when it cannot be listed; the list is
    // then shown with what it holds, never left hidden.
    void refresh();
    // As refresh(), after the files of the rows `leaving` (their texts) were removed from the
    // location: the row that takes the place of the first of them in the order shown before (the
    // next row after it that is still listed, else the last one before it) becomes the selected
    // row, and the list keeps its scroll position. While the first of them is still listed (none
    // went), the marks are kept as refresh() keeps them.
    void refreshAfterRemoving(const QStringList& leaving);
    // What the list displays of every folder listed from now on: the names that pass the
    // filter's pattern, its files, its folders or both. A folder shown now is listed again
    // (throws as refresh()).
    void setFilter(const ListFilter& filter);
    const ListFilter& filter() const { return m_reading->filter(); }
    // After a listing that failed, the list goes back to `before`, or at least is shown again:
    // a list left hidden mid-fill would give its room to the tree. Reports nothing.
    void listAgain(const Location& before);

    // Stands on `at` with an empty list, without reading it: where a start found nothing it
    // could list.
    void standEmpty(const Location& at);

    // The places visited before and after this one: "back" and "forward". A place that cannot
    // be shown any more is reported through the error box under `routine` and the list shows
    // what it showed; the history stays where it was.
    bool canGoBack() const { return m_history.canGoBack(); }
    bool canGoForward() const { return m_history.canGoForward(); }
    void back(const QString& routine);
    void forward(const QString& routine);

    // Selects the list's row whose text is `name` (exact, else without regard to case) and
    // scrolls to it; false when there is none.
    bool selectRow(const QString& name);
    // When the list's selected row is a folder's (the filter shows folders), goes into that
    // folder and returns true; a folder that cannot be listed is reported under `routine`.
    bool openFolderRow(const QString& routine);
    // As selectRow; while the folder is still being read (a slow volume), once its rows come,
    // unless another place is listed meanwhile.
    void selectRowWhenListed(const QString& name);

    // A folder read still on its way.
    bool reading() const { return m_reading->reading(); }
    FolderReading& folderReading() { return *m_reading; }

signals:
    // The location changed (navigate(), back(), forward()), or was listed anew (refresh()).
    void locationChanged();
    // The list shows the location's rows (now, or late for a slow folder, or again after a
    // refresh or a change): `rows` of them.
    void listingChanged(int rows);
    // Whether "back" and "forward" lead anywhere changed.
    void historyChanged();

private:
    void list(const Location& where);
    void moveInHistory(int step, const QString& routine);
    void showEmptyPlace();
    void rowsShown();
    void watchLocation();
    // Lists the location again after a change seen by the watch.
    void followChange();

    FolderViewServices m_services;
    controls::ListView& m_list;
    ArchiveLister m_listArchive;
    DirectoryListing m_listing;
    std::unique_ptr<FolderReading> m_reading;
    Location m_location;
    LocationHistory m_history;
    bool m_movingInHistory = false; // the listings of a move are not new visits
    // The row to select, and the rows a refresh marks, when a slow folder's rows come.
    QString m_rowWhenListed;
    std::optional<controls::ListMarks> m_marksWhenListed;
    std::optional<RowSuccessors> m_successorWhenListed; // and the scroll to keep
    std::unique_ptr<platform::FolderWatch> m_watch;
    std::unique_ptr<ChangeGathering> m_changes; // of the watch
    bool m_changedMeanwhile = false;            // while the folder was read again
};

} // namespace tq
