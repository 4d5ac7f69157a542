#include "commands/VolumeChanges.h"

#include <algorithm>
#include <memory>

namespace tq {

namespace {

// `inner` is `outer` or lies inside it (program paths, without regard to case).
bool within(const QString& inner, const QString& outer) {
    if (!inner.startsWith(outer, Qt::CaseInsensitive))
        return false;
    return inner.size() == outer.size() || outer.endsWith(u'\\') || inner[outer.size()] == u'\\';
}

} // namespace

bool VolumeChanges::busy(const QString& path) const {
    return std::any_of(m_busy.begin(), m_busy.end(), [&path](const QStringList& paths) {
        return std::any_of(paths.begin(), paths.end(), [&path](const QString& other) {
            return within(path, other) || within(other, path);
        });
    });
}

void VolumeChanges::run(const QStringList& paths, std::function<UndoStep()> change,
                        std::function<void(const Outcome&)> done) {
    auto outcome = std::make_shared<Outcome>();
    m_busy.push_back(paths);
    jobs::Call call;
    call.volume = jobs::Executor::volumeOf(paths.value(0));
    call.work = [outcome, change = std::move(change)] {
        try {
            outcome->step = change();
        } catch (...) {
            outcome->error = std::current_exception();
        }
    };
    // Runs only while this object lives: its caller goes with it, and the answer with that.
    call.done = [this, outcome, paths, done = std::move(done)] {
        const auto own = std::find(m_busy.begin(), m_busy.end(), paths);
        if (own != m_busy.end())
            m_busy.erase(own);
        done(*outcome);
    };
    m_executor.run(m_calls, std::move(call));
}

} // namespace tq
