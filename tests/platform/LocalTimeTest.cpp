#include "platform/LocalTime.h"
#include "platform/linux/SystemClock.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace tq::platform {
namespace {

// Runs the test body in a time zone of its own and puts the process's zone back afterwards.
class InZone {
public:
    explicit InZone(const char* zone) {
        if (const char* before = std::getenv("TZ"))
            m_before = before;
        m_had = std::getenv("TZ") != nullptr;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~InZone() {
        if (m_had)
            ::setenv("TZ", m_before.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::string m_before;
    bool m_had = false;
};

// Stamps of many files in no order, many on the same days, with the seconds around each
// change of offset of those years, converted one by one and in a row: the same wall clocks.
TEST(LocalWallClocks, ConvertAsEachStampAlone) {
    for (const char* zone : {"Europe/Berlin", "America/Sao_Paulo", "Australia/Lord_Howe",
                             "Asia/Kolkata", "America/St_Johns", "right/Europe/London", "UTC"}) {
        SCOPED_TRACE(zone);
        const InZone in(zone);
        SystemClock clock;
        std::vector<int64_t> stamps;
        QRandomGenerator random(20261216);
        const int64_t from = 1420070400; // 2015-01-01, across the leap second of mid-2015
        const int64_t to = 1514764800;   // 2018-01-01
        for (int i = 0; i < 20000; ++i)
            stamps.push_back(from + static_cast<int64_t>(random.bounded(quint64(to - from))));
        // Every change of offset, found hour by hour, with the seconds beside it.
        const auto wall = [&clock](int64_t stamp) {
            QDate date;
            QTime time;
            localWallClock(clock, stamp, date, time);
            return date.toJulianDay() * 86400 + time.msecsSinceStartOfDay() / 1000;
        };
        for (int64_t t = from; t < to; t += 3600)
            if (wall(t + 3600) - wall(t) != 3600)
                for (int64_t s = t - 2; s <= t + 3602; ++s)
                    stamps.push_back(s);
        for (int i = 0; i < 2000; ++i) // shuffled into the rest
            std::swap(stamps[random.bounded(quint32(stamps.size()))],
                      stamps[random.bounded(quint32(stamps.size()))]);
        LocalWallClocks clocks(clock);
        for (const int64_t stamp : stamps) {
            QDate alone, inRow;
            QTime aloneTime, inRowTime;
            localWallClock(clock, stamp, alone, aloneTime);
            clocks.convert(stamp, inRow, inRowTime);
            ASSERT_EQ(alone, inRow) << stamp;
            ASSERT_EQ(aloneTime, inRowTime) << stamp;
        }
    }
}

} // namespace
} // namespace tq::platform
