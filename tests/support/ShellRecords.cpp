/*
 * Converts between UTF-16 text and the NUL-separated byte lists of shell records. The coding is
 * done by hand because lone surrogates must survive the round trip, where a strict UTF-8 codec
 * would replace them. Packing and unpacking lists build on the two text conversions.
 */
#include "support/ShellRecords.h"

namespace tq::test {

QByteArray ansiBytes(QStringView text) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // A proper pair becomes one code point: D83D DE00 is U+1F600, written as F0 9F 98 80. The
        // bounds check keeps a high surrogate at the end of the text from reading past it.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
            ++i;
        }
        // A lone surrogate (the escapes of native bytes) takes the three bytes of its number,
        // as every other code point below U+10000 does.
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            // A lone U+DC80 comes out as ED B2 80, which fromAnsiBytes turns back into the same
            // unit.
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

QString fromAnsiBytes(QByteArrayView bytes) {
    QString out;
    out.reserve(bytes.size());
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    // The bounds test comes first, so a sequence cut off at the end fails the check instead of
    // reading beyond the data.
    const auto isTail = [&](qsizetype i) { return i < bytes.size() && (byte(i) & 0xC0) == 0x80; };
    for (qsizetype i = 0; i < bytes.size();) {
        const unsigned char b = byte(i);
        // The default for a byte that starts no complete sequence: one U+FFFD, advancing by one.
        // C3 41 therefore gives U+FFFD followed by "A".
        char32_t c = 0xFFFD;
        qsizetype n = 1;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0 && isTail(i + 1)) {
            c = (char32_t(b & 0x1F) << 6) | (byte(i + 1) & 0x3F);
            n = 2;
        } else if ((b & 0xF0) == 0xE0 && isTail(i + 1) && isTail(i + 2)) {
            c = (char32_t(b & 0x0F) << 12) | (char32_t(byte(i + 1) & 0x3F) << 6) |
                (byte(i + 2) & 0x3F);
            n = 3;
        } else if ((b & 0xF8) == 0xF0 && isTail(i + 1) && isTail(i + 2) && isTail(i + 3)) {
            c = (char32_t(b & 0x07) << 18) | (char32_t(byte(i + 1) & 0x3F) << 12) |
                (char32_t(byte(i + 2) & 0x3F) << 6) | (byte(i + 3) & 0x3F);
            n = 4;
        }
        if (c >= 0x10000) {
            out += QChar(QChar::highSurrogate(c));
            out += QChar(QChar::lowSurrogate(c));
        } else {
            out += QChar(char16_t(c));
        }
        i += n;
    }
    return out;
}

// "a" and "b" pack to a, NUL, b, NUL, NUL; no paths at all give a single NUL.
QByteArray packedPathList(const QStringList& paths) {
    QByteArray list;
    for (const QString& path : paths)
        list += ansiBytes(path) + '\0';
    return list + '\0';
}

QStringList pathListPaths(QByteArrayView pathList) {
    QStringList paths;
    qsizetype start = 0;
    while (start < pathList.size()) {
        qsizetype end = start;
        while (end < pathList.size() && pathList[end] != '\0')
            ++end;
        // An empty path in the middle ends the list too, hiding those after it. A last path
        // without its NUL is still returned.
        if (end == start)
            break;
        paths << fromAnsiBytes(pathList.sliced(start, end - start));
        start = end + 1;
    }
    return paths;
}

} // namespace tq::test
