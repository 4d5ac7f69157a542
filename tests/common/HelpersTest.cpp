/*
 * Pins down the string, number and error helpers by exact results. The first tests call plain
 * functions with literal inputs; the later ones go through a FakePlatform, whose fake UI records
 * each message box so that its text and title can be compared. ReportError and a failing step in
 * Steps give the same form of report: "Error: code. description" under the name of the routine.
 */
#include "common/ErrorReporting.h"
#include "common/Helpers.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tq {
namespace {

TEST(StripNull, CutsAtFirstNulOrTrimsSpaces) {
    const QChar nul(u'\0');
    // Cutting and trimming are alternatives: " word" plus a NUL keeps its leading space, while "
    // word  " without a NUL loses the spaces at both ends.
    struct Case {
        QString in, out;
    } cases[] = {
        {QStringLiteral("word") + nul + QString(252, u' '), QStringLiteral("word")},
        {nul + QStringLiteral("anything"), QString()},
        {QStringLiteral("  word  "), QStringLiteral("word")},
        {QStringLiteral(" word") + nul, QStringLiteral(" word")},
        {QStringLiteral("\tword\t"), QStringLiteral("\tword\t")}, // only spaces are trimmed
        {QString(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StripNull(c.in), c.out) << c.in.toStdString();
}

TEST(AddBackslash, AddsExactlyOne) {
    EXPECT_EQ(AddBackslash(QStringLiteral("C:")), QStringLiteral("C:\\"));
    EXPECT_EQ(AddBackslash(QStringLiteral("C:\\")), QStringLiteral("C:\\"));
    // An empty path gains the backslash too.
    EXPECT_EQ(AddBackslash(QString()), QStringLiteral("\\"));
}

// The low word comes first, then the high one: (0, 1) is 1 * 2^32 = 4294967296. Read as signed, a
// low word of 0xFFFFFFFF would count as -1.
TEST(LargeIntToDouble, ReadsWordsUnsigned) {
    EXPECT_EQ(LargeIntToDouble(0xFFFFFFFFu, 0), 4294967295.0);
    EXPECT_EQ(LargeIntToDouble(0, 1), 4294967296.0);
    // The exact value, 2^64 - 1, needs more bits than a double's mantissa has and rounds up to
    // 2^64.
    EXPECT_EQ(LargeIntToDouble(0xFFFFFFFFu, 0xFFFFFFFFu), std::ldexp(1.0, 64));
}

TEST(ReportError, ShowsCodeAndDescriptionUnderTitle) {
    test::FakePlatform p;
    ReportError(p.ui(), QStringLiteral("frmFileManager.GetExt"),
                platform::Failure(5, QStringLiteral("Invalid procedure call")));
    ReportError(p.ui(), QStringLiteral("frmFileManager.GetExt"),
                platform::Failure(-2147024894, QStringLiteral("Not there")));
    const auto& shown = p.fakeUi().messages;
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, QStringLiteral("Error: 5. Invalid procedure call"));
    EXPECT_EQ(shown[0].title, QStringLiteral("frmFileManager.GetExt"));
    EXPECT_EQ(shown[0].buttons, platform::MsgButtons::OkOnly);
    EXPECT_EQ(shown[0].icon, platform::MsgIcon::None);
    EXPECT_EQ(shown[1].text, QStringLiteral("Error: -2147024894. Not there"));
}

// A procedure of several steps reports each failed step and still runs the ones after it.
TEST(Steps, ReportsAndResumesWithNextStep) {
    test::FakePlatform p;
    Steps step(p.ui(), QStringLiteral("frmFileManager.LoadZip2"));
    std::vector<int> ran;
    step([&] { ran.push_back(1); });
    step([&] { throw platform::Failure(53, QStringLiteral("File not found")); });
    // An exception that is not a platform::Failure is caught, reported and counted too, hence two
    // failures below.
    step([&] { throw std::runtime_error("boom"); });
    step([&] { ran.push_back(4); });
    EXPECT_EQ(ran, (std::vector<int>{1, 4}));
    EXPECT_EQ(step.failures(), 2);
    ASSERT_EQ(p.fakeUi().messages.size(), 2u);
    EXPECT_EQ(p.fakeUi().messages[0].text, QStringLiteral("Error: 53. File not found"));
    EXPECT_EQ(p.fakeUi().messages[1].title, QStringLiteral("frmFileManager.LoadZip2"));
}

TEST(Ui, MessageBoxWithoutTitleShowsApplicationTitle) {
    test::FakePlatform p;
    p.ui().messageBox(QStringLiteral("Hello"));
    EXPECT_EQ(p.fakeUi().messages.at(0).title, QStringLiteral("Tamsel Quillon"));
}

} // namespace
} // namespace tq
