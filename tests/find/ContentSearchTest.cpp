#include "find/ContentSearch.h"

#include "platform/Files.h"

#include <gtest/gtest.h>

namespace tq::find {
namespace {

// File contents from memory, handed out in reads of whatever size the reader asks for.
class MemoryFile : public platform::ReadableFile {
public:
    explicit MemoryFile(QByteArray bytes) : m_bytes(std::move(bytes)) {}
    int64_t read(char* buffer, int64_t count) override {
        const int64_t n = std::clamp<int64_t>(m_bytes.size() - m_position, 0, count);
        std::memcpy(buffer, m_bytes.constData() + m_position, static_cast<size_t>(n));
        m_position += n;
        return n;
    }
    void seek(int64_t position) override { m_position = position; }
    int64_t position() const override { return m_position; }
    int64_t size() const override { return m_bytes.size(); }

private:
    QByteArray m_bytes;
    int64_t m_position = 0;
};

// A file of any size, all zeros but for a text at its very end; made as it is read, so its
// size costs neither memory nor disk. Remembers the largest read asked for.
class GeneratedFile : public platform::ReadableFile {
public:
    GeneratedFile(int64_t size, QByteArray tail) : m_size(size), m_tail(std::move(tail)) {}
    int64_t read(char* buffer, int64_t count) override {
        largestRead = std::max(largestRead, count);
        const int64_t n = std::clamp<int64_t>(m_size - m_position, 0, count);
        const int64_t tailStart = m_size - m_tail.size();
        for (int64_t i = 0; i < n;) {
            const int64_t at = m_position + i;
            if (at >= tailStart) {
                buffer[i++] = m_tail.constData()[at - tailStart];
                continue;
            }
            const int64_t zeros = std::min(n - i, tailStart - at);
            std::memset(buffer + i, 0, static_cast<size_t>(zeros));
            i += zeros;
        }
        m_position += n;
        return n;
    }
    void seek(int64_t position) override { m_position = position; }
    int64_t position() const override { return m_position; }
    int64_t size() const override { return m_size; }

    int64_t largestRead = 0;

private:
    int64_t m_size;
    QByteArray m_tail;
    int64_t m_position = 0;
};

bool fileHolds(const char* text, bool matchCase, const QByteArray& bytes, int64_t chunk) {
    ContentSearch search(QString::fromUtf8(text), matchCase, chunk);
    MemoryFile file(bytes);
    return search.holds(file);
}

TEST(ContentSearch, CaseRules) {
    struct Case {
        const char* text;
        const char* content;
        bool matchCase;
        bool holds;
    } cases[] = {
        {"hello", "Say HELLO there", false, true},
        {"hello", "Say HELLO there", true, false},
        {"HELLO", "Say HELLO there", true, true},
        {"Ä", "gr\xc3\xa4n", false, true}, // ä
        {"ä", "GR\xc3\x84N", false, true}, // Ä
        {"Ä", "gr\xc3\xa4n", true, false},
        {"k", "\xe2\x84\xaa", false, true}, // KELVIN SIGN folds to k
        {"ΣΟΦΙΑ", "\xcf\x83\xce\xbf\xcf\x86\xce\xb9\xce\xb1", false, true}, // σοφια
        {"abc",
         "\xff\xfe"
         "ABC\xff",
         false, true}, // not UTF-8 around it
        {"abc",
         "\xff\xfe"
         "ab\xff"
         "c",
         false, false},
        // Runs of plain ASCII are folded eight bytes at a time: only 'A' to 'Z' change.
        {"@[AZ", "12345678@[az90123456", false, true},
        {"````{{{{", "0123@@@@[[[[4567", false, false},
        {"@@@@[[[[", "0123````{{{{4567", false, false},
        {"needle", "", false, false},
        {"needle", "needl", true, false},
    };
    for (const Case& c : cases) {
        for (int64_t chunk : {int64_t(1) << 20, int64_t(1), int64_t(2), int64_t(3)})
            EXPECT_EQ(fileHolds(c.text, c.matchCase, QByteArray(c.content), chunk), c.holds)
                << c.text << " in " << c.content << " chunk " << chunk;
        ContentSearch inMemory(QString::fromUtf8(c.text), c.matchCase);
        EXPECT_EQ(inMemory.holds(std::string_view(c.content)), c.holds) << c.text;
    }
}

// A match that starts in one chunk and ends in the next, at every possible cut, in both modes;
// and an "Ä" whose two bytes fall into two chunks.
TEST(ContentSearch, MatchAcrossChunkBoundaries) {
    const QByteArray content = QByteArray(37, 'x') + "Needle" + QByteArray(29, 'y');
    for (int64_t chunk = 1; chunk <= 48; ++chunk) {
        EXPECT_TRUE(fileHolds("Needle", true, content, chunk)) << chunk;
        EXPECT_TRUE(fileHolds("nEEDLE", false, content, chunk)) << chunk;
        EXPECT_FALSE(fileHolds("Needlex", true, content, chunk)) << chunk;
    }
    const QByteArray umlaut = "abc"
                              "\xc3\x84"
                              "def";
    for (int64_t chunk = 1; chunk <= 9; ++chunk)
        EXPECT_TRUE(fileHolds("cädef", false, umlaut, chunk)) << chunk;
}

// A 3 GiB file with the text at its very end is found, read in bounded pieces. (Folding case
// touches every byte: that mode reads a smaller file, which keeps the test quick in debug builds.)
TEST(ContentSearch, HugeFileInBoundedMemory) {
    for (bool matchCase : {true, false}) {
        const int64_t size = matchCase ? int64_t(3) << 30 : int64_t(200) << 20;
        GeneratedFile file(size, "the \xc3\x84nd");
        ContentSearch search(QStringLiteral("the Änd"), matchCase);
        EXPECT_TRUE(search.holds(file)) << matchCase;
        EXPECT_EQ(file.position(), size);
        EXPECT_GT(file.largestRead, 0);
        EXPECT_LE(file.largestRead, int64_t(1) << 20);
    }
}

} // namespace
} // namespace tq::find
