#include "archive/ArchiveWork.h"

#include "archive/ArchiveHost.h"
#include "common/FileManagerContext.h"
#include "common/Helpers.h"
#include "platform/Failure.h"
#include "platform/Platform.h"

namespace tq::archive {

void runArchiveWork(FileManagerContext& window, const QString& title,
                    std::function<int32_t(ArchiveHost&)> work,
                    std::function<void(const ArchiveOutcome&)> done) {
    (void)title;
    UiArchiveHost host(window.platform().ui());
    ArchiveOutcome outcome;
    try {
        outcome.result = work(host);
    } catch (...) {
        outcome.error = std::current_exception();
    }
    done(outcome);
}

void refreshWhenShown(FileManagerContext& window, const QString& folder) {
    if (AddBackslash(folder).compare(window.CurrentFolder(), Qt::CaseInsensitive) != 0)
        return;
    try {
        window.Refresh();
    } catch (const platform::Failure&) {
    }
}

} // namespace tq::archive
