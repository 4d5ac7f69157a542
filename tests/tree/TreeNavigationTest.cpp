/*
 * Drives a folder tree over a fake platform by changing its current node, then checks the effects
 * on the fake host: current folder, list rows and columns, count panel, caption, messages and
 * popup menus. Reads run inline here, so the expectations can follow a selection directly, without
 * an event loop. Each test starts from the drives and files that SetUp() lays down, and some
 * change the disk or the drives afterwards to see how the same nodes react.
 */
#include "TreeFixture.h"

#include <QTest>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace tq::test {
namespace {

namespace dt = platform::drivetype;

// Drives A (no disk), C (the temp folder) and D (an empty CD drive); C:\Data holds three files,
// one of them an archive, and a subfolder. The tree is built and C:\Data is opened.
class NavigationTest : public TreeTest {
protected:
    // The disk and the drives have to be in place before LoadTree6(), because the tree reads them
    // as it is built. C:'s children are already there when that call returns, so Data can be
    // looked up at once.
    void SetUp() override {
        platform.makeFolder(QStringLiteral("C:\\Data"));
        platform.makeFolder(QStringLiteral("C:\\Data\\sub"));
        platform.writeFile(QStringLiteral("C:\\Data\\a.txt"), "a");
        platform.writeFile(QStringLiteral("C:\\Data\\b.txt"), "b");
        platform.writeFile(QStringLiteral("C:\\Data\\old.zip"), "PK");
        platform.makeFolder(QStringLiteral("C:\\Data\\photos.zip"));
        platform.writeFile(QStringLiteral("C:\\Data\\photos.zip\\beach.jpg"), "j");
        // The only file directly in C:\, which is the one row the "mycmptr" case expects.
        platform.writeFile(QStringLiteral("C:\\root.txt"));
        setDrives({drive(u'A', dt::Removable, QString(), false),
                   drive(u'C', dt::Fixed, QStringLiteral("SYSTEM")),
                   drive(u'D', dt::CdRom, QString(), false)});
        tree.LoadTree6();
        data = child(driveC(), QStringLiteral("Data"));
        ASSERT_TRUE(data);
        // Expanding reads the level below, which gives the tests their nodes for sub, old.zip and
        // photos.zip.
        data->setExpanded(true);
    }

    // Drives and special places are found by key; the folders and archives below them are found by
    // text, through child().
    QTreeWidgetItem* node(const char* key) {
        return controls::findNodeByKey(widget, QString::fromLatin1(key));
    }
    QTreeWidgetItem* driveC() { return node("RC:7"); }
    // Qt signals a change of current item only when the item differs, so selecting the node that
    // is already current does nothing. Tests that need a fresh reaction select another node first.
    void select(QTreeWidgetItem* n) { widget.setCurrentItem(n); }
    QString caption(const QString& tail) {
        return QStringLiteral("Tamsel Quillon   --->  ") + tail;
    }

