/*
 * Carries out four menu commands: restart, shut down, format drive A: and open a terminal.
 * installSystemCommands ties each menu name to its handler, and the handlers reach the system
 * through the window's platform. Restart and shut down go ahead only after a shared Yes/No
 * question. These and the format run directly in the handler, while the terminal start is handed
 * to the executor in two halves, work and done, which share one failure slot.
 */
#include "commands/SystemCommands.h"

#include "common/ErrorReporting.h"
#include "controls/CommandMap.h"
#include "jobs/Executor.h"
#include "platform/Platform.h"
#include "window/FileManagerContext.h"

#include <QCoreApplication>

#include <memory>
#include <optional>

namespace tq {

namespace {

// Yes ends the session and whatever is unsaved in it: Enter answers No.
bool confirmed(FileManagerContext& window, const QString& question, const QString& title) {
    // Only an explicit Yes counts; every other result of the box leaves the session running.
    return window.platform().ui().messageBox(
               question, title, platform::MsgButtons::YesNo, platform::MsgIcon::None,
               platform::MsgDefault::Button2) == platform::MsgResult::Yes;
}

} // namespace

void mnuRestart_Click(FileManagerContext& window) {
    if (confirmed(window,
                  QCoreApplication::translate("SystemCommands",
                                              "Are You Sure You Want To Restart The Computer?"),
                  QCoreApplication::translate("SystemCommands", "Restart Computer")))
        window.platform().desktop().reboot();
}

void mnuShutDown_Click(FileManagerContext& window) {
    if (confirmed(window,
                  QCoreApplication::translate("SystemCommands",
                                              "Are You Sure You Want To Shut Down The Computer?"),
                  QCoreApplication::translate("SystemCommands", "Shut Down Computer")))
        window.platform().desktop().shutDown();
}

void mnuFormatDisk_Click(FileManagerContext& window) {
    // The drive is fixed: A:, index 0. The current folder and the tree's drive never count.
    const QString root = QStringLiteral("A:\\");
    // The index is the letter's distance from A, so "A:\" gives 0 ('A' - 'A').
    const uint32_t drive = static_cast<uint32_t>(root.at(0).unicode() - u'A');
    platform::Platform& platform = window.platform();
    // Any type other than Removable, whatever the reason, ends in the warning and formats nothing.
    if (platform.drives().driveType(root) == platform::drivetype::Removable)
        platform.diskFormatter().formatDrive(window.ownerWindow(), drive, 0, 0);
    else
        platform.ui().messageBox(
            QCoreApplication::translate("SystemCommands", "Will Not Format Any Drive Except A:\\"),
            QCoreApplication::translate("SystemCommands", "Warning"));
}

void mnuOpenDOSWindow_Click(FileManagerContext& window, jobs::Caller& calls) {
    const Location& here = window.location();
    QString folder = here.path();
    // Cuts after the last backslash and keeps it: "C:\docs\a.zip" becomes "C:\docs\". With no
    // backslash, lastIndexOf gives -1 and the folder becomes empty.
    if (here.isArchive())
        folder.truncate(folder.lastIndexOf(u'\\') + 1);
    platform::Platform& platform = window.platform();
    // Starting the terminal looks at the folder on its volume, which may stall: the call goes
    // to the volume's lane, and what it threw is told when it returns.
    auto failure = std::make_shared<std::optional<platform::Failure>>();
    jobs::Call call;
    call.volume = jobs::Executor::volumeOf(folder);
    // The folder and the failure slot are captured by value because the call may still be on its
    // way after this handler has returned. Whatever is thrown is stored here, so nothing escapes
    // from the work.
    call.work = [&system = platform.system(), folder, failure] {
        try {
            system.openTerminal(folder);
        } catch (...) {
            *failure = failureOf(std::current_exception());
        }
    };
    call.done = [&platform, failure] {
        Steps(platform.ui(), QStringLiteral("frmFileManager.mnuOpenDOSWindow_Click"))([&] {
            if (!*failure)
                return;
            // Thrown again inside Steps, so that it is reported under the routine's name;
            // FileNotFound alone gets the plain message below.
            if ((*failure)->code != platform::errors::FileNotFound)
                throw **failure;
            platform.ui().messageBox(QCoreApplication::translate(
                "SystemCommands", "Unable To Open A Terminal: No Terminal Is Installed"));
        });
    };
    window.executor().run(calls, std::move(call));
}

// The handlers keep a reference to the window, so it must outlive their last run.
void installSystemCommands(CommandMap& commands, FileManagerContext& window) {
    commands.wire(QStringLiteral("mnuRestart"), [&window] { mnuRestart_Click(window); });
    commands.wire(QStringLiteral("mnuShutDown"), [&window] { mnuShutDown_Click(window); });
    commands.wire(QStringLiteral("mnuFormatDisk"), [&window] { mnuFormatDisk_Click(window); });
    // Where the terminal's answers arrive; it goes with the command's handler.
    commands.wire(QStringLiteral("mnuOpenDOSWindow"),
                  [&window, calls = std::make_shared<jobs::Caller>()] {
                      mnuOpenDOSWindow_Click(window, *calls);
                  });
}

} // namespace tq
