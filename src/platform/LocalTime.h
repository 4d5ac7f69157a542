#pragma once

#include <QDate>
#include <QTime>

#include <cstdint>

namespace tq::platform {

// The local wall-clock date and time of a UTC stamp (seconds since 1970), in the time zone the
// process loaded on its first call. Invalid date and time when the stamp cannot be converted.
// Cheaper than QDateTime's local-time conversion, which re-reads the zone database every call.
// Safe to call from any thread.
void localWallClock(int64_t utcSecs, QDate& date, QTime& time);

} // namespace tq::platform
