#include "find/ContentSearch.h"

#include "platform/Files.h"

#include <QChar>

#include <cstring>

namespace tq::find {

namespace {

// The length of the valid UTF-8 sequence starting at p (1 to 4), 0 when it is cut off by `end`
// but valid so far, -1 when the byte at p starts no valid sequence.
int sequenceLength(const unsigned char* p, const unsigned char* end) {
    const unsigned char b = p[0];
    int length;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (b >= 0xC2 && b <= 0xDF)
        length = 2;
    else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        if (b == 0xE0)
            low = 0xA0;
        else if (b == 0xED)
            high = 0x9F; // no UTF-16 surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        if (b == 0xF0)
            low = 0x90;
        else if (b == 0xF4)
            high = 0x8F;
    } else
        return -1;
    for (int i = 1; i < length; ++i) {
        if (p + i >= end)
            return 0;
        const unsigned char c = p[i];
        if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xBF))
            return -1;
    }
    return length;
}

char32_t decode(const unsigned char* p, int length) {
    switch (length) {
    case 2:
        return (char32_t(p[0] & 0x1F) << 6) | (p[1] & 0x3F);
    case 3:
        return (char32_t(p[0] & 0x0F) << 12) | (char32_t(p[1] & 0x3F) << 6) | (p[2] & 0x3F);
    default:
        return (char32_t(p[0] & 0x07) << 18) | (char32_t(p[1] & 0x3F) << 12) |
               (char32_t(p[2] & 0x3F) << 6) | (p[3] & 0x3F);
    }
}

char* encode(char32_t c, char* out) {
    if (c < 0x80) {
        *out++ = char(c);
    } else if (c < 0x800) {
        *out++ = char(0xC0 | (c >> 6));
        *out++ = char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = char(0xE0 | (c >> 12));
        *out++ = char(0x80 | ((c >> 6) & 0x3F));
        *out++ = char(0x80 | (c & 0x3F));
    } else {
        *out++ = char(0xF0 | (c >> 18));
        *out++ = char(0x80 | ((c >> 12) & 0x3F));
        *out++ = char(0x80 | ((c >> 6) & 0x3F));
        *out++ = char(0x80 | (c & 0x3F));
    }
    return out;
}

bool contains(std::string_view haystack, std::string_view needle) {
    if (needle.empty())
        return true;
    return ::memmem(haystack.data(), haystack.size(), needle.data(), needle.size()) != nullptr;
}

} // namespace

ContentSearch::ContentSearch(const QString& text, bool matchCase, int64_t chunkBytes)
    : m_matchCase(matchCase), m_chunkBytes(std::max<int64_t>(chunkBytes, 1)) {
    const QByteArray utf8 = text.toUtf8();
    if (matchCase) {
        m_needle.assign(utf8.constData(), utf8.size());
    } else {
        foldAppend(std::string_view(utf8.constData(), utf8.size()), m_needle, true);
        m_pending.clear();
    }
}

size_t ContentSearch::foldRoom(size_t bytes) {
    // Folding turns a sequence into one at most one byte longer (2 -> 3 bytes at most); a
    // sequence pending from the last call adds 3 bytes at most.
    const size_t in = bytes + 3;
    return in + in / 2 + 8;
}

void ContentSearch::foldAppend(std::string_view bytes, std::string& out, bool last) {
    const size_t start = out.size();
    out.resize(start + foldRoom(bytes.size()));
    char* end = foldTo(bytes, out.data() + start, last);
    out.resize(static_cast<size_t>(end - out.data()));
}

char* ContentSearch::foldTo(std::string_view bytes, char* o, bool last) {
    std::string joined;
    if (!m_pending.empty()) {
        joined = m_pending;
        joined.append(bytes);
        bytes = joined;
        m_pending.clear();
    }
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        // Plain ASCII eight bytes at a time: capitals become small letters, nothing else changes.
        // Every byte is below 0x80, so the sums below never carry into the next byte: the top bit
        // of a byte of `fromA` is set from 'A' up, that of `pastZ` past 'Z'.
        constexpr uint64_t tops = 0x8080808080808080ull;
        while (end - p >= 8) {
            uint64_t v;
            std::memcpy(&v, p, 8);
            if (v & tops)
                break;
            const uint64_t fromA = v + 0x3F3F3F3F3F3F3F3Full;
            const uint64_t pastZ = v + 0x2525252525252525ull;
            v |= (fromA & ~pastZ & tops) >> 2;
            std::memcpy(o, &v, 8);
            p += 8;
            o += 8;
        }
        if (p == end)
            break;
        const unsigned char b = *p;
        if (b < 0x80) {
            *o++ = static_cast<char>(b + (static_cast<unsigned>(b - 'A') < 26u ? 32 : 0));
            ++p;
            continue;
        }
        const int length = sequenceLength(p, end);
        if (length == 0 && !last) {
            m_pending.assign(reinterpret_cast<const char*>(p), end - p);
            break;
        }
        if (length <= 0) {
            *o++ = static_cast<char>(b); // not UTF-8: compared as it is
            ++p;
            continue;
        }
        o = encode(QChar::toCaseFolded(decode(p, length)), o);
        p += length;
    }
    return o;
}

bool ContentSearch::holds(std::string_view bytes) {
    if (m_matchCase)
        return contains(bytes, m_needle);
    std::string folded;
    foldAppend(bytes, folded, true);
    return contains(folded, m_needle);
}

bool ContentSearch::holds(platform::ReadableFile& file, const std::function<bool()>& stopped) {
    if (m_needle.empty())
        return true;
    const size_t overlap = m_needle.size() - 1;
    m_pending.clear();
    if (m_matchCase) {
        // [overlap kept from the last chunk][new chunk], read in place.
        m_buffer.resize(overlap + static_cast<size_t>(m_chunkBytes));
        size_t kept = 0;
        for (;;) {
            if (stopped && stopped())
                return false;
            const int64_t n = file.read(m_buffer.data() + kept, m_chunkBytes);
            if (n <= 0)
                return false;
            const size_t filled = kept + static_cast<size_t>(n);
            if (contains(std::string_view(m_buffer.data(), filled), m_needle))
                return true;
            kept = std::min(overlap, filled);
            std::memmove(m_buffer.data(), m_buffer.data() + filled - kept, kept);
        }
    }
    // [overlap kept from the last chunk][new chunk], both folded.
    m_buffer.resize(static_cast<size_t>(m_chunkBytes));
    const size_t room = overlap + foldRoom(static_cast<size_t>(m_chunkBytes));
    if (m_windowRoom < room) {
        m_window.reset(new char[room]);
        m_windowRoom = room;
    }
    size_t kept = 0;
    for (;;) {
        if (stopped && stopped())
            return false;
        const int64_t n = file.read(m_buffer.data(), m_chunkBytes);
        const bool last = n <= 0;
        const char* end =
            foldTo(std::string_view(m_buffer.data(), last ? 0 : static_cast<size_t>(n)),
                   m_window.get() + kept, last);
        const size_t filled = static_cast<size_t>(end - m_window.get());
        if (contains(std::string_view(m_window.get(), filled), m_needle))
            return true;
        if (last)
            return false;
        kept = std::min(overlap, filled);
        std::memmove(m_window.get(), m_window.get() + filled - kept, kept);
    }
}

} // namespace tq::find
