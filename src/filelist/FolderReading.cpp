#include "filelist/FolderReading.h"

#include "common/ErrorReporting.h"
#include "common/FileTypes.h"
#include "common/Helpers.h"
#include "controls/ListView.h"
#include "filelist/DirectoryListing.h"
#include "filelist/FolderContents.h"
#include "jobs/ReadAhead.h"
#include "platform/DriveMap.h"
#include "platform/Failure.h"
#include "platform/Ui.h"

#include <QCoreApplication>
#include <QShortcut>
#include <QWidget>

#include <chrono>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace tq {

struct FolderReading::Ahead {
    QString folder;
    ListFilter filter;
    jobs::ReadAhead<FolderContents> read;
    jobs::ReadAhead<bool> types; // its answer lands in the registry's cache
};

struct FolderReading::Result {
    std::optional<FolderContents> contents;
    std::exception_ptr failure;
};

namespace {

// A read still going this long into a huge folder shows the rows it has so far (the first
// screen within half a second), and the rest when it ends.
constexpr std::chrono::milliseconds EarlyRowsAfter{250};
// As many as fill many screens; sorting them holds the read up only briefly.
constexpr size_t EarlyRowsAtMost = 20000;

} // namespace

FolderReading::FolderReading(platform::Files& files, platform::Clock& clock, platform::Ui& ui,
                             jobs::Executor& executor, DirectoryListing& listing,
                             controls::ListView& list, QWidget& window,
                             std::function<void()> lateShown)
    : m_files(files), m_clock(clock), m_ui(ui), m_executor(executor), m_listing(listing),
      m_list(list), m_window(window), m_lateShown(std::move(lateShown)) {
    m_slow.setSingleShot(true);
    m_slow.setInterval(500);
    connect(&m_slow, &QTimer::timeout, this, [this] { showReading(); });
    m_escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    m_escape->setContext(Qt::WindowShortcut);
    m_escape->setEnabled(false); // Esc means nothing else to the window
    connect(m_escape, &QShortcut::activated, this, [this] { abandon(); });
}

void FolderReading::list(const QString& path) {
    if (reading())
        abandon();
    m_rereadTicket.abandon();
    const QString folder = AddBackslash(path);
    // Empty and hidden while read: the rows of the folder before never stand under this name.
    m_listing.startFill(platform::DriveMap::isRecycledFolder(folder));
    // The types' lookup begun ahead goes on while this listing needs it.
    const std::shared_ptr<Ahead> ahead = std::exchange(m_ahead, nullptr);
    if (std::optional<FolderContents> ready = takeAhead(ahead.get(), folder)) {
        m_listing.ShowFolderFiles(std::move(*ready));
        return;
    }
    auto result = std::make_shared<Result>();
    auto late = std::make_shared<bool>(false);
    jobs::Call read = readCall(folder, result, true);
    read.done = [this, result, late] { show(*result, *late); };
    m_current = result;
    m_earlyShown = false;
    read.ticket = &m_ticket;
    const bool inTime = m_executor.run(m_calls, std::move(read));
    // A failure within the moment goes to the caller, as a listing on this thread would throw.
    if (inTime && result->failure)
        std::rethrow_exception(result->failure);
    if (inTime)
        return;
    *late = true; // the answer comes as an event, after this returns
    m_readingFolder = folder;
    m_slow.start();
    m_escape->setEnabled(true);
}

jobs::Call FolderReading::readCall(const QString& folder, const std::shared_ptr<Result>& result,
                                   bool earlyRows) {
    jobs::Call read;
    read.volume = jobs::Executor::volumeOf(folder);
    EarlyRows early;
    if (earlyRows) {
        early.after = EarlyRowsAfter;
        // Sorted on the worker as the whole is, and handed to the window's thread through the
        // callers' mailbox: nothing arrives once this object is gone.
        early.take = [this, mailbox = m_calls.mailbox(), weak = std::weak_ptr<Result>(result),
                      byName = nameOrder()](const FolderContents& soFar) {
            auto first = std::make_shared<FolderContents>(firstFiles(soFar, EarlyRowsAtMost));
            if (byName)
                sortByName(*first, *byName);
            const std::lock_guard lock(mailbox->mutex);
            if (mailbox->receiver)
                QMetaObject::invokeMethod(
                    mailbox->receiver, [this, weak, first] { showEarly(weak, std::move(*first)); },
                    Qt::QueuedConnection);
        };
    }
    read.work = [result, files = &m_files, clock = &m_clock, folder, byName = nameOrder(),
                 filter = m_filter, early = std::move(early)] {
        try {
            result->contents = ReadFolderFiles(*files, *clock, folder, filter, early);
            if (byName)
                sortByName(*result->contents, *byName);
        } catch (...) {
            result->failure = std::current_exception();
        }
    };
    return read;
}

