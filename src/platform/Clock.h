#pragma once

#include "platform/Timer.h"

#include <QDateTime>

#include <memory>

namespace tq::platform {

// The current date and time (tests fix it), and the timers that tick with it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() = 0;
    // A new timer, enabled with interval 0 (no ticks yet); the caller owns it.
    virtual std::unique_ptr<Timer> makeTimer();
};

} // namespace tq::platform
