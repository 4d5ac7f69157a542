// Going to a folder or file that the desktop or the command line names.
#include "app/frmFileManager.h"

#include "common/ErrorReporting.h"
#include "controls/ListView.h"
#include "platform/Platform.h"

namespace tq {

bool frmFileManager::showLocation(const FolderTarget& target) {
    const Location before = location();
    const bool listed = Steps(m_platform.ui(), QStringLiteral("frmFileManager.ShowLocation"))(
        [&] { m_view->navigate(Location::folder(target.folder)); });
    if (!listed) {
        m_view->listAgain(before);
        return false;
    }
    selectRowWhenListed(target.name);
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    ListView1->setFocus();
    return true;
}

} // namespace tq
