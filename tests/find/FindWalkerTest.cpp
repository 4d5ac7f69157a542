#include "find/FindWalker.h"
#include "find/FindRules.h"

#include "WalkFiles.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>

#include <filesystem>

namespace tq::find {
namespace {

struct Collect : FindSink {
    std::vector<FoundFile> files;
    void found(FoundFile file) override { files.push_back(std::move(file)); }
};

struct WalkerFixture : ::testing::Test {
    tq::test::FakePlatform p;
    test::WalkFiles files{p.files(), p.treeScan(), p.drives()};

    // The keys (folder text, backslash, name) of the files found, in the order found.
    QStringList walk(const QString& root, const QString& pattern = QStringLiteral("*.*"),
                     const QString& text = QString(), bool matchCase = false) {
        FindWalker walker(files, files.scan(), *p.drives().map(), QStringLiteral("C:\\"),
                          FindRequest{root, pattern, text, matchCase});
        Collect sink;
        walker.run(sink);
        QStringList keys;
        for (const FoundFile& f : sink.files)
            keys << GetSelectedFile(f.folder, f.name);
        return keys;
    }
};

// A folder's files are found by its parent's step; all subfolders of a folder are listed before
// the walk descends into the first, in the order the enumeration gives them.
TEST_F(WalkerFixture, OrderOfDiscoveryFollowsTheEnumeration) {
    p.makeTree({{"C:\\r1.txt"},
                {"C:\\A\\a1.txt"},
                {"C:\\A\\X\\x1.txt"},
                {"C:\\A\\X\\Deep\\d1.txt"},
                {"C:\\A\\Y\\y1.txt"},
                {"C:\\B\\b1.txt"},
                {"C:\\B\\Z\\z1.txt"}});
    files.order = test::WalkFiles::Order::Ascending;
    EXPECT_EQ(walk(""), QStringList({"\\r1.txt", "\\A\\a1.txt", "\\B\\b1.txt", "\\A\\X\\x1.txt",
                                     "\\A\\Y\\y1.txt", "\\A\\X\\Deep\\d1.txt", "\\B\\Z\\z1.txt"}));
    files.order = test::WalkFiles::Order::Descending;
    EXPECT_EQ(walk(""), QStringList({"\\r1.txt", "\\B\\b1.txt", "\\A\\a1.txt", "\\B\\Z\\z1.txt",
                                     "\\A\\Y\\y1.txt", "\\A\\X\\x1.txt", "\\A\\X\\Deep\\d1.txt"}));
}

TEST_F(WalkerFixture, FolderTextsAsTheWalkPassedThem) {
    p.makeTree({{"C:\\top.txt"}, {"C:\\Data\\d.txt"}, {"C:\\Data\\Sub\\s.txt"}});
    struct Case {
        const char* root;
        QStringList keys;
    } cases[] = {
        {"", {"\\top.txt", "\\Data\\d.txt", "\\Data\\Sub\\s.txt"}},
        {"\\", {"\\top.txt", "\\Data\\d.txt", "\\Data\\Sub\\s.txt"}},
        {"C:\\", {"C:\\top.txt", "C:\\Data\\d.txt", "C:\\Data\\Sub\\s.txt"}},
        {"C:\\Data", {"C:\\Data\\d.txt", "C:\\Data\\Sub\\s.txt"}},
        {"C:\\Data\\", {"C:\\Data\\d.txt", "C:\\Data\\Sub\\s.txt"}},
        {"\\Data", {"\\Data\\d.txt", "\\Data\\Sub\\s.txt"}},
        {"Data", {"Data\\d.txt", "Data\\Sub\\s.txt"}}, // relative to the current folder
        {"C:\\Missing", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(walk(c.root), c.keys) << c.root;
}

TEST_F(WalkerFixture, NameTestAndHiddenEntries) {
    p.makeTree({{"C:\\A.JPG"},
                {"C:\\photo.jpg"},
                {"C:\\notajpg"},
                {"C:\\x.jpeg"},
                {"C:\\.hidden.jpg"},
                {"C:\\.cache\\in-hidden.jpg"},
                {"C:\\Sub\\deep.JpG"}});
    EXPECT_EQ(walk("", "*.jpg"), QStringList({"\\.hidden.jpg", "\\A.JPG", "\\notajpg",
                                              "\\photo.jpg", "\\Sub\\deep.JpG"}));
    EXPECT_EQ(walk("", "*.jpeg"), QStringList({"\\x.jpeg"}));
    EXPECT_EQ(walk("", "*.c"), QStringList());
    EXPECT_EQ(walk("", "*"), QStringList());
}

// A folder that cannot be read is skipped alone: its sibling and the folders after it are still
// searched, wherever in the tree it is.
TEST_F(WalkerFixture, UnreadableFolderSkippedAlone) {
    p.makeTree({{"C:\\A\\a.txt"},
                {"C:\\A\\Locked\\l.txt"},
                {"C:\\A\\Locked\\In\\i.txt"},
                {"C:\\A\\Open\\o.txt"},
                {"C:\\A\\Open\\More\\m.txt"},
                {"C:\\B\\b.txt"}});
    files.unreadable = {"C:\\A\\Locked"};
    EXPECT_EQ(walk(""), QStringList({"\\A\\a.txt", "\\B\\b.txt", "\\A\\Open\\o.txt",
                                     "\\A\\Open\\More\\m.txt"}));
    files.unreadable = {"C:\\"};
    EXPECT_EQ(walk(""), QStringList());
    files.unreadable = {"C:\\A"};
    EXPECT_EQ(walk(""), QStringList({"\\B\\b.txt"}));
}

// Links to folders are neither entered nor listed, so loops of links (a folder's link to itself,
// a link to the drive's root from deep inside, two folders linking to each other) end with each
// file found once; a link to a file is listed as the file.
TEST_F(WalkerFixture, SymlinkLoopsEndWithEachFileOnce) {
    p.makeTree({{"C:\\A\\a.txt"}, {"C:\\A\\X\\x.txt"}, {"C:\\B\\b.txt"}});
    const auto link = [&](const char* target, const char* at) {
        ASSERT_EQ(::symlink(p.native(target).c_str(), p.native(at).c_str()), 0) << at;
    };
    link("C:\\A", "C:\\A\\loop");
    link("C:\\", "C:\\A\\X\\up");
    link("C:\\B", "C:\\A\\toB");
    link("C:\\A", "C:\\B\\toA");
    link("C:\\B\\b.txt", "C:\\A\\b-link.txt");
    EXPECT_EQ(walk(""),
              QStringList({"\\A\\a.txt", "\\A\\b-link.txt", "\\B\\b.txt", "\\A\\X\\x.txt"}));
}

// A folder mounted again inside itself (a bind mount of the drive's root at \A\Loop) is read
// once, on the first path that reaches it: its files are not found again through the mount
// point, nor the files of the folders below it. Here the mount is played by the fake scan, so
// the walk is shown wherever the tests run.
TEST_F(WalkerFixture, FolderMountedInsideItselfIsWalkedOnce) {
    p.makeTree({{"C:\\r.txt"}, {"C:\\A\\a.txt"}, {"C:\\A\\Loop\\"}});
    files.boundFolders = {{"C:\\A\\Loop", "C:\\"}};
    EXPECT_EQ(walk(""), QStringList({"\\r.txt", "\\A\\a.txt"}));
}

// The same loop as a real bind mount, made in a mount namespace of a thread's own (nothing
// outside it sees the mount, which goes with the thread). Skipped where mounting is not allowed.
TEST_F(WalkerFixture, RealBindMountLoopIsWalkedOnce) {
    p.makeTree({{"C:\\r.txt"}, {"C:\\A\\a.txt"}, {"C:\\A\\Loop\\"}});
    std::string skipped;
    QStringList found;
    std::thread([&] {
        const std::string root = p.native("C:\\"), point = p.native("C:\\A\\Loop");
        if (::unshare(CLONE_NEWNS) != 0)
            skipped = std::string("no mount namespace of its own: ") + std::strerror(errno);
        else if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                 ::mount(root.c_str(), point.c_str(), nullptr, MS_BIND, nullptr) != 0)
            skipped = std::string("no bind mount: ") + std::strerror(errno);
        else
            found = walk("");
    }).join();
    if (!skipped.empty()) {
        std::printf("skipped: %s\n", skipped.c_str());
        GTEST_SKIP() << skipped;
    }
    EXPECT_EQ(found, QStringList({"\\r.txt", "\\A\\a.txt"}));
}

// The walk of a drive does not enter a folder where another drive is mounted.
TEST_F(WalkerFixture, StaysOnTheDrive) {
    p.makeTree({{"C:\\mnt\\x.txt"}, {"C:\\mnt\\usb\\on-d.txt"}, {"C:\\mnt\\usbx\\on-c.txt"}});
    tq::test::FakeDrive c = *p.fakeDrives().drive(u'C');
    tq::test::FakeDrive d = c;
    d.letter = u'D';
    d.root = c.root + "/mnt/usb";
    p.fakeDrives().setDrives({c, d}, p.tempRoot() + "/Trash/files");
    EXPECT_EQ(walk(""), QStringList({"\\mnt\\x.txt", "\\mnt\\usbx\\on-c.txt"}));
    EXPECT_EQ(walk("D:\\"), QStringList({"D:\\on-d.txt"}));
}

TEST_F(WalkerFixture, NamesThatAreNotUtf8AreFoundLosslessly) {
    p.makeFolder("C:\\Data");
    const std::string name = p.native("C:\\Data") + "/caf\xe9.txt";
    const int fd = ::open(name.c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "Menu", 4), 4);
    ::close(fd);
    const QString expected = QStringLiteral("\\Data\\caf") + QChar(0xDCE9) + ".txt";
    EXPECT_EQ(walk("", "*.txt"), QStringList({expected}));
    EXPECT_EQ(walk("", "*.txt", "menu"), QStringList({expected}));
}

TEST_F(WalkerFixture, ContentTestListsOnlyFilesHoldingTheText) {
    p.makeFolder("C:\\Sub");
    p.writeFile("C:\\yes.txt", "one Needle here");
    p.writeFile("C:\\no.txt", "nothing");
    p.writeFile("C:\\Sub\\deep.txt", "NEEDLE");
    p.writeFile("C:\\Sub\\skip.log", "needle but wrong name");
    ASSERT_EQ(::mkfifo(p.native("C:\\pipe.txt").c_str(), 0644), 0); // never opened
    EXPECT_EQ(walk("", "*.txt", "needle"), QStringList({"\\yes.txt", "\\Sub\\deep.txt"}));
    EXPECT_EQ(walk("", "*.txt", "Needle", true), QStringList({"\\yes.txt"}));
    for (const QString& path : files.opened)
        EXPECT_FALSE(path.endsWith("pipe.txt"));
}

} // namespace
} // namespace tq::find
