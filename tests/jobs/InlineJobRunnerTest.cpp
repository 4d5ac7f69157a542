/*
 * Runs small jobs through InlineJobRunner against a fake Ui and checks what they saw. Each job
 * keeps its findings in its own fields, and the completion handler reads them back through jobAs.
 * Scripted answers and the cancel limit must be set before start(), because the whole job runs
 * inside that call.
 */
#include "support/InlineJobRunner.h"
#include "jobs/JobWorkProgress.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

namespace tq::test {
namespace {

using jobs::JobContext;
using jobs::JobResult;
using platform::MsgButtons;
using platform::MsgResult;

class CountingJob : public jobs::Job {
public:
    CountingJob() : Job(QStringLiteral("Counting")) {}
    void run(JobContext& c) override {
        // Asking comes before the first report, so even a run cancelled by its reports has an
        // answer. The answer does not steer the loop.
        answer = c.ask(QStringLiteral("Go on?"), QString(), MsgButtons::YesNo);
        c.post([this] { ++posted; });
        // Cancellation is checked before each item: when the third report cancels, item 3 is
        // already counted and item 4 never begins.
        for (int i = 1; i <= 10 && !c.cancelled(); ++i) {
            ++items;
            c.progress(i, 10, QString::number(i));
        }
    }
    // Ok is not among the scripted answers, so finding it later would mean the question was never
    // answered.
    MsgResult answer = MsgResult::Ok;
    int posted = 0;
    int items = 0;
};

// The test runner runs a job to its end inside start(): questions go to the fake Ui, posted
// calls run at once, and a job can be cancelled after a number of reports.
TEST(InlineJobRunner, RunsTheJobBeforeStartReturns) {
    FakePlatform p;
    p.fakeUi().messageAnswers = {MsgResult::No, MsgResult::Yes};
    InlineJobRunner runner(p.ui());
    std::vector<std::tuple<MsgResult, int, int, JobResult::Outcome>> seen;
    // The values are copied out inside the handler, so the later checks do not need the job
    // itself.
    auto record = [&](const JobResult& r) {
        const auto& job = r.jobAs<CountingJob>();
        seen.emplace_back(job.answer, job.posted, job.items, r.outcome);
    };
    const jobs::JobHandle first = runner.start(std::make_unique<CountingJob>(), record);
    EXPECT_TRUE(first.isFinished());
    runner.cancelAfterReports = 3;
    runner.start(std::make_unique<CountingJob>(), record);

    using O = JobResult::Outcome;
    EXPECT_EQ(seen,
              (std::vector<std::tuple<MsgResult, int, int, O>>{
                  {MsgResult::No, 1, 10, O::Succeeded}, {MsgResult::Yes, 1, 3, O::Cancelled}}));
    EXPECT_EQ(p.fakeUi().messages.size(), 2u);
    // Reports add up over both runs, 10 and then 3, while the cancel limit counts only those of
    // the second run.
    EXPECT_EQ(runner.reports.size(), 13u);
    EXPECT_EQ(runner.titles,
              (std::vector<QString>{QStringLiteral("Counting"), QStringLiteral("Counting")}));
}

// Platform work inside a job reports, asks and stops through the job's context.
TEST(JobWorkProgress, IsTheJobsContext) {
    FakePlatform p;
    p.fakeUi().messageAnswers = {MsgResult::Yes};
    InlineJobRunner runner(p.ui());
    runner.cancelAfterReports = 1;
    struct Work : jobs::Job {
        Work() : Job(QStringLiteral("Moving")) {}
        void run(JobContext& c) override {
            jobs::JobWorkProgress channel(c);
            // The calls go through the base interface, as platform code would make them.
            platform::WorkProgress& work = channel;
            answer = work.ask(QStringLiteral("Delete permanently?"), QString(), MsgButtons::YesNo,
                              platform::MsgIcon::Question);
            before = work.cancelled();
            work.progress(1, 2, QStringLiteral("C:\\a.txt"));
            after = work.cancelled();
        }
        // Each field starts at the opposite of its expected value, so a step that did not run
        // cannot pass.
        MsgResult answer = MsgResult::No;
        bool before = true;
        bool after = false;
    };
    // Stays empty if the handler is never called, which also fails the check.
    std::optional<bool> ok;
    runner.start(std::make_unique<Work>(), [&](const JobResult& r) {
        const Work& w = r.jobAs<Work>();
        ok = w.answer == MsgResult::Yes && !w.before && w.after;
    });
    EXPECT_EQ(ok, true);
    ASSERT_EQ(runner.reports.size(), 1u);
    EXPECT_EQ(runner.reports[0].current, QStringLiteral("C:\\a.txt"));
}

} // namespace
} // namespace tq::test
