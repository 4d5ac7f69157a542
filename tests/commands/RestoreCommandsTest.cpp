#include "commands/RestoreCommands.h"
#include "controls/ListView.h"
#include "support/context/FakeFileManagerContext.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

using platform::ChoiceAnswer;

// Items sent to the bin by the shell for real, then restored from the bin's list.
struct RestoreFixture : ::testing::Test {
    test::FakePlatform p;
    test::FakeFileManagerContext ctx{p};

    void SetUp() override {
        installRestoreCommands(ctx.commands(), ctx);
        p.fakeShell().perform = true;
        ctx.list.setCheckBoxes(true);
    }
    void toBin(const QStringList& paths) {
        platform::FileOperation op;
        op.operation = platform::fo::Delete;
        op.from = paths;
        op.flags = platform::fof::AllowUndo | platform::fof::NoConfirmation;
        p.shell().fileOperation(op);
    }
    // Lists the bin by name with every row ticked, as its menu is opened over them.
    void showBinTicked() {
        ctx.nodeText = "RECYCLED";
        ctx.showFolder("C:\\RECYCLED\\");
        ctx.list.items().sortBy(0, Qt::AscendingOrder);
        for (int row = 0; row < ctx.list.items().rowCountOf(); ++row)
            ctx.list.items().setChecked(row, true);
    }
    QByteArray contents(const QString& path) {
        auto file = p.files().openRead(path);
        QByteArray bytes(int(file->size()), '\0');
        file->read(bytes.data(), bytes.size());
        return bytes;
    }
};

// Each ticked item goes back where it came from, a folder that went meanwhile made again, and
// nothing is asked; the bin's list is listed again, empty.
TEST_F(RestoreFixture, TickedItemsGoBackWhereTheyCameFrom) {
    p.makeTree({{"C:\\Data\\a.txt", 3}, {"C:\\Work\\Deep\\b.txt", 4}, {"C:\\Work\\Box\\c", 1}});
    toBin({"C:\\Data\\a.txt", "C:\\Work\\Deep\\b.txt", "C:\\Work\\Box"});
    p.files().removeFolder("C:\\Work\\Deep");
    showBinTicked();
    ASSERT_EQ(ctx.list.items().rowCountOf(), 3);
    ctx.choose("mnuRBRestore");
    EXPECT_EQ(contents("C:\\Data\\a.txt"), "xxx");
    EXPECT_EQ(contents("C:\\Work\\Deep\\b.txt"), "xxxx");
    EXPECT_EQ(contents("C:\\Work\\Box\\c"), "x");
    EXPECT_TRUE(p.fakeUi().messages.empty());
    EXPECT_TRUE(p.fakeUi().choiceQuestions.empty());
    EXPECT_EQ(ctx.list.items().rowCountOf(), 0);
}

// Two items whose places are taken: the question names the place, offers Replace, Skip and
// Keep both (Enter keeps both, Esc skips) and "Do this for all" while another item follows;
// each answer, for one item or for all, does what it says.
TEST_F(RestoreFixture, TakenPlacesAskReplaceSkipOrKeepBoth) {
    struct Case {
        const char* name;
        std::deque<ChoiceAnswer> answers;
        int asked;
        const char* a;        // C:\Data\a.txt afterwards
        const char* b;        // C:\Data\b.txt afterwards
        QStringList beside;   // the names kept beside, "a (2).txt"
        QStringList binHolds; // the names left in the bin
    };
    const std::vector<Case> cases = {
        {"replace each", {{0, false}, {0, false}}, 2, "old a", "old b", {}, {"a.txt", "b.txt"}},
        {"replace all", {{0, true}}, 1, "old a", "old b", {}, {"a.txt", "b.txt"}},
        {"skip each", {{1, false}, {1, false}}, 2, "new a", "new b", {}, {"a.txt", "b.txt"}},
        {"skip all", {{1, true}}, 1, "new a", "new b", {}, {"a.txt", "b.txt"}},
        {"closed", {{-1, false}, {-1, false}}, 2, "new a", "new b", {}, {"a.txt", "b.txt"}},
        {"keep both each",
         {{2, false}, {2, false}},
         2,
         "new a",
         "new b",
         {"a (2).txt", "b (2).txt"},
         {}},
        {"keep both all", {{2, true}}, 1, "new a", "new b", {"a (2).txt", "b (2).txt"}, {}},
        {"replace, then skip",
         {{0, false}, {1, false}},
         2,
         "old a",
         "new b",
         {},
         {"a.txt", "b.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        p.shell().emptyRecycleBin(nullptr, "", platform::sherb::NoConfirmation);
        for (const char* name : {"a (2).txt", "b (2).txt"})
            if (p.files().exists(QString("C:\\Data\\") + name))
                p.files().deleteFile(QString("C:\\Data\\") + name);
        p.makeFolder("C:\\Data");
        p.writeFile("C:\\Data\\a.txt", "old a");
        p.writeFile("C:\\Data\\b.txt", "old b");
        toBin({"C:\\Data\\a.txt", "C:\\Data\\b.txt"});
        p.writeFile("C:\\Data\\a.txt", "new a");
        p.writeFile("C:\\Data\\b.txt", "new b");
        showBinTicked();
        p.fakeUi().choiceQuestions.clear();
        p.fakeUi().choiceAnswers = c.answers;
        ctx.choose("mnuRBRestore");

        ASSERT_EQ(int(p.fakeUi().choiceQuestions.size()), c.asked);
        const platform::ChoiceQuestion& first = p.fakeUi().choiceQuestions[0];
        EXPECT_EQ(first.title, "Restore");
        EXPECT_EQ(first.text, "C:\\Data\\a.txt already exists.\n\nReplace it with the item from "
                              "the Recycle Bin (what is there goes to the Recycle Bin), skip "
                              "this item, or keep both?");
        EXPECT_EQ(first.choices, (QStringList{"&Replace", "&Skip", "&Keep both"}));
        EXPECT_EQ(first.defaultChoice, 2);
        EXPECT_EQ(first.escapeChoice, 1);
        EXPECT_EQ(first.forAllText, "Do this for &all");
        if (c.asked == 2) {
            EXPECT_TRUE(p.fakeUi().choiceQuestions[1].forAllText.isEmpty()); // the last one
        }
        EXPECT_EQ(contents("C:\\Data\\a.txt"), c.a);
        EXPECT_EQ(contents("C:\\Data\\b.txt"), c.b);
        for (const QString& name : c.beside)
            EXPECT_EQ(contents("C:\\Data\\" + name), "old " + name.left(1).toLatin1());
        QStringList bin;
        for (int row = 0; row < ctx.list.items().rowCountOf(); ++row)
            bin << ctx.list.items().cell(row, 0);
        bin.sort();
        // What Replace put in the bin takes a name of its own there.
        for (QString& name : bin)
            name.replace(".2.txt", ".txt");
        EXPECT_EQ(bin, c.binHolds);
    }
}

// Outside the bin the command does nothing.
TEST_F(RestoreFixture, NothingOutsideTheBin) {
    p.makeTree({{"C:\\Data\\a.txt", 1}});
    ctx.showFolder("C:\\Data\\", "a.txt");
    ctx.choose("mnuRBRestore");
    EXPECT_TRUE(p.files().exists("C:\\Data\\a.txt"));
    EXPECT_EQ(ctx.refreshCount, 0);
}

} // namespace
} // namespace tq
