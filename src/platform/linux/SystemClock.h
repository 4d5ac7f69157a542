#pragma once

#include "platform/Clock.h"

namespace tq::platform {

// The wall clock at a UTC stamp (seconds since 1970) in the C library's time zone (TZ,
// /etc/localtime), which is loaded before the first conversion; false when the stamp cannot be
// converted. Safe to call from any thread.
bool systemWallClock(int64_t utcSecs, WallClock& clock);

// A window timer over a coarse QTimer: it ticks from the event loop of the thread that made it.
std::unique_ptr<Timer> makeQtTimer();

// The computer's clock and time zone, with Qt's timers.
class SystemClock : public Clock {
public:
    QDateTime now() override { return QDateTime::currentDateTime(); }
    bool toWallClock(int64_t utcSecs, WallClock& clock) override {
        return systemWallClock(utcSecs, clock);
    }
    std::unique_ptr<Timer> makeTimer() override { return makeQtTimer(); }
};

} // namespace tq::platform
