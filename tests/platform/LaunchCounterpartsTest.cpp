// The launch bar's Windows programs on a desktop made of temp folders: applications, their MIME
// types and the user's choices in mimeapps.list.
#include "platform/linux/LaunchCounterparts.h"
#include "platform/linux/LinuxOpener.h"
#include "platform/linux/MimeAssociations.h"
#include "support/FakePlatform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tq::platform {
namespace {

using Command = std::vector<std::string>;

void writeText(const QString& path, const QByteArray& text, bool executable = false) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

QByteArray entry(const char* exec, const char* types, const char* extra = "") {
    return QByteArray("[Desktop Entry]\nType=Application\nName=Test\nExec=") + exec +
           "\nMimeType=" + types + "\n" + extra;
}

struct DesktopFixture : ::testing::Test {
    QTemporaryDir dir;
    QString config = dir.filePath("config");
    QString home = dir.filePath("home");  // the user's data folder
    QString system = dir.filePath("usr"); // the system's

    void app(const QString& dataDir, const char* id, const QByteArray& text) {
        writeText(dataDir + "/applications/" + id, text);
    }
    MimeAssociations mime() const { return MimeAssociations({config}, {home, system}, {"xfce"}); }
};

TEST(LaunchRoles, OnlyTheFourFixedPathsHaveOne) {
    EXPECT_EQ(launchRoleOf("C:\\Program Files\\Iexplore.exe"), LaunchRole::WebBrowser);
    EXPECT_EQ(launchRoleOf("c:\\windows\\NOTEPAD.EXE"), LaunchRole::TextEditor);
    EXPECT_EQ(launchRoleOf("C:\\Windows\\Pbrush.exe"), LaunchRole::PaintProgram);
    EXPECT_EQ(launchRoleOf("C:\\Program Files\\Accessories\\Wordpad.exe"),
              LaunchRole::WordProcessor);
    for (const char* other : {"C:\\Windows\\System32\\Notepad.exe", "Notepad.exe",
                              "D:\\Windows\\Notepad.exe", "C:\\Windows\\Notepad"})
        EXPECT_FALSE(launchRoleOf(QLatin1String(other)).has_value()) << other;
}

TEST(ExecArguments, QuotingAndFieldCodes) {
    const std::map<QString, QString> keys{{"Icon", "pad"}, {"Name", "Pad"}};
    const std::pair<const char*, Command> cases[] = {
        {"gedit %U", {"gedit"}},
        {"\"/opt/my paint/bin\" --new-window %f", {"/opt/my paint/bin", "--new-window"}},
        {"pad %i --title=%c %k 100%%",
         {"pad", "--icon", "pad", "--title=Pad", "/x.desktop", "100%"}},
        {"sh \"a \\\"b\\\" \\\\c\"", {"sh", "a \"b\" \\c"}},
        {"  spaced   out  ", {"spaced", "out"}},
        {"\"unterminated", {}},
    };
    for (const auto& [exec, want] : cases)
        EXPECT_EQ(execArguments(QLatin1String(exec), keys, "/x.desktop"), want) << exec;
}

// The user's default comes first, then added associations, then every application naming the
// type; removed, hidden and missing applications drop out.
TEST_F(DesktopFixture, HandlersFollowTheUsersChoices) {
    app(system, "gedit.desktop", entry("gedit %U", "text/plain;"));
    app(system, "mousepad.desktop", entry("mousepad %F", "text/plain;text/x-c;"));
    app(system, "kate.desktop", entry("kate", "text/plain;"));
    app(system, "old.desktop", entry("old", "text/plain;"));
    app(home, "old.desktop", entry("old", "text/plain;", "Hidden=true\n"));
    app(system, "kde/write.desktop", entry("kwrite", "text/plain;"));
    writeText(config + "/mimeapps.list",
              "[Default Applications]\ntext/plain=gone.desktop;mousepad.desktop\n"
              "[Removed Associations]\ntext/plain=kate.desktop;\n");
    writeText(system + "/applications/mimeapps.list",
              "[Added Associations]\nText/Plain=kde-write.desktop;\n");
    EXPECT_EQ(mime().handlers("text/plain"),
              QStringList({"mousepad.desktop", "kde-write.desktop", "gedit.desktop"}));
    EXPECT_EQ(mime().desktopFile("kde-write.desktop"), system + "/applications/kde/write.desktop");
    EXPECT_TRUE(mime().handlers("image/png").isEmpty());
}

// Each role's program: the browser and editor are the types' defaults, the paint program the
// first picture editor among the PNG handlers (not the viewer), the word processor the handler
// of RTF when none opens OpenDocument text. A terminal program runs in a terminal.
TEST_F(DesktopFixture, EachRoleFindsItsProgram) {
    app(system, "firefox.desktop", entry("firefox %u", "x-scheme-handler/http;text/html;"));
    app(system, "chromium.desktop", entry("chromium %U", "x-scheme-handler/http;"));
    writeText(config + "/xfce-mimeapps.list",
              "[Default Applications]\nx-scheme-handler/http=chromium.desktop\n");
    app(system, "vim.desktop", entry("vim %F", "text/plain;", "Terminal=true\n"));
    app(system, "eog.desktop",
        entry("eog %U", "image/png;", "Categories=GNOME;Graphics;RasterGraphics;Viewer;\n"));
    app(system, "gimp.desktop",
        entry("gimp-2.10 %U", "image/png;", "Categories=Graphics;2DGraphics;RasterGraphics;\n"));
    app(system, "abiword.desktop", entry("abiword %U", "application/rtf;"));

    EXPECT_EQ(counterpartCommand(LaunchRole::WebBrowser, mime()), Command{"chromium"});
    EXPECT_EQ(counterpartCommand(LaunchRole::TextEditor, mime()),
              Command({"x-terminal-emulator", "-e", "vim"}));
    EXPECT_EQ(counterpartCommand(LaunchRole::PaintProgram, mime()), Command{"gimp-2.10"});
    EXPECT_EQ(counterpartCommand(LaunchRole::WordProcessor, mime()), Command{"abiword"});

    app(home, "lowriter.desktop",
        entry("libreoffice --writer %U", "application/vnd.oasis.opendocument.text;"));
    EXPECT_EQ(counterpartCommand(LaunchRole::WordProcessor, mime()),
              Command({"libreoffice", "--writer"}));
}

// A desktop without a picture editor has no paint program: nothing is started and the shell
// answers "file not found", which the launch bar does not report.
TEST_F(DesktopFixture, AMissingProgramStartsNothing) {
    app(system, "eog.desktop",
        entry("eog %U", "image/png;", "Categories=Graphics;RasterGraphics;Viewer;\n"));
    EXPECT_TRUE(counterpartCommand(LaunchRole::PaintProgram, mime()).empty());
    EXPECT_EQ(startCounterpart(LaunchRole::PaintProgram, mime(), std::string(), {}), 2);
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QString& value) : m_name(name), m_old(qgetenv(name)) {
        m_had = qEnvironmentVariableIsSet(name);
        qputenv(name, value.toUtf8());
    }
    ~ScopedEnv() {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    QByteArray m_old;
    bool m_had = false;
};

// The shell's open call on "C:\Windows\Notepad.exe" starts the session's text editor, without
// a shell in between (the editor gets its arguments as they are).
TEST_F(DesktopFixture, TheShellStartsTheEditorForNotepad) {
    const QString fifo = dir.filePath("delivered");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    writeText(dir.filePath("editor.sh"),
              "#!/bin/sh\nprintf '%s|' \"$@\" > '" + fifo.toUtf8() + "'\n", true);
    app(home, "editor.desktop",
        entry(("\"" + dir.filePath("editor.sh") + "\" \"$HOME;x\" %F").toUtf8().constData(),
              "text/plain;"));
    ScopedEnv data("XDG_DATA_HOME", home);
    ScopedEnv dirs("XDG_DATA_DIRS", system);
    ScopedEnv conf("XDG_CONFIG_HOME", config);

    test::FakePlatform p;
    EXPECT_EQ(p.fakeShell().real().execute(nullptr, "Open", "C:\\Windows\\Notepad.exe", "", "C:\\",
                                           showcmd::ShowNormal),
              42);
    // Opened without waiting for a writer; poll() waits for the editor's words and its end.
    const int fd = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    std::string delivered;
    for (;;) {
        pollfd waiting{fd, POLLIN, 0};
        if (::poll(&waiting, 1, 30000) <= 0)
            break;
        char buffer[256];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0)
            delivered.append(buffer, size_t(n));
        else if (n == 0 && !delivered.empty())
            break;
    }
    ::close(fd);
    EXPECT_EQ(delivered, "$HOME;x|");
}

