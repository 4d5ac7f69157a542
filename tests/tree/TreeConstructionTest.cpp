/*
 * Checks the tree that LoadTree6 builds from a set of fake drives: the top-level places, the drive
 * nodes under the second of them, and which drive is opened. Each test sets the drives first, then
 * calls LoadTree6, then reads texts, keys and pictures back from the shared widget. Two tests also
 * give the host a thread executor before loading, so that volume labels are asked for off the
 * window's thread and may reach nodes already shown. The fake UI's message list tells whether
 * loading reported an error.
 */
#include "TreeFixture.h"

#include "support/VolumeGate.h"
#include "tree/TreePaths.h"

namespace tq::test {
namespace {

using controls::nodeImage;
using controls::nodeKey;
namespace dt = platform::drivetype;

TEST_F(TreeTest, BuildsPlacesAndDrivesAndOpensTheFirstFixedDrive) {
    platform.makeFolder(QStringLiteral("C:\\Windows"));
    // A: has a label but is made with false as its last argument, and its node is expected to read
    // "(A:)" without the label. Neither it nor D: may cause a message.
    setDrives({drive(u'A', dt::Removable, QStringLiteral("FLOPPY"), false),
               drive(u'C', dt::Fixed, QStringLiteral("SYSTEM")),
               drive(u'D', dt::CdRom, QString(), false)});
    tree.LoadTree6();

    // The order is part of the check, since the tests here reach the drive nodes through top-level
    // index 1. Keys and texts do not pair up as they read: "mycmptr" belongs to Desktop and
    // "RDesktop" to My Computer.
    const struct {
        const char* key;
        const char* text;
        const char* image;
    } places[] = {{"mycmptr", "Desktop", "desktop"},
                  {"RDesktop", "My Computer", "mycomputer"},
                  {"CTRLPNL", "Control Panel", "controlpanel"},
                  {"PRNTR", "Printers", "printers"},
                  {"RCYCLBN", "Recycle Bin", "recycleempty"}};
    // A wrong count must end the test here, because topLevelItem returns null past the end and the
    // loop uses its result unchecked.
    ASSERT_EQ(widget.topLevelItemCount(), 5);
    for (int i = 0; i < 5; ++i) {
        QTreeWidgetItem* node = widget.topLevelItem(i);
        EXPECT_EQ(nodeKey(node), QString::fromUtf8(places[i].key));
        EXPECT_EQ(node->text(0), QString::fromUtf8(places[i].text));
        EXPECT_EQ(nodeImage(node), QString::fromUtf8(places[i].image));
    }

    QTreeWidgetItem* computer = widget.topLevelItem(1);
    EXPECT_TRUE(computer->isExpanded());
    // The number in a key follows the node's position, not its letter: A:, C: and D: get 5, 7 and
    // 9 here, and C: and E: in the next test get 5 and 7.
    const struct {
        const char* key;
        const char* text;
        const char* image;
        bool expanded;
    } drives[] = {{"RA:5", "(A:)", "adrive", false},
                  {"RC:7", "[SYSTEM] (C:)", "harddrive", true},
                  {"RD:9", "(D:)", "cd1", false}};
    ASSERT_EQ(computer->childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        QTreeWidgetItem* node = computer->child(i);
        EXPECT_EQ(nodeKey(node), QString::fromUtf8(drives[i].key));
        EXPECT_EQ(node->text(0), QString::fromUtf8(drives[i].text));
        EXPECT_EQ(nodeImage(node), QString::fromUtf8(drives[i].image));
        EXPECT_EQ(node->isExpanded(), drives[i].expanded) << drives[i].text;
    }
    // The drives left closed hold one placeholder child, while the opened C: already has its real
    // children.
    EXPECT_TRUE(isPlaceholder(computer->child(0)->child(0)));
    EXPECT_TRUE(isPlaceholder(computer->child(2)->child(0)));
    // RECYCLED was not made by this test; the tree adds it beside the folder Windows, in name
    // order.
    EXPECT_EQ(childTexts(computer->child(1)), (QStringList{"RECYCLED", "Windows"}));
    EXPECT_TRUE(platform.fakeUi().messages.empty());
}

// Drive sets beside the usual one: each gives the drive nodes' texts and pictures, and which of
// them is opened.
TEST_F(TreeTest, DriveNodesFollowTypesLabelsAndTheMask) {
    const struct {
        const char* name;
        std::vector<FakeDrive> drives;
        QStringList texts;
        // Left empty in the cases that do not check keys.
        QStringList keys;
        QStringList images;
        QString expanded; // the drive node opened, or ""
    } cases[] = {
        {"gap in the mask",
         {drive(u'C', dt::Fixed), drive(u'E', dt::Fixed, QStringLiteral("DATA"))},
         {"(C:)", "[DATA] (E:)"},
         {"RC:5", "RE:7"},
         {"harddrive", "harddrive"},
         "(C:)"},
        {"network and RAM drives",
         {drive(u'C', dt::Fixed, QStringLiteral("SYS")),
          drive(u'N', dt::Remote, QStringLiteral("share")),
          drive(u'R', dt::RamDisk, QStringLiteral("tmp"))},
         {"[SYS] (C:)", "(N:)", "[tmp] (R:)"},
         {},
         {"harddrive", "transfer", "rd"},
         "[SYS] (C:)"},
        {"no fixed drive",
         {drive(u'A', dt::Removable, QString(), false),
          drive(u'F', dt::Removable, QStringLiteral("STICK"))},
         {"(A:)", "[STICK] (F:)"},
         {},
         {"adrive", "adrive"},
         ""},
        {"a colon in a label",
         {drive(u'C', dt::Fixed, QStringLiteral("a:b"))},
         {QStringLiteral("[a\u2236b] (C:)")},
         {},
         {"harddrive"},
         QStringLiteral("[a\u2236b] (C:)")},
    };
    // Every case reloads the same tree, so the count of five top-level nodes also shows that a
    // second load replaces the first one's nodes. The My Computer node is fetched again each time
    // for the same reason.
    for (const auto& c : cases) {
        setDrives(c.drives);
        tree.LoadTree6();
        QTreeWidgetItem* computer = widget.topLevelItem(1);
        ASSERT_EQ(widget.topLevelItemCount(), 5) << c.name;
        EXPECT_TRUE(computer->isExpanded()) << c.name;
        EXPECT_EQ(childTexts(computer), c.texts) << c.name;
        QStringList keys, images;
        QString expanded;
        for (int i = 0; i < computer->childCount(); ++i) {
            QTreeWidgetItem* node = computer->child(i);
            keys << nodeKey(node);
            images << nodeImage(node);
            if (node->isExpanded())
                expanded = node->text(0);
            // The drive letter is the third character from the end: "[SYS] (C:)" has 10
            // characters, and the one at index 7 is C, which gives "C:\". In the last case the
            // label's colon is shown as U+2236, so the one ordinary colon in the text is still the
            // drive's.
            EXPECT_EQ(BuildFullPath(controls::nodeFullPath(node)),
                      QString(node->text(0).at(node->text(0).size() - 3)) + ":\\")
                << c.name;
        }
        if (!c.keys.isEmpty()) {
            EXPECT_EQ(keys, c.keys) << c.name;
        }
        EXPECT_EQ(images, c.images) << c.name;
        EXPECT_EQ(expanded, c.expanded) << c.name;
        EXPECT_TRUE(platform.fakeUi().messages.empty()) << c.name;
    }
}

// With labels asked for off the window's thread, as the program asks for them, volumes that do
// not answer hold nothing up: the drive nodes show their letters and pictures at once, and the
// labels of local drives when the volumes answer.
TEST_F(TreeTest, DriveLabelsJoinTheNodesWhenTheyArrive) {
    host.useExecutor(threads);
    VolumeGate gate;
    // Holds each volume query until the gate opens, so the checks before gate.open() see the tree
    // with no label answered.
    platform.fakeDrives().beforeVolumeQuery = [&](const QString&) { gate.wait(); };
    setDrives({drive(u'C', dt::Fixed, QStringLiteral("SYS")),
               drive(u'E', dt::Removable, QStringLiteral("STICK")),
               drive(u'N', dt::Remote, QStringLiteral("share"))});
    tree.LoadTree6();
    QTreeWidgetItem* computer = widget.topLevelItem(1);
    EXPECT_EQ(childTexts(computer), (QStringList{"(C:)", "(E:)", "(N:)"}));
    EXPECT_EQ(nodeImage(computer->child(1)), QStringLiteral("adrive"));
    EXPECT_TRUE(computer->child(0)->isExpanded());

    gate.open();
    // The remote drive N: stays without its label "share" even after its volume could answer.
    const QStringList labelled{"[SYS] (C:)", "[STICK] (E:)", "(N:)"};
    EXPECT_TRUE(runEventsUntil([&] { return childTexts(computer) == labelled; }));
    // The path is worked out from node texts, so it must come out the same once the label has
    // joined the text.
    EXPECT_EQ(BuildFullPath(controls::nodeFullPath(computer->child(0))), QStringLiteral("C:\\"));
    EXPECT_TRUE(platform.fakeUi().messages.empty());
}

// Volumes that answer within a moment are in the nodes when the tree is built, as if asked
// inline.
TEST_F(TreeTest, LabelsThatComeInAMomentAreShownAtOnce) {
    host.useExecutor(threads);
    // With up to ten seconds to wait, loading goes on when the labels arrive and not when time
    // runs out. No events are run before the check, so the labels must be in place when LoadTree6
    // returns.
    threads.setPatience({.facts = std::chrono::seconds(10)});
    setDrives({drive(u'C', dt::Fixed, QStringLiteral("SYS")),
               drive(u'E', dt::Removable, QStringLiteral("STICK"))});
    tree.LoadTree6();
    EXPECT_EQ(childTexts(widget.topLevelItem(1)), (QStringList{"[SYS] (C:)", "[STICK] (E:)"}));
}

// The picture carries over from the drive before: G: follows the fixed drive C: and so shows
// "harddrive". The error does not end the loading, as H: is still added after it with its own
// picture.
TEST_F(TreeTest, ADriveOfUnknownTypeIsReportedAndKeepsThePreviousPicture) {
    setDrives({drive(u'C', dt::Fixed), drive(u'G', dt::Unknown), drive(u'H', dt::CdRom)});
    tree.LoadTree6();
    const auto& messages = platform.fakeUi().messages;
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, QStringLiteral("frmFileManager.LoadTree6"));
    EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("Error: ")));
    QTreeWidgetItem* computer = widget.topLevelItem(1);
    EXPECT_EQ(childTexts(computer), (QStringList{"(C:)", "(G:)", "(H:)"}));
    EXPECT_EQ(nodeImage(computer->child(1)), QStringLiteral("harddrive"));
    EXPECT_EQ(nodeImage(computer->child(2)), QStringLiteral("cd1"));
}

} // namespace
} // namespace tq::test
