#include "platform/Failure.h"
#include "platform/NativeNames.h"
#include "platform/linux/LinuxShell.h"
#include "support/FakePlatform.h"
#include "support/NativeFiles.h"
#include "support/ShellRecords.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace tq::platform {
namespace {

using test::existsNative;
using test::readNative;

void touchNative(const std::string& path, const std::string& text = "x") {
    std::ofstream(path, std::ios::binary) << text;
}

// Sorted, so that the result does not depend on the order in which the folder is listed.
QStringList names(Files& files, const QString& folder) {
    QStringList out;
    auto finder = files.findFirst(folder, FindDetail::NamesAndKinds);
    FileEntry e;
    while (finder->next(e))
        out << e.name;
    out.sort();
    return out;
}

// The fake platform's C: (home volume, home trash <tmp>/Trash) and a second volume E: whose top
// directory is <tmp>/V, told apart by the shell's volume finder; volumes without a letter are
// mounted (for that finder) in C:'s folder Mnt, and the mount table is the fixture's text.
struct TrashFixture : ::testing::Test {
    TrashFixture() {
        top = p.tempRoot();
        // The second volume's folder lies inside the first one's, so a path on E: also begins with
        // top. The volume finder below therefore has to test for vol first and fall back to top.
        vol = top + "/V";
        ::mkdir(vol.c_str(), 0755);
        test::FakeDrive e{u'E', vol, drivetype::Fixed, {}, {}};
        // The drive list is handed over whole, so C: is read back and passed in again beside E:,
        // with the same recycled folder.
        p.fakeDrives().setDrives({*p.fakeDrives().drive(u'C'), e},
                                 p.fakeDrives().map()->recycledFolder());
        const std::string v = vol;
        const std::string t = top;
        const std::string mnt = top + "/C/Mnt/";
        shell = std::make_unique<LinuxShell>(
            p.drives(), p.ui(), p.clock(), ::getuid(),
            [v, t, mnt](const std::string& folder) {
                // Cuts the path after the volume's own folder: <mnt>/USB stick/dir gives <mnt>/USB
                // stick. Without a further slash, find returns npos and substr keeps the whole
                // path, so the volume's top maps to itself.
                if (folder.rfind(mnt, 0) == 0) // <mnt>/<volume>/...
                    return folder.substr(0, folder.find('/', mnt.size()));
                return folder.rfind(v, 0) == 0 ? v : t;
            },
            [this] { return mountTable; });
    }

    int deleteWithUndo(const QString& path) {
        FileOperation op;
        op.operation = fo::Delete;
        op.from = {path};
        op.flags = fof::AllowUndo;
        return shell->fileOperation(op);
    }

