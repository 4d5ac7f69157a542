#pragma once

#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace tq::platform {
class ReadableFile;
}

namespace tq::find {

// Whether a file's bytes hold a text. The text is looked for as UTF-8. With `matchCase` the
// bytes compare exactly; without it letters compare without regard to case (simple case folding,
// non-ASCII letters of UTF-8 text included: "Ä" finds "ä"), other bytes exactly.
// Files are read in chunks that overlap by the text's length, so any size works in bounded
// memory and a match across two chunks is found.
class ContentSearch {
public:
    ContentSearch(const QString& text, bool matchCase, int64_t chunkBytes = 1 << 20);

    // True at the first occurrence; stops reading there. Returns false early once `stopped` answers
    // true. Throws platform::Failure when the file cannot be read.
    bool holds(platform::ReadableFile& file, const std::function<bool()>& stopped = {});

    // The same test over bytes already in memory (one chunk, no overlap needed).
    bool holds(std::string_view bytes);

private:
    // Appends `bytes` to `out` case-folded; a UTF-8 sequence cut off at the end of `bytes` is
    // kept in m_pending and completed by the next call.
    void foldAppend(std::string_view bytes, std::string& out, bool last);

    std::string m_needle; // the text as UTF-8, folded when the case does not matter
    bool m_matchCase;
    int64_t m_chunkBytes;
    std::vector<char> m_buffer;
    std::string m_window;  // overlap + current chunk, in the compared form
    std::string m_pending; // an incomplete UTF-8 sequence at a chunk's end
};

} // namespace tq::find
