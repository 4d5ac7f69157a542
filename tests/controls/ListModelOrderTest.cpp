#include "controls/ListModelOrder.h"

#include <QCollator>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <numeric>

namespace tq::controls {
namespace {

// Sorts `texts` with CaselessOrder and with the locale's collator compared text by text (in the
// C locale: the case-folded texts compared by code units), stably: the two orders must agree.
void expectCollatorOrder(const QLocale& locale, const QStringList& texts) {
    const CaselessOrder order(locale);
    std::vector<QStringView> views(texts.begin(), texts.end());
    for (const bool ascending : {true, false}) {
        std::vector<uint32_t> ours(texts.size());
        std::iota(ours.begin(), ours.end(), 0u);
        order.sort(ours, views, ascending);

        QCollator collator(locale);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::vector<uint32_t> theirs(texts.size());
        std::iota(theirs.begin(), theirs.end(), 0u);
        std::stable_sort(theirs.begin(), theirs.end(), [&](uint32_t a, uint32_t b) {
            const int c = locale.language() == QLocale::C
                              ? texts[a].toCaseFolded().compare(texts[b].toCaseFolded())
                              : collator.compare(texts[a], texts[b]);
            return ascending ? c < 0 : c > 0;
        });
        for (size_t i = 0; i < ours.size(); ++i)
            ASSERT_EQ(texts[ours[i]], texts[theirs[i]])
                << locale.name().toStdString() << " at " << i << (ascending ? " up" : " down");
    }
}

// Names of the kinds folders hold, with the characters where a table of single characters
// could go wrong: punctuation and digits (whose collation order is not their code order),
// letters that join in some languages ("ch", "aa", "ll", "cs"), and texts beyond ASCII.
QStringList awkwardNames() {
    QStringList names{
        "a",     "A",     "aa",  "AA",   "ab",         "b",      "ch",        "Ch",    "ci",
        "cz",    "h",     "hz",  "i",    "ll",         "lz",     "cs",        "cz",    "dz",
        "dzs",   "v",     "w",   "va",   "wb",         "y",      "z",         "zz",    "_a",
        "-a",    ".a",    "~a",  "[a",   "1a",         "9",      "10",        "a b",   "a-b",
        "a_b",   "a.b",   "a,b", "a'b",  "file10",     "file9",  "File9",     "naïve", "naive",
        "Äpfel", "apfel", "zoë", "日本", "\U0001F600", "\t tab", "ctrl\x01x", "",      "é",
        "E",     "e",     "f",   "{",    "|",          "@"};
    QRandomGenerator random(20261215);
    const QString alphabet = QStringLiteral(" !#$%&'()+,-.0123456789;=@AaBbCcHhLlSsZz[]^_`{}~");
    for (int i = 0; i < 400; ++i) {
        QString name;
        const int length = 1 + random.bounded(6);
        for (int k = 0; k < length; ++k)
            name += alphabet[random.bounded(alphabet.size())];
        names << name;
    }
    return names;
}

TEST(CaselessOrder, SortsAsTheLocalesCollatorDoes) {
    const QStringList names = awkwardNames();
    for (const char* name : {"C", "en_US", "de_DE", "fr_FR", "cs_CZ", "da_DK", "hu_HU", "sv_SE",
                             "lt_LT", "es_ES", "cy_GB", "tr_TR", "ja_JP"})
        expectCollatorOrder(QLocale(QLatin1String(name)), names);
}

// The table is used where it is proven, and left where letters join or are ordered apart.
TEST(CaselessOrder, WeightTableOnlyWhereProven) {
    EXPECT_TRUE(CaselessOrder(QLocale(QStringLiteral("en_US"))).hasAsciiTable());
    EXPECT_TRUE(CaselessOrder(QLocale(QStringLiteral("de_DE"))).hasAsciiTable());
    EXPECT_FALSE(CaselessOrder(QLocale(QStringLiteral("cs_CZ"))).hasAsciiTable()); // "ch"
    EXPECT_FALSE(CaselessOrder(QLocale(QStringLiteral("da_DK"))).hasAsciiTable()); // "aa"
}

// Printable ASCII only, as most folders hold: many names sharing long beginnings, names that
// differ only in case or only far in, and equal names, in the locales with and without the
// weight table.
TEST(CaselessOrder, AsciiNamesSharingLongBeginnings) {
    QStringList names;
    QRandomGenerator random(20261216);
    const QString tails = QStringLiteral("aAbB09_-. ~");
    for (int i = 0; i < 300; ++i) {
        QString name = QStringLiteral("Report 2026-12-%1").arg(random.bounded(40), 2, 10, QChar(u'0'));
        const int length = random.bounded(12);
        for (int k = 0; k < length; ++k)
            name += tails[random.bounded(tails.size())];
        names << name << name.toUpper();
    }
    for (int i = 0; i < 120; ++i)
        names << QStringLiteral("file%1.txt").arg(random.bounded(100), 6, 10, QChar(u'0'));
    names << QStringLiteral("Report") << QString() << QStringLiteral("report 2026-12-0");
    for (const char* name : {"C", "en_US", "de_DE", "cs_CZ"})
        expectCollatorOrder(QLocale(QLatin1String(name)), names);
}

// Mostly texts beyond ASCII take the collator's keys: the same order.
TEST(CaselessOrder, MostlyOtherScripts) {
    QStringList names;
    for (int i = 0; i < 200; ++i)
        names << QStringLiteral("%1文件%2").arg(QChar(0x4E00 + i % 37)).arg(i % 13);
    names << QStringLiteral("ascii") << QStringLiteral("ASCII2");
    expectCollatorOrder(QLocale(QStringLiteral("zh_CN")), names);
    expectCollatorOrder(QLocale(QStringLiteral("en_US")), names);
}

} // namespace
} // namespace tq::controls