// A document opens when an application opens its type or a type it is a kind of (a C source is
// text); a type nobody opens, a folder without a file manager, and a desktop with no
// applications at all, have none. The opener then starts nothing and answers 31.
TEST_F(DesktopFixture, DocumentsWithoutAnApplicationAreToldApart) {
    const QString files = dir.filePath("files");
    writeText(files + "/notes.txt", "plain words\n");
    writeText(files + "/main.c", "int main(void) { return 0; }\n");
    writeText(files + "/data.xyz", QByteArray("\x00\x01\x02\xff", 4));
    QDir().mkpath(files + "/folder");
    const auto opens = [&](const char* name) {
        return someApplicationOpens(mime(), (files + "/" + name).toStdString());
    };
    for (const char* name : {"notes.txt", "main.c", "data.xyz", "folder"})
        EXPECT_FALSE(opens(name)) << name;
    app(system, "editor.desktop", entry("editor %f", "text/plain;"));
    app(home, "files.desktop", entry("files %U", "inode/directory;"));
    for (const char* name : {"notes.txt", "main.c", "folder"})
        EXPECT_TRUE(opens(name)) << name;
    EXPECT_FALSE(opens("data.xyz"));

    LinuxOpener opener;
    opener.openers = {{"true"}}; // would start at once
    opener.hasApplication = [&](const std::string& file) {
        return someApplicationOpens(mime(), file);
    };
    EXPECT_EQ(opener.open((files + "/data.xyz").toStdString(), std::string()),
              LinuxOpener::NoAssociation);
    EXPECT_EQ(opener.open((files + "/notes.txt").toStdString(), std::string()),
              LinuxOpener::Started);
}

} // namespace
} // namespace tq::platform
