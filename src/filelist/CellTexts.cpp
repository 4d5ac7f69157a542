#include "filelist/CellTexts.h"

namespace tq {

namespace {

constexpr int64_t powerOfTen(int n) {
    int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Marks standing for the minutes and seconds in a time format: characters of the private use
// area, which a format takes as plain text.
constexpr char16_t Minute = 0xE001, Minute2 = 0xE002, Second = 0xE003, Second2 = 0xE004;

// The time format with its minute and second fields replaced by the marks; quoted text stays.
QString markedFormat(const QString& format) {
    QString out;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == u'\'') {
            const qsizetype end = format.indexOf(u'\'', i + 1);
            const qsizetype stop = end < 0 ? format.size() : end + 1;
            out += QStringView(format).mid(i, stop - i);
            i = stop;
            continue;
        }
        if (c == u'm' || c == u's') {
            qsizetype run = 1;
            while (i + run < format.size() && format[i + run] == c)
                ++run;
            i += run;
            for (; run > 0; run -= 2)
                out += QChar(c == u'm' ? (run >= 2 ? Minute2 : Minute)
                                       : (run >= 2 ? Second2 : Second));
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

} // namespace

// QLocale places a number's group separators by its count of digits alone, so the text of
// 10^(n-1) is the shape of every n-digit number. The shapes are checked on a few numbers of
// each length; a locale where they do not hold (other digits, say) keeps QLocale.
SizeTexts::SizeTexts(const QLocale& locale) : m_locale(locale) {
    if (locale.zeroDigit() != QStringLiteral("0"))
        return;
    for (int n = 1; n <= 19; ++n)
        m_shapes[n] = locale.toString(static_cast<qlonglong>(powerOfTen(n - 1)));
    m_shaped = true;
    char16_t buffer[40];
    for (int n = 1; n <= 19 && m_shaped; ++n)
        for (const int64_t v :
             {powerOfTen(n - 1), powerOfTen(n - 1) * 2 - 1, n == 19 ? INT64_MAX : powerOfTen(n) - 1,
              powerOfTen(n - 1) + 123456789 % powerOfTen(n - 1)})
            if (m_shaped)
                m_shaped = QStringView(buffer, write(v, buffer)) ==
                           locale.toString(static_cast<qlonglong>(v));
}

qsizetype SizeTexts::write(int64_t size, char16_t* out) const {
    if (!m_shaped || size < 0) {
        const QString text = m_locale.toString(static_cast<qlonglong>(size));
        const qsizetype n = std::min<qsizetype>(text.size(), 40);
        std::copy(text.utf16(), text.utf16() + n, out);
        return n;
    }
    char digits[20];
    int n = 0;
    for (uint64_t v = static_cast<uint64_t>(size); n == 0 || v > 0; v /= 10)
        digits[n++] = static_cast<char>('0' + v % 10);
    // The shape's digits, from the last, take the number's digits; other characters stay.
    const QString& shape = m_shapes[n];
    int next = 0;
    for (qsizetype i = shape.size() - 1; i >= 0; --i) {
        const char16_t c = shape[i].unicode();
        out[i] = c >= u'0' && c <= u'9' ? char16_t(digits[next++]) : c;
    }
    return shape.size();
}

QString SizeTexts::text(int64_t size) const {
    char16_t buffer[40];
    return QString(reinterpret_cast<const QChar*>(buffer), write(size, buffer));
}

// The format's hour and day-half fields are left to QLocale, once per hour; the minutes and
// seconds are numbers filled in. Checked on every hour with minutes and seconds of one and two
// digits; any difference keeps longTime for every time.
TimeTexts::TimeTexts(const LocaleFormats& formats) : m_formats(formats) {
    const QString format = markedFormat(formats.longTimeFormat());
    const QLocale locale;
    m_shaped = true;
    for (int h = 0; h < 24; ++h) {
        m_hours[h] = locale.toString(QTime(h, 0, 0), format);
        m_shaped = m_shaped && m_hours[h].size() <= 32; // with two digits a mark: room enough
    }
    char16_t buffer[64];
    for (int h = 0; h < 24 && m_shaped; ++h)
        for (const auto& [m, s] : {std::pair{0, 0}, {5, 7}, {10, 30}, {59, 59}, {1, 48}})
            if (m_shaped)
                m_shaped = QStringView(buffer, filled(h, m, s, buffer)) ==
                           formats.longTime(QTime(h, m, s));
}

qsizetype TimeTexts::filled(int hour, int minute, int second, char16_t* out) const {
    qsizetype n = 0;
    for (const QChar ch : m_hours[hour]) {
        const char16_t c = ch.unicode();
        if (c < Minute || c > Second2) {
            out[n++] = c;
            continue;
        }
        const int value = c <= Minute2 ? minute : second;
        if (c == Minute2 || c == Second2 || value >= 10)
            out[n++] = char16_t(u'0' + value / 10);
        out[n++] = char16_t(u'0' + value % 10);
    }
    return n;
}

qsizetype TimeTexts::write(int32_t secs, char16_t* out) const {
    if (secs < 0 || !m_shaped) {
        const QString text = secs < 0 ? m_formats.longTime(QTime())
                                      : m_formats.longTime(QTime::fromMSecsSinceStartOfDay(
                                            secs * 1000));
        const qsizetype n = std::min<qsizetype>(text.size(), 64);
        std::copy(text.utf16(), text.utf16() + n, out);
        return n;
    }
    return filled(secs / 3600, secs / 60 % 60, secs % 60, out);
}

QString TimeTexts::text(int32_t secs) const {
    char16_t buffer[64];
    return QString(reinterpret_cast<const QChar*>(buffer), write(secs, buffer));
}

} // namespace tq
