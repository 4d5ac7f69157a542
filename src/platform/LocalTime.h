#pragma once

#include "platform/Clock.h"

#include <QDate>
#include <QTime>

#include <cstdint>
#include <vector>

namespace tq::platform {

// The local wall-clock date and time of a UTC stamp (seconds since 1970) in the clock's time
// zone. Invalid date and time when the stamp cannot be converted. Cheaper than QDateTime's
// local-time conversion, which re-reads the zone database every call. Safe to call from any
// thread.
void localWallClock(Clock& clock, int64_t utcSecs, QDate& date, QTime& time);

// The same conversion for many stamps in a row (a folder's files): the offset from UTC is
// learnt per UTC day, and within a day it is shown to hold by both of the day's ends, the
// stamps of such a day are converted by arithmetic. Days whose offset changes (a daylight-
// saving change, a leap second) are converted one stamp at a time. One thread at a time.
class LocalWallClocks {
public:
    explicit LocalWallClocks(Clock& clock);
    void convert(int64_t utcSecs, QDate& date, QTime& time);

private:
    enum class State : uint8_t { Unknown, Once, Steady, Varies };
    struct Day {
        int64_t day = INT64_MIN;
        int64_t offset = 0; // local wall clock less UTC, in seconds
        State state = State::Unknown;
    };
    Clock& m_clock;
    std::vector<Day> m_days; // by the day's number modulo their count
};

} // namespace tq::platform
