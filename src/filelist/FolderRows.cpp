#include "filelist/FolderRows.h"

#include "filelist/DirectoryListing.h"

#include <QSet>

#include <algorithm>
#include <vector>

namespace tq {

namespace {

// The bin's folder adds its two after the seven.
enum Column { Name, Ext, Size, Type, Date, Time, Attr, OriginalLocation, DateDeleted };

} // namespace

FolderRows::FolderRows(FolderContents contents, QStringList types)
    : m_contents(std::move(contents)), m_types(std::move(types)), m_extTexts(m_contents.exts),
      m_sizes(QLocale()), m_clock(m_formats) {
    m_extTexts.replaceInStrings(FolderContents::FolderKind(), QString());
}

QString FolderRows::key(int row) const {
    const FolderFile& file = m_contents.files[row];
    const QStringView name = m_contents.name(file);
    QString key;
    key.reserve(m_contents.folder.size() + name.size() + 1);
    key.append(m_contents.folder).append(name);
    return FolderContents::isFolder(file) ? key.append(u'\\') : key;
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
        return m_extTexts.at(file.ext);
    case Size:
        return FolderContents::isFolder(file) ? QString() : m_sizes.text(file.size);
    case Type:
        return m_types.at(file.ext);
    case Date:
        return dateText(file.localDay);
    case Time:
        return timeText(file.localSecs);
    case Attr:
        return attributeText(file.attributes);
    case OriginalLocation:
        return row < int(m_contents.bin.size()) ? m_contents.bin[row].originalLocation : QString();
    case DateDeleted: {
        if (row >= int(m_contents.bin.size()) ||
            m_contents.bin[row].deletedDay == FolderFile::NoDay)
            return QString();
        const BinFacts& facts = m_contents.bin[row];
        return dateText(facts.deletedDay) + u' ' + timeText(facts.deletedSecs);
    }
    default:
        return QString();
    }
}

bool FolderRows::keepsViews(int column) const {
    return column == Name;
}

QStringView FolderRows::view(int row, int column) const {
    return column == Name ? m_contents.name(m_contents.files[row]) : QStringView();
}

bool FolderRows::sortedOrder(int column, bool ascending, std::vector<uint32_t>& order) const {
    if (column != Name || m_contents.nameOrder.size() != m_contents.files.size() ||
        m_contents.nameOrderAscending != ascending)
        return false;
    order = m_contents.nameOrder;
    return true;
}

bool FolderRows::columnValues(int column, std::vector<int64_t>& values) const {
    constexpr int64_t SecsPerDay = 86400;
    if (column == DateDeleted && m_contents.bin.size() == m_contents.files.size()) {
        values.clear();
        for (const BinFacts& facts : m_contents.bin)
            values.push_back(facts.deletedDay == FolderFile::NoDay
                                 ? controls::NoValue
                                 : facts.deletedDay * SecsPerDay + std::max(facts.deletedSecs, 0));
        return true;
    }
    if (column != Size && column != Date && column != Time)
        return false;
    values.clear();
    values.reserve(m_contents.files.size());
    for (const FolderFile& file : m_contents.files) {
        if (column == Size)
            values.push_back(file.size);
        else if (column == Time)
            values.push_back(file.localSecs < 0 ? controls::NoValue : file.localSecs);
        else
            values.push_back(file.localDay == FolderFile::NoDay
                                 ? controls::NoValue
                                 : file.localDay * SecsPerDay + std::max(file.localSecs, 0));
    }
    return true;
}

bool FolderRows::textsCostPerRow(int column) const {
    return column == Name || column == Size;
}

