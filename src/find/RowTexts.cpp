/*
 * Turns a found file into the texts of its row, leaving the type empty, and keeps formatted days
 * and times in hashes so that later files reuse them.
 */
#include "find/RowTexts.h"

#include "find/FindRules.h"

namespace tq::find {

ResultRow RowTexts::row(FoundFile file) {
    ResultRow r;
    r.size = sizeText(file.size);
    r.date = generalDate(file.lastWriteSecs);
    r.name = std::move(file.name);
    r.folder = std::move(file.folder);
    return r;
}

QString RowTexts::generalDate(int64_t utcSecs) {
    QDate date;
    QTime time;
    LocaleFormats::toLocal(m_clock, utcSecs, date, time);
    auto day = m_days.find(date.toJulianDay());
    if (day == m_days.end())
        day = m_days.insert(date.toJulianDay(), m_formats.shortDate(date));
    // Whole seconds since midnight, at most 86399, are the key: 2:30:05 PM is 52205.
    const int second = time.msecsSinceStartOfDay() / 1000;
    if (second == 0)
        return *day;
    auto t = m_times.find(second);
    if (t == m_times.end())
        t = m_times.insert(second, m_formats.longTime(time));
    return *day + u' ' + *t;
}

} // namespace tq::find
