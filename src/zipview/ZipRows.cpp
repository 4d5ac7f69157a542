#include "zipview/ZipRows.h"

#include "platform/Files.h"

#include <QCoreApplication>
#include <QLocale>

#include <bit>
#include <cmath>
#include <unordered_set>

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

namespace {

enum Column { Name, Ext, Size, Type, Comp, Ratio, Date, Time, Method, Encoded, Path };

int64_t momentOf(double days) {
    return std::llround(days * MsPerDay);
}

} // namespace

ZipRows::ZipRows(ZipEntryTable table, QStringList types)
    : m_table(std::move(table)), m_types(std::move(types)), m_numbers(QLocale()),
      m_encrypted(QCoreApplication::translate("ZipRows", "True")),
      m_plain(QCoreApplication::translate("ZipRows", "False")) {}

QString ZipRows::key(int row) const {
    Q_UNUSED(row);
    return QString();
}

// A valid stamp's date depends on its date word alone and its time on its time word alone, so
// each distinct word is formatted once.
const QString& ZipRows::dateText(const ZipEntryRecord& record, double days) const {
    auto it = m_dates.find(record.dosDate);
    if (it == m_dates.end())
        it = m_dates.insert(record.dosDate, m_formats.shortDate(dateTimeFromDays(days).date()));
    return *it;
}

const QString& ZipRows::timeText(const ZipEntryRecord& record, double days) const {
    auto it = m_times.find(record.dosTime);
    if (it == m_times.end())
        it = m_times.insert(record.dosTime, m_formats.longTime(dateTimeFromDays(days).time()));
    return *it;
}

const QString& ZipRows::methodText(const ZipEntryRecord& record) const {
    const uint32_t key = uint32_t(record.method) << 16 | record.flags;
    auto it = m_methods.find(key);
    if (it == m_methods.end())
        it = m_methods.insert(key, methodLabel(record.method, record.flags));
    return *it;
}

QString ZipRows::cell(int row, int column) const {
    const ZipEntryRecord& record = m_table.records[static_cast<size_t>(row)];
    switch (column) {
    case Size:
        return m_numbers.size(record.uncompressedSize);
    case Comp:
        return m_numbers.size(record.compressedSize);
    case Ratio:
        return m_numbers.ratio(savingRatio(record.compressedSize, record.uncompressedSize));
    case Date:
    case Time: {
        const auto days = dosStampToDate(record.dosDate, record.dosTime);
        if (!days)
            return QString();
        return column == Date ? dateText(record, *days) : timeText(record, *days);
    }
    case Method:
        return methodText(record);
    default:
        return view(row, column).toString();
    }
}

bool ZipRows::keepsViews(int column) const {
    return column == Name || column == Ext || column == Type || column == Encoded || column == Path;
}

QStringView ZipRows::view(int row, int column) const {
    const ZipEntryRecord& record = m_table.records[static_cast<size_t>(row)];
    switch (column) {
    case Name:
        return m_table.name(record);
    case Ext:
        return m_table.exts.at(record.ext);
    case Type:
        return m_types.at(record.ext);
    case Encoded:
        return record.flags & 1 ? m_encrypted : m_plain;
    case Path:
        return m_table.paths.at(record.path);
    default:
        return QStringView();
    }
}

bool ZipRows::columnValues(int column, std::vector<int64_t>& values) const {
    if (column != Size && column != Comp && column != Ratio && column != Date && column != Time)
        return false;
    const auto msPerDay = static_cast<int64_t>(MsPerDay);
    values.clear();
    values.reserve(m_table.records.size());
    for (size_t row = 0; row < m_table.records.size(); ++row) {
        const ZipEntryRecord& record = m_table.records[row];
        if (column == Size || column == Comp) {
            values.push_back(static_cast<int64_t>(column == Size ? record.uncompressedSize
                                                                 : record.compressedSize));
        } else if (column == Ratio) {
            const float ratio = savingRatio(record.compressedSize, record.uncompressedSize);
            values.push_back(std::isfinite(ratio) ? std::llround(double(ratio) * 1e6)
                                                  : controls::NoValue);
        } else if (const auto days = dosStampToDate(record.dosDate, record.dosTime)) {
            const int64_t moment = momentOf(*days);
            values.push_back(column == Date ? moment : (moment % msPerDay + msPerDay) % msPerDay);
        } else {
            values.push_back(controls::NoValue);
        }
    }
    return true;
}

// The names are given as they are kept and the sizes written into one buffer; the other columns
// hold few distinct texts (a ratio at most one per row): each is given once, at the first row
// that shows it.
void ZipRows::forEachText(int column, const std::vector<uint32_t>& rows,
                          const std::function<void(uint32_t, QStringView)>& take) const {
    const auto& records = m_table.records;
    if (column == Name || column == Size || column == Comp) {
        QString text;
        text.reserve(64); // room for any size, so that every row reuses it
        for (const uint32_t row : rows) {
            const ZipEntryRecord& record = records[row];
            if (column == Name) {
                take(row, m_table.name(record));
                continue;
            }
            text.truncate(0); // keeps its room
            m_numbers.appendSize(text,
                                 column == Size ? record.uncompressedSize : record.compressedSize);
            take(row, text);
        }
        return;
    }
    // The key of a row's text within its column: equal keys, equal texts.
    std::function<uint32_t(const ZipEntryRecord&)> keyOf;
    switch (column) {
    case Ext:
    case Type:
        keyOf = [](const ZipEntryRecord& r) { return r.ext; };
        break;
    case Ratio:
        keyOf = [](const ZipEntryRecord& r) {
            return std::bit_cast<uint32_t>(savingRatio(r.compressedSize, r.uncompressedSize));
        };
        break;
    case Date:
    case Time:
        // A word of a stamp that does not convert shows nothing: keyed apart from every word.
        keyOf = [column](const ZipEntryRecord& r) -> uint32_t {
            if (!dosStampToDate(r.dosDate, r.dosTime))
                return 0x10000;
            return column == Date ? r.dosDate : r.dosTime;
        };
        break;
    case Method:
        keyOf = [](const ZipEntryRecord& r) { return uint32_t(r.method) << 16 | r.flags; };
        break;
    case Encoded:
        keyOf = [](const ZipEntryRecord& r) { return uint32_t(r.flags & 1); };
        break;
    case Path:
        keyOf = [](const ZipEntryRecord& r) { return r.path; };
        break;
    default:
        return;
    }
    std::unordered_set<uint32_t> given;
    for (const uint32_t row : rows)
        if (given.insert(keyOf(records[row])).second)
            take(row, cell(static_cast<int>(row), column));
}

} // namespace tq
