/*
 * Runs timers on virtual time: each one registers its address with its owner, which steps from one
 * due tick to the next. The owner must outlive its timers, because their destructors edit its
 * list.
 */
#include "support/FakeTimer.h"

#include <algorithm>

namespace tq::test {

FakeTimer::FakeTimer(FakeTimers& owner) : m_owner(owner) { owner.m_timers.push_back(this); }

FakeTimer::~FakeTimer() { std::erase(m_owner.m_timers, this); }

void FakeTimer::setInterval(int milliseconds) {
    m_interval = milliseconds;
    m_remaining = milliseconds;
}

void FakeTimer::setEnabled(bool enabled) {
    // Enabling a timer that is already enabled leaves its countdown alone.
    if (enabled && !m_enabled)
        m_remaining = m_interval;
    m_enabled = enabled;
}

std::unique_ptr<platform::Timer> FakeTimers::make() { return std::make_unique<FakeTimer>(*this); }

void FakeTimers::advance(int milliseconds, const std::function<void(int)>& onStep) {
    int left = milliseconds;
    while (true) {
        FakeTimer* next = nullptr;
        for (FakeTimer* t : m_timers)
            if (t->running() && (!next || t->m_remaining < next->m_remaining))
                next = t;
        // Advancing 250 with timers of 100 and 300 takes steps of 100, 100 and 50; the last fires
        // nothing.
        const int step = next && next->m_remaining <= left ? next->m_remaining : left;
        for (FakeTimer* t : m_timers)
            if (t->running())
                t->m_remaining -= step;
        left -= step;
        if (onStep)
            onStep(step);
        if (!next || next->m_remaining > 0)
            return;
        // Reloaded before the tick, so an interval set by the handler stands.
        next->m_remaining = next->m_interval;
        next->fire();
    }
}

} // namespace tq::test
