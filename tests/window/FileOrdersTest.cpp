#include "common/Location.h"
#include "window/FilePasting.h"

#include <gtest/gtest.h>

#include <optional>

namespace tq {
namespace {

// Where a drop goes and whether it copies or moves: the keys first, else the drives; files
// already in the target folder (and a folder dropped on itself) stay out of it.
TEST(FileOrders, DropCopiesOrMovesByKeysElseByDrive) {
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const struct {
        const char* what;
        QStringList files;
        const char* folder;
        Qt::KeyboardModifiers keys;
        QStringList sources; // empty: the drop does nothing
        bool move;
    } cases[] = {
        // clang-format off
        {"within a drive", {"C:\\a\\x.txt", "C:\\a\\sub"}, "C:\\b\\", none, {"C:\\a\\x.txt", "C:\\a\\sub"}, true},
        {"across drives", {"D:\\a\\x.txt"}, "C:\\b\\", none, {"D:\\a\\x.txt"}, false},
        {"drive letters in either case", {"c:\\a\\x.txt"}, "C:\\b\\", none, {"c:\\a\\x.txt"}, true},
        {"Ctrl copies within a drive", {"C:\\a\\x.txt"}, "C:\\b\\", Qt::ControlModifier, {"C:\\a\\x.txt"}, false},
        {"Shift moves across drives", {"D:\\a\\x.txt"}, "C:\\b\\", Qt::ShiftModifier, {"D:\\a\\x.txt"}, true},
        {"on the folder they are in", {"C:\\a\\x.txt", "c:\\a\\y.txt"}, "C:\\a\\", none, {}, false},
        {"names differing by case are other folders", {"C:\\A\\x.txt"}, "C:\\a\\", none, {"C:\\A\\x.txt"}, true},
        {"on the same folder with Ctrl", {"C:\\a\\x.txt"}, "C:\\a\\", Qt::ControlModifier, {}, false},
        {"a folder on itself", {"C:\\a\\sub"}, "C:\\a\\sub\\", none, {}, false},
        {"a folder into its own subfolder", {"C:\\a\\x.txt", "C:\\a\\sub"}, "C:\\a\\sub\\deep\\", none, {}, false},
        {"a folder beside one of a longer name", {"C:\\a\\sub"}, "C:\\a\\subway\\", none, {"C:\\a\\sub"}, true},
        {"some already there", {"C:\\b\\x.txt", "C:\\a\\y.txt"}, "C:\\b\\", none, {"C:\\a\\y.txt"}, true},
        {"a drive root", {"D:\\"}, "C:\\b\\", none, {}, false},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<TransferOrder> order =
            dropOrder(c.files, QString::fromLatin1(c.folder), c.keys);
        if (c.sources.isEmpty()) {
            EXPECT_FALSE(order);
            continue;
        }
        ASSERT_TRUE(order);
        EXPECT_EQ(*order, (TransferOrder{c.sources, QString::fromLatin1(c.folder), c.move}));
    }
}

// A drag that offers no move (another program handing out a copy of its own file) is copied
// within a drive too, unless Shift asks for the move.
TEST(FileOrders, ADragOfferingNoMoveIsCopied) {
    const QStringList files{"C:\\a\\x.txt"};
    EXPECT_EQ(dropOrder(files, "C:\\b\\", Qt::NoModifier, false),
              (TransferOrder{files, "C:\\b\\", false}));
    EXPECT_EQ(dropOrder(files, "C:\\b\\", Qt::ShiftModifier, false),
              (TransferOrder{files, "C:\\b\\", true}));
}

// A paste copies copied files (into their own folder too: the transfer makes a second file)
// and moves cut ones, leaving out those already there.
TEST(FileOrders, PasteMovesCutFilesAndCopiesTheRest) {
    const QStringList files{"C:\\a\\x.txt", "D:\\y.txt"};
    EXPECT_EQ(pasteOrder({files, false}, "C:\\a\\"), (TransferOrder{files, "C:\\a\\", false}));
    EXPECT_EQ(pasteOrder({files, true}, "C:\\b\\"), (TransferOrder{files, "C:\\b\\", true}));
    EXPECT_EQ(pasteOrder({files, true}, "C:\\a\\"),
              (TransferOrder{{"D:\\y.txt"}, "C:\\a\\", true}));
    EXPECT_FALSE(pasteOrder({{"C:\\a\\x.txt"}, true}, "C:\\a\\"));
}

// Files go into folders only: not into an archive, the bin or a place that shows none.
TEST(FileOrders, OnlyFoldersTakeFiles) {
    EXPECT_EQ(folderForFiles(Location::folder("C:\\a\\")), "C:\\a\\");
    EXPECT_EQ(folderForFiles(Location::desktop("C:\\")), "C:\\");
    EXPECT_FALSE(folderForFiles(Location::archive("C:\\a.zip")));
    EXPECT_FALSE(folderForFiles(Location::recycleBin()));
    EXPECT_FALSE(folderForFiles(Location::place(Location::Kind::MyComputer, "C:\\a\\")));
    EXPECT_FALSE(folderForFiles(Location()));
}

} // namespace
} // namespace tq
