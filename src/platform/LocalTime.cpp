#include "platform/LocalTime.h"

#include <algorithm>
#include <ctime>
#include <mutex>

namespace tq::platform {

void localWallClock(int64_t utcSecs, QDate& date, QTime& time) {
    // localtime_r need not load the zone itself; load it once, before the first conversion.
    static std::once_flag zoneLoaded;
    std::call_once(zoneLoaded, [] { ::tzset(); });
    const std::time_t t = static_cast<std::time_t>(utcSecs);
    std::tm tm{};
    if (!::localtime_r(&t, &tm)) {
        date = QDate();
        time = QTime();
        return;
    }
    date = QDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    time = QTime(tm.tm_hour, tm.tm_min, std::min(tm.tm_sec, 59)); // a leap second shows as :59
}

} // namespace tq::platform
