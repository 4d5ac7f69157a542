/*
 * Cut and copy share one helper and differ only in its flag, paste first resolves the shown
 * location to a folder, and the installer ties each handler to two menu items.
 */
#include "commands/ClipboardCommands.h"

#include "controls/CommandMap.h"
#include "window/FileManagerContext.h"
#include "window/FilePasting.h"

#include <QAction>
#include <QKeySequence>

namespace tq {

void mnuCut_Click(FileManagerContext& window) {
    putChosenFilesOnClipboard(window, true);
}

void mnuCopy_Click(FileManagerContext& window) {
    putChosenFilesOnClipboard(window, false);
}

void mnuPaste_Click(FileManagerContext& window) {
    // Where the location yields no folder, paste ends here without a message.
    if (const std::optional<QString> folder = folderForFiles(window.location()))
        pasteClipboardInto(window, *folder, QStringLiteral("frmFileManager.mnuPaste_Click"));
}

void installClipboardCommands(CommandMap& commands, FileManagerContext& window) {
    for (const auto& [edit, list, key, command] :
         {std::tuple{"mnuCut", "mnuRCut", Qt::Key_X, &mnuCut_Click},
          std::tuple{"mnuCopy", "mnuRCopy", Qt::Key_C, &mnuCopy_Click},
          std::tuple{"mnuPaste", "mnuRPaste", Qt::Key_V, &mnuPaste_Click}}) {
        // The handler pointer is captured by value because the tuples end with the loop; `window`
        // is held by reference and must outlive the wiring.
        commands.wire(QLatin1String(edit), [&window, command] { command(window); });
        commands.wire(QLatin1String(list), [&window, command] { command(window); });
        // Only the first item of each pair gets the key: Qt treats one shortcut on two active
        // actions as ambiguous and triggers neither.
        commands.item(QLatin1String(edit)).setShortcut(QKeySequence(Qt::CTRL | key));
    }
}

} // namespace tq