    // Owned by the widget and set by SetUp(); a test must not use it after rebuilding C:'s
    // children.
    QTreeWidgetItem* data = nullptr;
};

TEST_F(NavigationTest, SelectingAFolderListsItAndNamesItInTheCaption) {
    select(data);
    EXPECT_EQ(host.current, QStringLiteral("C:\\Data\\"));
    EXPECT_EQ(tree.nodeFolder(), QStringLiteral("C:\\Data\\"));
    // a.txt, b.txt and old.zip make three rows; the folders sub and photos.zip are not counted.
    EXPECT_EQ(host.list.items().rowCountOf(), 3);
    EXPECT_EQ(host.panels[2], QStringLiteral("Total Of: 3 File(s)"));
    EXPECT_EQ(host.caption, caption(QStringLiteral("C:\\Data\\")));
}

TEST_F(NavigationTest, SelectingAnArchiveListsItWithoutTrailingBackslash) {
    select(child(data, QStringLiteral("old.zip")));
    EXPECT_EQ(host.current, QStringLiteral("C:\\Data\\old.zip"));
    // Comparing the whole vector checks the path and also that the archive was loaded exactly
    // once.
    EXPECT_EQ(host.zipLoads, std::vector<QString>{QStringLiteral("C:\\Data\\old.zip")});
    EXPECT_EQ(host.caption, caption(QStringLiteral("C:\\Data\\old.zip")));
}

// A folder whose name ends in ".zip" is a folder node: selecting it lists its files.
TEST_F(NavigationTest, AFolderNamedLikeAnArchiveIsListedAsAFolder) {
    select(child(data, QStringLiteral("photos.zip")));
    EXPECT_EQ(host.current, QStringLiteral("C:\\Data\\photos.zip\\"));
    EXPECT_TRUE(host.zipLoads.empty());
    ASSERT_EQ(host.list.items().rowCountOf(), 1);
    EXPECT_EQ(host.list.items().cell(0, 0), QStringLiteral("beach.jpg"));
    EXPECT_EQ(host.caption, caption(QStringLiteral("C:\\Data\\photos.zip\\")));
    EXPECT_TRUE(platform.fakeUi().messages.empty());
}

// A folder that is gone or cannot be read is reported as a refresh reports it, and the list is
// shown, empty, with the folder's columns.
TEST_F(NavigationTest, AFolderThatCannotBeListedIsReported) {
    const struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"gone", "Error: 76. Path not found"},
        {"locked", "Error: 70. Permission denied"},
    };
    widget.show();
    host.list.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool locked = QLatin1String(c.name) == QLatin1String("locked");
        if (locked && geteuid() == 0) {
            std::printf("root reads every folder, so none is locked: case skipped\n");
            continue;
        }
        // The folder must exist while sub is read again, or it would get no node. Only afterwards
        // is it removed or locked, so the tree holds a node that the disk no longer backs.
        platform.makeFolder(QStringLiteral("C:\\Data\\sub\\") + QLatin1String(c.name));
        QTreeWidgetItem* sub = child(data, QStringLiteral("sub"));
        qDeleteAll(sub->takeChildren());
        tree.EnumFilesUnder(sub);
        QTreeWidgetItem* folder = child(sub, QLatin1String(c.name));
        ASSERT_TRUE(folder);
        const std::string native =
            platform.native(QStringLiteral("C:\\Data\\sub\\") + QLatin1String(c.name));
        if (locked)
            ::chmod(native.c_str(), 0);
        else
            ::rmdir(native.c_str());
        // Leaves the list with Data's three rows, so the zero rows expected below show that the
        // failed selection emptied it.
        select(data);
        // Drops whatever rebuilding sub and selecting data may have reported, so the single
        // message counted below belongs to the failing folder.
        platform.fakeUi().messages.clear();
        select(folder);
        ::chmod(native.c_str(), 0755);
        // The mode is restored before this check because a failing ASSERT leaves the test at once,
        // and a folder at mode 0 would stay behind in the temp tree. For "gone" that chmod finds
        // nothing to change.
        ASSERT_EQ(platform.fakeUi().messages.size(), 1u);
        EXPECT_EQ(platform.fakeUi().messages[0].text, QLatin1String(c.message));
        EXPECT_EQ(platform.fakeUi().messages[0].title,
                  QStringLiteral("frmFileManager.TreeView1_NodeClick"));
        EXPECT_FALSE(host.list.isHidden());
        EXPECT_EQ(host.list.items().rowCountOf(), 0);
        EXPECT_EQ(host.list.items().columnCountOf(), 7);
        EXPECT_EQ(host.panels[2], QStringLiteral("Total Of: 0 File(s)"));
    }
}

// After C:\Data is listed, each place is selected in turn: what the list shows, where
// CurrentFolder stands and what the caption says.
TEST_F(NavigationTest, PlacesListTheirOwnContentOrKeepTheCurrentFolder) {
    ::mkdir((platform.tempRoot() + "/Trash/files").c_str(), 0700);
    platform.writeFile(QStringLiteral("C:\\RECYCLED\\gone.txt"), "x");
    // "RDesktop" leaves folder, rows and caption as Data set them, while "CTRLPNL" and "PRNTR"
    // keep the folder but swap the list for an empty one-column one. "RCYCLBN" and "mycmptr" move
    // the current folder too.
    const struct {
        const char* key;
        const char* current;
        int rows;
        int columns;
        const char* captionTail;
    } cases[] = {
        {"RDesktop", "C:\\Data\\", 3, 7, "C:\\Data\\"},
        {"CTRLPNL", "C:\\Data\\", 0, 1, "Control Panel"},
        {"PRNTR", "C:\\Data\\", 0, 1, "Printers"},
        {"RCYCLBN", "C:\\RECYCLED\\", 1, 9, "Recycle Bin"},
        {"mycmptr", "C:\\", 1, 7, "Desktop"},
    };
    for (const auto& c : cases) {
        select(data);
        select(node(c.key));
        EXPECT_EQ(host.current, QString::fromUtf8(c.current)) << c.key;
        EXPECT_EQ(host.list.items().rowCountOf(), c.rows) << c.key;
        EXPECT_EQ(host.list.items().columnCountOf(), c.columns) << c.key;
        EXPECT_EQ(host.panels[2], QStringLiteral("Total Of: %1 File(s)").arg(c.rows)) << c.key;
        EXPECT_EQ(host.caption, caption(QString::fromUtf8(c.captionTail))) << c.key;
    }
    select(node("CTRLPNL"));
    EXPECT_EQ(host.list.items().column(0).key, QStringLiteral("nam"));
    EXPECT_EQ(host.list.items().column(0).text, QStringLiteral("Name"));
    EXPECT_TRUE(platform.fakeUi().messages.empty());
}

