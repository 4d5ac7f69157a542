/*
 * Follows a location from the program's raw arguments to the folder the window opens on. The
 * argument bytes become texts, the texts a request with an action, and the request's location a
 * program path such as C:\Data\x.txt, which is then split into a folder and a file to select. The
 * tests take these steps one at a time, and the last runs locations through to a window. The
 * location tests share a fixture whose fake C: drive holds a few entries, one of them a folder
 * whose name is not UTF-8.
 */
#include "app/CommandLine.h"
#include "app/StartLocation.h"
#include "app/frmFileManager.h"
#include "controls/ListView.h"
#include "jobs/InlineExecutor.h"
#include "platform/NativeNames.h"
#include "support/FakePlatform.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace tq {
namespace {

using Action = CommandLineRequest::Action;

TEST(CommandLineTest, OptionsAndOneLocation) {
    // Only Run brings a location back: -h drops the /tmp beside it, and two locations fail instead
    // of the first one winning. After -- a text with a leading dash counts as a location. Qt's own
    // -platform xcb pair is passed over, so --version behind it still decides.
    const struct {
        QStringList args;
        Action action;
        std::optional<QString> location;
    } cases[] = {
        {{"tq"}, Action::Run, std::nullopt},
        {{"tq", "/home/me/Documents"}, Action::Run, QStringLiteral("/home/me/Documents")},
        {{"tq", "file:///tmp/a%20b"}, Action::Run, QStringLiteral("file:///tmp/a%20b")},
        {{"tq", "--", "-odd name"}, Action::Run, QStringLiteral("-odd name")},
        {{"tq", "--version"}, Action::Version, std::nullopt},
        {{"tq", "-v"}, Action::Version, std::nullopt},
        {{"tq", "--help"}, Action::Help, std::nullopt},
        {{"tq", "-h", "/tmp"}, Action::Help, std::nullopt},
        {{"tq", "/a", "/b"}, Action::Fail, std::nullopt},
        {{"tq", "--bogus"}, Action::Fail, std::nullopt},
        {{"tq", "-platform", "xcb", "--version"}, Action::Version, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CommandLineRequest request = parseCommandLine(c.args);
        EXPECT_EQ(request.action, c.action);
        EXPECT_EQ(request.location, c.location);
        // One comparison covers both directions: Run has no text, while Version, Help and Fail
        // must bring one.
        EXPECT_EQ(request.text.isEmpty(), c.action == Action::Run);
    }
}

TEST(CommandLineTest, VersionAndHelpTexts) {
    EXPECT_EQ(parseCommandLine({"/usr/bin/tamsel-quillon", "--version"}).text,
              QStringLiteral("Tamsel Quillon ") + programVersion() + u'\n');
    // Ties the test to major version 2, so a new major version has to change this line too.
    EXPECT_TRUE(programVersion().startsWith(QLatin1String("2.")));
    // The directory of the program path must not reach the usage line, which begins with the bare
    // program name.
    const QString help = parseCommandLine({"./build/src/tamsel-quillon", "--help"}).text;
    EXPECT_TRUE(help.startsWith(QLatin1String("Usage: tamsel-quillon [options] [folder]")))
        << help.toStdString();
    EXPECT_TRUE(help.contains(QLatin1String("--version")));
    EXPECT_TRUE(help.contains(QLatin1String("file://")));
}

// Argument bytes that are not UTF-8 survive as the texts the platform turns back into them.
TEST(CommandLineTest, ArgumentBytesKeptWhole) {
    // A hex escape takes in as many hex digits as follow it; the slash after \xe9 ends it there.
    // 0xE9 without continuation bytes and 0xFF are both invalid in UTF-8.
    const char* argv[] = {"tq", "/tmp/caf\xe9/\xff"};
    const QStringList texts = argumentTexts(2, argv);
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(platform::encodeName(texts[1]), std::string("/tmp/caf\xe9/\xff"));
}

class StartLocationTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform.makeTree({{"C:\\Data\\x.txt", 3}, {"C:\\Data\\Sub\\"}});
        // A folder whose native name is Latin-1 "Café" (byte 0xE9): not UTF-8.
        platform.makeFolder(QStringLiteral("C:\\Caf") + QChar(0xDCE9));
        // Without its trailing slash the root can be joined with "/Data" in the tables below and
        // also serves by itself as the location of C:\.
        root = QString::fromStdString(platform.native(QStringLiteral("C:\\")));
        if (root.endsWith(u'/'))
            root.chop(1);
    }
    // Qt's own folder removal passes over names that are not UTF-8.
    void TearDown() override {
        platform.files().removeFolder(QStringLiteral("C:\\Caf") + QChar(0xDCE9));
    }
    // Works on the native bytes, not on decoded text, so byte 0xE9 becomes %E9. Slashes stay as
    // they are, and the result is pure ASCII, which fromLatin1 keeps unchanged.
    QString url(const std::string& native) {
        return QStringLiteral("file://") +
               QString::fromLatin1(QByteArray::fromStdString(native).toPercentEncoding("/"));
    }

    test::FakePlatform platform;

