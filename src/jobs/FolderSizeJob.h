#pragma once

#include "jobs/Job.h"
#include "platform/Failure.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

namespace tq::platform {
class Files;
}

namespace tq::jobs {

// The figures of a folder count so far.
struct FolderSize {
    int64_t bytes = 0;   // the files' sizes added up
    int64_t files = 0;   // everything that is not a folder, at any depth
    int64_t folders = 0; // folders below the counted one, at any depth
    // Folders that could not be read (deleted or made unreadable while the count ran): their
    // contents are missing from the figures. Each is counted once, as a folder; the first one
    // and why it failed are kept for the report.
    int64_t unreadableFolders = 0;
    QString firstUnreadable;
    std::optional<platform::Failure> firstUnreadableFailure;
    bool complete = false; // the whole tree was walked (not cancelled, not still running)
};

// The figures a count publishes as it grows, for a properties sheet to read on its own timer.
// Safe from any thread.
class FolderSizeFigures {
public:
    FolderSize snapshot() const;
    void publish(const FolderSize& figures);

private:
    mutable std::mutex m_mutex;
    FolderSize m_figures;
};

// Counts a folder's bytes, files and folders, all the way down, through Files::findFirst.
// Links to folders count as folders but are not entered (no loops, nothing counted twice);
// links to files count with the size of what they point to, as the file list shows them. The
// mount points of the kernel's own file systems (/proc under C:\) and the Recycle Bin folder in
// C:\ are counted but not entered. A sub-folder that cannot be read is skipped and noted in the
// figures; the counted folder itself missing fails the job (76 "Path not found").
// Progress: every 1024 entries (or a tenth of a second on a slow drive), with the folder being
// read as the item; the figures are published at the same moments and at the end.
class FolderSizeJob : public Job {
public:
    static constexpr int ReportEvery = 1024;

    FolderSizeJob(platform::Files& files, QString folder);

    // Take it before handing the job to the runner; it outlives the job.
    std::shared_ptr<const FolderSizeFigures> figures() const { return m_figures; }
    const QString& folder() const { return m_folder; }

    void run(JobContext& context) override;

private:
    platform::Files& m_files;
    QString m_folder; // with a trailing backslash
    std::shared_ptr<FolderSizeFigures> m_figures = std::make_shared<FolderSizeFigures>();
};

} // namespace tq::jobs
