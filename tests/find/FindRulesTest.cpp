/*
 * Pins down the rules of the file search that need no disk: which names a pattern lets through,
 * how sizes are written, and how folder and name are joined into full paths. Most tests run a
 * table of inputs through one function. The name table is also run through the prepared NameTest,
 * which has to agree with nameMatches.
 */
#include "find/FindRules.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tq::find {
namespace {

// Apart from *.*, which passes every name here, the last three characters of pattern and name are
// compared without regard to case. So *.jpeg becomes "peg" and lets x.mpeg through, while *.c is
// itself three characters, star included, and rejects main.c, whose end is "n.c". A shorter text
// is compared whole: ab passes ab but not xab.
TEST(FindRules, NameTestLooksAtTheLastThreeCharactersOnly) {
    struct Case {
        const char* pattern;
        const char* name;
        bool passes;
    } cases[] = {
        {"*.*", "anything", true},    {"*.*", "no-point", true},  {"*.jpg", "A.JPG", true},
        {"*.jpg", "photo.jpg", true}, {"*.jpg", "notajpg", true}, {"*.jpg", "x.jpeg", false},
        {"*.jpeg", "x.mpeg", true},   {"*.jpeg", "x.jpg", false}, {"*.c", "main.c", false},
        {"*.c", "x*.c", true},        {"*", "a.txt", false},      {"*", "*", true},
        {"*.JPG", "ab", false},       {"ab", "ab", true},         {"ab", "xab", false},
        {"*.TXT", "ÄÖÜ.txt", true},   {"*.äöü", "X.ÄÖÜ", true},   {"*.K", "x*.K", true},
        {"*.jpg", "x.jpİ", false},    {"*.JPİ", "x.jpi", false},
    };
    for (const Case& c : cases) {
        const QString pattern = QString::fromUtf8(c.pattern), name = QString::fromUtf8(c.name);
        EXPECT_EQ(nameMatches(pattern, name), c.passes) << c.pattern << " / " << c.name;
        // The walk's prepared test answers the same, from the text or from plain ASCII bytes.
        const NameTest test(pattern);
        EXPECT_EQ(test.matches(name), c.passes) << c.pattern << " / " << c.name;
        const std::string_view bytes = c.name;
        // The byte test is asked only when the last three bytes are ASCII, as they are then also
        // the last three characters. The length check must come first, or end() - 3 would lie
        // before the start; the cast is needed because a signed char above 7F is negative and
        // would pass as ASCII.
        if (bytes.size() >= 3 && std::all_of(bytes.end() - 3, bytes.end(), [](char b) {
                return static_cast<unsigned char>(b) < 0x80;
            })) {
            EXPECT_EQ(test.matchesPlainTail(bytes.substr(bytes.size() - 3)), c.passes)
                << c.pattern << " / " << c.name;
        }
    }
}

// Up to 512 the bytes are shown as they are; above that, whole KB. Halves go to the even
// neighbour: 1536 is 1.5 and gives 2KB, 2560 is 2.5 and also gives 2KB, 3584 is 3.5 and gives 4KB.
TEST(FindRules, SizeTextRoundsHalvesToEven) {
    struct Case {
        int64_t bytes;
        const char* text;
    } cases[] = {
        {0, "0Bytes"},
        {300, "300Bytes"},
        {511, "511Bytes"},
        {512, "512Bytes"},
        {513, "1KB"},
        {1024, "1KB"},
        {1536, "2KB"},
        {2560, "2KB"},
        {3584, "4KB"},
        {1000000000, "976562KB"},
        {3LL << 30, "3145728KB"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sizeText(c.bytes), QLatin1String(c.text)) << c.bytes;
}

TEST(FindRules, SelectedFileJoinsWithOneBackslash) {
    EXPECT_EQ(GetSelectedFile("C:\\Data", "a.txt"), QStringLiteral("C:\\Data\\a.txt"));
    EXPECT_EQ(GetSelectedFile("C:\\", "a.txt"), QStringLiteral("C:\\a.txt"));
    EXPECT_EQ(GetSelectedFile("", "a.txt"), QStringLiteral("\\a.txt"));
}

TEST(FindRules, PatternListStartsWithEveryFile) {
    QStringList patterns = standardPatterns();
    EXPECT_EQ(patterns.size(), 40);
    EXPECT_EQ(patterns.front(), QStringLiteral("*.*"));
    // removeDuplicates returns how many entries it took out, so 0 means that no pattern is listed
    // twice.
    EXPECT_EQ(patterns.removeDuplicates(), 0);
}

// A result's folder in full, from its "In Folder" text and where the search started: an empty
// root is the current drive's, a typed root is taken as the walk took it.
TEST(FindRules, ResultFolderInFull) {
    // The result ends in one backslash and starts with a drive. A root of \x takes the drive of
    // the current folder, E:, whereas Data is relative and goes below C:\Work. A typed c: stands
    // for the top of that drive and comes back as a capital.
    const struct {
        const char* folderText;
        const char* root;
        const char* current;
        const char* folder;
    } cases[] = {
        {"", "", "C:\\Work\\", "C:\\"},
        {"\\Data", "", "D:\\x\\", "D:\\Data\\"},
        {"\\Data\\Sub", "", "C:\\", "C:\\Data\\Sub\\"},
        {"C:\\Data", "C:\\Data", "E:\\", "C:\\Data\\"},
        {"C:\\Data\\Sub", "C:\\Data", "E:\\", "C:\\Data\\Sub\\"},
        {"C:\\Data\\", "C:\\Data\\", "E:\\", "C:\\Data\\"},
        {"C:\\Data\\Sub", "C:\\Data\\", "E:\\", "C:\\Data\\Sub\\"},
        {"c:\\Sub", "c:", "E:\\", "C:\\Sub\\"},
        {"\\x\\y", "\\x", "E:\\", "E:\\x\\y\\"},
        {"Data\\Sub", "Data", "C:\\Work\\", "C:\\Work\\Data\\Sub\\"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resultFolder(QString::fromLatin1(c.folderText), QString::fromLatin1(c.root),
                               QString::fromLatin1(c.current)),
                  QString::fromLatin1(c.folder))
            << c.folderText << " under " << c.root;
}

} // namespace
} // namespace tq::find
