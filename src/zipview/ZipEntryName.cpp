/*
 * Turns the bytes of a stored name into text: those that pass the UTF-8 check are decoded as
 * UTF-8, the others one by one through a table for code page 437. A caller that wants path and
 * name apart checks the whole name once, splits it with entryPathLength and passes the verdict
 * along with each part. The functions keep no state between calls and share only the constant
 * table.
 */
#include "zipview/ZipEntryName.h"

#include <algorithm>

namespace tq {

namespace {
// Indexed by the byte less 0x80, so the order must stay: 0x82 takes entry 2, 0x00E9.
constexpr char16_t HighHalf437[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};
} // namespace

bool isValidUtf8(std::span<const uint8_t> bytes) {
    const size_t n = bytes.size();
    size_t i = 0;
    while (i < n) {
        const uint8_t b = bytes[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        size_t length;
        uint8_t low = 0x80, high = 0xBF; // allowed range of the second byte
        // 0xC0 and 0xC1 could only begin overlong forms of ASCII, so they end in the last branch,
        // as a stray continuation byte does.
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            if (b == 0xE0)
                low = 0xA0; // overlong
            else if (b == 0xED)
                high = 0x9F; // surrogates
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            if (b == 0xF0)
                low = 0x90; // overlong
            else if (b == 0xF4)
                high = 0x8F; // past U+10FFFF
        } else {
            return false;
        }
        // The length test comes first to keep the reads inside the span: a final 0xC3 leaves n - i
        // = 1, less than 2, and is refused.
        if (n - i < length || bytes[i + 1] < low || bytes[i + 1] > high)
            return false;
        for (size_t k = 2; k < length; ++k)
            if ((bytes[i + k] & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

QString fromCodePage437(std::span<const uint8_t> bytes) {
    // The text starts uninitialized, so the loop must write every unit, one for each byte.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const uint8_t b : bytes)
        *out++ = QChar(b < 0x80 ? char16_t(b) : HighHalf437[b - 0x80]);
    return text;
}

size_t entryPathLength(std::span<const uint8_t> name) {
    const auto slash = std::find(name.rbegin(), name.rend(), uint8_t('/'));
    // For "a/b.txt" this gives 2; without a slash the search ends at rend() and gives 0.
    return static_cast<size_t>(name.rend() - slash);
}

QString decodeNameText(std::span<const uint8_t> bytes, bool utf8) {
    // The flag is not worked out again here: a path valid by itself would be read as UTF-8 even
    // when the name after it is not.
    if (utf8)
        return QString::fromUtf8(reinterpret_cast<const char*>(bytes.data()),
                                 static_cast<qsizetype>(bytes.size()));
    return fromCodePage437(bytes);
}

// Most names are ASCII, which is Latin-1 as much as UTF-8 or code page 437: appended without
// a text made for them.
void appendNameText(QString& out, std::span<const uint8_t> bytes, bool utf8) {
    // An empty part passes too and appends nothing.
    if (std::all_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b < 0x80; })) {
        out.append(QLatin1StringView(reinterpret_cast<const char*>(bytes.data()),
                                     static_cast<qsizetype>(bytes.size())));
        return;
    }
    out.append(decodeNameText(bytes, utf8));
}

// A name flagged as UTF-8 that is not UTF-8 is damaged or mislabelled; code page 437 keeps
// each of its bytes visible where UTF-8 decoding would replace them.
QString decodeEntryName(std::span<const uint8_t> bytes) {
    if (isValidUtf8(bytes))
        return QString::fromUtf8(reinterpret_cast<const char*>(bytes.data()),
                                 static_cast<qsizetype>(bytes.size()));
    return fromCodePage437(bytes);
}

} // namespace tq
