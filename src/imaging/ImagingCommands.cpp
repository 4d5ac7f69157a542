#include "imaging/ImagingCommands.h"

#include "common/ShellCalls.h"
#include "common/ShellDelete.h"
#include "controls/CommandMap.h"
#include "jobs/JobRunner.h"
#include "jobs/JobWorkProgress.h"
#include "platform/Platform.h"
#include "window/FileManagerContext.h"

#include <QCoreApplication>

namespace tq::imaging {

namespace {

// The shell's delete with undo (shellDeleteRecord), with the job's questions and
// Cancel; the shell reports its own failures.
class ShellDeleteJob : public jobs::Job {
public:
    ShellDeleteJob(platform::Shell& shell, const QStringList& paths)
        : Job(QCoreApplication::translate("ImagingCommands", "Delete File")), m_shell(shell),
          m_record(shellDeleteRecord(paths)) {}
    void run(jobs::JobContext& context) override {
        jobs::JobWorkProgress progress(context);
        m_shell.fileOperation(m_record, &progress);
    }

private:
    platform::Shell& m_shell;
    platform::FileOperation m_record;
};

} // namespace

ImagingTools::ImagingTools(FileManagerContext& window, ViewerShell shell)
    : m_window(window), m_shell(std::move(shell)) {}

void ImagingTools::showImageViewer() {
    platform::Platform& p = m_window.platform();
    const ImageViewerServices services{p.files(),  p.drives(),    p.clock(),
                                       p.system(), p.wallpaper(), p.ui()};
    frmImageViewer viewer(services, m_window.executor(), slideIndex, m_shell,
                          m_window.ownerWindow());
    runModal(viewer);
}

void ImagingTools::showExtractIcon() {
    frmExtractIcon dialog(m_window.platform().files(), m_window.platform().ui(), extractIcon,
                          m_window.ownerWindow());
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
        shell.shellDelete = [&window](const QStringList& paths, std::function<void()> deleted) {
            // A job: the shell asks its question through it, and the move into the Recycle Bin
            // may wait for a volume that does not answer.
            window.jobRunner().start(
                std::make_unique<ShellDeleteJob>(window.platform().shell(), paths),
                [deleted = std::move(deleted)](const jobs::JobResult&) { deleted(); });
        };
    auto tools = std::make_shared<ImagingTools>(window, std::move(shell));
    commands.wire(QStringLiteral("mnuImageViewer"), [tools] { tools->showImageViewer(); });
    commands.wire(QStringLiteral("mnuExtractIcon"), [tools] { tools->showExtractIcon(); });
    return tools;
}

} // namespace tq::imaging
