#pragma once

#include "jobs/Executor.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace tq::jobs {

// Work begun before anyone asks for it (the start folder's read, while the window is still
// being built) for the one read that asks for the same a moment later. It runs through the
// executor on a worker of its own, so a volume that does not answer parks only that worker and
// keeps no lane busy. take() hands the answer over once, and only when the work has ended well
// by then; otherwise the asker makes its own call as if nothing had been begun. Work that has
// not started when this object goes is never made (its caller is gone). What `work` uses must
// outlive it, as for any call.
template <class T> class ReadAhead {
public:
    ReadAhead(Executor& executor, std::function<T()> work)
        : m_caller(std::make_unique<Caller>()), m_state(std::make_shared<State>()) {
        // The answer waits in the state; the caller only keeps the call wanted until then.
        executor.run(*m_caller, {QString(),
                                 [state = m_state, work = std::move(work)] {
                                     std::optional<T> answer;
                                     try {
                                         answer.emplace(work());
                                     } catch (...) {
                                         // The asker's own call meets the failure and reports it.
                                     }
                                     const std::lock_guard lock(state->mutex);
                                     if (!state->taken)
                                         state->answer = std::move(answer);
                                 },
                                 [] {}, CallKind::Ahead});
    }

    std::optional<T> take() {
        const std::lock_guard lock(m_state->mutex);
        m_state->taken = true;
        return std::exchange(m_state->answer, std::nullopt);
    }

private:
    struct State {
        std::mutex mutex;
        bool taken = false;
        std::optional<T> answer;
    };
    std::unique_ptr<Caller> m_caller;
    std::shared_ptr<State> m_state;
};

} // namespace tq::jobs
