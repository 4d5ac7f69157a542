/*
 * Hands a folder's entries to a callback one at a time, and separately turns packed DOS date and
 * time words into a count of 100-ns intervals. readFolder draws on findFirst, so a failure to open
 * the folder surfaces before the first callback.
 */
#include "platform/Files.h"

namespace tq::platform {

void Files::readFolder(const QString& folder, FindDetail detail,
                       const std::function<void(const EntryFacts&)>& take) {
    const auto finder = findFirst(folder, detail);
    FileEntry entry;
    while (finder->next(entry)) {
        EntryFacts facts;
        // Points into entry, which the next pass overwrites; a callback that keeps the name must
        // copy it.
        facts.name = entry.name;
        facts.attributes = entry.attributes;
        facts.size = entry.size;
        facts.lastWriteSecs = entry.lastWriteSecs;
        facts.lastWriteNsecs = entry.lastWriteNsecs;
        facts.isLink = entry.isLink;
        take(facts);
    }
}

bool dosDateTimeToFileTime(uint16_t dosDate, uint16_t dosTime, uint64_t& fileTime) {
    const int year = 1980 + (dosDate >> 9);
    const int month = (dosDate >> 5) & 0x0F;
    const int day = dosDate & 0x1F;
    const int hour = dosTime >> 11;
    const int minute = (dosTime >> 5) & 0x3F;
    const int second = (dosTime & 0x1F) * 2;
    // Five bits of two-second steps reach 62, so the raw values 30 and 31 are refused. The month
    // must pass before it indexes monthDays.
    if (month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 59)
        return false;
    static constexpr int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (day > monthDays[month - 1] + (month == 2 && leap ? 1 : 0))
        return false;
    // Days from 1601-01-01 to the date (proleptic Gregorian).
    auto daysFromCivil = [](int y, int m, int d) {
        // The year starts in March here, which puts the leap day last: 1601-01-01 becomes day 306
        // of year 1600 and yields -134774.
        y -= m <= 2;
        const int era = y / 400;
        const int yoe = y - era * 400;
        const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
        const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        return static_cast<int64_t>(era) * 146097 + doe - 719468; // days since 1970-01-01
    };
    const int64_t days = daysFromCivil(year, month, day) - daysFromCivil(1601, 1, 1);
    const int64_t seconds = days * 86400 + hour * 3600 + minute * 60 + second;
    fileTime = static_cast<uint64_t>(seconds) * 10000000ULL;
    return true;
}

} // namespace tq::platform