    // Declared before shell, and so destroyed after it, because the shell is built from this
    // platform's drives, user interface and clock.
    test::FakePlatform p;
    std::string top, vol;
    // The shell's callback reads this through the fixture on each call, so a test can fill it
    // after the shell has been built.
    std::string mountTable;
    std::unique_ptr<LinuxShell> shell;
    const std::string uid = std::to_string(::getuid());
};

// Names that are not UTF-8 or hold a backslash go into the trash with a byte-exact info file,
// show in the Recycle Bin under the same name, and go for good with their info file.
TEST_F(TrashFixture, RoundTripOfNativeNames) {
    // A byte that is not valid UTF-8 appears in the text as 0xDC00 plus the byte: E9 becomes the
    // lone surrogate DCE9.
    const QString latin = QStringLiteral("caf") + QChar(0xDCE9);
    const QString slash = QStringLiteral("a") + QChar(EscapedBackslash) + QStringLiteral("b.txt");
    // One name in three forms: the bytes on disk, the text the shell is given, and the
    // percent-encoded form in the info file, where the backslash byte 5C becomes %5C.
    struct Case {
        std::string native;
        QString name;
        std::string encoded;
    } cases[] = {{"caf\xE9", latin, "caf%E9"}, {"a\\b.txt", slash, "a%5Cb.txt"}};
    for (const Case& c : cases) {
        touchNative(top + "/C/" + c.native);
        p.fakeUi().messageAnswers = {MsgResult::Yes};
        EXPECT_EQ(deleteWithUndo(QStringLiteral("C:\\") + c.name), 0);
        ASSERT_EQ(p.fakeUi().messages.size(), 1u);
        EXPECT_EQ(p.fakeUi().messages[0].text,
                  "Are you sure you want to send \"" + c.name + "\" to the Recycle Bin?");
        // Each round expects exactly one message, so the last round's must go first.
        p.fakeUi().messages.clear();
        EXPECT_FALSE(existsNative(top + "/C/" + c.native));
        // The whole record can be compared, date included, because the shell takes its time from
        // the fake platform's clock.
        EXPECT_EQ(readNative(top + "/Trash/info/" + c.native + ".trashinfo"),
                  "[Trash Info]\nPath=" + FreedesktopTrash::percentEncode(top) + "/C/" + c.encoded +
                      "\nDeletionDate=2026-12-15T14:30:05\n");
        EXPECT_TRUE(names(p.files(), QStringLiteral("C:\\RECYCLED\\")).contains(c.name));

        shell->deletePermanently(QStringLiteral("C:\\RECYCLED\\") + c.name);
        EXPECT_FALSE(existsNative(top + "/Trash/files/" + c.native));
        EXPECT_FALSE(existsNative(top + "/Trash/info/" + c.native + ".trashinfo"));
    }
}

// The two files differ in size, so the content "xx" shows that the second one was renamed. The
// number goes before the extension, a.txt becoming a.2.txt, and the info file follows the new name
// while its Path= keeps the original one.
TEST_F(TrashFixture, SameNameTwiceTakesAFreeName) {
    p.makeTree({{"C:\\One\\a.txt", 1}, {"C:\\Two\\a.txt", 2}});
    p.fakeUi().messageAnswers = {MsgResult::Yes, MsgResult::Yes};
    EXPECT_EQ(deleteWithUndo(QStringLiteral("C:\\One\\a.txt")), 0);
    EXPECT_EQ(deleteWithUndo(QStringLiteral("C:\\Two\\a.txt")), 0);
    EXPECT_EQ(readNative(top + "/Trash/files/a.2.txt"), "xx");
    EXPECT_NE(readNative(top + "/Trash/info/a.2.txt.trashinfo").find("/C/Two/a.txt\n"),
              std::string::npos);
    EXPECT_NE(readNative(top + "/Trash/info/a.txt.trashinfo").find("/C/One/a.txt\n"),
              std::string::npos);
}

TEST_F(TrashFixture, FoldersKeepTheDirectorySizesCache) {
    p.makeTree({{"C:\\Box\\in.txt", 100}, {"C:\\Box\\Deep\\more.txt", 28}});
    p.fakeUi().messageAnswers = {MsgResult::Yes};
    EXPECT_EQ(deleteWithUndo(QStringLiteral("C:\\Box\\")), 0);
    struct stat info;
    ASSERT_EQ(::stat((top + "/Trash/info/Box.trashinfo").c_str(), &info), 0);
    // A cache line holds the folder's total size, the modification time of its info file and its
    // name. The size counts nested files too: 100 + 28 = 128.
    EXPECT_EQ(readNative(top + "/Trash/directorysizes"),
              "128 " + std::to_string(info.st_mtim.tv_sec) + " Box\n");
    shell->deletePermanently(QStringLiteral("C:\\RECYCLED\\Box"));
    EXPECT_FALSE(existsNative(top + "/Trash/files/Box"));
    EXPECT_EQ(readNative(top + "/Trash/directorysizes"), "");
}

// On another volume the trash is $top/.Trash-$uid (or an administrator's sticky .Trash/$uid),
// with Path= relative to the top; emptying the bin reaches it.
TEST_F(TrashFixture, OtherVolumesUseTheirOwnTrash) {
    // The order matters: .Trash does not exist in the first round, so the file goes to
    // .Trash-$uid. Making .Trash in the second round moves the choice there, and both trashes are
    // filled when the bin is emptied.
    struct Case {
        bool adminTrash;
        std::string trash;
    } cases[] = {{false, "/.Trash-" + uid}, {true, "/.Trash/" + uid}};
    for (const Case& c : cases) {
        if (c.adminTrash) {
            ::mkdir((vol + "/.Trash").c_str(), 01777);
            ::chmod((vol + "/.Trash").c_str(), 01777);
        }
        ::mkdir((vol + "/dir").c_str(), 0755);
        touchNative(vol + "/dir/b c.txt");
        p.fakeUi().messageAnswers = {MsgResult::Yes};
        EXPECT_EQ(deleteWithUndo(QStringLiteral("E:\\dir\\b c.txt")), 0);
        EXPECT_TRUE(existsNative(vol + c.trash + "/files/b c.txt"));
        EXPECT_EQ(readNative(vol + c.trash + "/info/b c.txt.trashinfo"),
                  "[Trash Info]\nPath=dir/b%20c.txt\nDeletionDate=2026-12-15T14:30:05\n");
    }
    touchNative(top + "/C/home.txt");
    // One Yes is for deleting home.txt and one for emptying the bin. Messages of the earlier
    // deletes are still in the list, hence back() below.
    p.fakeUi().messageAnswers = {MsgResult::Yes, MsgResult::Yes};
    EXPECT_EQ(deleteWithUndo(QStringLiteral("C:\\home.txt")), 0);
    EXPECT_EQ(shell->emptyRecycleBin(nullptr, QString(), sherb::NoProgressUi), 0);
    EXPECT_EQ(p.fakeUi().messages.back().text,
              "Are you sure you want to permanently delete all items in the Recycle Bin?");
    for (const std::string& trash :
         {top + "/Trash", vol + "/.Trash-" + uid, vol + "/.Trash/" + uid}) {
        EXPECT_FALSE(existsNative(trash + "/files/b c.txt")) << trash;
        EXPECT_FALSE(existsNative(trash + "/info/b c.txt.trashinfo")) << trash;
    }
    EXPECT_FALSE(existsNative(top + "/Trash/files/home.txt"));
}

// A volume that has no drive letter (here one mounted inside C:'s folders) takes its files into
// a trash of its own top folder, so emptying the bin walks every mount point of the mount
// table, not only the drives' roots: while that trash holds something the bin is not empty,
// and emptying it empties that trash. A trash there that is not the user's is left alone.
TEST_F(TrashFixture, EmptyingReachesVolumesWithoutALetter) {
    const std::string usb = top + "/C/Mnt/USB stick", other = top + "/C/Mnt/Other";
    // Parents come before their children, since mkdir makes one level at a time.
    for (const std::string& folder : {top + "/C/Mnt", usb, other, other + "/.Trash-" + uid,
                                      other + "/.Trash-" + uid + "/files"})
        ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0) << folder;
    touchNative(other + "/.Trash-" + uid + "/files/theirs.txt");
    // Giving a folder to another user normally needs root. Where chown fails the folder stays the
    // user's own, so the check on theirs.txt at the end is skipped.
    const bool foreign =
        ::chown((other + "/.Trash-" + uid).c_str(), ::getuid() + 1000, ::getgid()) == 0;
    // Builds one line in the format of /proc/self/mountinfo, where a space in a mount point is
    // written as the octal escape \040: "USB stick" becomes USB\040stick.
    const auto line = [](int id, const std::string& point, const char* type) {
        QByteArray escaped = QByteArray::fromStdString(point);
        escaped.replace(" ", "\\040");
        return std::to_string(id) + " 1 0:" + std::to_string(id) + " / " + escaped.toStdString() +
               " rw,relatime - " + type + " /dev/sdz" + std::to_string(id) + " rw\n";
    };
    mountTable = line(20, "/", "ext4") + line(21, "/proc", "proc") + line(22, usb, "vfat") +
                 line(23, other, "ext4") + line(24, "/net", "autofs");

