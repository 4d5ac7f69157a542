#pragma once

#include "common/LocaleFormats.h"

#include <QLocale>
#include <QString>

#include <array>
#include <cstdint>

namespace tq {

// A file size as QLocale::toString shows it, made without QLocale where the locale's own texts
// prove the shape: Latin digits and separators placed by the count of digits alone.
class SizeTexts {
public:
    explicit SizeTexts(const QLocale& locale);
    // Writes the text into `out` (room for 40 units) and returns its length.
    qsizetype write(int64_t size, char16_t* out) const;
    QString text(int64_t size) const;

private:
    QLocale m_locale;
    bool m_shaped = false;
    std::array<QString, 20> m_shapes; // by count of digits: the text of 10^(n-1)
};

// A time of day as LocaleFormats::longTime shows it, made from one text per hour in which the
// minutes and seconds are filled in, where that is proven on every hour (else longTime itself).
class TimeTexts {
public:
    explicit TimeTexts(const LocaleFormats& formats);
    // `secs` since midnight; negative for no time.
    QString text(int32_t secs) const;
    // The same text written into `out` (room for 64 units); its length.
    qsizetype write(int32_t secs, char16_t* out) const;

private:
    qsizetype filled(int hour, int minute, int second, char16_t* out) const;

    const LocaleFormats& m_formats;
    bool m_shaped = false;
    std::array<QString, 24> m_hours; // the text of each hour with the marks below
};

} // namespace tq
