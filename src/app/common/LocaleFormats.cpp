#include "app/common/LocaleFormats.h"

#include <QLocale>

#include <algorithm>
#include <ctime>

namespace tq {

// Qt's long time format ends in the zone ("h:mm:ss AP t"); file times carry none.
static QString withoutZone(QString format) {
    format.remove(QStringLiteral(" t"));
    format.remove(u't');
    return format.trimmed();
}

LocaleFormats::LocaleFormats() {
    ::tzset(); // once here; toLocal's localtime_r then uses the zone as loaded
    const QLocale locale;
    m_shortDate = locale.dateFormat(QLocale::ShortFormat);
    m_longDate = locale.dateFormat(QLocale::LongFormat);
    m_longTime = withoutZone(locale.timeFormat(QLocale::LongFormat));
}

QString LocaleFormats::shortDate(const QDate& date) const {
    return QLocale().toString(date, m_shortDate);
}

QString LocaleFormats::longDate(const QDate& date) const {
    return QLocale().toString(date, m_longDate);
}

QString LocaleFormats::longTime(const QTime& time) const {
    return QLocale().toString(time, m_longTime);
}

void LocaleFormats::toLocal(int64_t utcSecs, QDate& date, QTime& time) {
    const std::time_t t = static_cast<std::time_t>(utcSecs);
    std::tm tm{};
    if (!::localtime_r(&t, &tm)) {
        date = QDate();
        time = QTime();
        return;
    }
    date = QDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    time = QTime(tm.tm_hour, tm.tm_min, std::min(tm.tm_sec, 59));
}

} // namespace tq
