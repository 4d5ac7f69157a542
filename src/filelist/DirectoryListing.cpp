#include "filelist/DirectoryListing.h"

#include "common/FileTypes.h"
#include "common/Helpers.h"
#include "controls/ListView.h"
#include "platform/Platform.h"

#include <QLocale>

namespace tq {

QString AttributeText(uint32_t attributes) {
    static const char letters[] = "rhsvda";
    QString text(6, u'.');
    for (int i = 0; i < 6; ++i)
        if (attributes & (1u << i))
            text[i] = QLatin1Char(letters[i]);
    return text;
}

DirectoryListing::DirectoryListing(platform::Platform& platform, controls::ListView& list,
                                   QString& currentFolder)
    : m_platform(platform), m_list(list), m_currentFolder(currentFolder) {}

// Many files share a day and a second: the locale formatting is done once per distinct value.
const QString& DirectoryListing::dateText(const QDate& date) {
    auto it = m_dates.find(date.toJulianDay());
    if (it == m_dates.end())
        it = m_dates.insert(date.toJulianDay(), m_formats.shortDate(date));
    return *it;
}

const QString& DirectoryListing::timeText(const QTime& time) {
    auto it = m_times.find(time.msecsSinceStartOfDay());
    if (it == m_times.end())
        it = m_times.insert(time.msecsSinceStartOfDay(), m_formats.longTime(time));
    return *it;
}

void DirectoryListing::FillListView1WithFiles(const QString& path) {
    using namespace platform;
    const QString folder = AddBackslash(path);
    m_currentFolder = folder;

    m_list.beginFill(QStringLiteral("Folder"));
    m_list.items().clearRows();
    m_list.clearColumns();
    using controls::ColumnAlignment;
    m_list.addColumn(QStringLiteral("nam"), QStringLiteral("Name:"), 2100);
    m_list.addColumn(QStringLiteral("xtn"), QStringLiteral("Ext:"), 500);
    m_list.addColumn(QStringLiteral("siz"), QStringLiteral("Size:"), 1160, ColumnAlignment::Right);
    m_list.addColumn(QStringLiteral("typ"), QStringLiteral("Type:"), 2100);
    m_list.addColumn(QStringLiteral("dat"), QStringLiteral("Date:"), 1100);
    m_list.addColumn(QStringLiteral("tim"), QStringLiteral("Time:"), 1100);
    m_list.addColumn(QStringLiteral("atr"), QStringLiteral("Attr:"), 640);

    const QLocale locale;
    m_types.clear(); // descriptions are looked up afresh for each listing
    const auto finder = m_platform.files().findFirst(folder, FindDetail::Full);
    FileEntry entry;
    constexpr uint32_t notPlain = attr::Directory | attr::Hidden | attr::System | attr::Volume;
    while (finder->next(entry)) {
        if (entry.attributes & notPlain || entry.name.startsWith(u'.'))
            continue;
        const QString ext = GetExt(entry.name);
        auto type = m_types.find(ext);
        if (type == m_types.end())
            type = m_types.insert(ext, GetFileType(m_platform.registry(), m_platform.ui(), ext));

        QDate date;
        QTime time;
        LocaleFormats::toLocal(entry.lastWriteSecs, date, time);

        controls::ListRow row;
        row.key = folder + entry.name;
        row.cells.reserve(7);
        row.cells << entry.name << ext << locale.toString(static_cast<qlonglong>(entry.size))
                  << *type << dateText(date) << timeText(time) << AttributeText(entry.attributes);
        m_list.items().addRow(std::move(row));
    }
    m_list.endFill();
}

} // namespace tq
