#include "jobs/ThreadExecutor.h"

#include "support/VolumeGate.h"

#include <QCoreApplication>

#include <memory>
#include <mutex>

#include <gtest/gtest.h>

namespace tq::jobs {
namespace {

using test::runEventsUntil;
using test::VolumeGate;

// Calls on a volume that does not answer wait for its capped workers: asking the dead share
// again and again parks MaxWorkersPerVolume threads, not one per attempt. Once it answers, the
// waiting calls are made in turn; an abandoned one is never made. Another volume has workers
// of its own.
TEST(ThreadExecutor, CallsOnAStalledVolumeWaitForItsCappedWorkers) {
    VolumeGate gate;
    ThreadExecutor calls({.contents = std::chrono::milliseconds(0)});
    Caller caller;
    QStringList made;
    QStringList answered;
    std::mutex madeMutex;
    auto call = [&](const char* volume, const char* name, Ticket* ticket) {
        return calls.run(caller, {QString::fromLatin1(volume),
                                  [&, name] {
                                      gate.wait();
                                      const std::lock_guard lock(madeMutex);
                                      made << QString::fromLatin1(name);
                                  },
                                  [&, name] { answered << QString::fromLatin1(name); },
                                  CallKind::Contents, ticket});
    };
    static_assert(Executor::MaxWorkersPerVolume == 2);
    EXPECT_FALSE(call("S:", "first", nullptr));
    EXPECT_FALSE(call("S:", "second", nullptr));
    gate.waitForCallers(2);
    Ticket dropped;
    EXPECT_FALSE(call("S:", "dropped", &dropped));
    dropped.abandon();
    EXPECT_FALSE(call("S:", "third", nullptr));
    EXPECT_FALSE(call("S:", "fourth", nullptr));
    EXPECT_EQ(calls.workersRunning(), 2);

    EXPECT_FALSE(call("T:", "other volume", nullptr));
    gate.waitForCallers(3);
    EXPECT_EQ(calls.workersRunning(), 3);

    gate.open();
    calls.waitUntilNoneRunning();
    EXPECT_TRUE(runEventsUntil([&] { return answered.size() == 5; }));
    made.sort();
    EXPECT_EQ(made, (QStringList{"first", "fourth", "other volume", "second", "third"}));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(answered.size(), 5);

    // A volume that answers is served at once, in time.
    bool done = false;
    calls.setPatience({.contents = std::chrono::hours(1)});
    EXPECT_TRUE(calls.run(caller, {QStringLiteral("S:"), [] {}, [&] { done = true; }}));
    EXPECT_TRUE(done);
}

// The requests of runAll are all under way before it waits for any: U:'s answer waits for a
// call on W:, made after it, and all three are handed over, in order, before runAll returns.
TEST(ThreadExecutor, RunAllAsksAllVolumesAtOnce) {
    VolumeGate gate;
    ThreadExecutor calls({.contents = std::chrono::hours(1)});
    Caller caller;
    QStringList answered;
    auto done = [&answered](const char* volume) {
        return [&answered, volume] { answered << QString::fromLatin1(volume); };
    };
    std::vector<Call> requests;
    requests.push_back({QStringLiteral("U:"), [&] { gate.wait(); }, done("U:")});
    requests.push_back({QStringLiteral("V:"), [] {}, done("V:")});
    requests.push_back({QStringLiteral("W:"), [&] { gate.open(); }, done("W:")});
    EXPECT_EQ(calls.runAll(caller, std::move(requests)), 3);
    EXPECT_EQ(answered, (QStringList{"U:", "V:", "W:"}));
    calls.waitUntilNoneRunning();
}

// Two calls parked on S:'s contents fill its lane. A call that has workers of its own still
// answers in time: S:'s facts (a label waits only behind labels), and S: through another
// executor (the lanes are the executor's, not the process's).
TEST(ThreadExecutor, ParkedContentsHoldUpNeitherFactsNorAnotherExecutor) {
    VolumeGate gate;
    ThreadExecutor parked({.contents = std::chrono::milliseconds(0)});
    Caller caller;
    for (int i = 0; i < Executor::MaxWorkersPerVolume; ++i)
        EXPECT_FALSE(parked.run(caller, {QStringLiteral("S:"), [&] { gate.wait(); }, [] {}}));
    gate.waitForCallers(Executor::MaxWorkersPerVolume);

    ThreadExecutor other({.contents = std::chrono::hours(1)});
    parked.setPatience({.contents = std::chrono::milliseconds(0), .facts = std::chrono::hours(1)});
    struct Case {
        const char* what;
        ThreadExecutor& executor;
        CallKind kind;
    } cases[] = {{"facts", parked, CallKind::Facts},
                 {"another executor", other, CallKind::Contents}};
    for (const Case& c : cases) {
        bool done = false;
        EXPECT_TRUE(
            c.executor.run(caller, {QStringLiteral("S:"), [] {}, [&] { done = true; }, c.kind}))
            << c.what;
        EXPECT_TRUE(done) << c.what;
    }
    gate.open();
    parked.waitUntilNoneRunning();
}

// Nothing reaches a caller that has gone, and its calls still waiting for a worker are never
// made; an executor that goes leaves its parked workers behind at once (they deliver nothing
// and end on their own) and never makes its waiting calls.
TEST(ThreadExecutor, NothingIsMadeOrDeliveredForAGoneCallerOrExecutor) {
    for (const bool executorGoes : {false, true}) {
        VolumeGate gate;
        auto executor = std::make_unique<ThreadExecutor>(ThreadExecutor::Patience{.contents = {}});
        auto caller = std::make_unique<Caller>();
        std::mutex madeMutex;
        QStringList made;
        QStringList answered;
        auto token = std::make_shared<int>(); // held by every call until it is dropped or made
        const std::weak_ptr<int> calls = token;
        for (const char* name : {"first", "second", "waiting"})
            executor->run(*caller, {QStringLiteral("S:"),
                                    [&, name, token] {
                                        gate.wait();
                                        const std::lock_guard lock(madeMutex);
                                        made << QString::fromLatin1(name);
                                    },
                                    [&, name] { answered << QString::fromLatin1(name); }});
        token.reset();
        gate.waitForCallers(2);
        if (executorGoes)
            executor.reset(); // returns although two workers are parked
        else
            caller.reset();
        gate.open();
        EXPECT_TRUE(runEventsUntil([&] { return calls.expired(); })) << executorGoes;
        QCoreApplication::sendPostedEvents();
        made.sort();
        EXPECT_EQ(made, (QStringList{"first", "second"})) << executorGoes;
        EXPECT_TRUE(answered.isEmpty()) << executorGoes;
        if (executor)
            executor->waitUntilNoneRunning();
    }
}

} // namespace
} // namespace tq::jobs
