#include "find/FindCommands.h"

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
    return showModal(new frmFind(services, window.jobRunner(), window.ownerWindow()));
}

frmFilters* showFiltersDialog(FileManagerContext& window) {
    return showModal(new frmFilters(window.ownerWindow()));
}

void installFindCommands(CommandMap& commands, FileManagerContext& window) {
    commands.wire(QStringLiteral("mnuFind"), [&window] { showFindDialog(window); });
    commands.wire(QStringLiteral("mnuFilters"), [&window] { showFiltersDialog(window); });
}

} // namespace tq::find
