#include "filelist/FolderReading.h"

#include "common/ErrorReporting.h"
#include "common/FileTypes.h"
#include "common/Helpers.h"
#include "controls/ListView.h"
#include "filelist/DirectoryListing.h"
#include "filelist/FolderContents.h"
#include "platform/Failure.h"
#include "platform/Platform.h"

#include <QShortcut>
#include <QWidget>

#include <exception>
#include <memory>
#include <optional>

namespace tq {

struct FolderReading::Result {
    std::optional<FolderContents> contents;
    std::exception_ptr failure;
};

FolderReading::FolderReading(platform::Platform& platform, DirectoryListing& listing,
                             controls::ListView& list, QWidget& window,
                             std::function<void()> lateShown)
    : m_platform(platform), m_listing(listing), m_list(list), m_window(window),
      m_lateShown(std::move(lateShown)) {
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
    const QString folder = AddBackslash(path);
    auto result = std::make_shared<Result>();
    auto late = std::make_shared<bool>(false);
    const bool inTime = m_calls.run(
        VolumeCalls::volumeOf(folder),
        [result, files = &m_platform.files(), clock = &m_platform.clock(), folder] {
            try {
                result->contents = ReadFolderFiles(*files, *clock, folder);
            } catch (...) {
                result->failure = std::current_exception();
            }
        },
        [this, result, late] {
            if (*late)
                showLate(*result);
        },
        QDeadlineTimer(m_patienceMs), &m_ticket);
    // Empty and hidden while read: the rows of the folder before never stand under this name.
    m_listing.startFill();
    if (inTime) {
        if (result->failure)
            std::rethrow_exception(result->failure);
        m_listing.ShowFolderFiles(std::move(*result->contents));
        return;
    }
    *late = true; // the answer comes as an event, after this returns
    m_readingFolder = folder;
    m_slow.start();
    m_escape->setEnabled(true);
}

void FolderReading::prepare(platform::Platform& platform, const QString& path) {
    // The first files stand for the folder: a huge one is not read twice over.
    constexpr int Files = 20000;
    VolumeCalls calls; // gone at once: the worker ends on its own, with no answer to give
    calls.run(
        [files = &platform.files(), registry = &platform.registry(), folder = AddBackslash(path)] {
            try {
                PrefetchFileTypes(*registry, FolderExtensions(*files, folder, Files));
            } catch (...) {
            }
        },
        [] {});
}

void FolderReading::showReading() {
    if (!reading() || m_showingReading)
        return;
    m_showingReading = true;
    m_captionBefore = m_window.windowTitle();
    m_window.setWindowTitle(QStringLiteral("Reading ") + m_readingFolder);
    m_platform.ui().setBusyCursor(true);
}

void FolderReading::stopWaiting() {
    m_slow.stop();
    m_escape->setEnabled(false);
    if (m_showingReading) {
        m_showingReading = false;
        m_window.setWindowTitle(m_captionBefore);
        m_platform.ui().setBusyCursor(false);
    }
}

void FolderReading::abandon() {
    if (!reading())
        return;
    m_ticket.abandon();
    stopWaiting();
    m_list.endFill(); // an empty list, not a grey pane
}

void FolderReading::showLate(Result& result) {
    stopWaiting();
    if (result.failure) {
        const platform::Failure failure = failureOf(result.failure);
        // A drive without medium stays quiet, as its node does when selected.
        if (failure.code != platform::errors::DiskNotReady)
            ReportError(m_platform.ui(), QStringLiteral("frmFileManager.FillListView1WithFiles"),
                        failure);
        m_list.endFill();
    } else {
        m_listing.ShowFolderFiles(std::move(*result.contents));
    }
    if (m_lateShown)
        m_lateShown();
}

} // namespace tq
