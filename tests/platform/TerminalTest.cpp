// Opening the user's terminal: which program stands for it, and that it starts in the folder
// without a shell reading the folder's name.
#include "platform/Failure.h"
#include "platform/linux/LinuxSystem.h"
#include "platform/linux/TerminalCommand.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>

namespace tq::platform {
namespace {

TEST(TerminalProgram, TheSystemsChoiceThenTheDesktopsThenAnyInstalled) {
    struct Case {
        const char* desktops;
        std::set<std::string> installed;
        std::string expected;
    };
    const Case cases[] = {
        {"GNOME", {"x-terminal-emulator", "gnome-terminal"}, "x-terminal-emulator"},
        {"ubuntu:GNOME", {"gnome-terminal", "konsole"}, "gnome-terminal"},
        {"GNOME", {"kgx", "gnome-terminal"}, "kgx"},
        {"kde", {"xterm", "konsole", "xfce4-terminal"}, "konsole"},
        {"XFCE", {"konsole", "xfce4-terminal"}, "xfce4-terminal"},
        // The desktop's own terminal is missing: another one the user has.
        {"MATE", {"xterm", "qterminal"}, "qterminal"},
        {"", {"xterm"}, "xterm"},
        {"Unknown", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desktops);
        const std::string program =
            terminalProgram(QString::fromLatin1(c.desktops),
                            [&c](const std::string& name) { return c.installed.count(name) > 0; });
        EXPECT_EQ(program, c.expected);
    }
}

// Everything the first writer puts into the FIFO, or nullopt when none wrote in 30 seconds.
std::optional<std::string> readFifo(const std::string& fifo) {
    const int fd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    std::string text;
    bool wrote = false;
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 30000) <= 0)
            break;
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            text.append(buffer, static_cast<size_t>(n));
            wrote = true;
        } else if (n == 0 && (wrote || (p.revents & POLLHUP))) {
            break;
        }
    }
    ::close(fd);
    return wrote ? std::optional(text) : std::nullopt;
}

// A PATH that holds only a stand-in terminal, for one test.
struct TerminalFixture : ::testing::Test {
    test::FakePlatform p;
    LinuxSystem system{p.drives()};
    std::string bin = p.tempRoot() + "/bin";
    std::string fifo = p.tempRoot() + "/said";
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";

    void SetUp() override {
        ASSERT_EQ(::mkdir(bin.c_str(), 0755), 0);
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        ::setenv("PATH", bin.c_str(), 1);
    }
    void TearDown() override { ::setenv("PATH", oldPath.c_str(), 1); }

    // The stand-in writes its working folder and its argument count into the FIFO.
    void installTerminal(const std::string& name) {
        const std::string script = bin + "/" + name;
        std::ofstream(script) << "#!/bin/sh\nprintf '%s|%s' \"$PWD\" \"$#\" > '" << fifo << "'\n";
        ::chmod(script.c_str(), 0755);
    }
};

// A folder whose name a shell would act on: the terminal starts in it, given no argument.
TEST_F(TerminalFixture, StartsInTheFolderWithoutAShell) {
    installTerminal("x-terminal-emulator");
    p.makeTree({{"C:\\it's $(odd); `x`\\"}});
    system.openTerminal(QStringLiteral("C:\\it's $(odd); `x`\\"));
    EXPECT_EQ(readFifo(fifo), p.tempRoot() + "/C/it's $(odd); `x`|0");
}

TEST_F(TerminalFixture, NoTerminalOrNoFolderFails) {
    p.makeTree({{"C:\\Data\\"}});
    try {
        system.openTerminal(QStringLiteral("C:\\Data\\"));
        ADD_FAILURE() << "no terminal is installed";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.code, errors::FileNotFound);
    }
    installTerminal("xterm");
    try {
        system.openTerminal(QStringLiteral("C:\\Gone\\"));
        ADD_FAILURE() << "the folder does not exist";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.code, errors::PathNotFound);
    }
}

} // namespace
} // namespace tq::platform
