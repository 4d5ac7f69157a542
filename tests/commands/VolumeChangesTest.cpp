#include "commands/VolumeChanges.h"
#include "jobs/ThreadExecutor.h"
#include "support/VolumeGate.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

// A rename on its way holds its two paths, what is inside them and the folders above them, and
// nothing beside them; they are free again once its outcome has come.
TEST(VolumeChangesTest, AChangeOnItsWayHoldsItsPathsUntilItsOutcomeComes) {
    test::VolumeGate gate;
    jobs::ThreadExecutor executor{{.contents = std::chrono::milliseconds(0), .facts = {}}};
    bool came = false;
    {
        VolumeChanges changes(executor);
        changes.run(
            {QStringLiteral("C:\\Work\\Old"), QStringLiteral("C:\\Work\\New")},
            [&gate] {
                gate.wait();
                return UndoStep{};
            },
            [&came](const VolumeChanges::Outcome& outcome) { came = !outcome.error; });
        const struct {
            const char* path;
            bool busy;
        } cases[] = {{"C:\\Work\\Old", true},        {"c:\\work\\new", true},
                     {"C:\\Work\\Old\\a.txt", true}, {"C:\\Work\\", true},
                     {"C:\\Work\\Older", false},     {"C:\\Work\\New.txt", false},
                     {"C:\\Other\\Old", false},      {"D:\\Work\\Old", false}};
        for (const auto& c : cases)
            EXPECT_EQ(changes.busy(QLatin1String(c.path)), c.busy) << c.path;
        gate.open();
        EXPECT_TRUE(test::runEventsUntil([&] { return came; }));
        EXPECT_FALSE(changes.busy(QStringLiteral("C:\\Work\\Old")));
    }
    executor.waitUntilNoneRunning();
}

} // namespace
} // namespace tq
