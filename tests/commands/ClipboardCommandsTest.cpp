#include "commands/ClipboardCommands.h"
#include "controls/ListView.h"
#include "support/context/FakeFileManagerContext.h"

#include <QItemSelectionModel>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace tq {
namespace {

bool exists(const std::string& native) {
    struct stat st {};
    return ::lstat(native.c_str(), &st) == 0;
}

// C:\src holds a.txt, b.txt, c.txt and the folder d (with e.txt); C:\dst is empty. Copies and
// moves run through the window's transfers, inline.
struct ClipboardFixture : ::testing::Test {
    test::FakePlatform p;
    test::FakeFileManagerContext ctx{p};
    test::FakeClipboard& clipboard = p.fakeClipboard();

    void SetUp() override {
        installClipboardCommands(ctx.commands(), ctx);
        p.makeTree({{"C:\\src\\a.txt", 1},
                    {"C:\\src\\b.txt", 2},
                    {"C:\\src\\c.txt", 3},
                    {"C:\\src\\d\\e.txt", 4},
                    {"C:\\dst\\"}});
        ctx.list.setCheckBoxes(true);
    }
    int rowOf(const QString& name) {
        for (int row = 0; row < ctx.list.items().rowCountOf(); ++row)
            if (ctx.list.items().cell(row, 0) == name)
                return row;
        return -1;
    }
    bool in(const char* folder, const char* name) {
        return exists(p.native(QLatin1String(folder)) + '/' + name);
    }
};

// Copy and Cut take the rows a command acts on (ticked, else selected, else the current row)
// from both menus; Paste in another folder copies them, or moves them when they were cut, and
// lists the window again. A cut is used up by its paste; what was pasted can be undone.
TEST_F(ClipboardFixture, CopyOrCutHereThenPasteThere) {
    const struct {
        const char* what;
        const char* take;  // the item that puts the files on the clipboard
        const char* paste; // the item that pastes them
        QStringList ticked, selected;
        QStringList files; // what goes on the clipboard
    } cases[] = {
        {"the current row, copied", "mnuCopy", "mnuPaste", {}, {}, {"b.txt"}},
        {"ticked rows, cut",
         "mnuRCut",
         "mnuRPaste",
         {"a.txt", "c.txt"},
         {"b.txt"},
         {"a.txt", "c.txt"}},
        {"selected rows, copied",
         "mnuRCopy",
         "mnuPaste",
         {},
         {"a.txt", "c.txt"},
         {"a.txt", "b.txt", "c.txt"}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has folders of its own.
        const QString src = QStringLiteral("C:\\%1src\\").arg(++n);
        const QString dst = QStringLiteral("C:\\%1dst\\").arg(n);
        p.makeTree({{src + "a.txt", 1}, {src + "b.txt", 2}, {src + "c.txt", 3}, {dst}});
        ctx.showFolder(src, "b.txt");
        for (const QString& name : c.ticked)
            ctx.list.items().setChecked(rowOf(name), true);
        for (const QString& name : c.selected)
            ctx.list.selectionModel()->select(ctx.list.items().index(rowOf(name), 0),
                                              QItemSelectionModel::Select |
                                                  QItemSelectionModel::Rows);
        ctx.choose(c.take);
        const bool cut = QLatin1String(c.take).contains(QLatin1String("Cut"));
        platform::FileList held{{}, cut};
        for (const QString& name : c.files)
            held.paths << src + name;
        ASSERT_TRUE(clipboard.held);
        clipboard.held->paths.sort(); // the order the folder was read in
        EXPECT_EQ(clipboard.held, held);

        ctx.showFolder(dst);
        const int refreshes = ctx.refreshCount;
        ctx.choose(c.paste);
        for (const QString& name : c.files) {
            EXPECT_TRUE(exists(p.native(dst + name))) << name.toStdString();
            EXPECT_NE(exists(p.native(src + name)), cut) << name.toStdString();
        }
        EXPECT_EQ(ctx.refreshCount, refreshes + 1);
        EXPECT_EQ(clipboard.held.has_value(), !cut);
        EXPECT_TRUE(ctx.journal.canUndo());
        EXPECT_TRUE(p.fakeUi().messages.empty());
    }
}

// Files another program copied or cut paste here alike; a cut pasted where its files already
// are does nothing and stays on the clipboard.
TEST_F(ClipboardFixture, PastesWhatAnotherProgramPutThere) {
    clipboard.held = platform::FileList{{"C:\\src\\a.txt", "C:\\src\\d"}, true};
    ctx.showFolder("C:\\src\\");
    ctx.choose("mnuPaste");
    EXPECT_TRUE(in("C:\\src", "a.txt"));
    EXPECT_TRUE(clipboard.held);
    EXPECT_FALSE(ctx.journal.canUndo());

    ctx.showFolder("C:\\dst\\");
    ctx.choose("mnuPaste");
    EXPECT_TRUE(in("C:\\dst", "a.txt"));
    EXPECT_TRUE(in("C:\\dst\\d", "e.txt"));
    EXPECT_FALSE(in("C:\\src", "d"));
    EXPECT_FALSE(clipboard.held);
}

// Where the list shows no folder's files, Copy and Cut leave the clipboard as it was and
// Paste does nothing.
TEST_F(ClipboardFixture, NothingWhereTheListShowsNoFolder) {
    const platform::FileList before{{"C:\\src\\a.txt"}, false};
    clipboard.held = before;
    p.makeTree({{"C:\\RECYCLED\\old.txt", 1}});
    for (const Location& place :
         {Location::recycleBin(), Location::place(Location::Kind::MyComputer, "C:\\dst\\")}) {
        ctx.navigate(place);
        ctx.list.setSelectedRow(0);
        for (const char* item : {"mnuCopy", "mnuCut", "mnuPaste"})
            ctx.choose(item);
        EXPECT_EQ(clipboard.held, before);
        EXPECT_FALSE(in("C:\\dst", "a.txt"));
    }
}

} // namespace
} // namespace tq
