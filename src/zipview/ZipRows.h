#pragma once

#include "common/LocaleFormats.h"
#include "controls/ListModel.h"
#include "zipview/ZipCells.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace tq::platform {
class Registry;
class Ui;
} // namespace tq::platform

namespace tq {

struct ZipEntry;

// The date-time value of an MS-DOS date and time word: days since 1899-12-30 with the time of
// day as the fraction, through the platform's DOS stamp conversion. Empty when the words hold
// no date the conversion accepts (month 0, day 0, hour 24, ...).
std::optional<double> dosStampToDate(uint16_t dosDate, uint16_t dosTime);

// The calendar date and time of a date-time value (days since 1899-12-30), to the millisecond.
QDateTime dateTimeFromDays(double days);

// The list rows of one archive listing: name, Ext, Size, Type, Comp, Ratio, Date, Time, Method,
// Encoded and Path of an entry, without a key. The date and time cells are empty for a stamp
// the system cannot convert. Type descriptions are looked up once per extension and listing;
// an entry's name must outlive the builder (the texts of its extension are remembered by view).
class ZipRowBuilder {
public:
    ZipRowBuilder(platform::Registry& registry, platform::Ui& ui);

    controls::ListRow row(const ZipEntry& entry);

private:
    const QString& extensionOf(const QString& name);
    const QString& typeOf(const QString& ext);
    const QString& ratioText(float ratio);

    platform::Registry& m_registry;
    platform::Ui& m_ui;
    LocaleFormats m_formats;
    ZipNumberFormat m_numbers;
    QString m_encrypted, m_plain;
    QHash<QStringView, QString> m_extensions; // the text after a name's last point -> GetExt
    QHash<QString, QString> m_types;
    QHash<uint16_t, QString> m_dates;
    QHash<uint16_t, QString> m_times;
    QHash<uint32_t, QString> m_ratios; // by the float's bits
};

} // namespace tq
