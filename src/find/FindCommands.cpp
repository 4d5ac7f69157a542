#include "find/FindCommands.h"

#include "common/ErrorReporting.h"
#include "common/ShellCalls.h"
#include "controls/CommandMap.h"
#include "find/frmFilters.h"
#include "find/frmFind.h"
#include "platform/Platform.h"
#include "window/FileManagerContext.h"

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
    outlets.open = [&window](const QString& path) {
        ShellOpen(window.platform().shell(), window.platform().files(), window.ownerWindow(), path);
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
