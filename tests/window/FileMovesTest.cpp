#include "controls/ListView.h"
#include "support/context/FakeFileManagerContext.h"
#include "window/FilePasting.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

// Files cut here and pasted into another folder (a tree node's, as a drop there too) leave the
// list as deleted files do: the row after them takes the keys. Files pasted into the folder shown
// leave its current row as it was.
TEST(FileMoves, TheRowAfterTheMovedFilesTakesTheKeys) {
    test::FakePlatform p;
    test::FakeFileManagerContext ctx{p};
    p.makeTree({{"C:\\src\\a.txt"}, {"C:\\src\\b.txt"}, {"C:\\src\\c.txt"}, {"C:\\dst\\x.txt"}});
    ctx.showFolder("C:\\src\\", "a.txt");
    p.fakeClipboard().held = platform::FileList{{"C:\\src\\a.txt", "C:\\src\\b.txt"}, true};
    pasteClipboardInto(ctx, QStringLiteral("C:\\dst\\"), QStringLiteral("frmFileManager.Paste"));
    ASSERT_TRUE(p.files().exists("C:\\dst\\b.txt"));
    EXPECT_EQ(ctx.selectedRowText(), "c.txt");

    ctx.showFolder("C:\\dst\\", "x.txt");
    p.fakeClipboard().held = platform::FileList{{"C:\\src\\c.txt"}, true};
    pasteClipboardInto(ctx, QStringLiteral("C:\\dst\\"), QStringLiteral("frmFileManager.Paste"));
    ASSERT_TRUE(p.files().exists("C:\\dst\\c.txt"));
    EXPECT_EQ(ctx.selectedRowText(), "x.txt");
}

} // namespace
} // namespace tq
