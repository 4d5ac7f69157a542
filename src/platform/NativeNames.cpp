#include "platform/NativeNames.h"

#include <algorithm>

namespace tq::platform {

namespace {

// What a '\' byte decoded to before it had a visible look-alike; texts may still hold it.
constexpr char16_t FormerBackslashEscape = 0xDC5C;

// Length of the valid UTF-8 sequence starting at s[i], or 0 when it is not valid
// (overlong forms, surrogates and code points past U+10FFFF are invalid, as in strict decoders).
int validSequence(std::string_view s, size_t i, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int len;
    char32_t min;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        len = 2, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (i + len > s.size())
        return 0;
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

} // namespace

qsizetype decodeNameTo(std::string_view bytes, char16_t* out) {
    char16_t* const start = out;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    for (size_t i = 0; i < bytes.size();) {
        // Most names are ASCII: those bytes are copied as they are (a '\' byte is not).
        if (b[i] < 0x80 && b[i] != '\\') {
            *out++ = b[i++];
            continue;
        }
        char32_t cp = 0;
        const int len = validSequence(bytes, i, cp);
        // A real look-alike would read back as a '\' byte: its bytes are escaped one by one.
        if (len == 0 || cp == EscapedBackslash) {
            for (int k = 0; k < std::max(len, 1); ++k)
                *out++ = char16_t(0xDC00 + b[i + k]);
            i += std::max(len, 1);
            continue;
        }
        if (cp == '\\') {
            *out++ = EscapedBackslash;
        } else if (cp >= 0x10000) {
            *out++ = QChar::highSurrogate(cp);
            *out++ = QChar::lowSurrogate(cp);
        } else {
            *out++ = char16_t(cp);
        }
        i += len;
    }
    return out - start;
}

QString decodeName(std::string_view bytes) {
    QString out(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    out.truncate(decodeNameTo(bytes, reinterpret_cast<char16_t*>(out.data())));
    return out;
}

static void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

std::string encodeName(QStringView text) {
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == EscapedBackslash || c == FormerBackslashEscape) {
            out += '\\';
        } else if (c >= 0xDC80 && c <= 0xDCFF) {
            out += char(c - 0xDC00);
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
                   QChar::isLowSurrogate(text[i + 1].unicode())) {
            appendUtf8(out, QChar::surrogateToUcs4(c, text[i + 1].unicode()));
            ++i;
        } else if (QChar::isSurrogate(c)) {
            appendUtf8(out, 0xFFFD); // a lone surrogate no native name could have produced
        } else {
            appendUtf8(out, c);
        }
    }
    return out;
}

QString matchableName(QStringView text) {
    QString out = text.toString();
    for (qsizetype i = 0; i < out.size(); ++i) {
        const char16_t c = out[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < out.size() &&
            QChar::isLowSurrogate(out[i + 1].unicode()))
            ++i; // a pair: a character beyond the BMP
        else if (QChar::isSurrogate(c))
            out[i] = QChar(QChar::ReplacementCharacter);
    }
    return out;
}

} // namespace tq::platform
