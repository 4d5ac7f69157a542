#include "imaging/ImagingCommands.h"

#include "common/ShellCalls.h"
#include "common/ShellDelete.h"
#include "controls/CommandMap.h"
#include "platform/Platform.h"
#include "window/FileManagerContext.h"

namespace tq::imaging {

ImagingTools::ImagingTools(FileManagerContext& window, ViewerShell shell)
    : m_window(window), m_shell(std::move(shell)) {}

void ImagingTools::showImageViewer() {
    frmImageViewer viewer(m_window.platform(), m_window.executor(), slideIndex, m_shell,
                          m_window.ownerWindow());
    runModal(viewer);
}

void ImagingTools::showExtractIcon() {
    frmExtractIcon dialog(m_window.platform(), extractIcon, m_window.ownerWindow());
    runModal(dialog);
}

std::shared_ptr<ImagingTools>
installImagingCommands(CommandMap& commands, FileManagerContext& window, ViewerShell shell) {
    platform::Platform& platform = window.platform();
    if (!shell.showProperties)
        shell.showProperties = [&platform](const QString& path, QWidget* owner) {
            return ShowProperties(platform.shell(), path, owner);
        };
    if (!shell.shellDelete)
        shell.shellDelete = [&platform](const QStringList& paths) {
            ShellDelete(platform.shell(), paths);
        };
    auto tools = std::make_shared<ImagingTools>(window, std::move(shell));
    commands.wire(QStringLiteral("mnuImageViewer"), [tools] { tools->showImageViewer(); });
    commands.wire(QStringLiteral("mnuExtractIcon"), [tools] { tools->showExtractIcon(); });
    return tools;
}

} // namespace tq::imaging
