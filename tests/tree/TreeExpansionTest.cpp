/*
 * Checks what happens below the drive nodes: how a node's path becomes a folder path, how a folder
 * is judged to have something to expand, and how children are read when a node is opened. The
 * expansion tests make folders on the fake platform, build a drive node with a placeholder child,
 * and call setExpanded, which sets off the read that replaces the placeholder. Folders must exist
 * before that first expansion, since a node that has been read mostly keeps the children it has.
 * One test puts the read on another thread and holds it back with a gate.
 */
#include "TreeFixture.h"

#include "platform/linux/SubfolderProbe.h"
#include "support/VolumeGate.h"
#include "tree/TreeLevel.h"
#include "tree/TreePaths.h"

#include <sys/stat.h>
#include <unistd.h>

namespace tq::test {
namespace {

using controls::nodeExpandedImage;
using controls::nodeImage;

// The letter before the colon gives the drive, and the label, the brackets and "My Computer" drop
// out. A folder path ends in a backslash, even for an archive. A path with no colon, or with no
// letter before it as in ":odd", gives an empty string.
TEST(BuildFullPath, TurnsNodePathsIntoFolderPaths) {
    const struct {
        const char* fullPath;
        const char* folder;
    } cases[] = {
        {"My Computer\\(C:)", "C:\\"},
        {"My Computer\\[SYSTEM] (C:)\\Windows\\System", "C:\\Windows\\System\\"},
        {"My Computer\\(C:)\\Data\\old.zip", "C:\\Data\\old.zip\\"},
        {"My Computer\\[DATA] (E:)", "E:\\"},
        {"Desktop", ""},
        {"My Computer", ""},
        {"Recycle Bin", ""},
        {":odd", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuildFullPath(QString::fromUtf8(c.fullPath)), QString::fromUtf8(c.folder))
            << c.fullPath;
}

TEST_F(TreeTest, HasSubDirectoryCountsFoldersAndArchivesOnly) {
    platform.makeFolder(QStringLiteral("C:\\files"));
    platform.writeFile(QStringLiteral("C:\\files\\a.txt"));
    // A plain file with the bin folder's name must not count as a folder.
    platform.writeFile(QStringLiteral("C:\\files\\recycled"));
    platform.makeFolder(QStringLiteral("C:\\dotted"));
    // A folder whose name starts with a dot does not count, so "dotted" has nothing to expand.
    platform.makeFolder(QStringLiteral("C:\\dotted\\.git"));
    platform.makeFolder(QStringLiteral("C:\\zips"));
    // The archive's extension is matched without regard to case.
    platform.writeFile(QStringLiteral("C:\\zips\\A.ZIP"));
    platform.makeFolder(QStringLiteral("C:\\nested"));
    platform.makeFolder(QStringLiteral("C:\\nested\\inner"));
    const struct {
        const char* path;
        bool expected;
    } cases[] = {{"C:\\files\\", false}, {"C:\\dotted\\", false},  {"C:\\zips\\", true},
                 {"C:\\nested\\", true}, {"C:\\missing\\", false}, {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(hasSubDirectory(platform.files(), QString::fromUtf8(c.path)), c.expected)
            << c.path;

    // The tree's own check, each child opened relative to its open parent, agrees.
    platform::SubfolderProbe probe(*platform.drives().map(), QStringLiteral("C:\\"));
    // The probe takes bare names below its open parent, where hasSubDirectory takes whole paths.
    // "missing" was never made, and both must answer false for it.
    for (const char* name : {"files", "dotted", "zips", "nested", "missing"})
        EXPECT_EQ(probe.hasSubfolder(QString::fromUtf8(name)),
                  hasSubDirectory(platform.files(), QStringLiteral("C:\\%1\\").arg(name)))
            << name;
}

// A level of many folders is checked by more than one probe at once, and names of ASCII alone
// are put in order on their bytes: each folder keeps its own answer, and the order is still
// that of names compared without regard to case, then with it, beside names that are not ASCII.
TEST_F(TreeTest, ALargeLevelKeepsEachFoldersAnswerAndTheNameOrder) {
    const QStringList stems{"alpha", "Alpha",         "ALPHA", "\u00c4pfel", "apfel", "Zebra",
                            "zebra", "\u00e9t\u00e9", "Etude", "b_x",        "b-x",   "B x"};
    platform.makeFolder(QStringLiteral("C:\\big"));
    std::vector<std::pair<QString, bool>> made; // name, holds a folder
    // The 12 stems each get the numbers 0 to 49. For example, i = 25 gives stem 1 and number 2,
    // "Alpha2", which holds no folder as 25 % 3 is 1. Since 12 divides by 3, "alpha" names hold a
    // folder while "Alpha" and "ALPHA" names do not, so neighbours in the sorted level differ in
    // their answers and a mix-up between them would show.
    for (int i = 0; i < 600; ++i) {
        const QString name = stems[i % stems.size()] + QString::number(i / stems.size());
        const bool holds = i % 3 == 0;
        platform.makeFolder(QStringLiteral("C:\\big\\") + name);
        if (holds)
            platform.makeFolder(QStringLiteral("C:\\big\\") + name + QStringLiteral("\\in"));
        made.emplace_back(name, holds);
    }
    // Names equal but for case are put in order by character code, capitals first: "ALPHA0",
    // "Alpha0", "alpha0".
    std::sort(made.begin(), made.end(), [](const auto& a, const auto& b) {
        const int c = a.first.compare(b.first, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.first < b.first;
    });

    const std::vector<TreeChild> level =
        readTreeLevel(platform.files(), QStringLiteral("C:\\big\\"));

    // The loop indexes both vectors by the size of one, so the sizes must match first.
    ASSERT_EQ(level.size(), made.size());
    for (size_t i = 0; i < level.size(); ++i) {
        EXPECT_EQ(level[i].name, made[i].first) << i;
        EXPECT_EQ(level[i].hasChildren, made[i].second) << made[i].first.toStdString();
    }
}

// A drive node as the tree builds it: under My Computer, with a placeholder child.
class ExpansionTest : public TreeTest {
protected:
    // Makes My Computer on the first call and adds further drives to the same node. The drive
    // comes back closed, with an empty child as its placeholder, so that the caller's
    // setExpanded(true) is its first expansion. It has to be in the widget by then, because an
    // item outside a tree ignores setExpanded.
    QTreeWidgetItem* driveNode(const QString& text) {
        if (!m_computer) {
            m_computer = new QTreeWidgetItem(QStringList(QStringLiteral("My Computer")));
            widget.addTopLevelItem(m_computer);
        }
        auto* drive = new QTreeWidgetItem(QStringList(text));
        m_computer->addChild(drive);
        drive->addChild(new QTreeWidgetItem);
        m_computer->setExpanded(true);
        return drive;
    }

private:
    // Null until the first driveNode call; the widget owns the item.
    QTreeWidgetItem* m_computer = nullptr;
};

TEST_F(ExpansionTest, FirstExpansionReadsFoldersArchivesAndTheBinInNameOrder) {
    platform.makeFolder(QStringLiteral("C:\\beta"));
    platform.makeFolder(QStringLiteral("C:\\beta\\inner"));
    platform.makeFolder(QStringLiteral("C:\\Alpha")); // only files: no expand button
    platform.writeFile(QStringLiteral("C:\\Alpha\\b.txt"));
    platform.makeFolder(QStringLiteral("C:\\gamma")); // an archive counts as something to expand
    platform.writeFile(QStringLiteral("C:\\gamma\\a.zip"));
    platform.makeFolder(QStringLiteral("C:\\.cache"));
    platform.makeFolder(QStringLiteral("C:\\dir.zip")); // a folder, whatever its name says
    platform.writeFile(QStringLiteral("C:\\Old.ZIP"));
    platform.writeFile(QStringLiteral("C:\\readme.txt"));
    host.list.items().addRow({QStringLiteral("k"), {QStringLiteral("x")}, false});

    QTreeWidgetItem* c = driveNode(QStringLiteral("[SYSTEM] (C:)"));
    c->setExpanded(true);

    // ".cache" and "readme.txt" get no node, and case does not affect the order.
    EXPECT_EQ(childTexts(c),
              (QStringList{"Alpha", "beta", "dir.zip", "gamma", "Old.ZIP", "RECYCLED"}));
    // An expandable node has exactly one child, its placeholder, and the others have none. An
    // archive has no expanded picture, and the bin cannot be expanded here because the trash holds
    // no folder.
    const struct {
        const char* name;
        const char* image;
        const char* expandedImage;
        bool expandable;
    } expected[] = {
        {"Alpha", "close", "open", false},   {"beta", "close", "open", true},
        {"dir.zip", "close", "open", false}, {"gamma", "close", "open", true},
        {"Old.ZIP", "zip", "", false},       {"RECYCLED", "recycleempty", "open", false},
    };
    for (const auto& e : expected) {
        QTreeWidgetItem* node = child(c, QString::fromUtf8(e.name));
        ASSERT_TRUE(node) << e.name;
        EXPECT_EQ(nodeImage(node), QString::fromUtf8(e.image)) << e.name;
        EXPECT_EQ(nodeExpandedImage(node), QString::fromUtf8(e.expandedImage)) << e.name;
        EXPECT_EQ(node->childCount(), e.expandable ? 1 : 0) << e.name;
        if (e.expandable) {
            EXPECT_TRUE(isPlaceholder(node->child(0))) << e.name;
        }
        EXPECT_TRUE(controls::nodeKey(node).isEmpty()) << e.name;
    }
    QTreeWidgetItem* zip = child(c, QStringLiteral("Old.ZIP"));
    EXPECT_TRUE(zip->font(0).bold());
    EXPECT_EQ(zip->foreground(0).color(), QColor(Qt::blue));
    EXPECT_EQ(zip->background(0).color(), QColor(Qt::white));
    EXPECT_FALSE(child(c, QStringLiteral("beta"))->font(0).bold());

    EXPECT_EQ(host.panels[2], QStringLiteral("Total Of: 1 File(s)"));
    // Busy calls were made during the read, and the depth must be back at zero after it, or the
    // window would stay busy.
    EXPECT_EQ(platform.fakeUi().busyDepth, 0);
    EXPECT_GE(platform.fakeUi().busyCalls, 2);
    EXPECT_TRUE(platform.fakeUi().messages.empty());
}

// Only regular files (after following links) named "*.zip" are archive nodes: a FIFO or a
// device of that name would block or never end when read as an archive.
TEST_F(ExpansionTest, OnlyRegularFilesAreArchiveNodes) {
    platform.makeFolder(QStringLiteral("C:\\special"));
    const std::string special = platform.native(QStringLiteral("C:\\special")) + "/";
    ASSERT_EQ(::mkfifo((special + "pipe.zip").c_str(), 0600), 0);
    // Links are followed before the type is judged, so this one counts as the device it leads to
    // and the next one as nothing at all.
    ASSERT_EQ(::symlink("/dev/null", (special + "device.zip").c_str()), 0);
    ASSERT_EQ(::symlink("missing.zip", (special + "dangling.zip").c_str()), 0);
    // With just the three special entries present, both checks must find nothing to expand.
    EXPECT_FALSE(hasSubDirectory(platform.files(), QStringLiteral("C:\\special\\")));
    EXPECT_FALSE(platform::SubfolderProbe(*platform.drives().map(), QStringLiteral("C:\\"))
                     .hasSubfolder(QStringLiteral("special")));

    platform.writeFile(QStringLiteral("C:\\special\\real.zip"));
    // A link to a regular file does count, and is listed under the link's own name. Both archives
    // are made before C: is expanded, as that is when "special" is judged to be expandable.
    ASSERT_EQ(::symlink("real.zip", (special + "link.zip").c_str()), 0);
    QTreeWidgetItem* c = driveNode(QStringLiteral("[SYSTEM] (C:)"));
    c->setExpanded(true);
    QTreeWidgetItem* folder = child(c, QStringLiteral("special"));
    ASSERT_TRUE(folder);
    folder->setExpanded(true);
    EXPECT_EQ(childTexts(folder), (QStringList{"link.zip", "real.zip"}));
    EXPECT_TRUE(platform.fakeUi().messages.empty());
}

// Nodes read once keep their children: a folder made later shows only where the node's one
// child is a folder without children, which the expand step takes for a node not read yet.
TEST_F(ExpansionTest, ReExpansionRereadsOnlyANodeWithOneChildlessChild) {
    platform.makeFolder(QStringLiteral("C:\\one"));
    platform.makeFolder(QStringLiteral("C:\\one\\only"));
    platform.makeFolder(QStringLiteral("C:\\two"));
    platform.makeFolder(QStringLiteral("C:\\two\\a"));
    platform.makeFolder(QStringLiteral("C:\\two\\b"));
    QTreeWidgetItem* c = driveNode(QStringLiteral("(C:)"));
    c->setExpanded(true);
    QTreeWidgetItem* one = child(c, QStringLiteral("one"));
    QTreeWidgetItem* two = child(c, QStringLiteral("two"));
    one->setExpanded(true);
    two->setExpanded(true);
    ASSERT_EQ(childTexts(one), QStringList{"only"});
    ASSERT_EQ(childTexts(two), (QStringList{"a", "b"}));

    // These folders are made after their parents were read, so they can show only through a second
    // read.
    platform.makeFolder(QStringLiteral("C:\\one\\new"));
    platform.makeFolder(QStringLiteral("C:\\two\\new"));
    platform.makeFolder(QStringLiteral("C:\\later"));
    // Each node is closed first, since expanding an open node does nothing. C: has more than one
    // child and is not read again, so the pointers to "one" and "two" stay valid for the checks
    // below.
    for (QTreeWidgetItem* node : {one, two, c}) {
        node->setExpanded(false);
        node->setExpanded(true);
    }
    EXPECT_EQ(childTexts(one), (QStringList{"new", "only"}));
    EXPECT_EQ(childTexts(two), (QStringList{"a", "b"}));
    EXPECT_EQ(child(c, QStringLiteral("later")), nullptr);
}

TEST_F(ExpansionTest, ExpansionSwapsTheFolderPicture) {
    platform.makeFolder(QStringLiteral("C:\\a"));
    platform.makeFolder(QStringLiteral("C:\\a\\b"));
    QTreeWidgetItem* c = driveNode(QStringLiteral("(C:)"));
    c->setExpanded(true);
    QTreeWidgetItem* a = child(c, QStringLiteral("a"));
    // QIcon has no equality operator; copies of one icon share a cacheKey, so equal keys mean the
    // same picture.
    EXPECT_EQ(a->icon(0).cacheKey(), host.treeImage("close").cacheKey());
    a->setExpanded(true);
    EXPECT_EQ(a->icon(0).cacheKey(), host.treeImage("open").cacheKey());
    a->setExpanded(false);
    EXPECT_EQ(a->icon(0).cacheKey(), host.treeImage("close").cacheKey());
}

TEST_F(ExpansionTest, ADriveWithoutMediumLosesItsExpandButtonSilently) {
    FakeDrive a;
    a.letter = u'A';
    a.type = platform::drivetype::Removable;
    // Copied before setDrives replaces the whole set, so that C: can be put back beside A:.
    FakeDrive c = *platform.fakeDrives().drive(u'C');
    platform.fakeDrives().setDrives({a, c}, platform.tempRoot() + "/Trash/files");

    QTreeWidgetItem* node = driveNode(QStringLiteral("(A:)"));
    node->setExpanded(true);
    // The failed read takes the placeholder away, and with it the expand button. Closing and
    // opening the node again must not bring it back.
    EXPECT_EQ(node->childCount(), 0);
    EXPECT_TRUE(platform.fakeUi().messages.empty());
    EXPECT_EQ(host.panels[2], QStringLiteral("Total Of: 0 File(s)"));

    node->setExpanded(false);
    node->setExpanded(true);
    EXPECT_EQ(node->childCount(), 0);
}

TEST_F(ExpansionTest, TheBinFolderShowsTheTrashsFolders) {
    ::mkdir((platform.tempRoot() + "/Trash/files/thrown away").c_str(), 0755);
    QTreeWidgetItem* c = driveNode(QStringLiteral("(C:)"));
    c->setExpanded(true);
    QTreeWidgetItem* bin = child(c, QStringLiteral("RECYCLED"));
    ASSERT_TRUE(bin);
    // The bin has a placeholder here because the trash already held a folder when C: was read.
    ASSERT_EQ(bin->childCount(), 1);
    bin->setExpanded(true);
    EXPECT_EQ(childTexts(bin), QStringList{"thrown away"});
}

// A folder on a volume that does not answer: expanding its node holds nothing up (the node keeps
// its placeholder), and the children take the placeholder's place when the folder answers. A
// folder that answers within a moment is filled before the expansion returns.
TEST_F(ExpansionTest, AFolderThatDoesNotAnswerIsFilledWhenItDoes) {
    platform.makeTree({{"C:\\slow\\inner\\deeper\\"}, {"C:\\quick\\inner\\"}});
    VolumeGate gate;
    beforeRead = [&](const QString& folder) {
        if (folder.startsWith(QLatin1String("C:\\slow")))
            gate.wait();
    };
    host.useExecutor(threads);
    QTreeWidgetItem* c = driveNode(QStringLiteral("(C:)"));
    // A long wait lets C: and "quick" be filled before setExpanded returns, so their children can
    // be checked without running events.
    threads.setPatience({.contents = std::chrono::seconds(10)});
    c->setExpanded(true);
    ASSERT_EQ(childTexts(c), (QStringList{"quick", "RECYCLED", "slow"}));
    QTreeWidgetItem* quick = child(c, QStringLiteral("quick"));
    quick->setExpanded(true);
    EXPECT_EQ(childTexts(quick), QStringList{QStringLiteral("inner")});

    // With no wait at all, expanding "slow" returns while its read is still held at the gate.
    threads.setPatience({.contents = std::chrono::milliseconds(0)});
    QTreeWidgetItem* slow = child(c, QStringLiteral("slow"));
    slow->setExpanded(true);
    ASSERT_EQ(slow->childCount(), 1);
    EXPECT_TRUE(isPlaceholder(slow->child(0)));
    // The window must not be left busy while the answer is outstanding.
    EXPECT_EQ(platform.fakeUi().busyDepth, 0);

    gate.open();
    // The children are put in by an event on the window's thread, so events have to run before
    // they appear.
    EXPECT_TRUE(runEventsUntil([&] { return childTexts(slow) == QStringList{"inner"}; }));
    ASSERT_EQ(slow->child(0)->childCount(), 1); // "inner" holds "deeper"
    EXPECT_TRUE(isPlaceholder(slow->child(0)->child(0)));
    EXPECT_TRUE(platform.fakeUi().messages.empty());
}

} // namespace
} // namespace tq::test
