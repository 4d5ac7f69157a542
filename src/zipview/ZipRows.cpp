#include "zipview/ZipRows.h"

#include "common/FileTypes.h"
#include "platform/Files.h"
#include "zipview/ZipDirectoryReader.h"

#include <QCoreApplication>
#include <QLocale>

#include <bit>
#include <cmath>

namespace tq {

namespace {
constexpr double MsPerDay = 86400000.0;
constexpr double DaysFrom1601To1899 = 109205.0; // 1601-01-01 to 1899-12-30
} // namespace

std::optional<double> dosStampToDate(uint16_t dosDate, uint16_t dosTime) {
    uint64_t fileTime = 0;
    if (!platform::dosDateTimeToFileTime(dosDate, dosTime, fileTime))
        return std::nullopt;
    return static_cast<double>(fileTime) / 10000.0 / MsPerDay - DaysFrom1601To1899;
}

// The value is built by divisions, so its fraction is a hair off the exact time: rounding to
// the millisecond gives back the stamp's second. The time is taken as UTC so that no daylight
// saving gap of the local zone moves it.
QDateTime dateTimeFromDays(double days) {
    const double whole = std::floor(days);
    auto ms = static_cast<int64_t>(std::llround((days - whole) * MsPerDay));
    QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(whole));
    if (ms >= static_cast<int64_t>(MsPerDay)) {
        date = date.addDays(1);
        ms -= static_cast<int64_t>(MsPerDay);
    }
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)), Qt::UTC);
}

ZipRowBuilder::ZipRowBuilder(platform::Registry& registry, platform::Ui& ui)
    : m_registry(registry), m_ui(ui), m_numbers(QLocale()),
      m_encrypted(QCoreApplication::translate("ZipRows", "True")),
      m_plain(QCoreApplication::translate("ZipRows", "False")) {}

// GetExt depends only on what follows a name's last point, and most entries share a handful of
// extensions: the result is kept by that text, seen in place in the entry's name.
const QString& ZipRowBuilder::extensionOf(const QString& name) {
    const qsizetype point = name.lastIndexOf(u'.');
    const QStringView tail = point < 0 ? QStringView() : QStringView(name).mid(point + 1);
    auto it = m_extensions.find(tail);
    if (it == m_extensions.end())
        it = m_extensions.insert(tail, GetExt(name));
    return *it;
}

const QString& ZipRowBuilder::typeOf(const QString& ext) {
    auto it = m_types.find(ext);
    if (it == m_types.end())
        it = m_types.insert(ext, GetFileType(m_registry, m_ui, ext));
    return *it;
}

const QString& ZipRowBuilder::ratioText(float ratio) {
    const auto bits = std::bit_cast<uint32_t>(ratio);
    auto it = m_ratios.find(bits);
    if (it == m_ratios.end())
        it = m_ratios.insert(bits, m_numbers.ratio(ratio));
    return *it;
}

// A valid stamp's date depends on its date word alone and its time on its time word alone, so
// each distinct word is formatted once.
controls::ListRow ZipRowBuilder::row(const ZipEntry& entry) {
    QString date, time;
    int64_t moment = controls::NoValue, timeOfDay = controls::NoValue; // in ms
    if (const auto days = dosStampToDate(entry.dosDate, entry.dosTime)) {
        moment = std::llround(*days * MsPerDay);
        const auto msPerDay = static_cast<int64_t>(MsPerDay);
        timeOfDay = (moment % msPerDay + msPerDay) % msPerDay;
        auto d = m_dates.find(entry.dosDate);
        auto t = m_times.find(entry.dosTime);
        if (d == m_dates.end() || t == m_times.end()) {
            const QDateTime when = dateTimeFromDays(*days);
            if (d == m_dates.end())
                d = m_dates.insert(entry.dosDate, m_formats.shortDate(when.date()));
            if (t == m_times.end())
                t = m_times.insert(entry.dosTime, m_formats.longTime(when.time()));
        }
        date = *d;
        time = *t;
    }
    const QString& ext = extensionOf(entry.name);
    const QString size = m_numbers.size(entry.uncompressedSize);
    const float ratio = savingRatio(entry.compressedSize, entry.uncompressedSize);
    controls::ListRow row;
    // The values the number and time columns sort by, by column (Size, Comp, Ratio, Date, Time).
    constexpr int64_t none = controls::NoValue;
    row.values = {none,
                  none,
                  static_cast<int64_t>(entry.uncompressedSize),
                  none,
                  static_cast<int64_t>(entry.compressedSize),
                  std::isfinite(ratio) ? std::llround(double(ratio) * 1e6) : none,
                  moment,
                  timeOfDay};
    row.cells.reserve(11);
    row.cells << entry.name << ext << size << typeOf(ext)
              << (entry.compressedSize == entry.uncompressedSize
                      ? size
                      : m_numbers.size(entry.compressedSize))
              << ratioText(ratio) << date << time << methodLabel(entry.method, entry.flags)
              << (entry.flags & 1 ? m_encrypted : m_plain) << entry.path;
    return row;
}

} // namespace tq
