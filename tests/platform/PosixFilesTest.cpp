/*
 * Checks file access through Windows-style paths against real files in the temporary folder of a
 * FakePlatform. A test usually makes its entries with POSIX calls under the folder that stands for
 * C:, then works on them through Files, so both sides of the name mapping are seen. Failures
 * arrive as thrown Failure objects, whose codes failureCode() turns into plain numbers for
 * comparing. The Recycle Bin lives outside the C: folder, in Trash/files, yet appears in its root
 * as RECYCLED. Errno mapping and DOS date conversion are tested here without any files.
 */
#include "platform/linux/PosixFiles.h"
#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/NativeNames.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tq::platform {
namespace {

// Takes a native path, so the name's bytes reach the disk without passing through the code under
// test. An ASSERT that fails here leaves only this helper; the calling test runs on.
void touchNative(const std::string& path, const char* text = "x") {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << path;
    ASSERT_EQ(::write(fd, text, strlen(text)), ssize_t(strlen(text)));
    ::close(fd);
}

// Keyed by name, so the order of the listing does not matter to the tests, and a name listed twice
// would show only once.
std::map<QString, FileEntry> listAll(Files& files, const QString& folder) {
    std::map<QString, FileEntry> out;
    auto finder = files.findFirst(folder, FindDetail::Full);
    FileEntry e;
    while (finder->next(e))
        out[e.name] = e;
    return out;
}

// 0 means that the call returned normally. Only Failure is caught; any other exception goes on to
// the test framework and fails the test.
int failureCode(const std::function<void()>& call) {
    try {
        call();
    } catch (const Failure& f) {
        return f.code;
    }
    return 0;
}

// Names that are not UTF-8 and names holding a backslash are listed, stat'ed, renamed and
// deleted through their Windows path (folder + listed name), byte for byte.
TEST(PosixFiles, NamesThatAreNotUtf8OrHoldBackslashes) {
    test::FakePlatform p;
    const std::string c = p.tempRoot() + "/C/";
    touchNative(c + "caf\xE9.txt", "latin");
    touchNative(c + "a\\b.txt", "slash");
    Files& files = p.files();

    const auto entries = listAll(files, QStringLiteral("C:\\"));
    // The stray byte E9 is listed as the lone surrogate U+DCE9, which lets the way back to disk
    // restore exactly that byte.
    const QString latin = QStringLiteral("caf") + QChar(0xDCE9) + QStringLiteral(".txt");
    const QString slash = QStringLiteral("a") + QChar(EscapedBackslash) + QStringLiteral("b.txt");
    ASSERT_TRUE(entries.count(latin));
    ASSERT_TRUE(entries.count(slash));
    EXPECT_EQ(entries.at(latin).size, 5);

    // The key is built from the listed name alone, as a caller would do it. Renaming appends to
    // that key, so the odd character has to survive a second encoding too.
    for (const QString& name : {latin, slash}) {
        const QString key = QStringLiteral("C:\\") + name;
        EXPECT_EQ(files.stat(key).name, name);
        files.rename(key, key + QStringLiteral(".old"));
        EXPECT_FALSE(files.exists(key));
        files.deleteFile(key + QStringLiteral(".old"));
    }
    struct stat st;
    // Looks at the disk directly: a name mapped wrongly the same way in both directions could pass
    // every check made through Files.
    EXPECT_NE(::lstat((c + "caf\xE9.txt.old").c_str(), &st), 0);
    EXPECT_NE(::lstat((c + "a\\b.txt.old").c_str(), &st), 0);
    EXPECT_TRUE(listAll(files, QStringLiteral("C:\\")).count(QStringLiteral("RECYCLED")));
}

TEST(PosixFiles, AttributeWord) {
    test::FakePlatform p;
    const std::string c = p.tempRoot() + "/C/";
    touchNative(c + "plain.txt");
    touchNative(c + ".hidden");
    ::mkdir((c + "folder").c_str(), 0755);
    ::mkfifo((c + "pipe").c_str(), 0644);
    const auto e = listAll(p.files(), QStringLiteral("C:\\"));
    // ReadOnly is masked out of these exact comparisons because it depends on the user's rights;
    // it has its own check below.
    EXPECT_EQ(e.at(QStringLiteral("plain.txt")).attributes & ~attr::ReadOnly, attr::Archive);
    EXPECT_EQ(e.at(QStringLiteral(".hidden")).attributes & ~attr::ReadOnly,
              attr::Archive | attr::Hidden);
    EXPECT_EQ(e.at(QStringLiteral("folder")).attributes & ~attr::ReadOnly, attr::Directory);
    EXPECT_TRUE(e.at(QStringLiteral("pipe")).attributes & attr::System);
    EXPECT_EQ(e.at(QStringLiteral("RECYCLED")).attributes,
              attr::Directory | attr::Hidden | attr::System);
    if (geteuid() != 0) { // root may write anything, so nothing is read-only to it
        ::chmod((c + "plain.txt").c_str(), 0444);
        EXPECT_TRUE(p.files().stat(QStringLiteral("C:\\plain.txt")).attributes & attr::ReadOnly);
    }
}

// Links show what they point to, and say that they are links, so that walks over folders can
// keep out of linked folders (and their loops). Both kinds of listing and stat() agree.
TEST(PosixFiles, SymbolicLinksAreMarked) {
    test::FakePlatform p;
    const std::string c = p.tempRoot() + "/C/";
    ::mkdir((c + "real").c_str(), 0755);
    touchNative(c + "file.txt", "12345");
    // Link targets are relative, so they are resolved from the folder that holds the link.
    ASSERT_EQ(::symlink("real", (c + "toFolder").c_str()), 0);
    ASSERT_EQ(::symlink("file.txt", (c + "toFile").c_str()), 0);
    ASSERT_EQ(::symlink("missing", (c + "dangling").c_str()), 0);
    // NamesAndKinds must give the same link and folder marks as Full, so a walk may choose either
    // kind of listing.
    for (const FindDetail detail : {FindDetail::Full, FindDetail::NamesAndKinds}) {
        std::map<QString, FileEntry> e;
        auto finder = p.files().findFirst(QStringLiteral("C:\\"), detail);
        FileEntry entry;
        while (finder->next(entry))
            e[entry.name] = entry;
        SCOPED_TRACE(int(detail));
        EXPECT_FALSE(e.at(QStringLiteral("real")).isLink);
        EXPECT_FALSE(e.at(QStringLiteral("file.txt")).isLink);
        EXPECT_TRUE(e.at(QStringLiteral("toFolder")).isLink);
        EXPECT_TRUE(e.at(QStringLiteral("toFolder")).isFolder());
        EXPECT_TRUE(e.at(QStringLiteral("toFile")).isLink);
        EXPECT_FALSE(e.at(QStringLiteral("toFile")).isFolder());
        // at() throws for a name that is absent, so this also requires that a link to nothing is
        // still listed.
        EXPECT_TRUE(e.at(QStringLiteral("dangling")).isLink);
    }
    EXPECT_TRUE(p.files().stat(QStringLiteral("C:\\toFolder")).isLink);
    // The size is that of the target's five bytes, not the eight characters of the link's own
    // text, "file.txt".
    EXPECT_EQ(p.files().stat(QStringLiteral("C:\\toFile")).size, 5);
    EXPECT_FALSE(p.files().stat(QStringLiteral("C:\\real")).isLink);
}

TEST(PosixFiles, FailuresCarryRunTimeErrorCodes) {
    test::FakePlatform p;
    // The new list starts from a copy of C:, so that its paths keep working once setDrives() has
    // put A: beside it.
    auto drives = std::vector<test::FakeDrive>{*p.fakeDrives().drive(u'C')};
    drives.push_back(test::FakeDrive{u'A', "", drivetype::Removable, {}, {}});
    p.fakeDrives().setDrives(drives, p.tempRoot() + "/Trash/files");
    p.writeFile(QStringLiteral("C:\\there.txt"), "x");
    Files& f = p.files();
    // A missing folder gives PathNotFound when it is to be listed or when it is the parent of a
    // new folder; a missing last name in stat() or openRead() gives FileNotFound.
    EXPECT_EQ(failureCode([&] { f.findFirst(QStringLiteral("C:\\missing\\"), FindDetail::Full); }),
              errors::PathNotFound);
    EXPECT_EQ(failureCode([&] { f.findFirst(QStringLiteral("A:\\"), FindDetail::Full); }),
              errors::DiskNotReady);
    EXPECT_EQ(failureCode([&] { f.stat(QStringLiteral("C:\\nope.txt")); }), errors::FileNotFound);
    EXPECT_EQ(failureCode([&] { f.openRead(QStringLiteral("C:\\nope.txt")); }),
              errors::FileNotFound);
    EXPECT_EQ(failureCode([&] { f.createFolder(QStringLiteral("C:\\missing\\sub")); }),
              errors::PathNotFound);
    p.writeFile(QStringLiteral("C:\\other.txt"), "y");
    // POSIX rename() would silently replace the existing target, so the refusal has to come from
    // Files itself.
    EXPECT_EQ(failureCode([&] {
                  f.rename(QStringLiteral("C:\\there.txt"), QStringLiteral("C:\\other.txt"));
              }),
              errors::FileAlreadyExists);
    EXPECT_TRUE(f.exists(QStringLiteral("C:\\there.txt"))); // the refused rename lost nothing
}

TEST(Failure, ErrnoMapping) {
    struct Case {
        int err;
        int code;
        const char* text;
    } cases[] = {
        {ENOENT, errors::FileNotFound, "File not found"},
        {ENOTDIR, errors::PathNotFound, "Path not found"},
        {EACCES, errors::PermissionDenied, "Permission denied"},
        {EPERM, errors::PermissionDenied, "Permission denied"},
        {ENOSPC, errors::DiskFull, "Disk full"},
        {EEXIST, errors::FileAlreadyExists, "File already exists"},
        {ENOMEDIUM, errors::DiskNotReady, "Disk not ready"},
        {EIO, errors::DiskNotReady, "Disk not ready"},
        {EBUSY, errors::PathFileAccessError, "Path/File access error"},
    };
    for (const auto& c : cases) {
        const Failure f = failureFromErrno(c.err);
        EXPECT_EQ(f.code, c.code) << c.err;
        EXPECT_EQ(f.description, QString::fromLatin1(c.text)) << c.err;
    }
    // ENOENT alone cannot tell a missing file from a missing folder; passing true selects the
    // folder's code.
    EXPECT_EQ(failureFromErrno(ENOENT, true).code, errors::PathNotFound);
}

TEST(PosixFiles, ReadsRawBytes) {
    test::FakePlatform p;
    p.writeFile(QStringLiteral("C:\\data.bin"), QByteArray("0123456789"));
    auto file = p.files().openRead(QStringLiteral("C:\\data.bin"));
    char buf[4];
    // From offset 6 the ten-byte file has exactly four bytes left, 6789. The next read gives 0 for
    // the end of the file, not a failure, and size() stays 10 wherever the position is.
    file->seek(6);
    EXPECT_EQ(file->read(buf, 4), 4);
    EXPECT_EQ(std::string(buf, 4), "6789");
    EXPECT_EQ(file->read(buf, 4), 0);
    EXPECT_EQ(file->size(), 10);
}

// Only a regular file (after following links) opens for reading, and opening never waits: a
// FIFO (here with a writer held open, so that even a waiting open would return), a device and
// a folder are refused with 75 before a byte is read.
TEST(PosixFiles, OpensOnlyRegularFilesForReading) {
    test::FakePlatform p;
    const std::string c = p.tempRoot() + "/C/";
    ASSERT_EQ(::mkfifo((c + "pipe.zip").c_str(), 0600), 0);
    // On Linux, opening a FIFO with O_RDWR succeeds without a peer; O_WRONLY with O_NONBLOCK would
    // fail while nobody reads.
    const int writer = ::open((c + "pipe.zip").c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::symlink("/dev/zero", (c + "device.zip").c_str()), 0);
    touchNative(c + "real.zip", "PK");
    ASSERT_EQ(::symlink("real.zip", (c + "link.zip").c_str()), 0);
    ::mkdir((c + "folder.zip").c_str(), 0755);
    for (const char* name : {"pipe.zip", "device.zip", "folder.zip"})
        EXPECT_EQ(failureCode([&] { p.files().openRead(QStringLiteral("C:\\") + name); }),
                  errors::PathFileAccessError)
            << name;
    // The link is accepted because the file behind it is regular, and the size of 2 is that of the
    // target's "PK".
    EXPECT_EQ(p.files().openRead(QStringLiteral("C:\\link.zip"))->size(), 2);
    ::close(writer);
    // With no writer at all the open still returns at once.
    EXPECT_EQ(failureCode([&] { p.files().openRead(QStringLiteral("C:\\pipe.zip")); }),
              errors::PathFileAccessError);
}

// A real entry named "recycled" (in any case) in the root of C: is reached under its own name,
// not shadowed by the Recycle Bin, whose path keeps other spellings of it (C:\\RECYCLED\\).
TEST(PosixFiles, RealEntryNamedRecycledIsNotTheBin) {
    test::FakePlatform p;
    const std::string c = p.tempRoot() + "/C/";
    const std::string bin = p.tempRoot() + "/Trash/files/";
    // The contents differ in length, 4 bytes here and 3 in the bin, so the sizes below tell which
    // place was reached.
    touchNative(c + "recycled", "mine");
    touchNative(bin + "trashed.txt", "old");
    Files& f = p.files();
    const FileEntry mine = f.stat(QStringLiteral("C:\\recycled"));
    EXPECT_FALSE(mine.isFolder());
    EXPECT_EQ(mine.size, 4);
    EXPECT_TRUE(f.stat(QStringLiteral("C:\\RECYCLED\\")).isFolder());
    EXPECT_EQ(f.stat(QStringLiteral("C:\\RECYCLED\\trashed.txt")).size, 3);

    // Renaming must take the real file and leave the bin with its contents where it is.
    f.rename(QStringLiteral("C:\\recycled"), QStringLiteral("C:\\kept.txt"));
    EXPECT_EQ(f.stat(QStringLiteral("C:\\kept.txt")).size, 4);
    EXPECT_TRUE(f.exists(QStringLiteral("C:\\RECYCLED\\trashed.txt")));

    ::mkdir((c + "Recycled").c_str(), 0755);
    touchNative(c + "Recycled/inner.txt", "in");
    EXPECT_EQ(f.stat(QStringLiteral("C:\\Recycled\\inner.txt")).size, 2);
    // Moving the inner file out leaves the real folder empty for removeFolder(). Afterwards
    // RECYCLED must still lead to the bin.
    f.moveFile(QStringLiteral("C:\\Recycled\\inner.txt"), QStringLiteral("C:\\inner.txt"));
    f.removeFolder(QStringLiteral("C:\\Recycled"));
    EXPECT_TRUE(f.exists(QStringLiteral("C:\\inner.txt")));
    EXPECT_TRUE(f.stat(QStringLiteral("C:\\RECYCLED")).isFolder());
}

// The trash's own folders are never renamed, moved or removed, whatever path names them (the
// empty bin here could otherwise go with a plain rmdir).
TEST(PosixFiles, TheTrashsOwnFoldersAreRefused) {
    test::FakePlatform p;
    Files& f = p.files();
    // Data exists so that a refusal cannot come from a missing destination folder.
    p.makeFolder(QStringLiteral("C:\\Data"));
    const std::string trash = p.tempRoot() + "/Trash";
    // No real entry named recycled exists here, so the mixed-case spelling means the bin as well,
    // with or without a trailing backslash.
    const std::function<void()> calls[] = {
        [&] { f.rename(QStringLiteral("C:\\RECYCLED"), QStringLiteral("C:\\Bin")); },
        [&] { f.rename(QStringLiteral("C:\\Recycled\\"), QStringLiteral("C:\\Data\\Bin")); },
        [&] { f.moveFile(QStringLiteral("C:\\RECYCLED"), QStringLiteral("C:\\Data\\Bin")); },
        [&] { f.removeFolder(QStringLiteral("C:\\RECYCLED\\")); },
        [&] { f.deleteFile(QStringLiteral("C:\\RECYCLED")); },
    };
    for (size_t i = 0; i < std::size(calls); ++i)
        EXPECT_EQ(failureCode(calls[i]), errors::PathFileAccessError) << i;
    struct stat st;
    EXPECT_EQ(::stat((trash + "/files").c_str(), &st), 0);
    EXPECT_FALSE(f.exists(QStringLiteral("C:\\Bin")));
    EXPECT_FALSE(f.exists(QStringLiteral("C:\\Data\\Bin")));
}

// The home folder is named in the drive map's terms, with its trailing backslash; a home that
// no drive holds, or none at all, gives no folder.
TEST(PosixFiles, HomeFolderInTheDriveMapsTerms) {
    test::FakePlatform p;
    // homeFolder() and setHome() are called on PosixFiles, and static_cast does not check the
    // type: the platform's files must really be a PosixFiles.
    auto& files = static_cast<PosixFiles&>(p.files());
    EXPECT_EQ(files.homeFolder(), QStringLiteral("C:\\home\\tester\\"));
    // The cases build on the native folder of C:. Users/ann is never made by this test, so the
    // answer comes from the path's text, and its trailing slash must not double the backslash. The
    // folder "elsewhere" lies beside that of C:, outside the drive.
    const std::string c = p.native(QStringLiteral("C:\\"));
    const struct {
        std::string native;
        QString expected;
    } cases[] = {
        {c, QStringLiteral("C:\\")},
        {c + "/Users/ann/", QStringLiteral("C:\\Users\\ann\\")},
        {p.tempRoot() + "/elsewhere", QString()},
        {"relative/home", QString()},
        {"", QString()},
    };
    for (const auto& one : cases) {
        files.setHome(one.native);
        EXPECT_EQ(files.homeFolder(), one.expected) << one.native;
    }
}

// DOS dates count years from 1980 and seconds in steps of two, so 44 means 2024 and 29 means 58
// seconds. The result counts 100-nanosecond steps from 1601, hence the division by 10000 to get
// milliseconds. Both sides are compared in UTC, so the machine's zone plays no part.
TEST(DosDateTime, ConvertsWithoutZone) {
    uint64_t ft = 0;
    // 2024-02-29 13:45:58: date (44<<9)|(2<<5)|29, time (13<<11)|(45<<5)|29
    ASSERT_TRUE(dosDateTimeToFileTime((44 << 9) | (2 << 5) | 29, (13 << 11) | (45 << 5) | 29, ft));
    const QDateTime epoch1601(QDate(1601, 1, 1), QTime(0, 0), Qt::UTC);
    EXPECT_EQ(epoch1601.addMSecs(qint64(ft / 10000)),
              QDateTime(QDate(2024, 2, 29), QTime(13, 45, 58), Qt::UTC));
    // A date that does not exist returns false and must leave the output as it was, so the 7 has
    // to survive both calls.
    uint64_t untouched = 7;
    EXPECT_FALSE(dosDateTimeToFileTime((44 << 9) | (13 << 5) | 1, 0, untouched)); // month 13
    EXPECT_FALSE(dosDateTimeToFileTime((45 << 9) | (2 << 5) | 29, 0, untouched)); // 2025-02-29
    EXPECT_EQ(untouched, 7u);
}

} // namespace
} // namespace tq::platform
