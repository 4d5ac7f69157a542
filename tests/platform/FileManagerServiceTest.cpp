/*
 * Runs the org.freedesktop.FileManager1 service on a real message bus and checks what reaches the
 * FileManagerRequests behind it. The fixture starts a dbus-daemon for each of its tests and passes
 * the address both to claimFileManagerService and to the client connections that play the other
 * programs. A claim yields an owning pointer while the name is free and null otherwise. Calls are
 * answered before they are handed over, so the tests deliver posted events before they look at the
 * record.
 */
#include "platform/linux/DBusFileManagerService.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <vector>

namespace tq::platform {
namespace {

struct Request {
    QString method;
    QStringList uris;
    QString startupId;
};

class RecordedRequests : public FileManagerRequests {
public:
    void showFolders(const QStringList& uris, const QString& id) override {
        calls.push_back({QStringLiteral("ShowFolders"), uris, id});
    }
    void showItems(const QStringList& uris, const QString& id) override {
        calls.push_back({QStringLiteral("ShowItems"), uris, id});
    }
    void showItemProperties(const QStringList& uris, const QString& id) override {
        calls.push_back({QStringLiteral("ShowItemProperties"), uris, id});
    }
    // One list for the three methods, so the order between different methods can be checked too.
    std::vector<Request> calls;
};

// A session bus of the test's own (dbus-daemon), so nothing reaches the user's desktop.
class FileManagerServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        // A fatal failure in SetUp keeps the test body from running, but TearDown is still called.
        if (daemon.isEmpty())
            GTEST_FAIL() << "dbus-daemon is not installed (package dbus-daemon)";
        // Without forking, the daemon stays the process that QProcess holds, so terminate() in
        // TearDown reaches it. The 1 is the file descriptor for the address: standard output,
        // which is read below.
        bus.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                           QStringLiteral("--print-address=1")});
        ASSERT_TRUE(bus.waitForStarted());
        // Output may arrive in pieces, so this waits for a complete line; a partial address would
        // be useless to the clients.
        while (!bus.canReadLine())
            ASSERT_TRUE(bus.waitForReadyRead(10000)) << "dbus-daemon gave no address";
        // readLine keeps the line end, which is not part of the address.
        address = QString::fromUtf8(bus.readLine()).trimmed();
        ASSERT_FALSE(address.isEmpty());
    }
    void TearDown() override {
        // Qt keeps a named connection until it is disconnected by name. One left over would be
        // handed out again to a later test that uses the same name, though its daemon is gone.
        for (const QString& name : clients)
            QDBusConnection::disconnectFromBus(name);
        bus.terminate();
        bus.waitForFinished();
    }
    QDBusConnection client(const QString& name) {
        clients << name;
        return QDBusConnection::connectToBus(address, name);
    }
    // Calls a method of the interface as another program does, waiting for its answer.
    QDBusMessage call(QDBusConnection& connection, const QString& method, const QStringList& uris,
                      const QString& startupId = QString()) {
        QDBusMessage message =
            QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
                                           QStringLiteral("/org/freedesktop/FileManager1"),
                                           QStringLiteral("org.freedesktop.FileManager1"), method);
        // The signature the interface expects: a list of strings, then one string.
        message << uris << startupId;
        // The service lives in this same process, so the wait has to keep the event loop running;
        // a plain blocking call would leave the service unable to answer.
        return connection.call(message, QDBus::BlockWithGui, 10000);
    }

    QProcess bus;
    QString address;
    QStringList clients;
};

// The three methods are answered at once and handed over afterwards, in order, with their
// arguments.
TEST_F(FileManagerServiceTest, MethodsReachTheRequests) {
    RecordedRequests requests;
    auto service = claimFileManagerService(requests, address);
    ASSERT_NE(service, nullptr);

    QDBusConnection browser = client(QStringLiteral("browser"));
    ASSERT_TRUE(browser.isConnected());
    // %E9 stands for a byte that is not valid UTF-8 on its own. The URIs must arrive as sent,
    // still escaped.
    const QStringList items = {QStringLiteral("file:///home/me/Downloads/a%20b.pdf"),
                               QStringLiteral("file:///tmp/caf%E9")};
    for (const char* method : {"ShowItems", "ShowFolders", "ShowItemProperties"}) {
        const QDBusMessage reply = call(browser, QLatin1String(method), items, "startup-1");
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    }
    // Delivers what the service queued after answering; the record is complete only from here on.
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(requests.calls.size(), 3u);
    EXPECT_EQ(requests.calls[0].method, QStringLiteral("ShowItems"));
    EXPECT_EQ(requests.calls[1].method, QStringLiteral("ShowFolders"));
    EXPECT_EQ(requests.calls[2].method, QStringLiteral("ShowItemProperties"));
    for (const Request& r : requests.calls) {
        EXPECT_EQ(r.uris, items);
        EXPECT_EQ(r.startupId, QStringLiteral("startup-1"));
    }

    // A call with the wrong arguments is refused by the bus layer and reaches nothing.
    QDBusMessage wrong = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    wrong << QStringLiteral("not a list");
    EXPECT_EQ(browser.call(wrong, QDBus::BlockWithGui, 10000).type(), QDBusMessage::ErrorMessage);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(requests.calls.size(), 3u);
}

// The name is never taken from a program that holds it; once released it can be claimed.
TEST_F(FileManagerServiceTest, NameClaimedOnlyWhenFree) {
    QDBusConnection other = client(QStringLiteral("other-file-manager"));
    ASSERT_TRUE(other.registerService(QStringLiteral("org.freedesktop.FileManager1")));
    RecordedRequests requests;
    EXPECT_EQ(claimFileManagerService(requests, address), nullptr);

    ASSERT_TRUE(other.unregisterService(QStringLiteral("org.freedesktop.FileManager1")));
    auto first = claimFileManagerService(requests, address);
    ASSERT_NE(first, nullptr);
    // The refusal also holds within one process: the first service still owns the name.
    EXPECT_EQ(claimFileManagerService(requests, address), nullptr); // a second window's try
    // Destroying the service has to release the name before reset() returns, because the next line
    // claims it at once.
    first.reset();
    EXPECT_NE(claimFileManagerService(requests, address), nullptr);
}

// Needs no daemon and so no fixture: the socket does not exist, and a failed connection must give
// null as a taken name does.
TEST(FileManagerServiceNoBus, NoBusNoService) {
    RecordedRequests requests;
    EXPECT_EQ(claimFileManagerService(requests, QStringLiteral("unix:path=/nonexistent/bus")),
              nullptr);
}

} // namespace
} // namespace tq::platform
