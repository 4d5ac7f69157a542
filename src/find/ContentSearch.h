#pragma once

#include <QString>

#include <functional>
#include <memory>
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
    // Writes `bytes` case-folded at `out`, which has room for foldRoom(bytes.size()) bytes, and
    // returns the end of what it wrote. A UTF-8 sequence cut off at the end of `bytes` is kept
    // in m_pending and completed by the next call (unless `last`).
    char* foldTo(std::string_view bytes, char* out, bool last);
    static size_t foldRoom(size_t bytes);
    void foldAppend(std::string_view bytes, std::string& out, bool last);

    std::string m_needle; // the text as UTF-8, folded when the case does not matter
    bool m_matchCase;
    int64_t m_chunkBytes;
    std::vector<char> m_buffer;
    // Overlap + current chunk, folded; not a string, whose growth would clear it every chunk.
    std::unique_ptr<char[]> m_window;
    size_t m_windowRoom = 0;
    std::string m_pending; // an incomplete UTF-8 sequence at a chunk's end
};

} // namespace tq::find
