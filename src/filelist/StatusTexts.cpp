#include "filelist/StatusTexts.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace tq {

namespace {

QLocale plainLocale() {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

// General form with `digits` significant digits: plain up to the digit count, exponent form
// beyond it, trailing zeros of the fraction dropped, exponent written "E+07".
QString generalText(double value, int digits) {
    const QLocale locale = plainLocale();
    if (value == 0)
        return QStringLiteral("0");
    if (std::fabs(value) < std::pow(10.0, digits)) {
        QString text = locale.toString(value, 'g', digits);
        return text;
    }
    // printf's form ("1.234568e+07") keeps the locale out of the exponent; the point becomes
    // the locale's decimal symbol afterwards.
    QString text = QString::asprintf("%.*E", digits - 1, value);
    const qsizetype e = text.indexOf(u'E');
    QString mantissa = text.left(e);
    const QString exponent = text.mid(e);
    if (mantissa.contains(u'.')) {
        while (mantissa.endsWith(u'0'))
            mantissa.chop(1);
        if (mantissa.endsWith(u'.'))
            mantissa.chop(1);
    }
    mantissa.replace(u'.', locale.decimalPoint());
    return mantissa + exponent;
}

} // namespace

QString FormatBytes(double n) {
    const QLocale locale = plainLocale();
    if (n < 1024)
        return generalText(n, 15) + QCoreApplication::translate("StatusTexts", " bytes");
    if (n < 1048576)
        return locale.toString(n / 1024, 'f', 2) +
               QCoreApplication::translate("StatusTexts", " KB");
    if (n < 1073741824)
        return locale.toString(n / 1048576, 'f', 2) +
               QCoreApplication::translate("StatusTexts", " MB");
    return locale.toString(n / 1073741824, 'f', 2) +
           QCoreApplication::translate("StatusTexts", " GB");
}

QString singleText(float value) {
    return generalText(static_cast<double>(value), 7);
}

QString selectedText(int count, float bytes) {
    return QString::number(count) + QCoreApplication::translate("StatusTexts", " Selected  ") +
           singleText(bytes) + QCoreApplication::translate("StatusTexts", " Bytes");
}

} // namespace tq
