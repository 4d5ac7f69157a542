#include "drive/VolumeCalls.h"

#include "support/VolumeGate.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace tq {
namespace {

using test::runEventsUntil;
using test::VolumeGate;

// Calls on a volume that does not answer wait for its capped workers: asking the dead share
// again and again parks MaxWorkersPerVolume threads, not one per attempt. Once it answers, the
// waiting calls are made in turn; an abandoned one is never made. Another volume has workers
// of its own.
TEST(VolumeCalls, CallsOnAStalledVolumeWaitForItsCappedWorkers) {
    VolumeGate gate;
    VolumeCalls calls;
    QStringList made;
    QStringList answered;
    std::mutex madeMutex;
    auto call = [&](const char* volume, const char* name, VolumeCalls::Ticket* ticket) {
        return calls.run(
            QString::fromLatin1(volume),
            [&, name] {
                gate.wait();
                const std::lock_guard lock(madeMutex);
                made << QString::fromLatin1(name);
            },
            [&, name] { answered << QString::fromLatin1(name); }, QDeadlineTimer(0), ticket);
    };
    static_assert(VolumeCalls::MaxWorkersPerVolume == 2);
    EXPECT_FALSE(call("S:", "first", nullptr));
    EXPECT_FALSE(call("S:", "second", nullptr));
    gate.waitForCallers(2);
    VolumeCalls::Ticket dropped;
    EXPECT_FALSE(call("S:", "dropped", &dropped));
    dropped.abandon();
    EXPECT_FALSE(call("S:", "third", nullptr));
    EXPECT_FALSE(call("S:", "fourth", nullptr));
    EXPECT_EQ(VolumeCalls::workersRunning(), 2);

    EXPECT_FALSE(call("T:", "other volume", nullptr));
    gate.waitForCallers(3);
    EXPECT_EQ(VolumeCalls::workersRunning(), 3);

    gate.open();
    VolumeCalls::waitUntilNoneRunning();
    EXPECT_TRUE(runEventsUntil([&] { return answered.size() == 5; }));
    made.sort();
    EXPECT_EQ(made, (QStringList{"first", "fourth", "other volume", "second", "third"}));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(answered.size(), 5);

    // A volume that answers is served at once, in time.
    bool done = false;
    EXPECT_TRUE(calls.run(
        QStringLiteral("S:"), [] {}, [&] { done = true; },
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
