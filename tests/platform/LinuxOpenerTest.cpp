// The shell's "Open" end to end, without a desktop: a private MIME type and a handler whose
// command writes what it was given into a FIFO that the test reads.
#include "platform/linux/LinuxOpener.h"
#include "platform/NativeNames.h"
#include "platform/linux/LinuxShell.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>

namespace tq::platform {
namespace {

void writeText(const std::string& path, const std::string& text, mode_t mode = 0644) {
    std::ofstream(path, std::ios::binary) << text;
    ::chmod(path.c_str(), mode);
}

// Everything written into the FIFO by its first writer, or nullopt when nobody wrote within
// `timeoutMs`. Waiting happens in poll(), on the writer itself.
std::optional<std::string> readFifo(const std::string& fifo, int timeoutMs = 30000) {
    const int fd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    std::string text;
    bool sawWriter = false;
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0)
            break;
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            text.append(buffer, static_cast<size_t>(n));
            sawWriter = true;
        } else if (n == 0 && (sawWriter || (p.revents & POLLHUP))) {
            sawWriter = true;
            break;
        }
    }
    ::close(fd);
    return sawWriter ? std::optional(text) : std::nullopt;
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : m_name(name) {
        if (const char* old = std::getenv(name))
            m_old = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

class LinuxOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_temp.isValid());
        root = m_temp.path().toStdString();
        fifo = root + "/delivered";
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        ::mkdir((root + "/files").c_str(), 0755);
        ::mkdir((root + "/work").c_str(), 0755);
    }

    // A MIME type application/x-tqtest for "*.tqtest" whose default handler writes its one
    // argument into the FIFO.
    void installHandler() {
        const std::string data = root + "/data";
        for (const char* folder : {"", "/mime", "/mime/packages", "/applications"})
            ::mkdir((data + folder).c_str(), 0755);
        writeText(data + "/mime/packages/tqtest.xml",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                  "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                  "  <mime-type type=\"application/x-tqtest\">\n"
                  "    <comment>Opener test document</comment>\n"
                  "    <glob pattern=\"*.tqtest\"/>\n"
                  "  </mime-type>\n"
                  "</mime-info>\n");
        m_env.emplace_back(std::make_unique<ScopedEnv>("XDG_DATA_HOME", data));
        ASSERT_EQ(QProcess::execute(QStringLiteral("update-mime-database"),
                                    {QString::fromStdString(data + "/mime")}),
                  0);
        writeText(root + "/handler.sh", "#!/bin/sh\nprintf '%s' \"$1\" > '" + fifo + "'\n", 0755);
        writeText(data + "/applications/tqtest-handler.desktop",
                  "[Desktop Entry]\nType=Application\nName=Opener test handler\n"
                  "Exec=" +
                      root +
                      "/handler.sh %f\nMimeType=application/x-tqtest;\n"
                      "NoDisplay=true\n");
        ::mkdir((root + "/config").c_str(), 0755);
        writeText(root + "/config/mimeapps.list",
                  "[Default Applications]\napplication/x-tqtest=tqtest-handler.desktop\n");
        m_env.emplace_back(std::make_unique<ScopedEnv>("XDG_CONFIG_HOME", root + "/config"));
    }

    // Qt cannot remove names that are not UTF-8: the test removes those it made.
    void TearDown() override {
        for (const std::string& file : m_unlinkLater)
            ::unlink(file.c_str());
    }
    void unlinkLater(const std::string& file) { m_unlinkLater.push_back(file); }

    std::string root;
    std::string fifo;

private:
    QTemporaryDir m_temp;
    std::vector<std::unique_ptr<ScopedEnv>> m_env;
    std::vector<std::string> m_unlinkLater;
};

TEST(LinuxOpenerUrl, PercentEncodesEveryByteButPlainOnes) {
    EXPECT_EQ(LinuxOpener::fileUrl("/home/a b/caf\xe9 #1%.txt"),
              "file:///home/a%20b/caf%E9%20%231%25.txt");
    EXPECT_EQ(LinuxOpener::fileUrl("/x/r\xc3\xa9sum\xc3\xa9-_.~"),
              "file:///x/r%C3%A9sum%C3%A9-_.~");
}

