/*
 * Tests the scripted user interface that other tests rely on. Expected failures are caught by a
 * gtest reporter for the length of one block, so they can be counted and read without failing this
 * test; the answers are checked after the block, when failures count normally again.
 */
#include "support/FakePlatform.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace tq {
namespace {

using platform::MsgButtons;
using platform::MsgResult;

// A question the test did not script fails the test and is answered with the refusing button;
// a notice needs no script; a scripted answer is used as given.
TEST(FakeUi, UnscriptedQuestionsFailTheTest) {
    test::FakePlatform p;
    ::testing::TestPartResultArray failures;
    MsgResult yesNo{}, okCancel{}, notice{};
    // Both start with a value, so that finding them empty later proves the calls returned nothing.
    std::optional<QString> typed = QStringLiteral("x"), file = QStringLiteral("x");
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        yesNo = p.ui().messageBox(QStringLiteral("Delete it?"), QString(), MsgButtons::YesNo);
        okCancel = p.ui().messageBox(QStringLiteral("Go on?"), QString(), MsgButtons::OkCancel);
        notice = p.ui().messageBox(QStringLiteral("Done"));
        typed = p.ui().inputBox(QStringLiteral("New name:"));
        file = p.ui().openFileDialog(QStringLiteral("Browse For File"), QString(), QString());
    }
    // Five calls but four failures: the notice adds none, which is why the input box is at index
    // 2.
    ASSERT_EQ(failures.size(), 4);
    EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("\"Delete it?\""),
              std::string::npos);
    EXPECT_NE(std::string(failures.GetTestPartResult(2).message()).find("New name:"),
              std::string::npos);
    EXPECT_EQ(yesNo, MsgResult::No);
    EXPECT_EQ(okCancel, MsgResult::Cancel);
    EXPECT_EQ(notice, MsgResult::Ok);
    EXPECT_FALSE(typed);
    EXPECT_FALSE(file);

    // With an answer queued, the same question returns Yes and reports no failure.
    p.fakeUi().messageAnswers.push_back(MsgResult::Yes);
    EXPECT_EQ(p.ui().messageBox(QStringLiteral("Delete it?"), QString(), MsgButtons::YesNo),
              MsgResult::Yes);
}

} // namespace
} // namespace tq
