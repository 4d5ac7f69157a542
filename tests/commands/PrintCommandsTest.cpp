#include "commands/PrintCommands.h"
#include "support/context/FakeFileManagerContext.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

using platform::MsgButtons;

struct PrintFixture : ::testing::Test {
    test::FakePlatform p;
    test::FakeFileManagerContext ctx{p};
    test::FakePrinter& printer = p.fakePrinter();
    test::FakeUi& ui = p.fakeUi();

    void SetUp() override {
        installPrintCommands(ctx.commands(), ctx);
        p.makeTree({{"C:\\Data\\a.txt", 1}, {"C:\\Data\\b.txt", 2}, {"C:\\Empty\\"}});
        ctx.list.items().setSorted(true);
    }

    void expectDone() {
        EXPECT_EQ(ctx.list.items().rowCountOf(), 0);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, "Done!!");
        EXPECT_EQ(ui.messages[0].title, "Tamsel Quillon");
        EXPECT_EQ(ui.messages[0].buttons, MsgButtons::OkOnly);
    }
};

// Both menu items print the heading, an empty line and the names in the list's order as one
// document, then empty the list and say "Done!!".
TEST_F(PrintFixture, PrintsTheHeadingAndTheNamesInTheListsOrder) {
    for (const char* item : {"mnuPrintFileList", "mnuPrintFList"}) {
        ui.messages.clear();
        printer.documents.clear();
        ctx.showFolder("C:\\Data\\");
        ctx.choose(item);
        ASSERT_EQ(printer.documents.size(), 1u) << item;
        EXPECT_EQ(printer.documents[0],
                  QStringList({"    Path Of:  C:\\Data\\", "", "a.txt", "b.txt"}));
        EXPECT_TRUE(printer.pending.isEmpty());
        expectDone();
    }
    ui.messages.clear();
    ctx.showFolder("C:\\Data\\");
    ctx.list.items().setSortOrder(Qt::DescendingOrder);
    ctx.choose("mnuPrintFileList");
    EXPECT_EQ(printer.documents.back().mid(2), QStringList({"b.txt", "a.txt"}));
}

TEST_F(PrintFixture, AnEmptyListPrintsTheHeadingOnly) {
    ctx.showFolder("C:\\Empty\\");
    PrintLW(ctx, ctx.list);
    ASSERT_EQ(printer.documents.size(), 1u);
    EXPECT_EQ(printer.documents[0], QStringList({"    Path Of:  C:\\Empty\\", ""}));
    expectDone();
}

// An archive view: the heading gets the archive's path with one backslash, the lines the
// entries' names.
TEST_F(PrintFixture, AnArchiveViewPrintsTheArchivePathAndItsEntries) {
    ctx.current = QStringLiteral("C:\\Data\\pack.zip");
    for (const char* entry : {"readme.txt", "docs/guide.txt"})
        ctx.list.items().addRow({QString(), {QLatin1String(entry), "10", "5"}, false});
    PrintLW(ctx, ctx.list);
    ASSERT_EQ(printer.documents.size(), 1u);
    EXPECT_EQ(printer.documents[0], QStringList({"    Path Of:  C:\\Data\\pack.zip\\", "",
                                                 "docs/guide.txt", "readme.txt"}));
    expectDone();
}

// Without a printer, or with one that cannot start the document, nothing is printed, the list
// keeps its rows and the message says so; "Done!!" is not shown.
TEST_F(PrintFixture, WithoutAPrinterTheListStaysAndTheMessageSaysSo) {
    for (const bool installed : {false, true}) {
        SCOPED_TRACE(installed);
        printer.installed = installed;
        printer.failing = installed;
        ui.messages.clear();
        ctx.showFolder("C:\\Data\\");
        ctx.choose("mnuPrintFList");
        EXPECT_TRUE(printer.documents.empty());
        EXPECT_TRUE(printer.pending.isEmpty());
        EXPECT_EQ(ctx.list.items().rowCountOf(), 2);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, "No Printer Is Available, The File List Was Not Printed");
        EXPECT_EQ(ui.messages[0].title, "Tamsel Quillon");
        EXPECT_EQ(ui.messages[0].buttons, MsgButtons::OkOnly);
    }
}

// "Folder List" prints the branch the tree shows as "File List" prints the rows; a place has no
// folder, so its heading names it. The list keeps its rows.
TEST_F(PrintFixture, FolderListPrintsTheTreesBranch) {
    ctx.showFolder("C:\\Data\\");
    struct Case {
        TreeBranch branch;
        QStringList printed;
    };
    const Case cases[] = {
        {{"C:\\Data\\", {"Data", "  Sub", "    Deeper", "  Other"}},
         {"    Path Of:  C:\\Data\\", "", "Data", "  Sub", "    Deeper", "  Other"}},
        {{"", {"My Computer", "  (C:)"}},
         {"    Path Of:  My Computer", "", "My Computer", "  (C:)"}},
    };
    for (const Case& c : cases) {
        ui.messages.clear();
        printer.documents.clear();
        ctx.branch = c.branch;
        ctx.choose("mnuPrintFolderList");
        ASSERT_EQ(printer.documents.size(), 1u);
        EXPECT_EQ(printer.documents[0], c.printed);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, "Done!!");
        EXPECT_EQ(ctx.list.items().rowCountOf(), 2);
    }
}

// Without a printer the box says what was not printed; without a selected node nothing happens.
TEST_F(PrintFixture, FolderListWithoutAPrinterOrANode) {
    printer.installed = false;
    ctx.branch = {"C:\\Data\\", {"Data"}};
    ctx.choose("mnuPrintFolderList");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "No Printer Is Available, The Folder List Was Not Printed");
    printer.installed = true;
    ctx.branch = {};
    ctx.choose("mnuPrintFolderList");
    EXPECT_TRUE(printer.documents.empty());
    EXPECT_EQ(ui.messages.size(), 1u);
}

} // namespace
} // namespace tq
