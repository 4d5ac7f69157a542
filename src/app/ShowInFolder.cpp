#include "app/ShowInFolder.h"

#include "app/StartLocation.h"
#include "app/frmFileManager.h"
#include "controls/CommandMap.h"
#include "platform/Platform.h"

#include <QAction>

#include <utility>

namespace tq {

std::optional<FolderTarget> ShowInFolder::show(const Targets& targets) {
    for (const FolderTarget& target : targets) {
        if (!m_window.showLocation(target))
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
// the stack runs out. The waiting one is handled after the current one, not nested in it.
void ShowInFolder::handle(Request request) {
    if (m_busy) {
        m_waiting = std::move(request);
        return;
    }
    m_busy = true;
    goOn(std::move(request));
}

void ShowInFolder::goOn(Request request) {
    std::optional<Request> next = std::move(request);
    while (next) {
        const Request now = std::move(*next);
        m_asking = true;
        const bool inTime = ask(now);
        m_asking = false;
        if (!inTime)
            return; // the answer goes on
        next = answered(now, std::exchange(m_answer, {}));
    }
    m_busy = false;
}

bool ShowInFolder::ask(const Request& request) {
    platform::Platform& platform = m_window.platform();
    // The URIs' paths are worked out here (names and the drive map only); whether each is a
    // file or a folder needs its volume.
    QStringList paths;
    for (const QString& uri : request.uris)
        if (const auto path =
                locationPath(platform.system(), platform.drives(), platform.files(), uri))
            paths << *path;
    auto targets = std::make_shared<Targets>();
    jobs::Call call;
    call.volume = jobs::Executor::volumeOf(paths.value(0));
    call.work = [&files = platform.files(), paths, targets] {
        for (const QString& path : paths)
            targets->push_back(folderTarget(files, path));
    };
    call.done = [this, request, targets] {
        if (m_asking) {
            m_answer = std::move(*targets);
            return;
        }
        if (auto next = answered(request, *targets))
            goOn(std::move(*next));
        else
            m_busy = false;
    };
    return m_window.executor().run(m_calls, std::move(call));
}

std::optional<ShowInFolder::Request> ShowInFolder::answered(const Request& request,
                                                            const Targets& targets) {
    const auto target = show(targets);
    if (request.properties && target) {
        if (target->name.isEmpty())
            m_window.commands().item(QStringLiteral("mnuProperties")).trigger();
        else if (m_window.selectedRowText() == target->name)
            m_window.commands().item(QStringLiteral("mnuFileProperties")).trigger();
    }
    std::optional<Request> next = std::exchange(m_waiting, std::nullopt);
    if (next && *next == request)
        next.reset();
    return next;
}

} // namespace tq