    jobs::InlineExecutor executor;
    QString root; // C:'s native folder
};

// Plain paths (absolute, relative to the current directory C:\, with "." and ".."), local file
// URLs (encoded bytes that are not UTF-8 too) and what names nothing the drives hold.
TEST_F(StartLocationTest, LocationsToProgramPaths) {
    const std::string cafe = platform.native(QStringLiteral("C:\\Caf") + QChar(0xDCE9));
    // A prefix before a colon does not by itself make a URL: notes:2024 is a relative file name,
    // while https is refused. A file URL needs an absolute path and either no host, localhost or
    // testpc. Its query and fragment are cut off, and an encoded zero byte refuses the whole
    // location.
    const struct {
        QString location;
        std::optional<QString> path;
    } cases[] = {
        {root + "/Data", QStringLiteral("C:\\Data")},
        {root + "/Data/", QStringLiteral("C:\\Data")},
        {root + "//Data/./Sub/..", QStringLiteral("C:\\Data")},
        {root, QStringLiteral("C:\\")},
        {root + "/Data/x.txt", QStringLiteral("C:\\Data\\x.txt")},
        {QStringLiteral("Data/Sub"), QStringLiteral("C:\\Data\\Sub")},
        {QStringLiteral("."), QStringLiteral("C:\\")},
        {platform::decodeName(cafe), QStringLiteral("C:\\Caf") + QChar(0xDCE9)},
        {url(cafe), QStringLiteral("C:\\Caf") + QChar(0xDCE9)},
        {url(platform.native(QStringLiteral("C:\\Data\\x.txt"))),
         QStringLiteral("C:\\Data\\x.txt")},
        {QStringLiteral("file://localhost") + root + "/Data/Sub?x#y",
         QStringLiteral("C:\\Data\\Sub")},
        {QStringLiteral("FILE:") + root + "/Data", QStringLiteral("C:\\Data")},
        {QStringLiteral("file://testpc") + root + "/Data", QStringLiteral("C:\\Data")},
        {QStringLiteral("file://far.example.org") + root + "/Data", std::nullopt},
        {QStringLiteral("file:Data"), std::nullopt},
        {QStringLiteral("https://example.org/"), std::nullopt},
        {QStringLiteral("notes:2024"), QStringLiteral("C:\\notes:2024")},
        {url(platform.native(QStringLiteral("C:\\Data"))) + "%00x", std::nullopt},
        {QStringLiteral("/proc/nowhere-a-drive-holds"), std::nullopt},
        {QString(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location.toStdString());
        // The path need not exist: C:\notes:2024 is expected although SetUp creates no such file.
        EXPECT_EQ(locationPath(platform.system(), platform.drives(), platform.files(), c.location),
                  c.path);
    }
}

TEST_F(StartLocationTest, FolderOrFileInItsFolder) {
    // Only an existing file is split into folder and name. C:\Gone does not exist and is taken as
    // a folder, which leaves the fallback to the window.
    const struct {
        QString path;
        FolderTarget target;
    } cases[] = {
        {QStringLiteral("C:\\Data"), {QStringLiteral("C:\\Data\\"), QString()}},
        {QStringLiteral("C:\\"), {QStringLiteral("C:\\"), QString()}},
        {QStringLiteral("C:\\Data\\x.txt"),
         {QStringLiteral("C:\\Data\\"), QStringLiteral("x.txt")}},
        {QStringLiteral("C:\\Gone"), {QStringLiteral("C:\\Gone\\"), QString()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(folderTarget(platform.files(), c.path), c.target);
    }
}

// The window starts on the location given instead of the stored "Directory"; a file is
// selected in its folder; a location that is gone falls back to the current directory exactly
// as a stored folder that is gone does, without a message.
TEST_F(StartLocationTest, WindowStartsOnTheLocation) {
    // None of the cases below expects this stored folder, so a window that ignored its location
    // would fail them.
    platform.fakeSettings().values[QStringLiteral("Tamsel Quillon/Settings/Directory")] =
        QStringLiteral("C:\\Data\\Sub\\");
    const struct {
        QString location;
        QString current;
        QString selected;
    } cases[] = {
        {root + "/Data", QStringLiteral("C:\\Data\\"), QString()},
        {url(platform.native(QStringLiteral("C:\\Data\\x.txt"))), QStringLiteral("C:\\Data\\"),
         QStringLiteral("x.txt")},
        {url(platform.native(QStringLiteral("C:\\Caf") + QChar(0xDCE9))),
         QStringLiteral("C:\\Caf") + QChar(0xDCE9) + u'\\', QString()},
        {root + "/Gone", QStringLiteral("C:\\"), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location.toStdString());
        const auto target =
            locationTarget(platform.system(), platform.drives(), platform.files(), c.location);
        ASSERT_TRUE(target);
        frmFileManager window(platform, executor, nullptr, target);
        EXPECT_EQ(window.CurrentFolder(), c.current);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Tamsel Quillon   --->  ") + c.current);
        EXPECT_EQ(window.selectedRowText(), c.selected);
        EXPECT_TRUE(platform.fakeUi().messages.empty());
    }
}

} // namespace
} // namespace tq
