#pragma once

#include "platform/Desktop.h"
#include "platform/Drives.h"
#include "platform/ShellLinks.h"
#include "platform/System.h"

#include <QMap>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace tq::test {

// Records what the program asked of the desktop ("setScreenSaverActive(false)", "showDesktop",
// "setTaskbarVisible(false)", "changeDisplayMode(800x600x16)", "reboot", ...) and answers
// from its fields.
class FakeDesktop : public platform::Desktop {
public:
    bool setScreenSaverActive(bool active) override;
    bool startScreenSaver() override {
        calls << QStringLiteral("startScreenSaver");
        return screenSaverStarts;
    }
    void showDesktop() override { calls << QStringLiteral("showDesktop"); }
    void setDesktopIconsVisible(bool visible) override;
    void setTaskbarVisible(bool visible) override;
    std::vector<platform::DisplayMode> displayModes() override { return modes; }
    std::optional<platform::DisplayMode> currentDisplayMode() override { return current; }
    platform::DisplayChange changeDisplayMode(const platform::DisplayMode& mode) override;
    QString unavailableReason(platform::DesktopFeature feature) override {
        return unavailable.value(int(feature));
    }
    void reboot() override { calls << QStringLiteral("reboot"); }
    void shutDown() override { calls << QStringLiteral("shutDown"); }

    QStringList calls;
    bool screenSaverAnswer = true;
    bool screenSaverStarts = true; // what startScreenSaver answers
    std::vector<platform::DisplayMode> modes;
    std::optional<platform::DisplayMode> current;
    platform::DisplayChange changeAnswer = platform::DisplayChange::Successful;
    QMap<int, QString> unavailable; // reasons by DesktopFeature
};

// A machine described by its fields; started programs are recorded, not run.
class FakeSystem : public platform::System {
public:
    platform::OsVersion version() override { return osVersion; }
    QString computerName() override { return computer; }
    QString userName() override { return user; }
    int64_t physicalMemory() override { return memory; }
    // Records the command line; throws 53 when `startFails`.
    void startProgram(const QString& commandLine) override;
    // Records the folder in `terminals`, after `beforeTerminal` (on the calling thread: a test
    // stalls the folder's volume there); throws 53 when `terminalFails`.
    void openTerminal(const QString& folder) override;

    platform::OsVersion osVersion{platform::osplatform::Win32NT,    5,        1, 2600,
                                  QStringLiteral("Service Pack 2"), QString()};
    QString computer = QStringLiteral("TESTPC");
    QString user = QStringLiteral("tester");
    int64_t memory = int64_t(16) << 30;
    QStringList started;
    bool startFails = false;
    QStringList terminals;
    bool terminalFails = false;
    std::function<void(const QString& folder)> beforeTerminal;
};

// Shell folders under C:\WINDOWS of the fake drives. A link is a real file holding its target,
// so listings and moves see it; calls are recorded.
class FakeShellLinks : public platform::ShellLinks {
public:
    explicit FakeShellLinks(platform::Drives& drives) : m_drives(drives) {}

    QString windowsDirectory() override { return QStringLiteral("C:\\WINDOWS"); }
    // Records "group|name|target|arguments"; when `createAnswer` is nonzero, writes the file
    // "<name><linkExtension>" into C:\WINDOWS\Start Menu\Programs\.
    int32_t createShellLink(const QString& group, const QString& name, const QString& target,
                            const QString& arguments) override;
    // Records "from -> to"; when `moveAnswer` is 0 and not `moveAborted`, moves the file (to
    // "Name (2).lnk" and so on where the name is taken).
    int moveLink(const QString& from, const QString& to, bool& aborted) override;
    // Records "folder|name|target".
    bool announceLink(const QString& folder, const QString& name, const QString& target) override;

    QStringList created;
    QStringList moves;
    QStringList announced;
    int32_t createAnswer = 1;
    QString linkExtension = QStringLiteral(".lnk");
    int moveAnswer = 0;
    bool moveAborted = false;

private:
    platform::Drives& m_drives;
};

} // namespace tq::test
