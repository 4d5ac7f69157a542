#include "TreeFixture.h"

#include "platform/DragSource.h"
#include "tree/TreeCommands.h"
#include "window/FileDropTarget.h"

#include <QCoreApplication>
#include <QDragMoveEvent>
#include <QMimeData>

#include <memory>

#include <unistd.h>

namespace tq::test {
namespace {

namespace dt = platform::drivetype;

// C: holds C:\Data (a.txt, old.zip, sub) and C:\Other; D: is a second volume with C:\Data's
// twin D:\Data. The tree is built by the window's installer, which gives it its drop target
// and its folder menu's Paste, with C:\Data opened.
class TreeDropTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform.makeTree({{"C:\\Data\\a.txt", 1},
                           {"C:\\Data\\old.zip", 2},
                           {"C:\\Data\\sub\\"},
                           {"C:\\Other\\"}});
        ::mkdir((platform.tempRoot() + "/D").c_str(), 0755);
        ::mkdir((platform.tempRoot() + "/D/Data").c_str(), 0755);
        FakeDrive c;
        c.letter = u'C';
        c.root = platform.tempRoot() + "/C";
        FakeDrive d = c;
        d.letter = u'D';
        d.root = platform.tempRoot() + "/D";
        platform.fakeDrives().setDrives({c, d}, platform.tempRoot() + "/Trash/files");
        folderTree = installTreeCommands(
            host, widget, host.list, [this](const QString& key) { return host.treeImage(key); });
        folderTree->LoadTree6();
        widget.resize(400, 800);
        widget.show();
        data = child(driveNode(u'C'), "Data");
        ASSERT_TRUE(data);
        data->setExpanded(true);
        driveNode(u'D')->setExpanded(true);
        target = widget.viewport()->findChild<FileDropTarget*>();
        ASSERT_TRUE(target);
    }

    QTreeWidgetItem* driveNode(QChar letter) {
        for (QTreeWidgetItem* node :
             widget.findItems(QString(letter) + u':', Qt::MatchContains | Qt::MatchRecursive))
            if (controls::nodeKey(node).startsWith(QStringLiteral("R") + letter))
                return node;
        return nullptr;
    }
    static QTreeWidgetItem* child(QTreeWidgetItem* node, const char* text) {
        for (int i = 0; node && i < node->childCount(); ++i)
            if (node->child(i)->text(0) == QLatin1String(text))
                return node->child(i);
        return nullptr;
    }
    QPoint at(QTreeWidgetItem* node) {
        widget.scrollToItem(node);
        return widget.visualItemRect(node).center();
    }
    // The drag data of files, as this program's list and other programs give it.
    std::unique_ptr<QMimeData> dragOf(const QStringList& paths) {
        std::vector<std::string> natives;
        for (const QString& path : paths)
            natives.push_back(platform.native(path));
        return std::unique_ptr<QMimeData>(platform::fileListMimeData(natives));
    }

    FakePlatform platform;
    QTreeWidget widget;
    FakeFileManagerContext host{platform};
    std::unique_ptr<FolderTree> folderTree;
    QTreeWidgetItem* data = nullptr;
    FileDropTarget* target = nullptr;
};

// A drop goes into the folder of the node under it: moved on its own volume, copied to
// another, Ctrl and Shift choosing; nodes that hold no folder of files take nothing, and a
// file dropped on its own folder stays.
TEST_F(TreeDropTest, DropsGoIntoTheFolderOfTheNodeUnderThem) {
    const auto drag = dragOf({"C:\\Data\\a.txt"});
    const QStringList a{"C:\\Data\\a.txt"};
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const struct {
        const char* what;
        QTreeWidgetItem* node;
        Qt::KeyboardModifiers keys;
        std::optional<TransferOrder> order;
    } cases[] = {
        {"a subfolder", child(data, "sub"), none, TransferOrder{a, "C:\\Data\\sub\\", true}},
        {"a subfolder, Ctrl held", child(data, "sub"), Qt::ControlModifier,
         TransferOrder{a, "C:\\Data\\sub\\", false}},
        {"another drive's folder", child(driveNode(u'D'), "Data"), none,
         TransferOrder{a, "D:\\Data\\", false}},
        {"another drive's folder, Shift held", child(driveNode(u'D'), "Data"), Qt::ShiftModifier,
         TransferOrder{a, "D:\\Data\\", true}},
        {"a drive", driveNode(u'C'), none, TransferOrder{a, "C:\\", true}},
        {"the file's own folder", data, none, std::nullopt},
        {"an archive", child(data, "old.zip"), none, std::nullopt},
        {"the Recycle Bin", controls::findNodeByKey(widget, "RCYCLBN"), none, std::nullopt},
        {"My Computer", controls::findNodeByKey(widget, "RDesktop"), none, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.node);
        EXPECT_EQ(target->orderFor(*drag, at(c.node), c.keys), c.order);
    }
    EXPECT_FALSE(target->orderFor(*drag, QPoint(5, widget.viewport()->height() - 2), none))
        << "below the last node";
}

