#include "drive/VolumeCalls.h"

#include "support/VolumeGate.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace tq {
namespace {

using test::runEventsUntil;
using test::VolumeGate;

// Calls on a volume that does not answer queue behind the one already parked on it: asking the
// dead share again and again parks one thread, not one per attempt. Once it answers, the calls
// are made in turn and answered in order; an abandoned one is never made. Another volume keeps
// its own worker.
TEST(VolumeCalls, CallsOnAStalledVolumeWaitBehindTheParkedOne) {
    VolumeGate gate;
    VolumeCalls calls;
    std::vector<QString> made;
    std::vector<QString> answered;
    std::mutex madeMutex;
    auto call = [&](const QString& volume, const QString& name, VolumeCalls::Ticket* ticket) {
        return calls.run(
            volume,
            [&, name] {
                gate.wait();
                const std::lock_guard lock(madeMutex);
                made.push_back(name);
            },
            [&, name] { answered.push_back(name); }, QDeadlineTimer(0), ticket);
    };
    EXPECT_FALSE(call(QStringLiteral("S:"), QStringLiteral("first"), nullptr));
    gate.waitForCallers(1);
    VolumeCalls::Ticket dropped;
    EXPECT_FALSE(call(QStringLiteral("S:"), QStringLiteral("dropped"), &dropped));
    EXPECT_FALSE(call(QStringLiteral("S:"), QStringLiteral("second"), nullptr));
    EXPECT_EQ(VolumeCalls::workersRunning(), 1);
    dropped.abandon();

    EXPECT_FALSE(call(QStringLiteral("T:"), QStringLiteral("other volume"), nullptr));
    gate.waitForCallers(2);
    EXPECT_EQ(VolumeCalls::workersRunning(), 2);

    gate.open();
    VolumeCalls::waitUntilNoneRunning();
    EXPECT_TRUE(runEventsUntil([&] { return answered.size() == 3; }));
    const std::vector<QString> inTurn = {QStringLiteral("first"), QStringLiteral("second")};
    std::vector<QString> onS;
    for (const QString& name : made)
        if (name != QStringLiteral("other volume"))
            onS.push_back(name);
    EXPECT_EQ(onS, inTurn);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(answered.size(), 3u);

    // A volume that answers serves the next call on the same worker at once, in time.
    bool done = false;
    EXPECT_TRUE(calls.run(QStringLiteral("S:"), [] {}, [&] { done = true; },
                          QDeadlineTimer(QDeadlineTimer::Forever)));
    EXPECT_TRUE(done);
}

// The requests of runAll are all under way before it waits for any: U:'s answer waits for a
// call on W:, made after it, and all three are handed over, in order, before runAll returns.
TEST(VolumeCalls, RunAllAsksAllVolumesAtOnce) {
    VolumeGate gate;
    VolumeCalls calls;
    QStringList answered;
    auto done = [&answered](const char* volume) {
        return [&answered, volume] { answered << QString::fromLatin1(volume); };
    };
    std::vector<VolumeCalls::Request> requests;
    requests.push_back({QStringLiteral("U:"), [&] { gate.wait(); }, done("U:")});
    requests.push_back({QStringLiteral("V:"), [] {}, done("V:")});
    requests.push_back({QStringLiteral("W:"), [&] { gate.open(); }, done("W:")});
    EXPECT_EQ(calls.runAll(std::move(requests), QDeadlineTimer(QDeadlineTimer::Forever)), 3);
    EXPECT_EQ(answered, (QStringList{"U:", "V:", "W:"}));
    VolumeCalls::waitUntilNoneRunning();
}

} // namespace
} // namespace tq
