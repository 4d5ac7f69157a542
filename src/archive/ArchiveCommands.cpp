/*
 * Ties two context items to the modal zip and unzip dialogs and lets other code open the unzip
 * dialog for a path it supplies. The handlers hold `window` by reference, so it must outlive them,
 * while each keeps its own shared_ptr to the one message store.
 */
#include "archive/ArchiveCommands.h"

#include "archive/ArchiveMessages.h"
#include "archive/frmUnZip.h"
#include "archive/frmZip.h"
#include "controls/CommandMap.h"
#include "window/FileManagerContext.h"

#include <memory>

namespace tq::archive {

namespace {

void showUnzip(FileManagerContext& window, const std::shared_ptr<ArchiveMessages>& messages,
               const QString& archivePath) {
    frmUnZip dialog(window, messages, archivePath, window.ownerWindow());
    dialog.exec();
}

} // namespace

void installArchiveCommands(CommandMap& commands, FileManagerContext& window) {
    // The messages the libraries print are shared by every archive call of the window.
    auto messages = std::make_shared<ArchiveMessages>();
    commands.wire("mnuZip", [&window, messages] {
        frmZip dialog(window, messages, window.ownerWindow());
        dialog.exec();
    });
    commands.wire("mnuUnzip", [&window, messages] {
        // Joined without a separator, so the location's path has to end in a backslash: "C:\Docs\"
        // and "a.zip" give "C:\Docs\a.zip".
        showUnzip(window, messages, window.location().path() + window.selectedRowText());
    });
}

void showUnzipDialog(FileManagerContext& window, const QString& archivePath) {
    showUnzip(window, std::make_shared<ArchiveMessages>(), archivePath);
}

} // namespace tq::archive
