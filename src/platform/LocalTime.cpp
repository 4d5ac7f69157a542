#include "platform/LocalTime.h"

#include <algorithm>
#include <ctime>
#include <mutex>

namespace tq::platform {

namespace {

constexpr int64_t SecsPerDay = 86400;
constexpr int64_t JulianDayOf1970 = 2440588;

bool localParts(int64_t utcSecs, std::tm& tm) {
    // localtime_r need not load the zone itself; load it once, before the first conversion.
    static std::once_flag zoneLoaded;
    std::call_once(zoneLoaded, [] { ::tzset(); });
    const std::time_t t = static_cast<std::time_t>(utcSecs);
    return ::localtime_r(&t, &tm) != nullptr;
}

void fromParts(const std::tm& tm, QDate& date, QTime& time) {
    date = QDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    time = QTime(tm.tm_hour, tm.tm_min, std::min(tm.tm_sec, 59)); // a leap second shows as :59
}

// The wall clock `tm` shows, counted in seconds as UTC is, less the stamp it was made from.
int64_t offsetOf(const std::tm& tm, int64_t utcSecs) {
    const int64_t day =
        QDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday).toJulianDay() - JulianDayOf1970;
    return day * SecsPerDay + tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec - utcSecs;
}

int64_t floorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return q * b > a ? q - 1 : q;
}

} // namespace

void localWallClock(int64_t utcSecs, QDate& date, QTime& time) {
    std::tm tm{};
    if (!localParts(utcSecs, tm)) {
        date = QDate();
        time = QTime();
        return;
    }
    fromParts(tm, date, time);
}

LocalWallClocks::LocalWallClocks() : m_days(4096) {}

void LocalWallClocks::convert(int64_t utcSecs, QDate& date, QTime& time) {
    const int64_t day = floorDiv(utcSecs, SecsPerDay);
    Day& known = m_days[static_cast<size_t>(day) % m_days.size()];
    if (known.day == day && known.state == State::Once) {
        // A second stamp of the day: its offset holds all day when it holds at both ends. The
        // zone database has no two changes days apart or closer that undo each other, and
        // leap seconds only ever add up.
        const int64_t first = day * SecsPerDay;
        const int64_t last = first + SecsPerDay - 1;
        std::tm a{}, b{};
        const bool steady = localParts(first, a) && localParts(last, b) && a.tm_sec < 60 &&
                            b.tm_sec < 60 && offsetOf(a, first) == known.offset &&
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
    std::tm tm{};
    const bool converted = localParts(utcSecs, tm);
    if (converted) {
        fromParts(tm, date, time);
    } else {
        date = QDate();
        time = QTime();
    }
    if (known.day != day) {
        known.day = day;
        known.offset = converted ? offsetOf(tm, utcSecs) : 0;
        known.state = converted && tm.tm_sec < 60 ? State::Once : State::Varies;
    }
}

} // namespace tq::platform
