#pragma once

#include <functional>

namespace tq::platform {

// A window's timer: calls its handler every interval() milliseconds while it is enabled and the
// interval is above 0. Changing the interval or enabling it starts the count afresh.
// Made by Clock::makeTimer, so tests fire the ticks by hand.
class Timer {
public:
    virtual ~Timer() = default;

    virtual void setInterval(int milliseconds) = 0;
    virtual int interval() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;

    void setHandler(std::function<void()> handler) { m_handler = std::move(handler); }

protected:
    void tick() {
        if (m_handler)
            m_handler();
    }

private:
    std::function<void()> m_handler;
};

} // namespace tq::platform
