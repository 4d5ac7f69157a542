#include "app/ShowInFolder.h"

#include "app/StartLocation.h"
#include "app/frmFileManager.h"
#include "controls/CommandMap.h"

#include <QAction>

namespace tq {

std::optional<FolderTarget> ShowInFolder::show(const QStringList& uris) {
    platform::Platform& platform = m_window.platform();
    for (const QString& uri : uris) {
        const auto target = locationTarget(platform, uri);
        if (!target)
            continue;
        if (!m_window.showLocation(*target))
            return std::nullopt;
        return target;
    }
    return std::nullopt;
}

void ShowInFolder::showFolders(const QStringList& uris, const QString&) {
    show(uris);
}

void ShowInFolder::showItems(const QStringList& uris, const QString&) {
    show(uris);
}

void ShowInFolder::showItemProperties(const QStringList& uris, const QString&) {
    const auto target = show(uris);
    if (!target)
        return;
    if (target->name.isEmpty())
        m_window.commands().item(QStringLiteral("mnuProperties")).trigger();
    else if (m_window.selectedRowText() == target->name)
        m_window.commands().item(QStringLiteral("mnuFileProperties")).trigger();
}

} // namespace tq
