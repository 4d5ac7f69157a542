/*
 * Checks how a file name is matched with a pattern, how a size is worded, how a folder and a name
 * are joined, and what the standard pattern list holds. Names go through both nameMatches and a
 * prepared NameTest, which must agree, so a change to one has to be made in the other.
 */
#include "find/FindRules.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tq::find {
namespace {

// "*.jpeg" takes x.mpeg because both end in "peg", while "*.c" is itself three characters long and
// takes only names that end in "*.c". Texts shorter than three are compared whole.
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
        // Three bytes are three characters only if all are ASCII. The length is tested first, as
        // end() - 3 would otherwise point before the start.
        if (bytes.size() >= 3 && std::all_of(bytes.end() - 3, bytes.end(), [](char b) {
                return static_cast<unsigned char>(b) < 0x80;
            })) {
            EXPECT_EQ(test.matchesPlainTail(bytes.substr(bytes.size() - 3)), c.passes)
                << c.pattern << " / " << c.name;
        }
    }
}

// 2560 / 1024 = 2.5 goes down to 2, while 3584 / 1024 = 3.5 goes up to 4. Up to 512 the size stays
// in bytes.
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
    // Returns the number of entries removed and changes the list, so it comes after the other
    // checks.
    EXPECT_EQ(patterns.removeDuplicates(), 0);
}

} // namespace
} // namespace tq::find
