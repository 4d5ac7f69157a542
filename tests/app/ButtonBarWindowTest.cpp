#include "app/frmFileManager.h"
#include "controls/ListView.h"
#include "jobs/InlineExecutor.h"
#include "support/FakePlatform.h"
#include "tree/FolderTree.h"

#include <QAction>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace tq {
namespace {

// The window's bars, print items and system items reach their commands, owned by the window.
TEST(ButtonBarWindow, BarsAndMenusRunTheirCommands) {
    test::FakePlatform p;
    jobs::InlineExecutor executor;
    p.makeTree({{QStringLiteral("C:\\Data\\a.txt"), 3}});
    p.fakeSettings().values[QStringLiteral("Tamsel Quillon/Settings/Directory")] =
        QStringLiteral("C:\\Data\\");
    frmFileManager w(p, executor);
    test::FakeUi& ui = p.fakeUi();

    w.ListView1->setSelectedRow(0);
    w.tbToolBar->button(QStringLiteral("Copy"))->trigger();
    EXPECT_EQ(p.fakeClipboard().held,
              (platform::FileList{{QStringLiteral("C:\\Data\\a.txt")}, false}));

    w.Toolbar1->button(QStringLiteral("Wordpad"))->trigger();
    ASSERT_EQ(p.fakeShell().opened.size(), 1u);
    EXPECT_EQ(p.fakeShell().opened[0].file,
              QStringLiteral("C:\\Program Files\\Accessories\\Wordpad.exe"));
    EXPECT_EQ(p.fakeShell().opened[0].owner, &w);

    w.action(QStringLiteral("mnuPrintFList"))->trigger();
    ASSERT_EQ(p.fakePrinter().documents.size(), 1u);
    EXPECT_EQ(p.fakePrinter().documents[0], QStringList({"    Path Of:  C:\\Data\\", "", "a.txt"}));
    EXPECT_EQ(w.ListView1->items().rowCountOf(), 0);
    EXPECT_EQ(ui.messages.back().text, QStringLiteral("Done!!"));

    ui.messageAnswers = {platform::MsgResult::Yes};
    w.action(QStringLiteral("mnuShutDown"))->trigger();
    EXPECT_EQ(p.fakeDesktop().calls, QStringList({"shutDown"}));
    w.action(QStringLiteral("mnuFormatDisk"))->trigger();
    EXPECT_EQ(ui.messages.back().title, QStringLiteral("Warning"));
}

// "Folder List" prints the tree's selected branch as the tree shows it (a folder not opened
// shows no children) and leaves the tree and the list as they were; "Open MS Dos Window" opens
// the terminal in the folder shown.
TEST(ButtonBarWindow, FolderListPrintsTheTreesBranchAndDosWindowOpensATerminal) {
    test::FakePlatform p;
    jobs::InlineExecutor executor;
    p.makeTree({{QStringLiteral("C:\\Data\\a.txt"), 3},
                {QStringLiteral("C:\\Data\\Sub1\\")},
                {QStringLiteral("C:\\Data\\Sub2\\Deeper\\")}});
    p.fakeSettings().values[QStringLiteral("Tamsel Quillon/Settings/Directory")] =
        QStringLiteral("C:\\Data\\");
    frmFileManager w(p, executor);
    w.folderTree().followLocation(w.location());
    QTreeWidgetItem* data = w.TreeView1->currentItem();
    ASSERT_TRUE(data);
    ASSERT_EQ(data->text(0), QStringLiteral("Data"));
    data->setExpanded(true);

    w.action(QStringLiteral("mnuPrintFolderList"))->trigger();
    ASSERT_EQ(p.fakePrinter().documents.size(), 1u);
    EXPECT_EQ(p.fakePrinter().documents[0],
              QStringList({"    Path Of:  C:\\Data\\", "", "Data", "  Sub1", "  Sub2"}));
    EXPECT_EQ(p.fakeUi().messages.back().text, QStringLiteral("Done!!"));
    EXPECT_EQ(data->childCount(), 2);
    EXPECT_EQ(w.ListView1->items().rowCountOf(), 1);

    w.action(QStringLiteral("mnuOpenDOSWindow"))->trigger();
    EXPECT_EQ(p.fakeSystem().terminals, QStringList({"C:\\Data\\"}));
}

} // namespace
} // namespace tq

namespace tq {
namespace {

// The toolbar's "Restore" is there while the list shows the Recycle Bin (its place or the
// folder RECYCLED) and puts the ticked item back; elsewhere it is hidden and does nothing.
TEST(ButtonBarWindow, RestoreShowsWithTheBinAndPutsItemsBack) {
    test::FakePlatform p;
    jobs::InlineExecutor executor;
    p.fakeShell().perform = true;
    p.makeTree({{QStringLiteral("C:\\Data\\a.txt"), 3}});
    p.fakeSettings().values[QStringLiteral("Tamsel Quillon/Settings/Directory")] =
        QStringLiteral("C:\\Data\\");
    frmFileManager w(p, executor);
    QAction* restore = w.tbToolBar->button(QStringLiteral("Restore"));
    EXPECT_FALSE(restore->isVisible());

    platform::FileOperation op;
    op.operation = platform::fo::Delete;
    op.from = {QStringLiteral("C:\\Data\\a.txt")};
    op.flags = platform::fof::AllowUndo | platform::fof::NoConfirmation;
    p.shell().fileOperation(op);
    for (const Location& bin :
         {Location::recycleBin(), Location::folder(QStringLiteral("C:\\RECYCLED\\"))}) {
        w.navigate(bin);
        EXPECT_TRUE(restore->isVisible());
    }
    w.ListView1->items().setChecked(0, true);
    restore->trigger();
    EXPECT_TRUE(p.files().exists(QStringLiteral("C:\\Data\\a.txt")));
    EXPECT_EQ(w.ListView1->items().rowCountOf(), 0);

    w.navigate(Location::folder(QStringLiteral("C:\\Data\\")));
    EXPECT_FALSE(restore->isVisible());
}

} // namespace
} // namespace tq