// A document goes to the handler the desktop's MIME associations name, as exactly the file
// it is, whatever bytes its name holds.
TEST_F(LinuxOpenerTest, DocumentReachesItsTypesHandlerByteForByte) {
    installHandler();
    LinuxOpener opener;
    for (const std::string name : {"plain.tqtest", "caf\xe9.tqtest", "a b;$(touch x) 'q'.tqtest"}) {
        SCOPED_TRACE(name);
        const std::string file = root + "/files/" + name;
        writeText(file, "document");
        unlinkLater(file);
        ASSERT_EQ(opener.open(file, root + "/work"), LinuxOpener::Started);
        EXPECT_EQ(readFifo(fifo), file);
    }
    EXPECT_NE(::access((root + "/work/x").c_str(), F_OK), 0);
    EXPECT_NE(::access((root + "/files/x").c_str(), F_OK), 0);
}

// Without gio the next opener is used; with none installed the file has no association.
TEST_F(LinuxOpenerTest, FallsBackToTheNextOpenerAndReportsNoneLeft) {
    const std::string file = root + "/files/doc.txt";
    writeText(file, "document");
    writeText(root + "/fake-opener", "#!/bin/sh\nprintf '%s' \"$1\" > '" + fifo + "'\n", 0755);
    LinuxOpener opener;
    opener.openers = {{"tq-no-such-opener", "open"}, {root + "/fake-opener"}};
    ASSERT_EQ(opener.open(file, std::string()), LinuxOpener::Started);
    EXPECT_EQ(readFifo(fifo), LinuxOpener::fileUrl(file));

    opener.openers = {{"tq-no-such-opener"}};
    EXPECT_EQ(opener.open(file, std::string()), LinuxOpener::NoAssociation);
}

// A program is started itself, in the given working folder, with no arguments and no shell:
// ';' and '$(...)' in its name are just characters.
TEST_F(LinuxOpenerTest, ProgramStartsDirectlyInTheWorkingFolder) {
    const std::string program = root + "/files/run;$(touch pwned).sh";
    writeText(program, "#!/bin/sh\nprintf '%s|%s' \"$(pwd)\" \"$#\" > '" + fifo + "'\n", 0755);
    ASSERT_TRUE(LinuxOpener::isProgram(program));
    LinuxOpener opener;
    opener.openers.clear(); // a program must not need an opener
    ASSERT_EQ(opener.open(program, root + "/work"), LinuxOpener::Started);
    EXPECT_EQ(readFifo(fifo), root + "/work|0");
    for (const char* folder : {"/work/pwned", "/files/pwned", "/pwned"})
        EXPECT_NE(::access((root + folder).c_str(), F_OK), 0) << folder;
}

// Through the shell: a Windows path whose name is not UTF-8 reaches the handler as its exact
// native bytes; the shell's other answers follow ShellExecute's codes.
TEST_F(LinuxOpenerTest, ShellOpenDeliversTheNativeFile) {
    installHandler();
    test::FakePlatform p;
    LinuxShell shell(p.drives(), p.ui(), p.clock(), ::getuid());
    const std::string native = p.tempRoot() + "/C/caf\xe9.tqtest";
    writeText(native, "document");
    const QString file = QStringLiteral("C:\\") + decodeName("caf\xe9.tqtest");
    ASSERT_EQ(shell.execute(nullptr, QStringLiteral("Open"), file, QString(), QStringLiteral("C:"),
                            showcmd::ShowNormal),
              42);
    EXPECT_EQ(readFifo(fifo), native);
    ::unlink(native.c_str()); // before the platform's temp folder goes: Qt cannot remove it
    writeText(p.tempRoot() + "/C/here.txt", "x");

    const std::tuple<const char*, const char*, const char*, intptr_t> cases[] = {
        {"Open", "C:\\missing.tqtest", "", 2},
        {"Open", "C:\\no\\such\\file.txt", "", 2},
        {"open", "C:\\here.txt", "C:\\no-folder", 3},
        {"print", "C:\\x", "", 31},
        {"Open", "Q:\\x.txt", "", 3},
    };
    for (const auto& [verb, path, folder, code] : cases)
        EXPECT_EQ(shell.execute(nullptr, QLatin1String(verb), QLatin1String(path), QString(),
                                QLatin1String(folder), 1),
                  code)
            << verb << " " << path;
}

