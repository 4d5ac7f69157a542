#include "platform/linux/SystemClock.h"

#include <ctime>
#include <mutex>

namespace tq::platform {

bool systemWallClock(int64_t utcSecs, WallClock& clock) {
    // localtime_r need not load the zone itself; load it once, before the first conversion.
    static std::once_flag zoneLoaded;
    std::call_once(zoneLoaded, [] { ::tzset(); });
    const std::time_t t = static_cast<std::time_t>(utcSecs);
    std::tm tm{};
    if (!::localtime_r(&t, &tm))
        return false;
    clock = {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
    return true;
}

} // namespace tq::platform
