#include "archive/CGZipFiles.h"
#include "archive/ArchiveError.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

namespace tq::archive {
namespace {

class CGZipFilesTest : public ::testing::Test {
protected:
    test::FakePlatform p;
    ArchiveMessages messages;
    CGZipFiles zip{p.zip32(), messages};
};

// Three collected files reach the library as four names, the placeholder first; the options
// the dialog leaves alone arrive as 0 and the root folder as "\"; Encrypted and
// IncludeSystemFiles never reach it. The calls come in the library's order.
TEST_F(CGZipFilesTest, HandsTheLibraryThePlaceholderThenTheFilesWithDefaultOptions) {
    p.fakeZip32().result = 0;
    zip.setZipFileName("C:\\Out\\pack.zip");
    zip.setEncrypted(true);
    zip.setIncludeSystemFiles(true);
    for (const char* name : {"C:\\a.txt", "C:\\Data\\b.txt", "C:\\Data\\c.txt"})
        zip.AddFile(name);
    EXPECT_EQ(zip.ZipFileCount(), 3);
    EXPECT_EQ(zip.MakeZipFile(), 0);

    EXPECT_EQ(p.fakeZip32().calls,
              (std::vector<std::string>{"ZpInit", "ZpSetOptions", "ZpArchive"}));
    ASSERT_EQ(p.fakeZip32().archives.size(), 1u);
    const test::RecordedZipCall& call = p.fakeZip32().archives[0];
    EXPECT_EQ(call.argc, 4);
    EXPECT_EQ(call.names, (std::vector<std::string>{"querty", "C:\\a.txt", "C:\\Data\\b.txt",
                                                    "C:\\Data\\c.txt"}));
    EXPECT_EQ(call.zipName, "C:\\Out\\pack.zip");
    EXPECT_EQ(call.options.fRecurse, 0);
    EXPECT_EQ(call.options.fUpdate, 0);
    EXPECT_EQ(call.options.fEncrypt, 0);
    EXPECT_EQ(call.options.fSystem, 0);
    EXPECT_EQ(call.options.fLevel, 0);
    EXPECT_TRUE(call.dateIsNull);
    EXPECT_EQ(call.rootDir, "\\");
    EXPECT_TRUE(call.print && call.password && call.comment);
    EXPECT_FALSE(call.service);
    EXPECT_TRUE(zip.Encrypted());

    zip.setRecurseFolders(true);
    zip.setUpdatingZip(true);
    zip.setRootDirectory("c:\\Data\\");
    zip.MakeZipFile();
    EXPECT_EQ(p.fakeZip32().archives[1].options.fRecurse, 1);
    EXPECT_EQ(p.fakeZip32().archives[1].options.fUpdate, 1);
    EXPECT_EQ(p.fakeZip32().archives[1].rootDir, "C:\\DATA\\");
}

// Names are keys compared without regard to case, the placeholder among them.
TEST_F(CGZipFilesTest, RefusesDuplicatesAndUnknownRemovals) {
    zip.AddFile("C:\\Data\\a.txt");
    struct Case {
        std::function<void()> call;
        int32_t number;
        const char* source;
        const char* description;
    };
    const std::vector<Case> cases = {
        {[&] { zip.AddFile("c:\\DATA\\A.TXT"); }, static_cast<int32_t>(0x800407D1),
         "CGZip::AddFile", "File is already in Zip List"},
        {[&] { zip.AddFile("QUERTY"); }, static_cast<int32_t>(0x800407D1), "CGZip::AddFile",
         "File is already in Zip List"},
        {[&] { zip.RemoveFile("C:\\never.txt"); }, static_cast<int32_t>(0x800407D2),
         "CGZip::RemoveFile", "File is not in Zip List"},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << "no error for " << c.description;
        } catch (const ArchiveError& error) {
            EXPECT_EQ(error.number, c.number);
            EXPECT_EQ(error.source, c.source);
            EXPECT_EQ(error.description, c.description);
        }
    }
    zip.RemoveFile("C:\\DATA\\A.txt");
    EXPECT_EQ(zip.ZipFileCount(), 0);
}

// 99 files fill the 100 slots; the 100th file raises "Subscript out of range" from
// MakeZipFile and the library is not called.
TEST_F(CGZipFilesTest, NinetyNineFilesFitTheNameArrayAndOneMoreRaises) {
    p.fakeZip32().result = 0;
    zip.setZipFileName("C:\\many.zip");
    for (int i = 1; i <= 99; ++i)
        zip.AddFile("C:\\f" + QString::number(i));
    EXPECT_EQ(zip.MakeZipFile(), 0);
    EXPECT_EQ(p.fakeZip32().archives.back().argc, 100);

    zip.AddFile("C:\\f100");
    try {
        zip.MakeZipFile();
        ADD_FAILURE() << "no error";
    } catch (const ArchiveError& error) {
        EXPECT_EQ(error.number, 9);
        EXPECT_EQ(error.source, "CGZipFiles::MakeZipFile");
        EXPECT_EQ(error.description, "Subscript out of range");
    }
    EXPECT_EQ(p.fakeZip32().archives.size(), 1u);
}

// The library's printed text is collected as it comes and cleared at each call's start.
TEST_F(CGZipFilesTest, CollectsEachCallsMessagesAlone) {
    p.fakeZip32().result = 12;
    p.fakeZip32().prints = {"zip warning: name not matched: C:\\x\n", "zip error: Nothing to do!"};
    zip.AddFile("C:\\x");
    EXPECT_EQ(zip.MakeZipFile(), 12);
    EXPECT_EQ(zip.GetLastMessage(),
              "zip warning: name not matched: C:\\x\nzip error: Nothing to do!");
    p.fakeZip32().prints = {"second"};
    zip.MakeZipFile();
    EXPECT_EQ(zip.GetLastMessage(), "second");
}

} // namespace
} // namespace tq::archive
