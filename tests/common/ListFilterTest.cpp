/*
 * Pins ListFilter from two sides: a table of pattern and name pairs for matches(), then patterns
 * for which passesEveryName() must hold, with one for which it must not.
 */
#include "common/ListFilter.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

// A pattern is a name with "*" and "?", without regard to case, several apart by ";"; "*.*"
// and an empty pattern pass every name.
TEST(ListFilter, PatternsPassNames) {
    // In "*.txt;" the empty piece after the ";" must not count as an empty pattern, or "x.png"
    // would pass. Blanks around a piece are ignored, so " *.md " still passes "notes.md".
    const struct {
        const char* pattern;
        const char* name;
        bool passes;
    } cases[] = {
        {"*.jpg", "photo.jpg", true},
        {"*.jpg", "PHOTO.JPG", true},
        {"*.jpg", "notajpg", false},
        {"*.jpg", "a.jpg.txt", false},
        {"*.*", "README", true},
        {"", "README", true},
        {"*", ".profile", true},
        {"?.txt", "a.txt", true},
        {"?.txt", "ab.txt", false},
        {"a*b*c", "aXXbYYc", true},
        {"a*b*c", "aXXbYY", false},
        {"*.txt;*.png", "x.PNG", true},
        {" *.txt ; *.md ", "notes.md", true},
        {"*.txt;", "x.png", false},
        {"report*", "Report 2026.pdf", true},
    };
    for (const auto& c : cases) {
        ListFilter filter;
        filter.pattern = QString::fromLatin1(c.pattern);
        EXPECT_EQ(filter.matches(QString::fromLatin1(c.name)), c.passes)
            << c.pattern << " / " << c.name;
    }
    // One piece that passes everything is enough: "*.txt;*.*" qualifies although "*.txt" alone
    // refuses "README". Blanks alone count as empty.
    for (const char* every : {"*.*", "*", "", "  ", "*.txt;*.*"}) {
        ListFilter filter;
        filter.pattern = QString::fromLatin1(every);
        EXPECT_TRUE(filter.passesEveryName()) << every;
    }
    ListFilter some;
    some.pattern = QStringLiteral("*.jpg");
    EXPECT_FALSE(some.passesEveryName());
}

} // namespace
} // namespace tq
