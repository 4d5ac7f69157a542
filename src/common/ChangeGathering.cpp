/*
 * Joins a burst of changes into one delayed call, with the timer's enabled state as the record
 * that a change is waiting.
 */
#include "common/ChangeGathering.h"

namespace tq {

ChangeGathering::ChangeGathering(platform::Clock& clock, int delayMs, std::function<void()> then)
    : m_timer(clock.makeTimer()), m_then(std::move(then)) {
    m_timer->setEnabled(false);
    m_timer->setInterval(delayMs);
    m_timer->setHandler([this] {
        m_timer->setEnabled(false); // one call per gathering
        // Runs after the timer is off, so a changed() made inside it starts a new wait.
        m_then();
    });
}

void ChangeGathering::changed() {
    if (!m_timer->isEnabled())
        m_timer->setEnabled(true);
}

void ChangeGathering::drop() {
    m_timer->setEnabled(false);
}

} // namespace tq
