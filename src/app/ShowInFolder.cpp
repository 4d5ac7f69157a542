#include "app/ShowInFolder.h"

#include "app/StartLocation.h"
#include "app/frmFileManager.h"
#include "controls/CommandMap.h"
#include "platform/Platform.h"

#include <QAction>

#include <utility>

namespace tq {

std::optional<FolderTarget> ShowInFolder::show(const QStringList& uris) {
    platform::Platform& platform = m_window.platform();
    for (const QString& uri : uris) {
        const auto target =
            locationTarget(platform.system(), platform.drives(), platform.files(), uri);
        if (!target)
            continue;
        if (!m_window.showLocation(*target))
            return std::nullopt;
        return target;
    }
    return std::nullopt;
}

void ShowInFolder::showFolders(const QStringList& uris, const QString&) {
    handle({false, uris});
}

void ShowInFolder::showItems(const QStringList& uris, const QString&) {
    handle({false, uris});
}

void ShowInFolder::showItemProperties(const QStringList& uris, const QString&) {
    handle({true, uris});
}

// A request that comes while another is handled only takes the waiting place and returns: a
// flood of requests whose error boxes each took the next one would otherwise nest boxes until
// the stack runs out. The waiting one is handled here, after the current one, not nested in it.
void ShowInFolder::handle(Request request) {
    if (m_busy) {
        m_waiting = std::move(request);
        return;
    }
    m_busy = true;
    std::optional<Request> next = std::move(request);
    while (next) {
        const Request now = std::move(*next);
        run(now);
        next = std::exchange(m_waiting, std::nullopt);
        if (next && *next == now)
            next.reset();
    }
    m_busy = false;
}

void ShowInFolder::run(const Request& request) {
    const auto target = show(request.uris);
    if (!request.properties || !target)
        return;
    if (target->name.isEmpty())
        m_window.commands().item(QStringLiteral("mnuProperties")).trigger();
    else if (m_window.selectedRowText() == target->name)
        m_window.commands().item(QStringLiteral("mnuFileProperties")).trigger();
}

} // namespace tq
