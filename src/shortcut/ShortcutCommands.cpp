#include "shortcut/ShortcutCommands.h"

#include "common/ErrorReporting.h"
#include "controls/CommandMap.h"
#include "platform/Platform.h"
#include "shortcut/frmCreateShortcut.h"
#include "window/FileManagerContext.h"

#include <QLineEdit>

namespace tq {

void OpenCreateShortcut(FileManagerContext& window,
                        const std::function<void(QDialog&)>& showModal) {
    // The selected row's text is taken as it is: no row gives the folder itself as the target.
    const QString row = window.selectedRowText();
    {
        platform::Platform& p = window.platform();
        frmCreateShortcut dialog(p.files(), p.shellLinks(), p.ui(), window.ownerWindow());
        dialog.txtExename->setText(window.location().path() + row);
        dialog.txtShortcutName->setText(row);
        dialog.txtShortcutDir->setText(window.location().path());
        showModal(dialog);
    }
    // A link made in the current folder shows up.
    Steps(window.platform().ui(),
          QStringLiteral("frmFileManager.mnuShortcut_Click"))([&] { window.refresh(); });
}

void installShortcutCommands(CommandMap& commands, FileManagerContext& window,
                             std::function<void(QDialog&)> showModal) {
    if (!showModal)
        showModal = [](QDialog& dialog) { dialog.exec(); };
    const auto open = [&window, showModal] { OpenCreateShortcut(window, showModal); };
    commands.wire(QStringLiteral("mnuShortcut"), open);
    commands.wire(QStringLiteral("mnuCreateShortcut"), open);
}

} // namespace tq
