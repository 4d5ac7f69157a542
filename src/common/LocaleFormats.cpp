/*
 * Reads the default locale's date and time patterns once, at construction, and formats values with
 * them later. Stamps first go through toLocal, which leaves the zone arithmetic to the platform.
 */
#include "common/LocaleFormats.h"

#include "platform/LocalTime.h"

#include <QLocale>

namespace tq {

// Qt's long time format ends in the zone ("h:mm:ss AP t"); file times carry none.
static QString withoutZone(QString format) {
    // The space goes along with the "t", so a zone in mid-format leaves no double space; "h:mm:ss
    // AP t" becomes "h:mm:ss AP".
    format.remove(QStringLiteral(" t"));
    format.remove(u't');
    return format.trimmed();
}

LocaleFormats::LocaleFormats() {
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

void LocaleFormats::toLocal(platform::Clock& clock, int64_t utcSecs, QDate& date, QTime& time) {
    platform::localWallClock(clock, utcSecs, date, time);
}

} // namespace tq
