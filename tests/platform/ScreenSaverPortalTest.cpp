#include "platform/linux/LinuxDesktop.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

namespace tq::platform {
namespace {

// The desktop portal's Inhibit and its requests' Close, as a session with no screen saver
// service but the portal offers them; what it was asked is recorded.
class FakePortal : public QDBusVirtualObject {
public:
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() == QLatin1String("Inhibit")) {
            flags.push_back(message.arguments().value(1).toUInt());
            connection.send(message.createReply(
                QVariant::fromValue(QDBusObjectPath(QString::fromLatin1(Handle)))));
            return true;
        }
        if (message.member() == QLatin1String("Close")) {
            closed << message.path();
            connection.send(message.createReply());
            return true;
        }
        return false;
    }
    QString introspect(const QString&) const override { return QString(); }

    static constexpr const char* Handle = "/org/freedesktop/portal/desktop/request/1_1/tq";
    std::vector<uint> flags;
    QStringList closed;
};

// On a session bus of the test's own (dbus-daemon) that has the portal and no screen saver:
// holding the screen saver off inhibits the session's idleness through the portal, once, and
// letting it run again closes that request, as does the end of the platform.
TEST(ScreenSaverPortal, HoldsTheScreenSaverOffWhereOnlyThePortalIs) {
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    ASSERT_FALSE(daemon.isEmpty()) << "dbus-daemon is not installed (package dbus-daemon)";
    QProcess bus;
    bus.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                       QStringLiteral("--print-address=1")});
    ASSERT_TRUE(bus.waitForStarted());
    while (!bus.canReadLine())
        ASSERT_TRUE(bus.waitForReadyRead(10000)) << "dbus-daemon gave no address";
    const QString address = QString::fromUtf8(bus.readLine()).trimmed();
    QThread portalThread;
    portalThread.start();
    FakePortal portal;
    {
        QDBusConnection service = QDBusConnection::connectToBus(address, QStringLiteral("portal"));
        ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
        // Registered on this thread: the bus gives the object a helper child, which could not be
        // made (and was lost) for an object already on another thread.
        ASSERT_TRUE(service.registerVirtualObject(QStringLiteral("/org/freedesktop/portal/desktop"),
                                                  &portal, QDBusConnection::SubPath));
        // The portal answers on a thread of its own while the desktop's call waits on this one.
        portal.moveToThread(&portalThread);
        {
            LinuxDesktop desktop(QDBusConnection::connectToBus(address, QStringLiteral("program")));
            EXPECT_TRUE(desktop.setScreenSaverActive(false));
            EXPECT_TRUE(desktop.setScreenSaverActive(false)); // held already: asked once
            EXPECT_EQ(portal.flags, std::vector<uint>{8});
            EXPECT_TRUE(desktop.setScreenSaverActive(true));
            EXPECT_EQ(portal.closed, QStringList{QString::fromLatin1(FakePortal::Handle)});
            EXPECT_TRUE(desktop.setScreenSaverActive(false));
        }
        EXPECT_EQ(portal.closed.size(), 2) << "the end of the platform left the portal holding";
        service.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"),
                                 QDBusConnection::UnregisterTree);
    }
    portalThread.quit();
    portalThread.wait();
    QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
    QDBusConnection::disconnectFromBus(QStringLiteral("program"));
    bus.terminate();
    bus.waitForFinished();
}

} // namespace
} // namespace tq::platform
