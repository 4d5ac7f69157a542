#include "platform/Failure.h"
#include "platform/linux/LinuxShell.h"
#include "support/FakePlatform.h"
#include "support/NativeFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace tq::platform {
namespace {

using test::existsNative;
using test::readNative;

// The fake platform's C: (the home trash <tmp>/Trash, C:\RECYCLED\) and a volume E: over
// <tmp>/V with a trash of its own, told apart by the shell's volume finder.
struct RestoreFixture : ::testing::Test {
    RestoreFixture() {
        top = p.tempRoot();
        vol = top + "/V";
        ::mkdir(vol.c_str(), 0755);
        test::FakeDrive e{u'E', vol, drivetype::Fixed, {}, {}};
        p.fakeDrives().setDrives({*p.fakeDrives().drive(u'C'), e},
                                 p.fakeDrives().map()->recycledFolder());
        const std::string v = vol, t = top;
        shell = std::make_unique<LinuxShell>(
            p.drives(), p.ui(), p.clock(), ::getuid(),
            [v, t](const std::string& folder) { return folder.rfind(v, 0) == 0 ? v : t; });
    }

    // Sends `path` to the bin without a question; the item it became there.
    QString toBin(const QString& path) {
        FileOperation op;
        op.operation = fo::Delete;
        op.from = {path};
        op.flags = fof::AllowUndo | fof::NoConfirmation;
        EXPECT_EQ(shell->fileOperation(op), 0);
        EXPECT_EQ(op.done.size(), 1u);
        return op.done.empty() ? QString() : op.done[0].to;
    }

    test::FakePlatform p;
    std::string top, vol;
    std::unique_ptr<LinuxShell> shell;
};

// An item goes back to the folder it came from, made again when it went meanwhile, with its
// contents; its record goes with it, and the bin names it no more.
TEST_F(RestoreFixture, ItemGoesBackWhereItCameFrom) {
    p.makeTree({{"C:\\Data\\Sub\\a.txt", 4}, {"C:\\Data\\Box\\in\\b.txt", 2}});
    for (const char* path : {"C:\\Data\\Sub\\a.txt", "C:\\Data\\Box"}) {
        SCOPED_TRACE(path);
        const QString item = toBin(QString::fromLatin1(path));
        EXPECT_TRUE(item.startsWith("C:\\RECYCLED\\"));
        const std::optional<BinRecord> record = p.files().binRecord(item);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->originalPath, QString::fromLatin1(path));
        EXPECT_EQ(record->deleted, QDateTime(QDate(2026, 12, 15), QTime(14, 30, 5)));
        if (item.endsWith("a.txt"))
            p.files().removeFolder("C:\\Data\\Sub"); // made again on the way back

        EXPECT_EQ(shell->restoreFromBin(item, BinConflict::Refuse), QString::fromLatin1(path));
        EXPECT_FALSE(p.files().exists(item));
        EXPECT_FALSE(p.files().binRecord(item));
    }
    EXPECT_EQ(readNative(p.native("C:\\Data\\Sub\\a.txt")), "xxxx");
    EXPECT_EQ(readNative(p.native("C:\\Data\\Box\\in\\b.txt")), "xx");
    EXPECT_TRUE(readNative(top + "/Trash/directorysizes").empty());
    EXPECT_EQ(::rmdir((top + "/Trash/info").c_str()), 0); // no record left behind
}

// A place taken meanwhile: Refuse changes nothing (58), Replace keeps what was there in the bin
// and puts the item in its place, Keep both brings the item back under a free name beside it.
TEST_F(RestoreFixture, TakenPlaceIsRefusedReplacedOrKeptBeside) {
    struct Case {
        BinConflict answer;
        const char* returned;
    } cases[] = {{BinConflict::Refuse, ""},
                 {BinConflict::Replace, "C:\\Data\\a.txt"},
                 {BinConflict::KeepBoth, "C:\\Data\\a (2).txt"}};
    p.makeFolder("C:\\Data");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.returned);
        shell->emptyRecycleBin(nullptr, "", sherb::NoConfirmation);
        if (p.files().exists("C:\\Data\\a (2).txt"))
            p.files().deleteFile("C:\\Data\\a (2).txt");
        p.writeFile("C:\\Data\\a.txt", "old");
        const QString item = toBin("C:\\Data\\a.txt");
        p.writeFile("C:\\Data\\a.txt", "new one");
        if (c.answer == BinConflict::Refuse) {
            try {
                shell->restoreFromBin(item, c.answer);
                ADD_FAILURE() << "restored over a file";
            } catch (const Failure& f) {
                EXPECT_EQ(f.code, errors::FileAlreadyExists);
            }
            EXPECT_EQ(readNative(p.native("C:\\Data\\a.txt")), "new one");
            EXPECT_TRUE(p.files().binRecord(item));
            continue;
        }
        EXPECT_EQ(shell->restoreFromBin(item, c.answer), QString::fromLatin1(c.returned));
        EXPECT_EQ(readNative(p.native(c.returned)), "old");
        if (c.answer == BinConflict::Replace) {
            // What was replaced is in the bin (under a name of its own there, as the item still
            // held its name when it went), with a record of its place.
            const std::optional<BinRecord> kept = p.files().binRecord("C:\\RECYCLED\\a.2.txt");
            ASSERT_TRUE(kept);
            EXPECT_EQ(kept->originalPath, "C:\\Data\\a.txt");
            EXPECT_EQ(readNative(top + "/Trash/files/a.2.txt"), "new one");
            EXPECT_FALSE(existsNative(top + "/Trash/files/a.txt"));
        } else {
            EXPECT_EQ(readNative(p.native("C:\\Data\\a.txt")), "new one");
            EXPECT_FALSE(existsNative(top + "/Trash/files/a.txt"));
        }
    }
}

// On another volume the record's path is relative to the volume's top: the item goes back
// there, and its record reads as that drive's place. Paths that name no item of a bin are
// refused with 53, and have no record.
TEST_F(RestoreFixture, VolumeTrashAndPathsThatAreNoItems) {
    ::mkdir((vol + "/dir").c_str(), 0755);
    std::ofstream(vol + "/dir/b c.txt") << "on E";
    const QString item = toBin("E:\\dir\\b c.txt");
    EXPECT_EQ(item, "E:\\.Trash-" + QString::number(::getuid()) + "\\files\\b c.txt");
    ASSERT_TRUE(p.files().binRecord(item));
    EXPECT_EQ(p.files().binRecord(item)->originalPath, "E:\\dir\\b c.txt");
    EXPECT_EQ(shell->restoreFromBin(item, BinConflict::Refuse), "E:\\dir\\b c.txt");
    EXPECT_EQ(readNative(vol + "/dir/b c.txt"), "on E");

    p.makeTree({{"C:\\Data\\plain.txt", 1}, {"C:\\RECYCLED\\norecord.txt", 1}});
    for (const char* path :
         {"C:\\Data\\plain.txt", "C:\\RECYCLED\\norecord.txt", "C:\\RECYCLED\\"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(p.files().binRecord(QString::fromLatin1(path)));
        try {
            shell->restoreFromBin(QString::fromLatin1(path), BinConflict::Refuse);
            ADD_FAILURE() << "restored";
        } catch (const Failure& f) {
            EXPECT_EQ(f.code, errors::FileNotFound);
        }
    }
    EXPECT_TRUE(p.files().exists("C:\\Data\\plain.txt"));
}

} // namespace
} // namespace tq::platform
