#pragma once

#include "platform/Timer.h"

#include <QDateTime>

#include <cstdint>
#include <memory>

namespace tq::platform {

// What a calendar and a clock on the wall show at one moment.
struct WallClock {
    int year = 0;
    int month = 0; // 1..12
    int day = 0;   // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0; // 60 during a leap second
};

// The current date and time (tests fix it), the machine's time zone, and the timers that tick
// with the clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() = 0;
    // The local wall clock at a UTC stamp (seconds since 1970) in the machine's time zone; false
    // when the stamp cannot be converted. Safe to call from any thread.
    virtual bool toWallClock(int64_t utcSecs, WallClock& clock) = 0;
    // A new timer, enabled with interval 0 (no ticks yet); the caller owns it.
    virtual std::unique_ptr<Timer> makeTimer() = 0;
};

} // namespace tq::platform
