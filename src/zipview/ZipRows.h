#pragma once

#include "common/LocaleFormats.h"
#include "controls/ListModelSource.h"
#include "zipview/ZipCells.h"
#include "zipview/ZipEntryTable.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace tq {

// The date-time value of an MS-DOS date and time word: days since 1899-12-30 with the time of
// day as the fraction, through the platform's DOS stamp conversion. Empty when the words hold
// no date the conversion accepts (month 0, day 0, hour 24, ...).
std::optional<double> dosStampToDate(uint16_t dosDate, uint16_t dosTime);

// The calendar date and time of a date-time value (days since 1899-12-30), to the millisecond.
QDateTime dateTimeFromDays(double days);

// The list rows of one archive listing: Name, Ext, Size, Type, Comp, Ratio, Date, Time, Method,
// Encoded and Path of each entry of the table, without a key. Texts are made when asked for; a
// date, time or method text is made once per distinct value. The date and time cells are empty
// for a stamp the system cannot convert. Used on the window's thread only.
class ZipRows : public controls::ListRowSource {
public:
    // `types` holds the type description of each of table.exts.
    ZipRows(ZipEntryTable table, QStringList types);

    int rowCount() const override { return static_cast<int>(m_table.records.size()); }
    QString key(int row) const override;
    QString cell(int row, int column) const override;
    bool keepsViews(int column) const override;
    QStringView view(int row, int column) const override;
    // Size and Comp: the bytes; Ratio: the ratio in millionths; Date: the moment and Time: the
    // time of day, in ms.
    bool columnValues(int column, std::vector<int64_t>& values) const override;
    void forEachText(int column, const std::vector<uint32_t>& rows,
                     const std::function<void(uint32_t, QStringView)>& take) const override;

private:
    const QString& dateText(const ZipEntryRecord& record, double days) const;
    const QString& timeText(const ZipEntryRecord& record, double days) const;
    const QString& methodText(const ZipEntryRecord& record) const;

    ZipEntryTable m_table;
    QStringList m_types;
    LocaleFormats m_formats;
    ZipNumberFormat m_numbers;
    QString m_encrypted, m_plain;
    mutable QHash<uint16_t, QString> m_dates; // by date word
    mutable QHash<uint16_t, QString> m_times; // by time word
    mutable QHash<uint32_t, QString> m_methods;
};

} // namespace tq
