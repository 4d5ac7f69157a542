#include "jobs/VolumeFacts.h"
#include "jobs/ThreadExecutor.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

namespace tq::jobs {
namespace {

// Drives whose volume does not answer until the test opens its gate, as a stalled network
// share or a dying stick does. It lives as long as the test program: a request's thread may
// still be on its way out of it when a test ends.
class StalledDrives : public platform::Drives {
public:
    std::shared_ptr<const platform::DriveMap> map() const override {
        return std::make_shared<const platform::DriveMap>();
    }
    void refresh() override {}
    uint32_t logicalDrives() override { return 1u << 13; }
    int driveType(const QString&) override { return platform::drivetype::Remote; }
    std::optional<platform::VolumeInformation> volumeInformation(const QString& root) override {
        std::unique_lock lock(m_mutex);
        ++m_asked;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_open; });
        platform::VolumeInformation facts;
        facts.label = QStringLiteral("share of ") + root;
        return facts;
    }
    std::optional<platform::DiskSpace> diskFreeSpace(const QString&) override { return {}; }
    bool setVolumeLabel(const QString&, const std::optional<QString>&) override { return false; }

    void waitUntilAsked(int times) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_asked >= times; });
    }
    void open() {
        const std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_asked = 0;
    bool m_open = false;
};

StalledDrives& stalledDrives() {
    static auto* drives = new StalledDrives; // never destroyed: see above
    return *drives;
}

// Runs the window's events until `done` holds (the answer travels as an event) or 10 s pass.
bool runEventsUntil(const std::function<bool()>& done) {
    const QDeadlineTimer deadline(10'000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return done();
}

// A volume that does not answer holds up only the request's own thread: the call returns after
// the moment and nothing arrives while the volume is silent; its answer comes on the window's
// thread once it speaks.
TEST(VolumeFacts, AVolumeThatDoesNotAnswerHoldsUpOnlyItsOwnThread) {
    StalledDrives& drives = stalledDrives();
    ThreadExecutor executor;
    Caller caller;
    std::optional<QString> label;
    Qt::HANDLE answeredOn = nullptr;
    executor.run(caller, volumeFactsCall(drives, QStringLiteral("N:\\"), [&](const auto& facts) {
                     label = facts ? facts->label : QString();
                     answeredOn = QThread::currentThreadId();
                 }));
    drives.waitUntilAsked(1);
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(label);

    drives.open();
    ASSERT_TRUE(runEventsUntil([&] { return label.has_value(); }));
    EXPECT_EQ(*label, QStringLiteral("share of N:\\"));
    EXPECT_EQ(answeredOn, QThread::currentThreadId());
}

} // namespace
} // namespace tq::jobs
