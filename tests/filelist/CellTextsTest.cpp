#include "filelist/CellTexts.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

const char* const locales[] = {"en_US", "de_DE", "fr_FR", "hi_IN", "es_ES", "ar_EG",
                               "de_CH", "ja_JP", "C",     "fa_IR", "bg_BG", "ko_KR"};

// Sizes are the locale's own number texts: separators, groups of other sizes, other digits.
TEST(SizeTexts, AsTheLocaleWritesNumbers) {
    for (const char* name : locales) {
        const QLocale locale{QLatin1String(name)};
        const SizeTexts sizes(locale);
        for (int64_t v : {int64_t(0), int64_t(7), int64_t(999), int64_t(1000), int64_t(1024),
                          int64_t(12345), int64_t(999999), int64_t(1000000), int64_t(1234567),
                          int64_t(5000000000), int64_t(123456789012345), INT64_MAX})
            EXPECT_EQ(sizes.text(v), locale.toString(static_cast<qlonglong>(v))) << name << v;
    }
}

// Times are the locale's long time without the zone, for every second of a day (a stride of
// seconds that meets every hour, minute and second value).
TEST(TimeTexts, AsTheLocaleWritesTimes) {
    const QLocale saved;
    for (const char* name : locales) {
        QLocale::setDefault(QLocale(QLatin1String(name)));
        const LocaleFormats formats;
        const TimeTexts times(formats);
        for (int32_t secs = 0; secs < 86400; secs += 7)
            ASSERT_EQ(times.text(secs),
                      formats.longTime(QTime::fromMSecsSinceStartOfDay(secs * 1000)))
                << name << " " << secs;
        EXPECT_EQ(times.text(-1), formats.longTime(QTime())) << name;
    }
    QLocale::setDefault(saved);
}

} // namespace
} // namespace tq
