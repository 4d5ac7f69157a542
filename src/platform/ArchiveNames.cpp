/*
 * Turns names stored in archives into text and path parts fit for use below an extraction folder.
 * Raw bytes can be checked as strict UTF-8 or converted from code page 437, while cleanEntryName
 * reduces a name to plain parts and linkStaysInside judges a link's target by its text alone.
 * Those two share splitParts and isDrive, so they agree on separators and drives. Nothing here
 * touches the disk.
 */
#include "platform/ArchiveNames.h"

#include "platform/NativeNames.h"

#include <QString>

namespace tq::platform::archivenames {

namespace {

// The views point into `text`, which must outlive them. Letting i reach text.size() closes the
// last part too, so "a//b/" gives "a", "", "b", "" and an empty text gives one empty part; callers
// skip the empties.
std::vector<std::string_view> splitParts(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '/' || text[i] == '\\') {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

bool isDrive(std::string_view text) {
    return text.size() >= 2 && text[1] == ':' &&
           ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z'));
}

} // namespace

QString decodePath(const char* text) {
    QString path = decodeName(text ? text : "");
    path.replace(QChar(EscapedBackslash), u'\\');
    return path;
}

// Drops ".." instead of resolving it: "C:\a\..\b" becomes the parts "a" and "b" with `stripped`
// set. Names such as "/" or "../" leave no parts at all, which a caller must expect.
CleanName cleanEntryName(std::string_view stored) {
    CleanName clean;
    clean.folder = !stored.empty() && (stored.back() == '/' || stored.back() == '\\');
    if (isDrive(stored)) {
        stored.remove_prefix(2);
        clean.stripped = true;
    }
    if (!stored.empty() && (stored.front() == '/' || stored.front() == '\\'))
        clean.stripped = true;
    for (std::string_view part : splitParts(stored)) {
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            clean.stripped = true;
            continue;
        }
        clean.parts.emplace_back(part);
    }
    return clean;
}

bool isValidUtf8(std::string_view bytes) {
    // QString's decoder would replace bad sequences silently; a strict check of our own.
    size_t i = 0;
    while (i < bytes.size()) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        int extra = 0;
        uint32_t min = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            min = 0x10000;
        } else {
            return false;
        }
        // The sequence's last byte sits at i + extra, so text cut off in mid-character is refused
        // before the loop below could read past the end.
        if (i + extra >= bytes.size())
            return false;
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three
        // following bytes.
        uint32_t code = c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Refuses overlong forms, surrogates and values beyond Unicode. The bytes C0 AF would
        // decode to 0x2F, a second spelling of '/', but that is below the minimum of 0x80.
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

std::string cp437ToUtf8(std::string_view bytes) {
    static const char16_t high[128] = {
        0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8,
        0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2,
        0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1,
        0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD,
        0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562,
        0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534,
        0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560,
        0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
        0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393,
        0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6,
        0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0,
        0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        // Bytes from 0x80 index the table: 0x81 takes entry 1, U+00FC.
        text.append(c < 0x80 ? QChar(c) : QChar(high[c - 0x80]));
    }
    return text.toStdString();
}

bool linkStaysInside(std::string_view target, size_t depth) {
    if (target.empty() || target.front() == '/' || target.front() == '\\' || isDrive(target))
        return false;
    bool climbing = true;
    size_t climbed = 0;
    for (std::string_view part : splitParts(target)) {
        if (part == "..") {
            // With depth 1, "../x" passes, but "../../x" climbs twice and fails. "a/../b" fails at
            // any depth, since "a" may itself be a link and ".." would then start from wherever it
            // leads.
            if (!climbing || ++climbed > depth)
                return false;
        } else if (!part.empty() && part != ".") {
            climbing = false;
        }
    }
    return true;
}

} // namespace tq::platform::archivenames