// A: without a disk is the one failure the selection reports; an empty CD drive fails quietly
// and leaves the list hidden. Clicking A: again once a disk is in lists it.
TEST_F(NavigationTest, AnEmptyFloppyAsksForADiskAndIsListedWhenClickedAgain) {
    widget.show();
    host.list.show();
    QTreeWidgetItem* a = node("RA:5");
    select(a);
    // A reference to the live vector, so the counts add up: 1 after A:, still 1 after D:, 2 after
    // A: again, and still 2 once the disk is in.
    const auto& messages = platform.fakeUi().messages;
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("Insert Disk In A:\\ First then Continue"));
    EXPECT_EQ(messages[0].title, QStringLiteral("Error:"));
    EXPECT_EQ(messages[0].buttons, platform::MsgButtons::OkOnly);
    EXPECT_EQ(host.current, QStringLiteral("A:\\"));
    EXPECT_EQ(host.panels[2], QStringLiteral("Total Of: 0 File(s)"));

    select(node("RD:9"));
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_TRUE(host.list.isHidden());

    select(a);
    ASSERT_EQ(messages.size(), 2u);
    const std::string disk = platform.tempRoot() + "/floppy";
    ::mkdir(disk.c_str(), 0755);
    platform.fakeDrives().drive(u'A')->root = disk;
    setDrives({*platform.fakeDrives().drive(u'A'), *platform.fakeDrives().drive(u'C'),
               *platform.fakeDrives().drive(u'D')});
    platform.writeFile(QStringLiteral("A:\\letter.txt"));
    // A: is already current, so select(a) would signal nothing; only a real click can make the
    // tree try again.
    QTest::mouseClick(widget.viewport(), Qt::LeftButton, {}, widget.visualItemRect(a).center());
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_EQ(host.list.items().rowCountOf(), 1);
    EXPECT_FALSE(host.list.isHidden());
    EXPECT_EQ(host.caption, caption(QStringLiteral("A:\\")));
}

TEST_F(NavigationTest, RightClickMenuFitsTheSelectedNode) {
    const struct {
        const char* name;
        QTreeWidgetItem* node;
        bool shown;
        bool binItems; // "Empty Recycle Bin" enabled, the folder items disabled
    } cases[] = {
        {"Recycle Bin", node("RCYCLBN"), true, true},
        {"RECYCLED", child(driveC(), QStringLiteral("RECYCLED")), true, true},
        {"folder", data, true, false},
        {"drive", driveC(), true, false},
        {"Control Panel", node("CTRLPNL"), false, false},
        {"Printers", node("PRNTR"), false, false},
    };
    auto& popups = platform.fakeUi().popups;
    for (const auto& c : cases) {
        select(c.node);
        // Clears anything selecting the node opened, so the count below is rightClick()'s own.
        popups.clear();
        tree.rightClick(QPoint(40, 50));
        ASSERT_EQ(popups.size(), c.shown ? 1u : 0u) << c.name;
        if (!c.shown)
            continue;
        EXPECT_EQ(popups[0].menuName, QStringLiteral("mnuRightClickFolder"));
        EXPECT_EQ(popups[0].position, QPoint(40, 50));
        // The two groups are opposites: for "drive", binItems is false, so mnuREmptyBin must be
        // disabled and the four folder items enabled.
        EXPECT_EQ(host.item("mnuREmptyBin")->isEnabled(), c.binItems) << c.name;
        for (const char* name : {"mnuRZip", "mnuCreateDir", "mnuRRenameFolder", "mnuRDeleteFolder"})
            EXPECT_EQ(host.item(name)->isEnabled(), !c.binItems) << c.name << " " << name;
    }
}

TEST_F(NavigationTest, ARightClickLeavesTheSelectionAlone) {
    widget.show();
    QTreeWidgetItem* bin = node("RCYCLBN");
    select(bin);
    // A point in viewport coordinates; the popup is expected at the same point mapped to the
    // screen.
    const QPoint onData = widget.visualItemRect(data).center();
    QTest::mouseClick(widget.viewport(), Qt::RightButton, {}, onData);
    EXPECT_EQ(tree.selectedNode(), bin);
    ASSERT_EQ(platform.fakeUi().popups.size(), 1u);
    EXPECT_EQ(platform.fakeUi().popups[0].position, widget.viewport()->mapToGlobal(onData));
    // The menu fits the selected bin, not the Data folder under the pointer.
    EXPECT_TRUE(host.item("mnuREmptyBin")->isEnabled());
}

} // namespace
} // namespace tq::test
