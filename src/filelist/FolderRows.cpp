#include "filelist/FolderRows.h"

#include "filelist/DirectoryListing.h"

#include <QSet>

namespace tq {

namespace {

enum Column { Name, Ext, Size, Type, Date, Time, Attr };

} // namespace

FolderRows::FolderRows(FolderContents contents, QStringList types)
    : m_contents(std::move(contents)), m_types(std::move(types)), m_sizes(QLocale()),
      m_clock(m_formats) {}

QString FolderRows::key(int row) const {
    const QStringView name = m_contents.name(m_contents.files[row]);
    QString key;
    key.reserve(m_contents.folder.size() + name.size());
    return key.append(m_contents.folder).append(name);
}

const QString& FolderRows::dateText(int64_t julianDay) const {
    auto it = m_dates.find(julianDay);
    if (it == m_dates.end())
        it = m_dates.insert(julianDay, m_formats.shortDate(julianDay == FolderFile::NoDay
                                                               ? QDate()
                                                               : QDate::fromJulianDay(julianDay)));
    return *it;
}

const QString& FolderRows::timeText(int32_t secs) const {
    auto it = m_times.find(secs);
    if (it == m_times.end())
        it = m_times.insert(secs, m_clock.text(secs));
    return *it;
}

const QString& FolderRows::attributeText(uint8_t attributes) const {
    QString& text = m_attributes[attributes];
    if (text.isNull())
        text = AttributeText(attributes);
    return text;
}

QString FolderRows::cell(int row, int column) const {
    const FolderFile& file = m_contents.files[row];
    switch (column) {
    case Name:
        return m_contents.name(file).toString();
    case Ext:
        return m_contents.exts.at(file.ext);
    case Size:
        return m_sizes.text(file.size);
    case Type:
        return m_types.at(file.ext);
    case Date:
        return dateText(file.localDay);
    case Time:
        return timeText(file.localSecs);
    case Attr:
        return attributeText(file.attributes);
    default:
        return QString();
    }
}

bool FolderRows::columnViews(int column, std::vector<QStringView>& texts) const {
    if (column != Name)
        return false;
    texts.clear();
    texts.reserve(m_contents.files.size());
    for (const FolderFile& file : m_contents.files)
        texts.push_back(m_contents.name(file));
    return true;
}

// Only the names and sizes differ from row to row; the other columns give each distinct text
// once, at the first row that shows it.
void FolderRows::forEachText(int column, const std::vector<uint32_t>& rows,
                             const std::function<void(uint32_t, QStringView)>& take) const {
    const auto& files = m_contents.files;
    switch (column) {
    case Name:
        for (const uint32_t row : rows)
            take(row, m_contents.name(files[row]));
        return;
    case Size: {
        char16_t buffer[40];
        for (const uint32_t row : rows)
            take(row, QStringView(buffer, m_sizes.write(files[row].size, buffer)));
        return;
    }
    case Ext:
    case Type: {
        std::vector<bool> seen(static_cast<size_t>(m_contents.exts.size()), false);
        QSet<QString> types;
        for (const uint32_t row : rows) {
            const uint32_t ext = files[row].ext;
            if (seen[ext])
                continue;
            seen[ext] = true;
            const QString& text = column == Ext ? m_contents.exts.at(ext) : m_types.at(ext);
            if (column == Ext || !types.contains(text)) {
                types.insert(text);
                take(row, text);
            }
        }
        return;
    }
    case Date: {
        QSet<int64_t> seen;
        for (const uint32_t row : rows)
            if (!seen.contains(files[row].localDay)) {
                seen.insert(files[row].localDay);
                take(row, dateText(files[row].localDay));
            }
        return;
    }
    case Time: {
        char16_t buffer[64];
        std::vector<bool> seen(86400 + 1, false);
        for (const uint32_t row : rows) {
            const size_t at = static_cast<size_t>(files[row].localSecs + 1);
            if (!seen[at]) {
                seen[at] = true;
                // Up to one a second of the day: written, not kept.
                take(row, QStringView(buffer, m_clock.write(files[row].localSecs, buffer)));
            }
        }
        return;
    }
    case Attr: {
        std::array<bool, 256> seen{};
        for (const uint32_t row : rows)
            if (!seen[files[row].attributes]) {
                seen[files[row].attributes] = true;
                take(row, attributeText(files[row].attributes));
            }
        return;
    }
    default:
        return;
    }
}

} // namespace tq
