#include "jobs/ReadAhead.h"
#include "jobs/ThreadExecutor.h"

#include "platform/Failure.h"
#include "support/VolumeGate.h"

#include <optional>

#include <gtest/gtest.h>

namespace tq::jobs {
namespace {

using test::VolumeGate;

// Work begun ahead runs on a worker although nobody waits for it inside the executor, and
// hands its answer over once: a failed read hands nothing, so the asker reads for itself and
// meets the failure there.
TEST(ReadAhead, EndedWorkIsTakenOnceAndFailedWorkGivesNothing) {
    struct Case {
        const char* name;
        bool fails;
        std::optional<int> taken;
    };
    for (const Case& c : {Case{"ended well", false, 7}, Case{"failed", true, std::nullopt}}) {
        SCOPED_TRACE(c.name);
        ThreadExecutor executor;
        ReadAhead<int> ahead(executor, [fails = c.fails] {
            if (fails)
                throw platform::Failure(76, QStringLiteral("Path not found"));
            return 7;
        });
        executor.waitUntilNoneRunning();
        EXPECT_EQ(ahead.take(), c.taken);
        EXPECT_EQ(ahead.take(), std::nullopt);
    }
}

// An asker that comes while the volume has not answered yet reads for itself: the answer that
// comes after is not kept for anyone.
TEST(ReadAhead, TakenBeforeTheWorkEndsGivesNothingThenOrLater) {
    VolumeGate gate;
    ThreadExecutor executor;
    ReadAhead<int> ahead(executor, [&] {
        gate.wait();
        return 7;
    });
    gate.waitForCallers(1);
    EXPECT_EQ(ahead.take(), std::nullopt);
    gate.open();
    executor.waitUntilNoneRunning();
    EXPECT_EQ(ahead.take(), std::nullopt);
}

} // namespace
} // namespace tq::jobs
