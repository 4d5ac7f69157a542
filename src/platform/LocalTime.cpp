#include "platform/LocalTime.h"

#include <algorithm>

namespace tq::platform {

namespace {

constexpr int64_t SecsPerDay = 86400;
constexpr int64_t JulianDayOf1970 = 2440588;

void fromParts(const WallClock& tm, QDate& date, QTime& time) {
    date = QDate(tm.year, tm.month, tm.day);
    time = QTime(tm.hour, tm.minute, std::min(tm.second, 59)); // a leap second shows as :59
}

// The wall clock `tm` shows, counted in seconds as UTC is, less the stamp it was made from.
int64_t offsetOf(const WallClock& tm, int64_t utcSecs) {
    const int64_t day = QDate(tm.year, tm.month, tm.day).toJulianDay() - JulianDayOf1970;
    return day * SecsPerDay + tm.hour * 3600 + tm.minute * 60 + tm.second - utcSecs;
}

int64_t floorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return q * b > a ? q - 1 : q;
}

} // namespace

void localWallClock(Clock& clock, int64_t utcSecs, QDate& date, QTime& time) {
    WallClock tm;
    if (!clock.toWallClock(utcSecs, tm)) {
        date = QDate();
        time = QTime();
        return;
    }
    fromParts(tm, date, time);
}

LocalWallClocks::LocalWallClocks(Clock& clock) : m_clock(clock), m_days(4096) {}

void LocalWallClocks::convert(int64_t utcSecs, QDate& date, QTime& time) {
    const int64_t day = floorDiv(utcSecs, SecsPerDay);
    Day& known = m_days[static_cast<size_t>(day) % m_days.size()];
    if (known.day == day && known.state == State::Once) {
        // A second stamp of the day: its offset holds all day when it holds at both ends. The
        // zone database has no two changes days apart or closer that undo each other, and
        // leap seconds only ever add up.
        const int64_t first = day * SecsPerDay;
        const int64_t last = first + SecsPerDay - 1;
        WallClock a, b;
        const bool steady = m_clock.toWallClock(first, a) && m_clock.toWallClock(last, b) &&
                            a.second < 60 && b.second < 60 && offsetOf(a, first) == known.offset &&
                            offsetOf(b, last) == known.offset;
        known.state = steady ? State::Steady : State::Varies;
    }
    if (known.day == day && known.state == State::Steady) {
        const int64_t local = utcSecs + known.offset;
        const int64_t localDay = floorDiv(local, SecsPerDay);
        const auto secs = static_cast<int>(local - localDay * SecsPerDay);
        date = QDate::fromJulianDay(localDay + JulianDayOf1970);
        time = QTime(secs / 3600, secs / 60 % 60, secs % 60);
        return;
    }
    WallClock tm;
    const bool converted = m_clock.toWallClock(utcSecs, tm);
    if (converted) {
        fromParts(tm, date, time);
    } else {
        date = QDate();
        time = QTime();
    }
    if (known.day != day) {
        known.day = day;
        known.offset = converted ? offsetOf(tm, utcSecs) : 0;
        known.state = converted && tm.second < 60 ? State::Once : State::Varies;
    }
}

} // namespace tq::platform