    touchNative(usb + "/photo.jpg");
    p.fakeUi().messageAnswers = {MsgResult::Yes};
    EXPECT_EQ(deleteWithUndo(QStringLiteral("C:\\Mnt\\USB stick\\photo.jpg")), 0);
    const std::string trash = usb + "/.Trash-" + uid;
    ASSERT_TRUE(existsNative(trash + "/files/photo.jpg"));

    p.fakeUi().messages.clear();
    p.fakeUi().messageAnswers = {MsgResult::Yes};
    EXPECT_EQ(shell->emptyRecycleBin(nullptr, QString(), sherb::NoProgressUi), 0);
    ASSERT_EQ(p.fakeUi().messages.size(), 1u);
    EXPECT_EQ(p.fakeUi().messages[0].text,
              "Are you sure you want to permanently delete all items in the Recycle Bin?");
    EXPECT_FALSE(existsNative(trash + "/files/photo.jpg"));
    EXPECT_FALSE(existsNative(trash + "/info/photo.jpg.trashinfo"));
    if (foreign) {
        EXPECT_TRUE(existsNative(other + "/.Trash-" + uid + "/files/theirs.txt"));
    }
}

// Where no trash can be made the shell asks before deleting for good; No keeps the file.
TEST_F(TrashFixture, NoTrashAsksAndNoKeepsTheFile) {
    // A plain file holds the name the trash folder needs, and this volume has no .Trash either.
    touchNative(vol + "/.Trash-" + uid, "a file where the trash folder would be");
    touchNative(vol + "/keep.txt");
    // No has to come first, since the second round needs the file still there.
    struct Case {
        MsgResult answer;
        bool kept;
    } cases[] = {{MsgResult::No, true}, {MsgResult::Yes, false}};
    for (const Case& c : cases) {
        p.fakeUi().messages.clear();
        // The first Yes agrees to the Recycle Bin; the second answer is for the question about
        // deleting for good.
        p.fakeUi().messageAnswers = {MsgResult::Yes, c.answer};
        deleteWithUndo(QStringLiteral("E:\\keep.txt"));
        ASSERT_EQ(p.fakeUi().messages.size(), 2u);
        EXPECT_EQ(p.fakeUi().messages[1].text, "\"keep.txt\" cannot be moved to the Recycle Bin. "
                                               "Do you want to delete it permanently?");
        EXPECT_EQ(existsNative(vol + "/keep.txt"), c.kept);
    }
}

