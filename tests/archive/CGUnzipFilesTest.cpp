/*
 * Drives the unzip wrapper against a fake library that records each extraction and a fake user
 * interface that answers from prepared lists. A test first sets what the library will return,
 * print or ask for, then calls Unzip, and finally compares the recorded options, answers and
 * texts. The wrapper and the test share one fake platform, so what the library's callbacks do
 * shows up in the same object the test reads.
 */
#include "archive/CGUnzipFiles.h"
#include "archive/ArchiveError.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

namespace tq::archive {
namespace {

using platform::MsgResult;

class CGUnzipFilesTest : public ::testing::Test {
protected:
    test::FakeUnzip32& library() { return p.fakeUnzip32(); }
    // Members are built in the order they are declared, so the platform and the messages must stay
    // above the wrapper, whose initializer uses both.
    test::FakePlatform p;
    ArchiveMessages messages;
    CGUnzipFiles unzip{p.unzip32(), p.ui(), messages};
};

// The properties' first values reach the library's options as the dialog sends them (with the
// folders not honoured); a given name and folder replace the properties.
TEST_F(CGUnzipFilesTest, HandsTheLibraryEveryOption) {
    library().result = 0;
    unzip.setZipFileName("C:\\Data\\pack.zip");
    unzip.setExtractDir("D:\\Out");
    unzip.setHonorDirectories(false);
    // Null strings leave the name and folder set above in force.
    EXPECT_EQ(unzip.Unzip(QString(), QString()), 0);
    ASSERT_EQ(library().extractions.size(), 1u);
    // Refers into the list that the next Unzip adds to, so the checks after that call index the
    // list afresh.
    const test::RecordedUnzipCall& call = library().extractions[0];
    const platform::DCL& o = call.options;
    // Comparing one vector shows all fifteen values at once on failure. Only fQuiet (2), noflag
    // (1) and C_flag (1) are not 0.
    EXPECT_EQ((std::vector<int>{o.ExtractOnlyNewer, o.SpaceToUnderscore, o.PromptToOverwrite,
                                o.fQuiet, o.ncflag, o.ntflag, o.nvflag, o.nfflag, o.nzflag,
                                o.ndflag, o.noflag, o.naflag, o.nZIflag, o.C_flag, o.fPrivilege}),
              (std::vector<int>{0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0}));
    EXPECT_EQ(call.zipName, "C:\\Data\\pack.zip");
    EXPECT_EQ(call.extractDir, "D:\\Out");
    EXPECT_EQ(call.ifnc, 0);
    EXPECT_EQ(call.xfnc, 0);
    EXPECT_TRUE(call.print && call.replace && call.password && call.message && call.service);
    EXPECT_FALSE(call.sound);

    unzip.setExtractNewer(true);
    unzip.setPrivilege(1);
    unzip.Unzip("C:\\other.zip", "C:\\There");
    EXPECT_EQ(library().extractions[1].options.nfflag, 1);
    EXPECT_EQ(library().extractions[1].options.fPrivilege, 1);
    EXPECT_EQ(library().extractions[1].zipName, "C:\\other.zip");
    EXPECT_EQ(unzip.ExtractDir(), "C:\\There");
}

TEST_F(CGUnzipFilesTest, ValuesBeyondSixteenBitsRaiseOverflow) {
    library().result = 0;
    using Setter = std::function<void(CGUnzipFiles&)>;
    // A signed 16-bit value runs from -32768 to 32767: 40000 lies above it, -40000 below it, and 1
    // << 20 is 1048576.
    for (const Setter& set : {Setter([](CGUnzipFiles& u) { u.setPrivilege(40000); }),
                              Setter([](CGUnzipFiles& u) { u.setExtractList(-40000); }),
                              Setter([](CGUnzipFiles& u) { u.setMessageLevel(1 << 20); })}) {
        // A new wrapper for each case keeps one bad value from causing the next case's error. The
        // setter runs outside the try block, so the error has to come from Unzip.
        CGUnzipFiles fresh(p.unzip32(), p.ui(), messages);
        set(fresh);
        try {
            fresh.Unzip(QString(), QString());
            ADD_FAILURE() << "no error";
        } catch (const ArchiveError& error) {
            EXPECT_EQ(error.number, 6);
            EXPECT_EQ(error.source, "CGUnZipFiles::Unzip");
            EXPECT_EQ(error.description, "Overflow");
        }
    }
    // The fresh wrappers use the same fake library, so an empty list proves the error came before
    // any extraction.
    EXPECT_TRUE(library().extractions.empty());
}

// "Overwrite NAME?" with Yes, No and Cancel answers the library 102, 100 and 104.
TEST_F(CGUnzipFilesTest, ReplaceQuestionAnswersTheLibrary) {
    library().result = 0;
    library().replaceNames = {"C:\\Out\\a.txt", "C:\\Out\\b.txt", "C:\\Out\\c.txt"};
    p.fakeUi().messageAnswers = {MsgResult::Yes, MsgResult::No, MsgResult::Cancel};
    unzip.Unzip("C:\\pack.zip", "C:\\Out");
    EXPECT_EQ(library().replaceAnswers, (std::vector<int>{102, 100, 104}));
    ASSERT_EQ(p.fakeUi().messages.size(), 3u);
    const test::ShownMessage& shown = p.fakeUi().messages[0];
    EXPECT_EQ(shown.text, "Overwrite C:\\Out\\a.txt?");
    EXPECT_EQ(shown.title, "VBUnZip32 - File Already Exists!");
    EXPECT_EQ(shown.buttons, platform::MsgButtons::YesNoCancel);
    EXPECT_EQ(shown.icon, platform::MsgIcon::Exclamation);
}

// A cancelled password request refuses every later one of the same extraction without asking;
// the next extraction asks again. A password longer than the buffer is cut to n - 1 bytes.
TEST_F(CGUnzipFilesTest, AsksForThePasswordOncePerExtractionAndCutsIt) {
    library().result = 0;
    // The library asks three times within one extraction, but only one answer is prepared:
    // nullopt, the cancel.
    library().passwordSizes = {64, 64, 64};
    p.fakeUi().inputAnswers = {std::nullopt};
    unzip.Unzip("C:\\secret.zip", "C:\\Out");
    EXPECT_EQ(library().passwordResults, (std::vector<int>{1, 1, 1}));
    ASSERT_EQ(p.fakeUi().inputPrompts.size(), 1u);
    EXPECT_EQ(p.fakeUi().inputPrompts[0], "Please Enter The Password!");

    // The results are cleared but the prompts are not, so the count of 2 below is one question
    // from each extraction.
    library().passwordResults.clear();
    library().passwordBuffers.clear();
    library().passwordSizes = {5};
    p.fakeUi().inputAnswers = {QStringLiteral("abcdefgh")};
    unzip.Unzip(QString(), QString());
    EXPECT_EQ(p.fakeUi().inputPrompts.size(), 2u);
    EXPECT_EQ(library().passwordResults, (std::vector<int>{0}));
    // The explicit length 5 keeps the closing NUL in the comparison: a 5-byte buffer holds "abcd"
    // and the NUL.
    EXPECT_EQ(library().passwordBuffers[0], std::string("abcd\0", 5));
}

// A piece beginning with a line feed becomes CR LF; each extraction starts a new text.
TEST_F(CGUnzipFilesTest, CollectsTheLibrarysPrintsPerExtraction) {
    library().result = 1;
    library().prints = {"first line", "\n", "second"};
    EXPECT_EQ(unzip.Unzip("C:\\a.zip", "C:\\Out"), 1);
    EXPECT_EQ(unzip.GetLastMessage(), "first line\r\nsecond");
    library().prints = {"only this"};
    unzip.Unzip(QString(), QString());
    EXPECT_EQ(unzip.GetLastMessage(), "only this");
}

} // namespace
} // namespace tq::archive
