#include "imaging/ImagingCommands.h"

#include "common/ShellCalls.h"
#include "common/ShellDelete.h"
#include "controls/CommandMap.h"
#include "jobs/JobRunner.h"
#include "jobs/JobWorkProgress.h"
#include "platform/Platform.h"
#include "undo/UndoReplay.h"
#include "window/FileManagerContext.h"

#include <QCoreApplication>

namespace tq::imaging {

namespace {

// The shell's delete with undo (shellDeleteRecord), with the job's questions and
// Cancel; the shell reports its own failures. What reached the bin is stamped into `binned`
// here, on the worker, where the volume is asked anyway.
class ShellDeleteJob : public jobs::Job {
public:
    ShellDeleteJob(platform::Shell& shell, platform::Files& files, const QStringList& paths,
                   std::shared_ptr<UndoStep> binned)
        : Job(QCoreApplication::translate("ImagingCommands", "Delete File")), m_shell(shell),
          m_files(files), m_record(shellDeleteRecord(paths)), m_binned(std::move(binned)) {}
    void run(jobs::JobContext& context) override {
        jobs::JobWorkProgress progress(context);
        m_shell.fileOperation(m_record, &progress);
        *m_binned = recordedStep(UndoStep::Kind::Trash, m_files, m_record.done);
    }

private:
    platform::Shell& m_shell;
    platform::Files& m_files;
    platform::FileOperation m_record;
    std::shared_ptr<UndoStep> m_binned;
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
    frmExtractIcon dialog(m_window.platform().files(), m_window.executor(),
                          m_window.platform().ui(), extractIcon, m_window.ownerWindow());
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
            // may wait for a volume that does not answer. What went to the bin can come back
            // with Undo, as a delete from the file list does.
            auto binned = std::make_shared<UndoStep>();
            window.jobRunner().start(
                std::make_unique<ShellDeleteJob>(window.platform().shell(),
                                                 window.platform().files(), paths, binned),
                [&window, binned, deleted = std::move(deleted)](const jobs::JobResult&) {
                    window.undoJournal().record(std::move(*binned));
                    deleted();
                });
        };
    auto tools = std::make_shared<ImagingTools>(window, std::move(shell));
    commands.wire(QStringLiteral("mnuImageViewer"), [tools] { tools->showImageViewer(); });
    commands.wire(QStringLiteral("mnuExtractIcon"), [tools] { tools->showExtractIcon(); });
    return tools;
}

} // namespace tq::imaging
