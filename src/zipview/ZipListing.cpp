#include "zipview/ZipListing.h"

#include "app/common/ErrorReporting.h"
#include "filelist/FileTypes.h"
#include "platform/Platform.h"
#include "platform/controls/ListView.h"
#include "zipview/ZipCells.h"
#include "zipview/ZipDirectoryReader.h"

#include <QLocale>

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

ZipListing::ZipListing(platform::Platform& platform, controls::ListView& list,
                       const QString& currentFolder, std::function<void(const QString&)> setCaption)
    : m_platform(platform), m_list(list), m_currentFolder(currentFolder),
      m_setCaption(std::move(setCaption)) {}

// Archive rows of one folder share their stamps' days and often their seconds: each distinct
// date and time is formatted once. A stamp the system cannot convert shows empty cells rather
// than a date of 1601.
const ZipListing::Stamp& ZipListing::stampText(uint16_t dosDate, uint16_t dosTime) {
    const uint32_t key = uint32_t(dosDate) << 16 | dosTime;
    auto it = m_stamps.find(key);
    if (it == m_stamps.end()) {
        Stamp stamp;
        if (const auto days = dosStampToDate(dosDate, dosTime)) {
            const QDateTime when = dateTimeFromDays(*days);
            stamp.date = m_formats.shortDate(when.date());
            stamp.time = m_formats.longTime(when.time());
        }
        it = m_stamps.insert(key, stamp);
    }
    return *it;
}

const QString& ZipListing::typeOf(const QString& ext) {
    auto it = m_types.find(ext);
    if (it == m_types.end())
        it = m_types.insert(ext, GetFileType(m_platform.registry(), m_platform.ui(), ext));
    return *it;
}

void ZipListing::LoadZip2() {
    Steps step(m_platform.ui(), QStringLiteral("frmFileManager.LoadZip2"));
    m_list.beginFill();
    m_list.items().clearRows();
    m_list.clearColumns();
    using controls::ColumnAlignment;
    m_list.addColumn(QStringLiteral("nam"), QStringLiteral("Name"), 1800);
    m_list.addColumn(QStringLiteral("ext"), QStringLiteral("Ext"), 500);
    m_list.addColumn(QStringLiteral("siz"), QStringLiteral("Size"), 1200, ColumnAlignment::Right);
    m_list.addColumn(QStringLiteral("typ"), QStringLiteral("Type"), 1000);
    m_list.addColumn(QStringLiteral("cmp"), QStringLiteral("Comp"), 1200, ColumnAlignment::Right);
    m_list.addColumn(QStringLiteral("rat"), QStringLiteral("Ratio"), 800);
    m_list.addColumn(QStringLiteral("dat"), QStringLiteral("Date"), 1000);
    m_list.addColumn(QStringLiteral("tim"), QStringLiteral("Time"), 1200);
    m_list.addColumn(QStringLiteral("mtd"), QStringLiteral("Method"), 1000);
    m_list.addColumn(QStringLiteral("enc"), QStringLiteral("Encoded"), 1000);
    m_list.addColumn(QStringLiteral("pth"), QStringLiteral("Path"), 2000);
    m_setCaption(m_currentFolder + u'\\');

    // A read that fails ends the walk; the entries found before it are still listed.
    std::vector<ZipEntry> entries;
    std::unique_ptr<platform::ReadableFile> file;
    if (step([&] { file = m_platform.files().openRead(m_currentFolder); })) {
        ZipDirectoryReader reader(*file);
        step([&] { reader.read(entries); });
    }
    file.reset();

    m_types.clear(); // descriptions are looked up afresh for each listing, as for folders
    m_stamps.clear();
    const ZipNumberFormat numbers{QLocale()};
    const QString encrypted = QStringLiteral("True"), plain = QStringLiteral("False");
    for (const ZipEntry& entry : entries) {
        step([&] {
            const QString ext = GetExt(entry.name);
            const Stamp& stamp = stampText(entry.dosDate, entry.dosTime);
            controls::ListRow row;
            row.cells.reserve(11);
            row.cells << entry.name << ext << numbers.size(entry.uncompressedSize) << typeOf(ext)
                      << numbers.size(entry.compressedSize)
                      << numbers.ratio(savingRatio(entry.compressedSize, entry.uncompressedSize))
                      << stamp.date << stamp.time << methodLabel(entry.method, entry.flags)
                      << (entry.flags & 1 ? encrypted : plain) << entry.path;
            m_list.items().addRow(std::move(row));
        });
    }
    m_list.endFill();
}

} // namespace tq
