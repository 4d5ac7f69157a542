#pragma once

#include "platform/Timer.h"

#include <functional>
#include <memory>
#include <vector>

namespace tq::test {

class FakeTimers;

// A timer that ticks only when the test advances the fake clock (or calls fire()).
class FakeTimer : public platform::Timer {
public:
    explicit FakeTimer(FakeTimers& owner);
    ~FakeTimer() override;

    void setInterval(int milliseconds) override;
    int interval() const override { return m_interval; }
    void setEnabled(bool enabled) override;
    bool isEnabled() const override { return m_enabled; }

    bool running() const { return m_enabled && m_interval > 0; }
    // One tick now, whatever the time.
    void fire() { tick(); }

private:
    friend class FakeTimers;
    FakeTimers& m_owner;
    int m_interval = 0;
    bool m_enabled = true;
    int m_remaining = 0; // milliseconds to the next tick
};

// The timers of a fake clock: advancing time fires each running timer's ticks in time order.
class FakeTimers {
public:
    std::unique_ptr<platform::Timer> make();
    // Moves time on by `milliseconds`, firing every tick that falls due (`onStep` is told each
    // step of time first, so the clock's time matches the tick).
    void advance(int milliseconds, const std::function<void(int)>& onStep);
    const std::vector<FakeTimer*>& all() const { return m_timers; }

private:
    friend class FakeTimer;
    std::vector<FakeTimer*> m_timers;
};

} // namespace tq::test