// The "properties" verb shows the host's sheet: 42 when it opened, 2 for nothing there, 31
// without a host.
TEST(LinuxShellProperties, AnswersFromTheHost) {
    struct Host : PropertySheetHost {
        QStringList asked;
        bool showPropertySheet(const QString& path, QWidget*) override {
            asked << path;
            return path.endsWith(QLatin1String("yes"));
        }
    } host;
    test::FakePlatform p;
    LinuxShell shell(p.drives(), p.ui(), p.clock(), ::getuid());
    ShellExecuteInfo info;
    info.lpVerb = QStringLiteral("properties");
    info.lpFile = QStringLiteral("C:\\yes");
    EXPECT_FALSE(shell.executeEx(info));
    EXPECT_EQ(info.hInstApp, 31);
    shell.setPropertySheetHost(&host);
    EXPECT_TRUE(shell.executeEx(info));
    EXPECT_EQ(info.hInstApp, 42);
    info.lpFile = QStringLiteral("C:\\no");
    EXPECT_FALSE(shell.executeEx(info));
    EXPECT_EQ(info.hInstApp, 2);
    EXPECT_EQ(host.asked, (QStringList{QStringLiteral("C:\\yes"), QStringLiteral("C:\\no")}));
}

// What counts as a program, and what a missing file or working folder gives.
TEST_F(LinuxOpenerTest, ProgramsAndFailures) {
    const std::string files = root + "/files/";
    writeText(files + "script", "#!/bin/sh\n", 0755);
    writeText(files + "elf",
              std::string("\x7f"
                          "ELF\2\1\1",
                          7),
              0755);
    writeText(files + "not-executable", "#!/bin/sh\n", 0644);
    writeText(files + "text-with-x-bit", "hello\n", 0755);
    ::mkdir((files + "folder").c_str(), 0755);
    const std::pair<const char*, bool> cases[] = {
        {"script", true},           {"elf", true},     {"not-executable", false},
        {"text-with-x-bit", false}, {"folder", false}, {"missing", false}};
    for (const auto& [name, program] : cases)
        EXPECT_EQ(LinuxOpener::isProgram(files + name), program) << name;

    LinuxOpener opener;
    opener.openers.clear();
    EXPECT_EQ(opener.open(files + "missing", root), LinuxOpener::FileNotFound);
    EXPECT_EQ(opener.open(files + "script/x", root), LinuxOpener::PathNotFound);
    EXPECT_EQ(opener.open(files + "script", root + "/no-such-folder"), LinuxOpener::PathNotFound);
    EXPECT_EQ(opener.open(files + "text-with-x-bit", root), LinuxOpener::NoAssociation);
}

// Our own program takes native paths: the words of the parameters that name places of a drive
// go as their native paths, split as a shell splits them; other words as they are.
TEST(OwnProgramArguments, DrivePlacesBecomeNativePaths) {
    test::FakePlatform p;
    const std::string c = p.tempRoot() + "/C";
    const auto map = p.drives().map();
    const std::pair<QString, std::vector<std::string>> cases[] = {
        {QStringLiteral("\"C:\\My Data\\\""), {c + "/My Data"}},
        {QStringLiteral("C:\\"), {c}},
        {QStringLiteral("\"C:\\say \"\"\"hi\"\"\"\\\""), {c + "/say \"hi\""}},
        {QStringLiteral("--help Q:\\nowhere notes.txt"), {"--help", "Q:\\nowhere", "notes.txt"}},
    };
    for (const auto& [parameters, arguments] : cases)
        EXPECT_EQ(ownProgramArguments(*map, parameters), arguments) << parameters.toStdString();
}

} // namespace
} // namespace tq::platform
