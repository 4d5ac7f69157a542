#include "find/FindRules.h"

#include <gtest/gtest.h>

namespace tq::find {
namespace {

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
        {"*.TXT", "ÄÖÜ.txt", true},   {"*.äöü", "X.ÄÖÜ", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nameMatches(QString::fromUtf8(c.pattern), QString::fromUtf8(c.name)), c.passes)
            << c.pattern << " / " << c.name;
}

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
    EXPECT_EQ(patterns.removeDuplicates(), 0);
}

} // namespace
} // namespace tq::find
