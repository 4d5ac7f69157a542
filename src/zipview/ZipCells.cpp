/*
 * Turns the raw numbers of an archive entry into cell text: method and flags into a label, sizes
 * into a saving ratio, and numbers into strings with a locale's symbols. ZipNumberFormat copies
 * those symbols once, so formatting a cell needs no locale lookup. Its ratio() works on decimal
 * digits as text instead of multiplying the float, which keeps binary rounding errors out of the
 * result.
 */
#include "zipview/ZipCells.h"

#include <QCoreApplication>
#include <QLocale>

#include <charconv>
#include <cmath>
#include <string>

namespace tq {

// Whole labels rather than pieces joined per call: a listing asks once per entry.
QString methodLabel(uint16_t method, uint16_t flags) {
    // Two bits give 0 to 3, so the four-entry tables below can't be overrun. For method 6 the low
    // bit selects the dictionary and the high bit the trees: flags 4 gives option 2,
    // "Imploded:4KDict:3Tree".
    const int option = (flags >> 1) & 3;
    switch (method) {
    case 0:
        return QCoreApplication::translate("ZipCells", "Stored (None)");
    case 1:
        return QStringLiteral("Shrunk");
    case 2:
        return QStringLiteral("Reduced:1");
    case 3:
        return QStringLiteral("Reduced:2");
    case 4:
        return QStringLiteral("Reduced:3");
    case 5:
        return QStringLiteral("Reduced:4");
    case 6: {
        static const QString labels[] = {
            QStringLiteral("Imploded:4KDict:2Tree"), QStringLiteral("Imploded:8KDict:2Tree"),
            QStringLiteral("Imploded:4KDict:3Tree"), QStringLiteral("Imploded:8KDict:3Tree")};
        return labels[option];
    }
    case 7:
        return QStringLiteral("Tokenized");
    case 8: {
        static const QString labels[] = {QStringLiteral("Deflated:N"), QStringLiteral("Deflated:X"),
                                         QStringLiteral("Deflated:F"),
                                         QStringLiteral("Deflated:S")};
        return labels[option];
    }
    case 9:
        return QStringLiteral("EnhDef");
    case 10:
        return QStringLiteral("ImplDCL");
    default:
        return QCoreApplication::translate("ZipCells", "Unknown");
    }
}

float savingRatio(uint64_t compressed, uint64_t uncompressed) {
    if (uncompressed == 0)
        return 0.0f;
    return 1.0f - static_cast<float>(compressed) / static_cast<float>(uncompressed);
}

ZipNumberFormat::ZipNumberFormat(const QLocale& locale)
    : m_group(locale.groupSeparator()), m_decimal(locale.decimalPoint()),
      m_minus(locale.negativeSign()) {}

QString ZipNumberFormat::size(uint64_t bytes) const {
    QString text;
    appendSize(text, bytes);
    return text;
}

void ZipNumberFormat::appendSize(QString& text, uint64_t bytes) const {
    if (bytes == 0)
        return;
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, bytes).ptr;
    const int count = static_cast<int>(end - digits);
    text.reserve(text.size() + count + (count - 1) / 3 * m_group.size());
    for (int i = 0; i < count; ++i) {
        // A separator goes where a multiple of three digits remains: 1234567 gets one before i = 1
        // and i = 4, giving "1,234,567".
        if (i > 0 && (count - i) % 3 == 0)
            text += m_group;
        text += QLatin1Char(digits[i]);
    }
}

// The shortest decimal of the float is rounded in decimal, so the cell shows what the value
// reads as rather than the binary fraction just below it.
QString ZipNumberFormat::ratio(float ratio) const {
    // Infinity and NaN have no exponent part, which the parsing below relies on.
    if (!std::isfinite(ratio))
        return QString::number(ratio) + u'%';
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(ratio),
                                   std::chars_format::scientific)
                         .ptr;
    // buffer: d[.ddd]e[+-]xx, the value being 0.dddd x 10^(exponent + 1)
    const std::string_view text(buffer, static_cast<size_t>(end - buffer));
    const size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.')
            digits += c;
    int exponent = 0;
    // from_chars accepts a minus sign but not a plus, so a plus is stepped over.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(),
                    exponent);

    // Tenths of a percent: the digits times 10^(exponent + 3 - (count - 1)).
    const int shift = exponent + 3 - static_cast<int>(digits.size() - 1);
    std::string tenths;
    if (shift >= 0) {
        // 0.05 is "5e-02": shift is 1 and the tenths are "50". 0.653 has shift 0 and keeps "653".
        tenths = digits + std::string(static_cast<size_t>(shift), '0');
    } else if (static_cast<size_t>(-shift) <= digits.size()) {
        // 0.9995 has digits "9995" and shift -1: three digits are kept, the dropped 5 rounds up,
        // and the carry turns "999" into "1000", shown as 100.0%.
        const size_t keep = digits.size() - static_cast<size_t>(-shift);
        const bool up = digits[keep] >= '5'; // half away from zero
        tenths = digits.substr(0, keep);
        if (tenths.empty())
            tenths = "0";
        if (up) {
            size_t i = tenths.size();
            while (i > 0 && tenths[i - 1] == '9')
                tenths[--i] = '0';
            if (i == 0)
                tenths.insert(tenths.begin(), '1');
            else
                ++tenths[i - 1];
        }
    } else {
        tenths = "0"; // far below a twentieth of a tenth
    }
    // Leading zeros go, except a last remaining digit; padding to three then gives two integer
    // digits and one decimal, so "50" becomes "050" and reads 05.0%.
    tenths.erase(0, std::min(tenths.find_first_not_of('0'), tenths.size() - 1));
    while (tenths.size() < 3)
        tenths.insert(tenths.begin(), '0');

    QString cell;
    // A small negative ratio that rounds to zero shows no minus sign.
    if (ratio < 0 && tenths != "000")
        cell += m_minus;
    cell += QLatin1String(tenths.data(), static_cast<qsizetype>(tenths.size() - 1));
    cell += m_decimal;
    cell += QLatin1Char(tenths.back());
    cell += u'%';
    return cell;
}

} // namespace tq
