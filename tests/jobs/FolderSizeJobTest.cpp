#include "jobs/FolderSizeJob.h"
#include "jobs/ThreadJobRunner.h"
#include "support/FakePlatform.h"
#include "support/InlineJobRunner.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace tq::jobs {
namespace {

using Outcome = JobResult::Outcome;

// C:\Big: `folders` folders of `perFolder` files each (file i holds i % 13 bytes, written as a
// length only, so making 20,000 of them is quick), plus a link to a file and a link to C:\Big
// itself (a loop, were links followed).
FolderSize makeTree(test::FakePlatform& p, int folders, int perFolder) {
    FolderSize expected;
    const std::string big = p.native(QStringLiteral("C:\\Big"));
    ::mkdir(big.c_str(), 0755);
    for (int d = 0; d < folders; ++d) {
        const std::string folder = big + "/d" + std::to_string(d);
        ::mkdir(folder.c_str(), 0755);
        const int dir = ::open(folder.c_str(), O_DIRECTORY | O_CLOEXEC);
        for (int i = 0; i < perFolder; ++i) {
            const std::string name = "f" + std::to_string(i);
            const int fd = ::openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            EXPECT_EQ(::ftruncate(fd, i % 13), 0);
            ::close(fd);
            expected.bytes += i % 13;
        }
        ::close(dir);
    }
    EXPECT_EQ(::symlink("d0/f5", (big + "/toFile").c_str()), 0);
    EXPECT_EQ(::symlink(big.c_str(), (big + "/d0/loop").c_str()), 0);
    expected.files = int64_t(folders) * perFolder + 1;
    expected.bytes += 5;
    expected.folders = folders + 1;
    expected.complete = true;
    return expected;
}

void expectFigures(const FolderSize& got, const FolderSize& expected) {
    EXPECT_EQ(got.bytes, expected.bytes);
    EXPECT_EQ(got.files, expected.files);
    EXPECT_EQ(got.folders, expected.folders);
    EXPECT_EQ(got.unreadableFolders, expected.unreadableFolders);
    EXPECT_EQ(got.complete, expected.complete);
}

// 20,000 files in 40 folders are counted exactly once each, links not followed. Progress
// comes in batches with the folder being read, and the published figures grow with it.
TEST(FolderSizeJob, CountsEveryFileOnceInBatches) {
    test::FakePlatform p;
    const FolderSize expected = makeTree(p, 40, 500);
    test::InlineJobRunner runner(p.ui());
    auto job = std::make_unique<FolderSizeJob>(p.files(), QStringLiteral("C:\\Big"));
    const std::shared_ptr<const FolderSizeFigures> figures = job->figures();
    int64_t lastSeen = 0;
    runner.onReport = [&](const JobProgress& progress) {
        const FolderSize now = figures->snapshot();
        EXPECT_EQ(now.files + now.folders, progress.done); // published with each report
        EXPECT_GE(progress.done, lastSeen);
        lastSeen = progress.done;
    };
    std::optional<Outcome> outcome;
    runner.start(std::move(job), [&](const JobResult& r) { outcome = r.outcome; });

    EXPECT_EQ(outcome, Outcome::Succeeded);
    expectFigures(figures->snapshot(), expected);
    const size_t entries = size_t(expected.files + expected.folders);
    ASSERT_GE(runner.reports.size(), entries / FolderSizeJob::ReportEvery);
    EXPECT_LE(runner.reports.size(), entries / FolderSizeJob::ReportEvery + 40 + 2);
    EXPECT_TRUE(runner.reports.front().current.startsWith(QStringLiteral("C:\\Big\\d")));
    EXPECT_EQ(runner.reports.back().done, int64_t(entries));
}

// Cancelled from its first progress report, the count stops before it reads another entry.
TEST(FolderSizeJob, CancelStopsPromptly) {
    test::FakePlatform p;
    makeTree(p, 10, 500);
    test::InlineJobRunner runner(p.ui());
    runner.cancelAfterReports = 1;
    auto job = std::make_unique<FolderSizeJob>(p.files(), QStringLiteral("C:\\Big\\"));
    const auto figures = job->figures();
    std::optional<Outcome> outcome;
    runner.start(std::move(job), [&](const JobResult& r) { outcome = r.outcome; });
    EXPECT_EQ(outcome, Outcome::Cancelled);
    const FolderSize got = figures->snapshot();
    EXPECT_EQ(got.files + got.folders, FolderSizeJob::ReportEvery);
    EXPECT_FALSE(got.complete);
}

// Files whose listings can delete a folder just after they have listed it: the job has seen the
// folder and will find it gone when it goes to read it.
class DeletingFiles : public platform::Files {
public:
    DeletingFiles(test::FakePlatform& p, QString victim) : m_p(p), m_victim(std::move(victim)) {}

