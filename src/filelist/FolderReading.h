#pragma once

#include "common/ListFilter.h"
#include "jobs/Executor.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QShortcut;
class QWidget;

namespace tq {

class DirectoryListing;
struct FolderContents;
namespace controls {
class ListView;
}
namespace platform {
class Clock;
class Files;
class Registry;
class Ui;
} // namespace platform

// Lists folders for the main window with the folder read through the executor, since it may be
// on a volume that does not answer (a stalled share, a dying stick). A read that comes back
// within the executor's moment is shown before list() returns, exactly as a listing on the
// window's thread.
// A slower one returns at once with the list emptied under the new folder's name; half a second
// into the read the caption says "Reading <folder>" with the hourglass, and the rows are shown
// (and `lateShown` called) when they come. A huge folder shows the first rows it read (some
// thousands) a quarter of a second into its read, in the list's order, and all of them when the
// read ends. Listing another folder or pressing Esc abandons it (and empties the list).
class FolderReading : public QObject {
public:
    FolderReading(platform::Files& files, platform::Clock& clock, platform::Ui& ui,
                  jobs::Executor& executor, DirectoryListing& listing, controls::ListView& list,
                  QWidget& window, std::function<void()> lateShown);

    // Lists the folder `path` names (its trailing backslash added) into the list. Throws
    // platform::Failure when the folder cannot be listed and says so within the moment; a later
    // failure is reported when it comes.
    void list(const QString& path);

    // Reads the folder `path` names again without emptying the list or waiting for it: the list
    // keeps its rows until the new ones come, and `done` then gets the failure (null when they
    // were shown). No caption, no hourglass, no report: a change the user did not ask to see
    // listed. A later list() or reread() drops it.
    void reread(const QString& path, std::function<void(std::exception_ptr failure)> done);
    bool rereading() const { return m_rereadTicket.pending(); }
    void dropReread() { m_rereadTicket.abandon(); }

    // The read of a folder begun before this object was made (the start folder's, while the
    // window is built), with the descriptions of its files' types looked up beside it:
    // readAhead starts both, takeReadAhead hands them over. The next list() of that folder,
    // with the filter and order it was read with, shows its rows at once if the read has ended
    // by then; any other listing drops it. Reports nothing: the listing reports failures.
    struct Ahead;
    static std::shared_ptr<Ahead> readAhead(platform::Files& files, platform::Clock& clock,
                                            platform::Registry& registry, jobs::Executor& executor,
                                            const QString& path);
    void takeReadAhead(std::shared_ptr<Ahead> ahead) { m_ahead = std::move(ahead); }

    // What the next reads list of a folder (ReadFolderFiles); reads on their way keep theirs.
    void setFilter(const ListFilter& filter) { m_filter = filter; }
    const ListFilter& filter() const { return m_filter; }

    // A read still on its way.
    bool reading() const { return m_ticket.pending(); }
    // Drops the read on its way: the list stays empty, the caption and cursor come back.
    void abandon();
    // What half a second into a read shows (the timer calls it; tests call it by hand).
    void showReading();

private:
    struct Result;
    // The direction the list sorts its names in, when it sorts by them: the worker that reads a
    // folder orders it so, and the window's thread has no sorting left to do.
    std::optional<bool> nameOrder() const;
    // The read of `folder` (with a trailing backslash) into `result`, made on a worker; with
    // `earlyRows`, a long read hands its first rows to showEarly.
    jobs::Call readCall(const QString& folder, const std::shared_ptr<Result>& result,
                        bool earlyRows);
    void showEarly(const std::weak_ptr<Result>& read, FolderContents first);
    // Shows the rows (or, late, the failure); a late answer also ends the wait.
    void show(Result& result, bool late);
    void stopWaiting();
    // The rows of `ahead`'s read of `folder` (with a trailing backslash), if it is the read
    // list() would make and it has ended well.
    std::optional<FolderContents> takeAhead(Ahead* ahead, const QString& folder);

    platform::Files& m_files;
    platform::Clock& m_clock;
    platform::Ui& m_ui;
    jobs::Executor& m_executor;
    DirectoryListing& m_listing;
    controls::ListView& m_list;
    QWidget& m_window;
    std::function<void()> m_lateShown;
    jobs::Caller m_calls;
    jobs::Ticket m_ticket;
    jobs::Ticket m_rereadTicket;
    QTimer m_slow;
    QShortcut* m_escape = nullptr;
    ListFilter m_filter;
    QString m_readingFolder;
    QString m_captionBefore;
    bool m_showingReading = false;
    std::weak_ptr<Result> m_current; // the read list() started last
    bool m_earlyShown = false;
    std::shared_ptr<Ahead> m_ahead;
};

} // namespace tq
