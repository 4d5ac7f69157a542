/*
 * Wires two menu commands to modal dialogs built anew for each call.
 */
#include "desktop/DesktopCommands.h"

#include "controls/CommandMap.h"
#include "desktop/frmAbout.h"
#include "desktop/frmWindowsOptions.h"
#include "window/FileManagerContext.h"

namespace tq {

void installDesktopCommands(CommandMap& commands, FileManagerContext& window) {
    // The handlers hold `window` by reference, so it must outlive their use in the command map.
    commands.wire(QStringLiteral("mnuWindowsOptions"), [&window] {
        frmWindowsOptions dialog(window.platform(), window.ownerWindow());
        dialog.exec();
    });
    commands.wire(QStringLiteral("mnuAbout"), [&window] {
        frmAbout dialog(window.platform(), window.ownerWindow());
        dialog.exec();
    });
}

} // namespace tq