std::optional<bool> FolderReading::nameOrder() const {
    const controls::ListModel& rows = m_list.items();
    if (!rows.isSorted() || rows.sortColumn() != 0)
        return std::nullopt;
    return rows.sortOrder() == Qt::AscendingOrder;
}

void FolderReading::reread(const QString& path,
                           std::function<void(std::exception_ptr failure)> done) {
    m_rereadTicket.abandon();
    auto result = std::make_shared<Result>();
    jobs::Call read = readCall(AddBackslash(path), result, false);
    read.done = [this, result, done = std::move(done)] {
        if (!result->failure)
            m_listing.ShowFolderFiles(std::move(*result->contents));
        done(result->failure);
    };
    read.kind = jobs::CallKind::Ahead; // nobody waits: the rows shown stay until then
    read.ticket = &m_rereadTicket;
    m_executor.run(m_calls, std::move(read));
}

std::shared_ptr<FolderReading::Ahead> FolderReading::readAhead(platform::Files& files,
                                                               platform::Clock& clock,
                                                               platform::Registry& registry,
                                                               jobs::Executor& executor,
                                                               const QString& path) {
    // The first files stand for the folder's types: a huge one is not read twice over.
    constexpr int TypesFrom = 20000;
    const QString folder = AddBackslash(path);
    const ListFilter filter;
    return std::make_shared<Ahead>(
        Ahead{folder, filter,
              jobs::ReadAhead<FolderContents>(
                  executor, [files = &files, clock = &clock, folder,
                             filter] { return ReadFolderFiles(*files, *clock, folder, filter); }),
              jobs::ReadAhead<bool>(executor, [files = &files, registry = &registry, folder] {
                  PrefetchFileTypes(*registry, FolderExtensions(*files, folder, TypesFrom));
                  return true;
              })});
}

// Read unsorted: a list sorted by name when its start folder is listed sorts it itself.
std::optional<FolderContents> FolderReading::takeAhead(Ahead* ahead, const QString& folder) {
    if (!ahead || ahead->folder != folder || ahead->filter != m_filter || nameOrder())
        return std::nullopt;
    return ahead->read.take();
}

void FolderReading::showEarly(const std::weak_ptr<Result>& read, FolderContents first) {
    if (!reading() || read.lock() != m_current.lock())
        return; // ended, abandoned or followed by another read meanwhile
    m_earlyShown = true;
    m_listing.ShowFolderFiles(std::move(first));
}

void FolderReading::showReading() {
    if (!reading() || m_showingReading)
        return;
    m_showingReading = true;
    m_captionBefore = m_window.windowTitle();
    m_window.setWindowTitle(QCoreApplication::translate("FolderReading", "Reading ") +
                            m_readingFolder);
    m_ui.setBusyCursor(true);
}

void FolderReading::stopWaiting() {
    m_slow.stop();
    m_escape->setEnabled(false);
    if (m_showingReading) {
        m_showingReading = false;
        m_window.setWindowTitle(m_captionBefore);
        m_ui.setBusyCursor(false);
    }
}

void FolderReading::abandon() {
    if (!reading())
        return;
    m_ticket.abandon();
    stopWaiting();
    if (std::exchange(m_earlyShown, false)) // the first rows go with the rest
        m_listing.startFill(platform::DriveMap::isRecycledFolder(m_readingFolder));
    m_list.endFill(); // an empty list, not a grey pane
}

void FolderReading::show(Result& result, bool late) {
    if (!late) {
        if (!result.failure) // a failure is thrown to the caller of list()
            m_listing.ShowFolderFiles(std::move(*result.contents));
        return;
    }
    stopWaiting();
    if (result.failure) {
        const platform::Failure failure = failureOf(result.failure);
        // A drive without medium stays quiet, as its node does when selected.
        if (failure.code != platform::errors::DiskNotReady)
            ReportError(m_ui, QStringLiteral("frmFileManager.FillListView1WithFiles"), failure);
        m_list.endFill();
    } else {
        m_listing.ShowFolderFiles(std::move(*result.contents));
    }
    if (m_lateShown)
        m_lateShown();
}

} // namespace tq
