#pragma once

#include <QString>

#include <cstdint>

class QLocale;

namespace tq {

// The "Method" cell of an archive row: the compression method's name, with the deflate option
// letter or the implode dictionary and tree option taken from flag bits 1 and 2 ("Stored (None)",
// "Deflated:N", "Imploded:8KDict:3Tree", "Reduced:2", "Unknown", ...).
QString methodLabel(uint16_t method, uint16_t flags);

// The saving ratio of an entry in single precision: 1 - compressed / uncompressed, or 0 for an
// empty entry; negative when the packed data is the larger.
float savingRatio(uint64_t compressed, uint64_t uncompressed);

// The number cells of archive rows, with the group and decimal symbols of a locale.
class ZipNumberFormat {
public:
    explicit ZipNumberFormat(const QLocale& locale);

    // "#,###": digits grouped by three, and nothing at all for 0.
    QString size(uint64_t bytes) const;
    // The same text appended to `out`.
    void appendSize(QString& out, uint64_t bytes) const;

    // "00.0%": the ratio times 100 with at least two integer digits and one decimal, rounded
    // half away from zero (0.653 -> "65.3%", 0.05 -> "05.0%", 1 -> "100.0%", -0.5 -> "-50.0%").
    // The single-precision value is taken as the shortest decimal that reads back as it, so
    // 0.9995f is 99.95% and rounds to "100.0%".
    QString ratio(float ratio) const;

private:
    QString m_group;
    QString m_decimal;
    QString m_minus;
};

} // namespace tq
