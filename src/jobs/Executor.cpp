#include "jobs/Executor.h"

#include "jobs/ExecutorState.h"

namespace tq::jobs {

void Ticket::abandon() {
    if (!m_state)
        return;
    const std::lock_guard lock(m_state->mutex);
    m_state->abandoned = true;
}

bool Ticket::pending() const {
    if (!m_state)
        return false;
    const std::lock_guard lock(m_state->mutex);
    return !m_state->abandoned && !m_state->handled;
}

Caller::Caller() : m_mailbox(std::make_shared<Mailbox>()) {
    m_mailbox->receiver = &m_receiver;
}

Caller::~Caller() {
    // Answers already queued for the receiver go with it; a worker about to queue one finds none.
    const std::lock_guard lock(m_mailbox->mutex);
    m_mailbox->receiver = nullptr;
}

bool Executor::run(Caller& caller, Call call) {
    std::vector<Call> one;
    one.push_back(std::move(call));
    return runAll(caller, std::move(one)) == 1;
}

QString Executor::volumeOf(const QString& path) {
    if (path.size() >= 2 && path[1] == u':' && path[0].isLetter())
        return path.left(2).toUpper();
    return {};
}

} // namespace tq::jobs
