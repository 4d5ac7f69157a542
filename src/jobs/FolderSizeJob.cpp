/*
 * Walks a folder tree with an explicit stack of paths and adds up sizes and counts in a local
 * FolderSize. At intervals, and once more at the end, the totals are copied into the shared
 * FolderSizeFigures under its mutex, so a reader on another thread gets figures that belong
 * together. Cancelling is looked for before each folder and each entry, and ends the walk with
 * partial figures.
 */
#include "jobs/FolderSizeJob.h"

#include "platform/Files.h"

#include <QCoreApplication>
#include <chrono>
#include <vector>

namespace tq::jobs {

namespace {

// Child paths are made by plain appending, so each folder must end in a backslash: "C:\Data" gains
// one, "C:\" stays as it is.
QString withBackslash(QString folder) {
    if (!folder.endsWith(u'\\'))
        folder += u'\\';
    return folder;
}

} // namespace

FolderSize FolderSizeFigures::snapshot() const {
    const std::lock_guard lock(m_mutex);
    return m_figures;
}

void FolderSizeFigures::publish(const FolderSize& figures) {
    const std::lock_guard lock(m_mutex);
    m_figures = figures;
}

// The base class is built first, so the title copies `folder` before the member initialiser moves
// from it.
FolderSizeJob::FolderSizeJob(platform::Files& files, QString folder)
    : Job(QCoreApplication::translate("FolderSizeJob", "Counting %1").arg(withBackslash(folder))),
      m_files(files), m_folder(withBackslash(std::move(folder))) {}

void FolderSizeJob::run(JobContext& context) {
    using Clock = std::chrono::steady_clock;
    constexpr auto SlowDriveReport = std::chrono::milliseconds(100);

    FolderSize figures;
    int sinceReport = 0;
    Clock::time_point lastReport = Clock::now();
    auto report = [&](const QString& current) {
        m_figures->publish(figures);
        context.progress(figures.files + figures.folders, 0, current);
        sinceReport = 0;
        lastReport = Clock::now();
    };

    // Depth first with a list of folders still to read, so deep trees need no deep stack.
    std::vector<QString> pending{m_folder};
    while (!pending.empty() && !context.cancelled()) {
        const QString folder = std::move(pending.back());
        pending.pop_back();
        std::unique_ptr<platform::FileFinder> finder;
        try {
            finder = m_files.findFirst(folder, platform::FindDetail::Full);
        } catch (const platform::Failure& failure) {
            // Every path pushed later is longer than m_folder, so equality means the counted
            // folder itself. The rethrow leaves run() before the last publish, and `complete`
            // stays false.
            if (folder == m_folder)
                throw;
            // Listed a moment ago, gone (or shut) now: what it held is unknown, so say so once
            // instead of passing off a smaller figure as the folder's size.
            if (figures.unreadableFolders++ == 0) {
                figures.firstUnreadable = folder;
                figures.firstUnreadableFailure = failure;
            }
            continue;
        }
        // The batch test below covers big folders; this one covers many small or slow ones. With 3
        // entries counted and 100 ms gone since the last report, the figures go out before this
        // folder's entries are read.
        if (sinceReport > 0 && Clock::now() - lastReport >= SlowDriveReport)
            report(folder);

        platform::FileEntry entry;
        while (finder->next(entry)) {
            if (context.cancelled())
                break;
            if (entry.isFolder()) {
                // Counted before the test for entering, so a link or System folder adds one here
                // and nothing from beneath it.
                ++figures.folders;
                if (!entry.isLink && !(entry.attributes & platform::attr::System))
                    pending.push_back(folder + entry.name + u'\\');
            } else {
                ++figures.files;
                figures.bytes += entry.size;
            }
            if (++sinceReport >= ReportEvery)
                report(folder);
        }
    }
    // A cancelled walk arrives here too, and its partial totals are published with `complete`
    // false. The empty item clears the folder name last reported.
    figures.complete = !context.cancelled();
    m_figures->publish(figures);
    context.progress(figures.files + figures.folders, 0, QString());
}

} // namespace tq::jobs