// One operation names several files: one question for all, each goes to the trash of its own
// volume, and one that is missing is reported without holding up the others.
TEST_F(TrashFixture, SeveralPathsInOneOperation) {
    touchNative(top + "/C/caf\xE9");
    touchNative(vol + "/b.txt");
    p.fakeUi().messageAnswers = {MsgResult::Ok, MsgResult::Yes}; // the report, the question
    FileOperation op;
    op.operation = fo::Delete;
    op.flags = fof::AllowUndo;
    op.from = {QStringLiteral("C:\\caf") + QChar(0xDCE9), QStringLiteral("C:\\gone.txt"),
               QStringLiteral("E:\\b.txt")};
    EXPECT_EQ(shell->fileOperation(op), shellresult::FileNotFound);
    ASSERT_EQ(p.fakeUi().messages.size(), 2u);
    EXPECT_TRUE(p.fakeUi().messages[0].text.startsWith("Cannot delete gone.txt: Cannot find"));
    EXPECT_EQ(p.fakeUi().messages[1].text,
              "Are you sure you want to send these 2 items to the Recycle Bin?");
    EXPECT_TRUE(existsNative(top + "/Trash/files/caf\xE9"));
    EXPECT_TRUE(existsNative(vol + "/.Trash-" + uid + "/files/b.txt"));
}

// A move takes its sources into one folder (a name taken there gets a free one), or with
// MultiDestFiles each to its own path.
TEST_F(TrashFixture, MoveTakesEachSourceToItsDestination) {
    p.makeTree({{"C:\\a.txt", 1}, {"C:\\b.txt", 2}, {"C:\\To\\a.txt", 3}});
    FileOperation into;
    into.operation = fo::Move;
    into.flags = fof::RenameOnCollision;
    into.from = {QStringLiteral("C:\\a.txt"), QStringLiteral("C:\\b.txt")};
    into.to = QStringList{QStringLiteral("C:\\To")};
    EXPECT_EQ(shell->fileOperation(into), 0);
    EXPECT_EQ(names(p.files(), QStringLiteral("C:\\To\\")),
              (QStringList{"a (2).txt", "a.txt", "b.txt"}));

    FileOperation each;
    each.operation = fo::Move;
    each.flags = fof::MultiDestFiles;
    each.from = {QStringLiteral("C:\\To\\a.txt"), QStringLiteral("C:\\To\\b.txt")};
    each.to = QStringList{QStringLiteral("C:\\one.txt"), QStringLiteral("E:\\two.txt")};
    EXPECT_EQ(shell->fileOperation(each), 0);
    EXPECT_EQ(readNative(top + "/C/one.txt"), "xxx");
    EXPECT_EQ(readNative(vol + "/two.txt"), "xx");
    EXPECT_TRUE(p.fakeUi().messages.empty());
}

