#include "find/FindCommands.h"

#include "common/ErrorReporting.h"
#include "common/ShellCalls.h"
#include "controls/CommandMap.h"
#include "find/frmFilters.h"
#include "find/frmFind.h"
#include "jobs/Executor.h"
#include "platform/Platform.h"
#include "window/FileManagerContext.h"

#include <memory>

namespace tq::find {

namespace {

// Modal over the main window without a nested event loop, and gone (deleted) however it is
// closed.
template <class Dialog> Dialog* showModal(Dialog* dialog) {
    dialog->setWindowModality(Qt::ApplicationModal);
    QObject::connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    dialog->show();
    return dialog;
}

} // namespace

frmFind* showFindDialog(FileManagerContext& window) {
    platform::Platform& p = window.platform();
    const FindServices services{p.files(), p.treeScan(), p.drives(),
                                p.clock(), p.registry(), p.ui()};
    FindOutlets outlets;
    // The open call looks at the file on its volume: made on the volume's lane, so one that
    // stops answering holds the open, never the window. The answers go with the dialog.
    outlets.open = [&window, calls = std::make_shared<jobs::Caller>()](const QString& path) {
        jobs::Call call;
        call.volume = jobs::Executor::volumeOf(path);
        call.work = [&shell = window.platform().shell(), &files = window.platform().files(),
                     owner = window.ownerWindow(), path] { ShellOpen(shell, files, owner, path); };
        call.done = [] {};
        window.executor().run(*calls, std::move(call));
    };
    outlets.showInFolder = [&window](const QString& folder, const QString& name) {
        if (!Steps(window.ui(), QStringLiteral("frmFind.ShowInFolder"))(
                [&] { window.navigate(Location::folder(folder)); }))
            return false;
        window.selectRowWhenListed(name);
        return true;
    };
    return showModal(
        new frmFind(services, window.jobRunner(), window.ownerWindow(), std::move(outlets)));
}

frmFilters* showFiltersDialog(FileManagerContext& window) {
    auto* dialog = new frmFilters(window.ownerWindow());
    dialog->setChosen(window.listFilter());
    QObject::connect(dialog, &QDialog::accepted, dialog, [&window, dialog] {
        const ListFilter chosen = dialog->chosen();
        Steps(window.ui(),
              QStringLiteral("frmFilters.cmdOk_Click"))([&] { window.setListFilter(chosen); });
    });
    return showModal(dialog);
}

void installFindCommands(CommandMap& commands, FileManagerContext& window) {
    commands.wire(QStringLiteral("mnuFind"), [&window] { showFindDialog(window); });
    commands.wire(QStringLiteral("mnuFilters"), [&window] { showFiltersDialog(window); });
}

} // namespace tq::find