// While files are dragged over the tree, the pointer says what a drop there would do.
TEST_F(TreeDropTest, ThePointerShowsCopyOrMove) {
    const auto drag = dragOf({"C:\\Data\\a.txt"});
    const auto move = [&](QTreeWidgetItem* node, Qt::KeyboardModifiers keys) {
        QDragEnterEvent enter(at(node), Qt::CopyAction | Qt::MoveAction, drag.get(), Qt::LeftButton,
                              keys);
        QCoreApplication::sendEvent(widget.viewport(), &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDragMoveEvent over(at(node), Qt::CopyAction | Qt::MoveAction, drag.get(), Qt::LeftButton,
                            keys);
        QCoreApplication::sendEvent(widget.viewport(), &over);
        return over.isAccepted() ? over.dropAction() : Qt::IgnoreAction;
    };
    EXPECT_EQ(move(child(data, "sub"), Qt::NoModifier), Qt::MoveAction);
    // The node the files would go into is marked, not selected.
    EXPECT_NE(child(data, "sub")->background(0), QBrush());
    EXPECT_FALSE(child(data, "sub")->isSelected());
    EXPECT_EQ(move(child(data, "sub"), Qt::ControlModifier), Qt::CopyAction);
    EXPECT_EQ(move(child(driveNode(u'D'), "Data"), Qt::NoModifier), Qt::CopyAction);
    EXPECT_EQ(move(data, Qt::NoModifier), Qt::IgnoreAction);
    EXPECT_EQ(child(data, "sub")->background(0), QBrush()) << "the mark moved on";
    EXPECT_EQ(child(driveNode(u'D'), "Data")->background(0), QBrush());
    EXPECT_EQ(move(child(data, "old.zip"), Qt::NoModifier), Qt::IgnoreAction);
}

// A drop does what the pointer showed: the files move into the node's folder, or with Ctrl
// are copied, and the window lists its folder again.
TEST_F(TreeDropTest, ADropMovesOrCopiesTheFiles) {
    const auto drop = [&](const char* file, QTreeWidgetItem* node, Qt::KeyboardModifiers keys) {
        const auto drag = dragOf({QLatin1String(file)});
        // Qt hands a drop to the widget that took the drag's entry.
        QDragEnterEvent enter(at(node), Qt::CopyAction | Qt::MoveAction, drag.get(), Qt::LeftButton,
                              keys);
        QCoreApplication::sendEvent(widget.viewport(), &enter);
        QDropEvent event(at(node), Qt::CopyAction | Qt::MoveAction, drag.get(), Qt::LeftButton,
                         keys);
        QCoreApplication::sendEvent(widget.viewport(), &event);
        return event.isAccepted();
    };
    const auto exists = [&](const char* path) {
        return ::access(platform.native(QLatin1String(path)).c_str(), F_OK) == 0;
    };
    const int refreshes = host.refreshCount;
    EXPECT_TRUE(drop("C:\\Data\\a.txt", child(data, "sub"), Qt::NoModifier));
    EXPECT_TRUE(exists("C:\\Data\\sub\\a.txt"));
    EXPECT_FALSE(exists("C:\\Data\\a.txt"));
    EXPECT_TRUE(drop("C:\\Data\\sub\\a.txt", child(driveNode(u'C'), "Other"), Qt::ControlModifier));
    EXPECT_TRUE(exists("C:\\Other\\a.txt"));
    EXPECT_TRUE(exists("C:\\Data\\sub\\a.txt"));
    EXPECT_EQ(host.refreshCount, refreshes + 2);
    EXPECT_FALSE(drop("C:\\Other\\a.txt", child(driveNode(u'C'), "Other"), Qt::NoModifier));
    EXPECT_TRUE(platform.fakeUi().messages.empty());
}

// The folder menu's Paste is there for the node right-clicked when it holds a folder of files.
TEST_F(TreeDropTest, PasteIsOfferedOnFolderNodes) {
    QAction& paste = host.commands().item("mnuRFPaste");
    for (const auto& [node, enabled] :
         {std::pair{child(data, "sub"), true}, std::pair{child(data, "old.zip"), false},
          std::pair{controls::findNodeByKey(widget, "RCYCLBN"), false}}) {
        folderTree->rightClick(widget.viewport()->mapToGlobal(at(node)));
        EXPECT_EQ(paste.isEnabled(), enabled) << node->text(0).toStdString();
        EXPECT_EQ(folderTree->menuNode(), node);
        EXPECT_EQ(node->background(0), QBrush()) << "marked only while the menu is up";
    }
}

} // namespace
} // namespace tq::test
