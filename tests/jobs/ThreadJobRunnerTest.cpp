#include "jobs/ThreadJobRunner.h"
#include "jobs/JobProgressDialog.h"
#include "support/FakePlatform.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <semaphore>
#include <stdexcept>
#include <thread>

namespace tq::jobs {
namespace {

using platform::Failure;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;
using Outcome = JobResult::Outcome;

// A job made of a function; `destroyed` counts its destruction.
class FunctionJob : public Job {
public:
    FunctionJob(QString title, std::function<void(JobContext&)> body,
                std::atomic<int>* destroyed = nullptr)
        : Job(std::move(title)), m_body(std::move(body)), m_destroyed(destroyed) {}
    ~FunctionJob() override {
        if (m_destroyed)
            ++*m_destroyed;
    }
    void run(JobContext& context) override { m_body(context); }

private:
    std::function<void(JobContext&)> m_body;
    std::atomic<int>* m_destroyed;
};

std::unique_ptr<Job> job(std::function<void(JobContext&)> body,
                         std::atomic<int>* destroyed = nullptr) {
    return std::make_unique<FunctionJob>(QStringLiteral("Test job"), std::move(body), destroyed);
}

// Lets the window's thread run its events until every job has ended; a job still running after
// ten seconds is a hung job and fails the test.
::testing::AssertionResult waitForIdle(ThreadJobRunner& runner) {
    QSignalSpy finished(&runner, &ThreadJobRunner::jobFinished);
    while (runner.runningCount() > 0)
        if (!finished.wait(10000))
            return ::testing::AssertionFailure() << runner.runningCount() << " jobs still running";
    return ::testing::AssertionSuccess();
}

bool onWindowThread() {
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

// The job runs on a worker; what it posts and then its completion run on the window's thread,
// in that order, and only once the window's thread lets events run.
TEST(ThreadJobRunner, CompletionRunsOnTheWindowsThreadAfterThePostedCalls) {
    test::FakePlatform p;
    ThreadJobRunner runner(p.ui());
    std::atomic<bool> jobOnWindowThread = true;
    std::vector<int> order;
    bool handlerOnWindowThread = false;
    std::optional<Outcome> outcome;
    runner.start(job([&](JobContext& c) {
                     jobOnWindowThread = onWindowThread();
                     for (int i = 0; i < 100; ++i)
                         c.post([&order, i] { order.push_back(onWindowThread() ? i : -1); });
                 }),
                 [&](const JobResult& r) {
                     handlerOnWindowThread = onWindowThread();
                     order.push_back(100);
                     outcome = r.outcome;
                 });
    EXPECT_TRUE(order.empty());
    ASSERT_TRUE(waitForIdle(runner));
    EXPECT_FALSE(jobOnWindowThread);
    EXPECT_TRUE(handlerOnWindowThread);
    ASSERT_EQ(order.size(), 101u);
    for (int i = 0; i <= 100; ++i)
        EXPECT_EQ(order[i], i);
    EXPECT_EQ(outcome, Outcome::Succeeded);
}

// A question asked on the worker is shown through the Ui service (here the fake one, which
// answers from its script) and the worker goes on with that answer.
TEST(ThreadJobRunner, QuestionsAreAnsweredThroughTheUiWhileTheJobWaits) {
    test::FakePlatform p;
    p.fakeUi().messageAnswers = {MsgResult::No};
    p.fakeUi().inputAnswers = {QStringLiteral("secret")};
    ThreadJobRunner runner(p.ui());
    std::optional<MsgResult> answer;
    std::optional<QString> typed;
    runner.start(job([&](JobContext& c) {
        answer = c.ask(QStringLiteral("Replace C:\\a.txt?"), QStringLiteral("Confirm"),
                       MsgButtons::YesNo, MsgIcon::Question);
        typed = c.askText(QStringLiteral("Password"), QStringLiteral("Unzip"));
    }));
    ASSERT_TRUE(waitForIdle(runner));
    EXPECT_EQ(answer, MsgResult::No);
    EXPECT_EQ(typed, QStringLiteral("secret"));
    ASSERT_EQ(p.fakeUi().messages.size(), 1u);
    EXPECT_EQ(p.fakeUi().messages[0].text, QStringLiteral("Replace C:\\a.txt?"));
    EXPECT_EQ(p.fakeUi().messages[0].title, QStringLiteral("Confirm"));
    EXPECT_EQ(p.fakeUi().messages[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(p.fakeUi().inputPrompts, std::vector<QString>{QStringLiteral("Password")});
}

// Cancel while the job is at its fifth item: it stops before the sixth, and the handler hears
// "cancelled".
TEST(ThreadJobRunner, CancelStopsTheJobBetweenItems) {
    test::FakePlatform p;
    ThreadJobRunner runner(p.ui());
    std::binary_semaphore cancelled(0);
    JobHandle handle;
    int items = 0;
    std::optional<Outcome> outcome;
    handle = runner.start(job([&](JobContext& c) {
                              for (int i = 0; i < 100 && !c.cancelled(); ++i) {
                                  ++items;
                                  if (i == 4) {
                                      c.post([&] {
                                          handle.cancel();
                                          cancelled.release();
                                      });
                                      cancelled.acquire();
                                  }
                              }
                          }),
                          [&](const JobResult& r) { outcome = r.outcome; });
    ASSERT_TRUE(waitForIdle(runner));
    EXPECT_EQ(items, 5);
    EXPECT_EQ(outcome, Outcome::Cancelled);
    EXPECT_TRUE(handle.isFinished());
}

// 20,000 reports reach the window as a few samples: the sampler sees the latest snapshot and
// passes on only what changed.
TEST(ThreadJobRunner, ProgressIsSampledNotSentPerItem) {
    test::FakePlatform p;
    ThreadJobRunner runner(p.ui());
    runner.setDialogDelay(std::chrono::milliseconds(0));
    std::binary_semaphore goOn(0);
    std::atomic<bool> halfway = false;
    std::vector<JobProgress> samples;
    JobOptions options;
    options.progressDialog = false;
    options.onProgress = [&](const JobProgress& progress) { samples.push_back(progress); };
    const JobHandle handle =
        runner.start(job([&](JobContext& c) {
                         for (int i = 1; i <= 10000; ++i)
                             c.progress(i, 20000, QStringLiteral("C:\\f%1").arg(i));
                         c.post([&] { halfway = true; });
                         goOn.acquire();
                         for (int i = 10001; i <= 20000; ++i)
                             c.progress(i, 20000, QStringLiteral("C:\\f%1").arg(i));
                     }),
                     {}, options);
    ASSERT_TRUE(QTest::qWaitFor([&] { return halfway.load(); }, 10000));
    runner.sampleProgress();
    ASSERT_FALSE(samples.empty());
    EXPECT_EQ(samples.back(), (JobProgress{10000, 20000, QStringLiteral("C:\\f10000")}));
    const size_t seen = samples.size();
    runner.sampleProgress(); // nothing new: nothing passed on
    EXPECT_EQ(samples.size(), seen);
    EXPECT_EQ(runner.progressDialog(handle), nullptr); // this job asked for none
    goOn.release();
    ASSERT_TRUE(waitForIdle(runner));
    EXPECT_LT(samples.size(), 200u);
}

// However a job ends, its handler hears how: a platform failure with its code and text, a
// cancellation thrown from deep inside, anything else as an internal error (not a crash).
TEST(ThreadJobRunner, EveryEndingReachesTheHandler) {
    struct Case {
        const char* name;
        std::function<void(JobContext&)> body;
        Outcome outcome;
        int code;
    };
    const std::vector<Case> cases = {
        {"returns", [](JobContext&) {}, Outcome::Succeeded, 0},
        {"platform failure",
         [](JobContext&) { throw Failure(70, QStringLiteral("Permission denied")); },
         Outcome::Failed, 70},
        {"cancelled deep inside", [](JobContext&) { throw JobCancelled{}; }, Outcome::Cancelled, 0},
        {"other exception", [](JobContext&) { throw std::runtime_error("bug"); }, Outcome::Failed,
         platform::errors::InternalError},
    };
    test::FakePlatform p;
    ThreadJobRunner runner(p.ui());
    std::vector<JobResult> results;
    for (const Case& c : cases)
        runner.start(job(c.body), [&](const JobResult& r) { results.push_back(r); });
    ASSERT_TRUE(waitForIdle(runner));
    ASSERT_EQ(results.size(), cases.size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Jobs run side by side, so they may end in any order: find this case's result.
        const auto found = std::find_if(results.begin(), results.end(), [&](const JobResult& r) {
            return r.outcome == c.outcome && (r.failure ? r.failure->code : 0) == c.code;
        });
        ASSERT_NE(found, results.end());
        if (c.code == 70) {
            EXPECT_EQ(found->failure->description, QStringLiteral("Permission denied"));
        }
        results.erase(found);
    }
}

// Closing the window destroys the runner while a job waits for an answer nobody will give, a
// second one works until told to stop and a third waits for a free worker: the destructor
// cancels them, waits for the first two to return and drops the third unrun. No handler, no
// question and no thread is left behind.
TEST(ThreadJobRunner, DestroyingTheRunnerCancelsAndJoinsItsJobs) {
    test::FakePlatform p;
    std::counting_semaphore<2> started(0);
    std::atomic<int> returned = 0;
    std::atomic<int> destroyed = 0;
    std::atomic<bool> thirdRan = false;
    std::optional<MsgResult> answer;
    bool handlerCalled = false;
    {
        ThreadJobRunner runner(p.ui(), 2);
        auto handler = [&](const JobResult&) { handlerCalled = true; };
        runner.start(job(
                         [&](JobContext& c) {
                             started.release();
                             answer =
                                 c.ask(QStringLiteral("Delete?"), QString(), MsgButtons::YesNo);
                             ++returned;
                         },
                         &destroyed),
                     handler);
        runner.start(job(
                         [&](JobContext& c) {
                             started.release();
                             while (!c.cancelled())
                                 std::this_thread::yield();
                             ++returned;
                         },
                         &destroyed),
                     handler);
        runner.start(job([&](JobContext&) { thirdRan = true; }, &destroyed), handler);
        started.acquire();
        started.acquire();
    }
    EXPECT_EQ(returned, 2);
    EXPECT_EQ(destroyed, 3);
    EXPECT_FALSE(thirdRan);
    EXPECT_EQ(answer, MsgResult::Cancel);
    QCoreApplication::processEvents(); // the question and the completions went with the runner
    EXPECT_FALSE(handlerCalled);
    EXPECT_TRUE(p.fakeUi().messages.empty());
}

// A job parked in the kernel (a read of a share that stopped answering) does not see its
// cancellation. Destroying the runner abandons its worker instead of waiting for it, so the
// window closes at once; when the call returns at last, what the job posts and its completion
// are dropped.
TEST(ThreadJobRunner, DestroyingTheRunnerAbandonsAParkedJob) {
    test::FakePlatform p;
    std::binary_semaphore started(0);
    std::binary_semaphore unpark(0);
    auto returned = std::make_shared<std::atomic<bool>>(false);
    bool handlerCalled = false;
    bool postRan = false;
    {
        ThreadJobRunner runner(p.ui());
        runner.start(job([&, returned](JobContext& c) {
                         started.release();
                         unpark.acquire(); // deaf to the cancellation, as a call in the kernel
                         c.post([&postRan] { postRan = true; });
                         *returned = true;
                     }),
                     [&](const JobResult&) { handlerCalled = true; });
        started.acquire();
    } // no join: a join here would wait until the release below, which never comes first
    EXPECT_FALSE(*returned);
    unpark.release();
    while (!*returned)
        std::this_thread::yield();
    QCoreApplication::processEvents();
    EXPECT_FALSE(postRan);
    EXPECT_FALSE(handlerCalled);
}

// A job that runs past the delay gets a window-modal progress dialog with its title, the item
// and the bar; its Cancel cancels the job, and the dialog goes when the job has ended.
TEST(ThreadJobRunner, ProgressDialogAfterTheDelayCancelsTheJob) {
    test::FakePlatform p;
    ThreadJobRunner runner(p.ui());
    runner.setDialogDelay(std::chrono::hours(1));
    std::atomic<bool> reported = false;
    std::optional<Outcome> outcome;
    const JobHandle handle = runner.start(
        std::make_unique<FunctionJob>(QStringLiteral("Deleting"),
                                      [&](JobContext& c) {
                                          c.progress(3, 10, QStringLiteral("C:\\Data\\a.txt"));
                                          reported = true;
                                          while (!c.cancelled())
                                              std::this_thread::yield();
                                      }),
        [&](const JobResult& r) { outcome = r.outcome; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return reported.load(); }, 10000));
    runner.sampleProgress();
    EXPECT_EQ(runner.progressDialog(handle), nullptr); // not yet past the delay

    runner.setDialogDelay(std::chrono::milliseconds(0));
    runner.sampleProgress();
    const QPointer<JobProgressDialog> dialog = runner.progressDialog(handle);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Deleting"));
    EXPECT_EQ(dialog->itemText(), QStringLiteral("C:\\Data\\a.txt"));
    EXPECT_EQ(dialog->bar().value() * 10, dialog->bar().maximum() * 3);

    dialog->cancelButton().click();
    EXPECT_TRUE(handle.isCancelled());
    ASSERT_TRUE(waitForIdle(runner));
    EXPECT_EQ(outcome, Outcome::Cancelled);
    EXPECT_TRUE(!dialog || !dialog->isVisible());
}

// A Ui whose message box lets the window's timers run while it is open, as a real one does.
class SamplingUi : public test::FakeUi {
public:
    std::function<void()> whileOpen;

protected:
    MsgResult showMessage(const QString& text, const QString& title, MsgButtons buttons,
                          MsgIcon icon, platform::MsgDefault defaultButton) override {
        whileOpen();
        return FakeUi::showMessage(text, title, buttons, icon, defaultButton);
    }
};

// While the job waits for an answer, no progress dialog comes up over the question; once it
// works on, the dialog may come.
TEST(ThreadJobRunner, NoProgressDialogOverAQuestion) {
    SamplingUi ui;
    ui.messageAnswers = {MsgResult::Yes};
    ThreadJobRunner runner(ui);
    runner.setDialogDelay(std::chrono::milliseconds(0));
    std::binary_semaphore goOn(0);
    JobHandle handle;
    std::optional<bool> dialogDuringQuestion;
    ui.whileOpen = [&] {
        runner.sampleProgress();
        dialogDuringQuestion = runner.progressDialog(handle) != nullptr;
    };
    std::atomic<bool> answered = false;
    handle = runner.start(job([&](JobContext& c) {
        c.ask(QStringLiteral("Replace?"), QString(), MsgButtons::YesNo);
        answered = true;
        goOn.acquire();
    }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered.load(); }, 10000));
    EXPECT_EQ(dialogDuringQuestion, false);
    runner.sampleProgress();
    EXPECT_NE(runner.progressDialog(handle), nullptr);
    goOn.release();
    ASSERT_TRUE(waitForIdle(runner));
}

// The dialog alone: no total means a busy bar; Esc cancels once, and the dialog stays until
// its job has ended.
TEST(JobProgressDialog, BusyBarAndOneCancel) {
    int cancels = 0;
    JobProgressDialog dialog(nullptr, QStringLiteral("Counting"), [&] { ++cancels; });
    dialog.show();
    dialog.setProgress(JobProgress{5, 0, QStringLiteral("C:\\Data\\")});
    EXPECT_EQ(dialog.bar().maximum(), 0);
    dialog.setProgress(JobProgress{1, 4, QStringLiteral("C:\\Data\\b\\")});
    EXPECT_EQ(dialog.bar().value() * 4, dialog.bar().maximum());
    EXPECT_EQ(dialog.itemText(), QStringLiteral("C:\\Data\\b\\"));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    dialog.close();
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.cancelButton().isEnabled());
}

} // namespace
} // namespace tq::jobs