    std::unique_ptr<platform::FileFinder> findFirst(const QString& folder,
                                                    platform::FindDetail detail) override {
        struct Finder : platform::FileFinder {
            std::unique_ptr<platform::FileFinder> inner;
            std::function<void(const QString&)> seen;
            bool next(platform::FileEntry& e) override {
                if (!inner->next(e))
                    return false;
                seen(e.name);
                return true;
            }
        };
        auto finder = std::make_unique<Finder>();
        finder->inner = m_p.files().findFirst(folder, detail);
        finder->seen = [this, folder](const QString& name) {
            if (folder + name + u'\\' == m_victim)
                std::filesystem::remove_all(m_p.native(m_victim));
        };
        return finder;
    }
    platform::FileEntry stat(const QString& path) override { return m_p.files().stat(path); }
    std::unique_ptr<platform::FolderProbe> probeSubfolders(const QString& folder) override {
        return m_p.files().probeSubfolders(folder);
    }
    bool exists(const QString& path) override { return m_p.files().exists(path); }
    void rename(const QString& a, const QString& b) override { m_p.files().rename(a, b); }
    void createFolder(const QString& path) override { m_p.files().createFolder(path); }
    void deleteFile(const QString& path) override { m_p.files().deleteFile(path); }
    void removeFolder(const QString& path) override { m_p.files().removeFolder(path); }
    bool moveFile(const QString& a, const QString& b, platform::WorkProgress* progress) override {
        return m_p.files().moveFile(a, b, progress);
    }
    std::unique_ptr<platform::ReadableFile> openRead(const QString& path) override {
        return m_p.files().openRead(path);
    }
    void writeFile(const QString& path, const QByteArray& bytes) override {
        m_p.files().writeFile(path, bytes);
    }
    QString currentDirectory() override { return m_p.files().currentDirectory(); }
    QString programFolder() override { return m_p.files().programFolder(); }
    QString windowsFolder() override { return m_p.files().windowsFolder(); }

private:
    test::FakePlatform& m_p;
    QString m_victim;
};

// A folder deleted while the count runs (with a folder and files of its own) is neither a
// crash nor a silently smaller size: the count goes on with the rest and the figures say once
// which folder could not be read, and why. The counted folder itself missing fails the job.
TEST(FolderSizeJob, AFolderDeletedMidCountIsReportedOnce) {
    test::FakePlatform p;
    FolderSize expected = makeTree(p, 3, 10);
    p.makeFolder(QStringLiteral("C:\\Big\\gone"));
    p.makeFolder(QStringLiteral("C:\\Big\\gone\\inner"));
    p.writeFile(QStringLiteral("C:\\Big\\gone\\inner\\a.txt"), "abc");
    expected.folders += 1; // seen before it went; what it held is not
    expected.unreadableFolders = 1;
    DeletingFiles files(p, QStringLiteral("C:\\Big\\gone\\"));
    test::InlineJobRunner runner(p.ui());
    auto job = std::make_unique<FolderSizeJob>(files, QStringLiteral("C:\\Big"));
    const auto figures = job->figures();
    std::optional<Outcome> outcome;
    runner.start(std::move(job), [&](const JobResult& r) { outcome = r.outcome; });

    EXPECT_EQ(outcome, Outcome::Succeeded);
    const FolderSize got = figures->snapshot();
    expectFigures(got, expected);
    EXPECT_EQ(got.firstUnreadable, QStringLiteral("C:\\Big\\gone\\"));
    ASSERT_TRUE(got.firstUnreadableFailure);
    EXPECT_EQ(got.firstUnreadableFailure->code, platform::errors::PathNotFound);

    std::optional<JobResult> missing;
    runner.start(std::make_unique<FolderSizeJob>(p.files(), QStringLiteral("C:\\Big\\gone")),
                 [&](const JobResult& r) { missing = r; });
    ASSERT_TRUE(missing && missing->failed());
    EXPECT_EQ(missing->failure->code, platform::errors::PathNotFound);
}

// The count on the program's runner: the figures are final when the handler runs on the
// window's thread.
TEST(FolderSizeJob, RunsOnTheThreadRunner) {
    test::FakePlatform p;
    const FolderSize expected = makeTree(p, 4, 100);
    ThreadJobRunner runner(p.ui());
    std::optional<FolderSize> atEnd;
    runner.start(
        std::make_unique<FolderSizeJob>(p.files(), QStringLiteral("C:\\Big")),
        [&](const JobResult& r) { atEnd = r.jobAs<FolderSizeJob>().figures()->snapshot(); });
    QSignalSpy finished(&runner, &ThreadJobRunner::jobFinished);
    ASSERT_TRUE(atEnd || finished.wait(10000));
    ASSERT_TRUE(atEnd);
    expectFigures(*atEnd, expected);
}

} // namespace
} // namespace tq::jobs
