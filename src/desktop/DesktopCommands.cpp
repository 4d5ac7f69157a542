/*
 * Wires two menu commands to dialogs, each built when its command runs, handed the platform
 * services it uses and destroyed once exec() returns.
 */
#include "desktop/DesktopCommands.h"

#include "controls/CommandMap.h"
#include "desktop/frmAbout.h"
#include "desktop/frmWindowsOptions.h"
#include "platform/Platform.h"
#include "window/FileManagerContext.h"

namespace tq {

void installDesktopCommands(CommandMap& commands, FileManagerContext& window) {
    // The handler keeps a reference to `window`, which must therefore outlive the wired command.
    commands.wire(QStringLiteral("mnuWindowsOptions"), [&window] {
        platform::Platform& p = window.platform();
        frmWindowsOptions dialog({p.desktop(), p.ui(), p.system(), p.registry()},
                                 window.ownerWindow());
        dialog.exec();
    });
    commands.wire(QStringLiteral("mnuAbout"), [&window] {
        platform::Platform& p = window.platform();
        frmAbout dialog({p.registry(), p.system(), p.files(), p.ui()}, window.ownerWindow());
        dialog.exec();
    });
}

} // namespace tq
