#include "commands/BarCommands.h"
#include "commands/DeleteCommands.h"
#include "commands/OpenCommands.h"
#include "common/ShellCalls.h"
#include "imaging/ImagingCommands.h"
#include "support/context/FakeFileManagerContext.h"

#include <QAction>

#include <gtest/gtest.h>

namespace tq {
namespace {

using platform::MsgButtons;
using platform::MsgIcon;

struct BarFixture : ::testing::Test {
    test::FakePlatform p;
    test::FakeFileManagerContext ctx{p};
    test::FakeShell& shell = p.fakeShell();
    test::FakeUi& ui = p.fakeUi();

    void SetUp() override {
        p.makeTree({{"C:\\Data\\a.txt", 1},
                    {"C:\\Data\\b.txt", 2},
                    {"C:\\Data\\c.txt", 3},
                    {"C:\\Empty\\"}});
        ctx.list.items().setSorted(true);
    }

    QStringList names() {
        QStringList shown;
        for (int row = 0; row < ctx.list.items().rowCountOf(); ++row)
            shown << ctx.list.items().cell(row, 0);
        return shown;
    }
    bool checked(const char* item) { return ctx.item(QLatin1String(item))->isChecked(); }
    // Counts how often a menu item runs.
    int* count(const char* item) {
        auto counter = std::make_shared<int>(0);
        ctx.commands().wire(QLatin1String(item), [counter] { ++*counter; });
        counters.push_back(counter);
        return counter.get();
    }
    std::vector<std::shared_ptr<int>> counters;
};

// Cut, Copy and Paste run the Edit menu's items, whatever the key's case.
TEST_F(BarFixture, CutCopyPasteRunTheEditMenu) {
    int* cuts = count("mnuCut");
    int* copies = count("mnuCopy");
    int* pastes = count("mnuPaste");
    for (const char* key : {"Cut", "Copy", "Paste", "cUT"})
        tbToolBar_ButtonClick(ctx, QLatin1String(key));
    EXPECT_EQ(*cuts, 2);
    EXPECT_EQ(*copies, 1);
    EXPECT_EQ(*pastes, 1);
    EXPECT_TRUE(ui.messages.empty());
}

// Move File, back, forward, a separator's empty key and unknown keys do nothing at all; a
// launch key on the toolbar or a toolbar key on the launch bar neither.
TEST_F(BarFixture, InertKeysChangeNothing) {
    ctx.showFolder("C:\\Data\\", "b.txt");
    int* deletes = count("mnuDeleteFile");
    for (const char* key : {"Move File", "back", "forward", "", "Notepad", "Nothing"})
        tbToolBar_ButtonClick(ctx, QLatin1String(key));
    for (const char* key : {"Delete", "Cut", "", "Find"})
        Toolbar1_ButtonClick(ctx, QLatin1String(key));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(shell.opened.empty());
    EXPECT_EQ(*deletes, 0);
    EXPECT_EQ(names(), QStringList({"a.txt", "b.txt", "c.txt"}));
    EXPECT_EQ(ctx.selectedRowText(), "b.txt");
}

// The sort buttons reverse the order and move only the Options menu's marks; the list menu's
// marks stay as they were and sorting stays on by the same column.
TEST_F(BarFixture, SortButtonsMoveOnlyTheOptionsMarks) {
    ctx.item("mnuAscending")->setChecked(true);
    ctx.item("mnuRAscending")->setChecked(true);
    ctx.showFolder("C:\\Data\\");
    tbToolBar_ButtonClick(ctx, QStringLiteral("Sort Descending"));
    EXPECT_EQ(names(), QStringList({"c.txt", "b.txt", "a.txt"}));
    EXPECT_FALSE(checked("mnuAscending"));
    EXPECT_TRUE(checked("mnuDescending"));
    EXPECT_TRUE(checked("mnuRAscending"));
    EXPECT_FALSE(checked("mnuRDescending"));
    EXPECT_TRUE(ctx.list.items().isSorted());
    EXPECT_EQ(ctx.list.items().sortColumn(), 0);

    tbToolBar_ButtonClick(ctx, QStringLiteral("sort ascending"));
    EXPECT_EQ(names(), QStringList({"a.txt", "b.txt", "c.txt"}));
    EXPECT_TRUE(checked("mnuAscending"));
    EXPECT_FALSE(checked("mnuDescending"));
    EXPECT_TRUE(checked("mnuRAscending"));
    EXPECT_TRUE(ui.messages.empty());
}

// Delete, Properties and Recycle run the menus' own commands: the shell gets the selected file,
// its properties sheet and the emptying of the bin; Find chooses Tools > Find.
TEST_F(BarFixture, CommandKeysRunTheMenuCommands) {
    installDeleteCommands(ctx.commands(), ctx);
    installOpenCommands(ctx.commands(), ctx);
    int* finds = count("mnuFind");
    ctx.showFolder("C:\\Data\\", "b.txt");

    tbToolBar_ButtonClick(ctx, QStringLiteral("Delete"));
    ASSERT_EQ(shell.operations.size(), 1u);
    EXPECT_EQ(shell.operations[0].from, QByteArray("C:\\Data\\b.txt\0\0", 15));

    ctx.showFolder("C:\\Data\\", "c.txt");
    tbToolBar_ButtonClick(ctx, QStringLiteral("Properties"));
    ASSERT_EQ(shell.executedEx.size(), 1u);
    EXPECT_EQ(shell.executedEx[0].lpVerb, "properties");
    EXPECT_EQ(shell.executedEx[0].lpFile, "C:\\Data\\c.txt");

    tbToolBar_ButtonClick(ctx, QStringLiteral("Recycle"));
    ASSERT_EQ(shell.emptyCalls.size(), 1u);
    EXPECT_EQ(shell.emptyCalls[0].root, "");

    tbToolBar_ButtonClick(ctx, QStringLiteral("find"));
    EXPECT_EQ(*finds, 1);
    EXPECT_TRUE(ui.messages.empty());
}

// Without a selected row (an empty folder) Delete and Properties do nothing and say nothing.
TEST_F(BarFixture, DeleteAndPropertiesWithAnEmptyListAreSilent) {
    installDeleteCommands(ctx.commands(), ctx);
    installOpenCommands(ctx.commands(), ctx);
    ctx.showFolder("C:\\Empty\\");
    tbToolBar_ButtonClick(ctx, QStringLiteral("Delete"));
    tbToolBar_ButtonClick(ctx, QStringLiteral("Properties"));
    EXPECT_TRUE(shell.operations.empty());
    EXPECT_TRUE(shell.executedEx.empty());
    EXPECT_TRUE(ui.messages.empty());
}

// A failure inside a bar action ends it without a message; a command's own message still shows.
TEST_F(BarFixture, FailuresEndTheActionSilently) {
    ctx.commands().wire(QStringLiteral("mnuFind"), [] {
        throw platform::Failure(platform::errors::PathNotFound, QStringLiteral("Path not found"));
    });
    ctx.commands().wire(QStringLiteral("mnuImageViewer"), [] { throw std::runtime_error("x"); });
    EXPECT_NO_THROW(tbToolBar_ButtonClick(ctx, QStringLiteral("Find")));
    EXPECT_NO_THROW(Toolbar1_ButtonClick(ctx, QStringLiteral("imageviewer")));
    EXPECT_TRUE(ui.messages.empty());

    installOpenCommands(ctx.commands(), ctx);
    ctx.showFolder("C:\\Data\\", "a.txt");
    shell.propertiesResults = {2};
    tbToolBar_ButtonClick(ctx, QStringLiteral("Properties"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Error");
}

// The four program keys hand exactly their fixed paths to the shell's open call: verb "Open",
// no parameters, the program's folder, the normal show state, the window as owner.
TEST_F(BarFixture, LaunchKeysOpenTheFixedPaths) {
    const std::pair<const char*, const char*> cases[] = {
        {"Internet Explorer", "C:\\Program Files\\Iexplore.exe"},
        {"Notepad", "C:\\Windows\\Notepad.exe"},
        {"MS Paint", "C:\\Windows\\Pbrush.exe"},
        {"Wordpad", "C:\\Program Files\\Accessories\\Wordpad.exe"},
        {"notepad", "C:\\Windows\\Notepad.exe"},
    };
    for (const auto& [key, path] : cases) {
        shell.opened.clear();
        Toolbar1_ButtonClick(ctx, QLatin1String(key));
        ASSERT_EQ(shell.opened.size(), 1u) << key;
        const test::ShellOpenCall& call = shell.opened[0];
        EXPECT_EQ(call.file, QLatin1String(path));
        EXPECT_EQ(call.verb, "Open");
        EXPECT_EQ(call.parameters, "");
        EXPECT_EQ(call.directory, programFolderPath(p.files()));
        EXPECT_EQ(call.showCommand, 1);
        EXPECT_EQ(call.owner, ctx.ownerWindow());
    }
    EXPECT_TRUE(ui.messages.empty());
}

// Where the desktop has no program to stand for a launch bar program, one box says which
// kind is missing.
TEST_F(BarFixture, AMissingLaunchProgramIsSaidOnce) {
    const std::pair<const char*, const char*> cases[] = {
        {"Internet Explorer", "Unable To Start Internet Explorer: No Web Browser Is Installed"},
        {"Notepad", "Unable To Start Notepad: No Text Editor Is Installed"},
        {"MS Paint", "Unable To Start MS Paint: No Paint Program Is Installed"},
        {"Wordpad", "Unable To Start Wordpad: No Word Processor Is Installed"},
    };
    shell.openResult = 2; // what the shell answers when nothing stands for the program
    for (const auto& [key, message] : cases) {
        ui.messages.clear();
        Toolbar1_ButtonClick(ctx, QLatin1String(key));
        ASSERT_EQ(ui.messages.size(), 1u) << key;
        EXPECT_EQ(ui.messages[0].text, QLatin1String(message));
        EXPECT_EQ(ui.messages[0].buttons, platform::MsgButtons::OkOnly);
    }
}

// The launch bar's two tools open the same dialogs as the Tools menu, each run modally.
TEST_F(BarFixture, LaunchBarToolsOpenTheMenusDialogsModally) {
    auto tools = installImagingCommands(ctx.commands(), ctx);
    QStringList shown;
    tools->runModal = [&](QDialog& dialog) {
        if (dynamic_cast<imaging::frmImageViewer*>(&dialog))
            shown << "viewer";
        else if (dynamic_cast<imaging::frmExtractIcon*>(&dialog))
            shown << "icon";
        EXPECT_EQ(dialog.parentWidget(), ctx.ownerWindow());
    };
    Toolbar1_ButtonClick(ctx, QStringLiteral("imageviewer"));
    Toolbar1_ButtonClick(ctx, QStringLiteral("ExtractIcon"));
    ctx.choose("mnuImageViewer");
    EXPECT_EQ(shown, QStringList({"viewer", "icon", "viewer"}));
}

} // namespace
} // namespace tq
