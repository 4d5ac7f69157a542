#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <cstdint>

namespace tq::platform {
class Clock;
}

namespace tq {

// The user's locale's named date and time formats, as the program's texts use them.
// "Short Date" and "Long Date" are the locale's short and long date formats; "Long Time" is its
// long time format without a time-zone name (the times shown are local wall-clock times).
class LocaleFormats {
public:
    LocaleFormats(); // the default locale

    QString shortDate(const QDate& date) const;
    QString longDate(const QDate& date) const;
    QString longTime(const QTime& time) const;
    // The format longTime uses (QTime::toString's format language).
    const QString& longTimeFormat() const { return m_longTime; }

    // Local wall-clock date and time of a UTC stamp (seconds since 1970) in the clock's time
    // zone. Cheaper than QDateTime's local-time conversion, which re-reads the zone database on
    // every call.
    static void toLocal(platform::Clock& clock, int64_t utcSecs, QDate& date, QTime& time);

private:
    QString m_shortDate;
    QString m_longDate;
    QString m_longTime;
};

} // namespace tq
