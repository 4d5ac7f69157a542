#include "app/ShowInFolder.h"
#include "app/frmFileManager.h"
#include "controls/ListView.h"
#include "jobs/InlineExecutor.h"
#include "platform/linux/DBusFileManagerService.h"
#include "support/FakePlatform.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

namespace tq {
namespace {

class ShowInFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform.makeTree({{"C:\\Data\\a.txt", 1}, {"C:\\Data\\b.txt", 2}, {"C:\\Other\\c.txt"}});
        platform.makeFolder(QStringLiteral("C:\\Caf") + QChar(0xDCE9)); // native "Caf\xE9"
        platform.writeFile(QStringLiteral("C:\\Caf") + QChar(0xDCE9) + QStringLiteral("\\d.txt"));
    }
    // Qt's own folder removal passes over names that are not UTF-8.
    void TearDown() override {
        platform.files().deleteFile(QStringLiteral("C:\\Caf") + QChar(0xDCE9) +
                                    QStringLiteral("\\d.txt"));
        platform.files().removeFolder(QStringLiteral("C:\\Caf") + QChar(0xDCE9));
    }
    QString url(const QString& path) {
        const QByteArray native = QByteArray::fromStdString(platform.native(path));
        return QStringLiteral("file://") + QString::fromLatin1(native.toPercentEncoding("/"));
    }

    test::FakePlatform platform;

    jobs::InlineExecutor executor;
    frmFileManager window{platform, executor};
    ShowInFolder requests{window};
};

// "Show in folder": the first URI that names a local place wins; a file is selected in its
// folder, a folder is listed; names that are not UTF-8 arrive whole through their bytes.
TEST_F(ShowInFolderTest, ShowsTheItemInItsFolder) {
    const QString cafe = QStringLiteral("C:\\Caf") + QChar(0xDCE9);
    const struct {
        QStringList uris;
        QString folder;
        QString selected;
    } cases[] = {
        {{url("C:\\Data\\b.txt")}, QStringLiteral("C:\\Data\\"), QStringLiteral("b.txt")},
        {{QStringLiteral("https://example.org/x"), url("C:\\Other\\c.txt"), url("C:\\Data")},
         QStringLiteral("C:\\Other\\"),
         QStringLiteral("c.txt")},
        {{url("C:\\Data")}, QStringLiteral("C:\\Data\\"), QString()},
        {{url(cafe + "\\d.txt")}, cafe + u'\\', QStringLiteral("d.txt")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uris.join(u' ').toStdString());
        requests.showItems(c.uris, QString());
        EXPECT_EQ(window.CurrentFolder(), c.folder);
        EXPECT_EQ(window.selectedRowText(), c.selected);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Tamsel Quillon   --->  ") + c.folder);
        EXPECT_TRUE(window.isVisible());
    }
    requests.showFolders({url("C:\\Other")}, QString());
    EXPECT_EQ(window.CurrentFolder(), QStringLiteral("C:\\Other\\"));
    EXPECT_TRUE(platform.fakeUi().messages.empty());
}

// Nothing usable changes nothing; a folder that is gone is reported as a listing failure.
TEST_F(ShowInFolderTest, NothingToShow) {
    const QString before = window.CurrentFolder();
    requests.showItems({QStringLiteral("smb://server/share/x"), QString()}, QString());
    EXPECT_EQ(window.CurrentFolder(), before);
    EXPECT_TRUE(platform.fakeUi().messages.empty());

    requests.showFolders({url("C:\\Gone")}, QString());
    ASSERT_EQ(platform.fakeUi().messages.size(), 1u);
    EXPECT_EQ(platform.fakeUi().messages[0].title, QStringLiteral("frmFileManager.ShowLocation"));
    EXPECT_EQ(window.CurrentFolder(), before); // the list shows what it showed
    EXPECT_FALSE(window.ListView1->isHidden());
}

// Properties: the file's sheet after selecting it, or the folder's own.
TEST_F(ShowInFolderTest, PropertiesOfAFileOrAFolder) {
    requests.showItemProperties({url("C:\\Data\\a.txt")}, QString());
    requests.showItemProperties({url("C:\\Other")}, QString());
    const auto& sheets = platform.fakeShell().executedEx;
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0].lpVerb, QStringLiteral("properties"));
    EXPECT_EQ(sheets[0].lpFile, QStringLiteral("C:\\Data\\a.txt"));
    EXPECT_EQ(sheets[1].lpFile, QStringLiteral("C:\\Other\\"));
}

// Counts the requests that reach the window's handler.
class CountedRequests : public platform::FileManagerRequests {
public:
    explicit CountedRequests(platform::FileManagerRequests& to) : m_to(to) {}
    void showFolders(const QStringList& uris, const QString& id) override {
        ++count;
        m_to.showFolders(uris, id);
    }
    void showItems(const QStringList& uris, const QString& id) override {
        ++count;
        m_to.showItems(uris, id);
    }
    void showItemProperties(const QStringList& uris, const QString& id) override {
        ++count;
        m_to.showItemProperties(uris, id);
    }
    int count = 0;

private:
    platform::FileManagerRequests& m_to;
};

// A program that floods the bus with "show in folder" for a folder that is gone: each request
// fails with an error box, and a real box runs an event loop of its own that takes the next
// request. The requests are handled one at a time and merged while a box is open: one box, never
// boxes inside boxes (which nested until the stack ran out).
TEST_F(ShowInFolderTest, AFloodOfRequestsGivesOneBox) {
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    ASSERT_FALSE(daemon.isEmpty()) << "dbus-daemon is not installed (package dbus-daemon)";
    QProcess bus;
    bus.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                       QStringLiteral("--print-address=1")});
    ASSERT_TRUE(bus.waitForStarted());
    while (!bus.canReadLine())
        ASSERT_TRUE(bus.waitForReadyRead(10000)) << "dbus-daemon gave no address";
    const QString address = QString::fromUtf8(bus.readLine()).trimmed();

    constexpr int Requests = 10000;
    CountedRequests counted(requests);
    {
        const auto service = platform::claimFileManagerService(counted, address);
        ASSERT_TRUE(service);
        // The box stays open until every request has reached the window.
        platform.fakeUi().whileBoxOpen = [&] {
            EXPECT_TRUE(QTest::qWaitFor([&] { return counted.count >= Requests; }, 120000));
        };
        QDBusConnection client = QDBusConnection::connectToBus(address, QStringLiteral("flood"));
        QDBusMessage message = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.FileManager1"),
            QStringLiteral("/org/freedesktop/FileManager1"),
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
        message << QStringList{url("C:\\Gone\\a.txt")} << QString();
        message.setAutoStartService(false);
        for (int i = 0; i < Requests; ++i)
            ASSERT_TRUE(client.send(message));
        EXPECT_TRUE(QTest::qWaitFor([&] { return counted.count >= Requests; }, 120000));
        QCoreApplication::processEvents();
        QDBusConnection::disconnectFromBus(QStringLiteral("flood"));
    }
    bus.terminate();
    bus.waitForFinished();

    EXPECT_EQ(counted.count, Requests);
    EXPECT_EQ(platform.fakeUi().mostOpenBoxes, 1);
    ASSERT_EQ(platform.fakeUi().messages.size(), 1u);
    EXPECT_EQ(platform.fakeUi().messages[0].title, QStringLiteral("frmFileManager.ShowLocation"));
}

} // namespace
} // namespace tq