// A file taken out of the Recycle Bin (moved, or moved by the shell, or renamed out) leaves no
// record behind, so deleting a file of that name again trashes it under its own name; renamed
// within the bin, its record follows its new name.
TEST_F(TrashFixture, AFileTakenOutOfTheBinTakesItsRecordAlong) {
    const std::string info = top + "/Trash/info/";
    const auto trashed = [&](const char* name) {
        touchNative(top + "/C/" + name);
        p.fakeUi().messageAnswers = {MsgResult::Yes};
        EXPECT_EQ(deleteWithUndo(QStringLiteral("C:\\") + QLatin1String(name)), 0);
        EXPECT_TRUE(existsNative(info + name + ".trashinfo")) << name;
    };
    Files& files = p.files();
    const std::function<void(const QString&, const QString&)> takeOut[] = {
        [&](const QString& from, const QString& to) { files.moveFile(from, to); },
        [&](const QString& from, const QString& to) { files.rename(from, to); },
        [&](const QString& from, const QString& to) {
            FileOperation move;
            move.operation = fo::Move;
            move.flags = fof::MultiDestFiles;
            move.from = {from};
            move.to = QStringList{to};
            EXPECT_EQ(shell->fileOperation(move), 0);
        },
    };
    for (const auto& out : takeOut) {
        trashed("name.txt");
        out(QStringLiteral("C:\\RECYCLED\\name.txt"), QStringLiteral("C:\\name.txt"));
        EXPECT_TRUE(existsNative(top + "/C/name.txt"));
        EXPECT_FALSE(existsNative(info + "name.txt.trashinfo"));
        trashed("name.txt"); // under its own name again, not "name.2.txt"
        EXPECT_FALSE(existsNative(info + "name.2.txt.trashinfo"));
        shell->deletePermanently(QStringLiteral("C:\\RECYCLED\\name.txt"));
    }
    trashed("old.txt");
    files.rename(QStringLiteral("C:\\RECYCLED\\old.txt"), QStringLiteral("C:\\RECYCLED\\new.txt"));
    EXPECT_FALSE(existsNative(info + "old.txt.trashinfo"));
    EXPECT_NE(readNative(info + "new.txt.trashinfo").find("Path="), std::string::npos);
}

// The shell's questions default to No where Yes deletes for good (a deletion without undo, a
// file no trash can take, emptying the bin) and to Yes where the bin can give the file back.
TEST_F(TrashFixture, QuestionsThatDeleteForGoodDefaultToNo) {
    touchNative(top + "/C/sent.txt");
    touchNative(top + "/C/gone.txt");
    touchNative(vol + "/.Trash-" + uid, "a file where the trash folder would be");
    touchNative(vol + "/kept.txt");
    p.fakeUi().messageAnswers = {MsgResult::Yes, MsgResult::No, MsgResult::Yes, MsgResult::No,
                                 MsgResult::No};
    deleteWithUndo(QStringLiteral("C:\\sent.txt"));
    FileOperation forGood;
    forGood.operation = fo::Delete;
    forGood.from = QStringList{QStringLiteral("C:\\gone.txt")};
    shell->fileOperation(forGood);
    deleteWithUndo(QStringLiteral("E:\\kept.txt"));
    shell->emptyRecycleBin(nullptr, QString(), sherb::NoProgressUi);
    const auto& asked = p.fakeUi().messages;
    ASSERT_EQ(asked.size(), 5u);
    const MsgResult defaults[] = {MsgResult::Yes, MsgResult::No, MsgResult::Yes, MsgResult::No,
                                  MsgResult::No};
    for (size_t i = 0; i < asked.size(); ++i)
        EXPECT_EQ(asked[i].defaultAnswer, defaults[i]) << asked[i].text.toStdString();
    EXPECT_TRUE(existsNative(top + "/C/gone.txt"));
    EXPECT_TRUE(existsNative(vol + "/kept.txt"));
}

TEST_F(TrashFixture, MissingFileIsReportedByTheShell) {
    // No answer is queued: the error is the only message, with no confirmation before it.
    EXPECT_EQ(deleteWithUndo(QStringLiteral("C:\\Data\\gone.txt")), shellresult::FileNotFound);
    ASSERT_EQ(p.fakeUi().messages.size(), 1u);
    EXPECT_EQ(p.fakeUi().messages[0].title, "Error Deleting File or Folder");
    EXPECT_TRUE(p.fakeUi().messages[0].text.startsWith("Cannot delete gone.txt: Cannot find"));
}

// The fake shell's record of a path list (support/ShellRecords.h).
using test::ansiBytes;
using test::fromAnsiBytes;
using test::pathListPaths;

TEST(ShellRecords, AnsiBytesRoundTripEscapes) {
    // Holds the escape of byte E9 as well as the real character U+00E9, which must not be merged
    // on the way back. DC5C is the escape of a backslash byte, and the last character takes a
    // surrogate pair.
    const QString text = QStringLiteral("C:\\caf") + QChar(0xDCE9) + QChar(0xDC5C) +
                         QStringLiteral("\u00e9\U0001F600");
    const QByteArray bytes = ansiBytes(text);
    EXPECT_EQ(fromAnsiBytes(bytes), text);
    // A single zero byte parts the two paths and a double one ends the list.
    EXPECT_EQ(pathListPaths(bytes + '\0' + QByteArray("D:\\x") + QByteArray(2, '\0')),
              (QStringList{text, "D:\\x"}));
    EXPECT_EQ(ansiBytes(u"C:\\Data\\report.doc"), QByteArray("C:\\Data\\report.doc"));
}

} // namespace
} // namespace tq::platform
