#include "jobs/JobProgressDialog.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace tq::jobs {
namespace {

using namespace std::chrono_literals;

// Work on files shows its figures: the speed over the samples, the time left from it, and no
// speed while paused; Pause calls back, turns into Resume, and the time paused is not counted.
TEST(JobProgressDialog, FiguresSpeedAndPause) {
    std::vector<bool> pauses;
    JobProgressDialog dialog(
        nullptr, QStringLiteral("Copying"), [] {}, [&](bool paused) { pauses.push_back(paused); });
    const auto t0 = JobProgressDialog::Clock::time_point();
    const int64_t mib = 1 << 20;
    dialog.setProgressAt(JobProgress(0, 300 * mib, "C:\\a", 0, 3), t0);
    EXPECT_EQ(dialog.figuresText().toStdString(), "0 of 3 files, 0 bytes of 300.0 MB");
    dialog.setProgressAt(JobProgress(100 * mib, 300 * mib, "C:\\a", 1, 3), t0 + 1s);
    EXPECT_EQ(dialog.figuresText().toStdString(),
              "1 of 3 files, 100.0 MB of 300.0 MB, 100.0 MB/s, about 2 s left");
    ASSERT_NE(dialog.pauseButton(), nullptr);
    dialog.pauseButton()->click();
    EXPECT_EQ(dialog.pauseButton()->text(), "&Resume");
    EXPECT_EQ(dialog.figuresText().toStdString(), "1 of 3 files, 100.0 MB of 300.0 MB, Paused");
    dialog.pauseButton()->click();
    // A minute later, 50 MiB on in the half second since the resume: the pause counts nothing.
    dialog.setProgressAt(JobProgress(100 * mib, 300 * mib, "C:\\a", 1, 3), t0 + 61s);
    dialog.setProgressAt(JobProgress(150 * mib, 300 * mib, "C:\\b", 2, 3), t0 + 61500ms);
    EXPECT_EQ(dialog.figuresText().toStdString(),
              "2 of 3 files, 150.0 MB of 300.0 MB, 100.0 MB/s, about 2 s left");
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    // Work that counts no files shows no figures and no Pause.
    JobProgressDialog plain(nullptr, QStringLiteral("Counting"), [] {});
    plain.setProgress(JobProgress(1, 4, "C:\\Data\\"));
    EXPECT_EQ(plain.pauseButton(), nullptr);
    EXPECT_TRUE(plain.figuresText().isEmpty());
}

} // namespace
} // namespace tq::jobs