// Only the names and sizes differ from row to row; the other columns give each distinct text
// once, at the first row that shows it.
void FolderRows::forEachText(int column, const std::vector<uint32_t>& rows,
                             const std::function<void(uint32_t, QStringView)>& take) const {
    const auto& files = m_contents.files;
    switch (column) {
    case Name:
        for (size_t k = 0; k < rows.size(); ++k) {
            // Rows come in shown order, all over the files: the ones ahead are fetched early.
            if (k + 16 < rows.size())
                __builtin_prefetch(&files[rows[k + 16]]);
            if (k + 8 < rows.size())
                __builtin_prefetch(m_contents.names.constData() + files[rows[k + 8]].nameStart);
            take(rows[k], m_contents.name(files[rows[k]]));
        }
        return;
    case Size: {
        char16_t buffer[40];
        for (size_t k = 0; k < rows.size(); ++k) {
            if (k + 16 < rows.size())
                __builtin_prefetch(&files[rows[k + 16]]);
            const FolderFile& file = files[rows[k]];
            take(rows[k], FolderContents::isFolder(file)
                              ? QStringView()
                              : QStringView(buffer, m_sizes.write(file.size, buffer)));
        }
        return;
    }
    case OriginalLocation:
    case DateDeleted: // the bin's, which holds few items
        for (const uint32_t row : rows)
            take(row, cell(static_cast<int>(row), column));
        return;
    default:
        break;
    }
    // The other columns hold few distinct values: each is given once, with the first row (in
    // the order given) that shows it. The rows are visited in the files' own order, which reads
    // them one after another rather than all over.
    std::vector<uint32_t> place(files.size(), UINT32_MAX);
    for (size_t k = 0; k < rows.size(); ++k)
        place[rows[k]] = static_cast<uint32_t>(k);
    struct First {
        uint32_t place = UINT32_MAX;
        uint32_t row = 0;
        uint32_t value = 0;
        bool operator<(const First& other) const { return place < other.place; }
    };
    std::vector<First> firsts; // of each distinct value, in the order of their places
    const auto collect = [&](auto valueOf, size_t values) {
        if (values <= 4 * files.size()) {
            std::vector<First> first(values);
            for (uint32_t row = 0; row < files.size(); ++row) {
                const auto value = static_cast<uint32_t>(valueOf(files[row]));
                First& f = first[value];
                if (place[row] < f.place)
                    f = {place[row], row, value};
            }
            for (const First& f : first)
                if (f.place != UINT32_MAX)
                    firsts.push_back(f);
        } else {
            // Far fewer rows than values (the seconds of a day in a small folder): the rows
            // are ordered by value rather than a slot made for every value.
            std::vector<First> each(files.size());
            for (uint32_t row = 0; row < files.size(); ++row)
                each[row] = {place[row], row, static_cast<uint32_t>(valueOf(files[row]))};
            std::sort(each.begin(), each.end(), [](const First& a, const First& b) {
                return a.value != b.value ? a.value < b.value : a.place < b.place;
            });
            for (size_t i = 0; i < each.size(); ++i)
                if ((i == 0 || each[i].value != each[i - 1].value) && each[i].place != UINT32_MAX)
                    firsts.push_back(each[i]);
        }
        if (firsts.size() * 16 < files.size()) {
            std::sort(firsts.begin(), firsts.end());
            return;
        }
        // Many distinct values (the times of a large folder): put in order by their places,
        // which are all different and below the count of rows, without comparing them.
        std::vector<uint32_t> at(files.size(), UINT32_MAX);
        for (uint32_t i = 0; i < firsts.size(); ++i)
            at[firsts[i].place] = i;
        std::vector<First> ordered;
        ordered.reserve(firsts.size());
        for (const uint32_t i : at)
            if (i != UINT32_MAX)
                ordered.push_back(firsts[i]);
        firsts = std::move(ordered);
    };
    switch (column) {
    case Ext:
    case Type: {
        collect([](const FolderFile& f) { return f.ext; },
                static_cast<size_t>(m_contents.exts.size()));
        QSet<QString> types; // extensions may share a description
        for (const First& f : firsts) {
            const uint32_t ext = f.value;
            const QString& text = column == Ext ? m_extTexts.at(ext) : m_types.at(ext);
            if (column == Ext || !types.contains(text)) {
                types.insert(text);
                take(f.row, text);
            }
        }
        return;
    }
    case Date: {
        // Days as indices: most folders span few of them. Within a span of days no wider than
        // the rows are many (or a year) each day is its own slot; else they are hashed.
        std::vector<int64_t> days;
        std::vector<uint32_t> dayOf(files.size());
        int64_t low = INT64_MAX, high = INT64_MIN;
        for (const FolderFile& f : files) {
            if (f.localDay == FolderFile::NoDay)
                continue;
            low = std::min(low, f.localDay);
            high = std::max(high, f.localDay);
        }
        const uint64_t span = low <= high ? static_cast<uint64_t>(high - low) + 1 : 0;
        if (span <= std::max<uint64_t>(files.size(), 366)) {
            std::vector<uint32_t> slot(span + 1, UINT32_MAX); // the last one: no day
            for (size_t row = 0; row < files.size(); ++row) {
                const int64_t day = files[row].localDay;
                uint32_t& index = slot[day == FolderFile::NoDay ? span : day - low];
                if (index == UINT32_MAX) {
                    index = static_cast<uint32_t>(days.size());
                    days.push_back(day);
                }
                dayOf[row] = index;
            }
        } else {
            QHash<int64_t, uint32_t> index;
            for (size_t row = 0; row < files.size(); ++row) {
                auto it = index.constFind(files[row].localDay);
                if (it == index.constEnd()) {
                    it = index.insert(files[row].localDay, static_cast<uint32_t>(days.size()));
                    days.push_back(files[row].localDay);
                }
                dayOf[row] = *it;
            }
        }
        collect([&](const FolderFile& f) { return dayOf[&f - files.data()]; }, days.size());
        for (const First& f : firsts)
            take(f.row, dateText(days[f.value]));
        return;
    }
    case Time: {
        collect([](const FolderFile& f) { return static_cast<size_t>(f.localSecs + 1); },
                86400 + 1);
        char16_t buffer[64];
        for (const First& f : firsts) // up to one a second of the day: written, not kept
            take(f.row,
                 QStringView(buffer, m_clock.write(static_cast<int32_t>(f.value) - 1, buffer)));
        return;
    }
    case Attr:
        collect([](const FolderFile& f) { return f.attributes; }, 256);
        for (const First& f : firsts)
            take(f.row, attributeText(static_cast<uint8_t>(f.value)));
        return;
    default:
        return;
    }
}

} // namespace tq
