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
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>
#include <set>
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

// Folders whose reads are held back. Each hold waits at most 10 s, so that a walk that cannot
// get past it still ends, and tells whether it was released in time.
class HeldScan : public platform::TreeScan {
public:
    HeldScan(platform::TreeScan& inner, const platform::DriveMap& map)
        : m_inner(inner), m_map(map) {}

    // Opening `held` waits until every folder of `awaited` has been opened: its read ends after
    // theirs.
    void hold(const QString& held, const QStringList& awaited) {
        m_held = m_map.toNative(held);
        for (const QString& folder : awaited)
            m_awaited.insert(m_map.toNative(folder));
    }
    // The first folder opened on a thread other than the test's waits until release(); the
    // test's thread opens no folder but the root before that hold has begun.
    void holdOnAnotherThread() { m_holdAnother = true; }
    void release() {
        std::lock_guard lock(m_mutex);
        m_released = true;
        m_change.notify_all();
    }
    // The folder held on another thread, once all `count` folders have been asked for.
    std::optional<std::string> heldWhenAsked(int count) {
        std::lock_guard lock(m_mutex);
        if (m_heldElsewhere.empty() || m_opens < count)
            return std::nullopt;
        return m_heldElsewhere;
    }

    bool releasedInTime = false;

    platform::ScanFolder root(const QString& path) override { return m_inner.root(path); }
    std::unique_ptr<platform::FolderScan> open(const platform::ScanFolder& folder) override {
        std::unique_lock lock(m_mutex);
        const bool first = m_opens++ == 0;
        const auto wait = [&](auto until) {
            releasedInTime = m_change.wait_for(lock, std::chrono::seconds(10), until);
        };
        if (!m_held.empty() && folder.native == m_held) {
            wait([&] {
                return std::all_of(m_awaited.begin(), m_awaited.end(),
                                   [&](const std::string& f) { return m_opened.count(f) != 0; });
            });
        } else if (m_holdAnother && std::this_thread::get_id() != m_testThread &&
                   m_heldElsewhere.empty()) {
            m_heldElsewhere = folder.native;
            m_change.notify_all();
            wait([&] { return m_released; });
        } else if (m_holdAnother && !first) {
            m_change.wait_for(lock, std::chrono::seconds(10),
                              [&] { return !m_heldElsewhere.empty(); });
        }
        lock.unlock();
        auto scan = m_inner.open(folder);
        lock.lock();
        m_opened.insert(folder.native);
        m_change.notify_all();
        return scan;
    }

private:
    platform::TreeScan& m_inner;
    const platform::DriveMap& m_map;
    const std::thread::id m_testThread = std::this_thread::get_id();
    std::mutex m_mutex;
    std::condition_variable m_change;
    std::string m_held;
    std::set<std::string> m_awaited, m_opened;
    bool m_holdAnother = false;
    std::string m_heldElsewhere;
    bool m_released = false;
    int m_opens = 0;
};

// Folders whose reads end out of turn still pass their files on in the order of discovery, the
// order a walk on one thread gives.
TEST_F(WalkerFixture, FolderReadOutOfTurnKeepsTheOrderOfDiscovery) {
    p.makeTree({{"C:\\r.txt"},
                {"C:\\A\\a.txt"},
                {"C:\\A\\A1\\a1.txt"},
                {"C:\\A\\A2\\a2.txt"},
                {"C:\\B\\b.txt"},
                {"C:\\B\\B1\\b1.txt"},
                {"C:\\C\\c.txt"},
                {"C:\\C\\C1\\c1.txt"}});
    const QStringList inOrder = {"\\r.txt",         "\\A\\a.txt",      "\\B\\b.txt",
                                 "\\C\\c.txt",      "\\A\\A1\\a1.txt", "\\A\\A2\\a2.txt",
                                 "\\B\\B1\\b1.txt", "\\C\\C1\\c1.txt"};
    ASSERT_EQ(walk(""), inOrder);
    struct Case {
        const char* held;
        QStringList awaited;
    } cases[] = {
        // Held until what is known when it can be started has been read, so that whichever
        // thread reads it, the other gets past it.
        {"C:\\A", {"C:\\B", "C:\\C"}},
        {"C:\\A\\A1", {"C:\\A\\A2", "C:\\C"}},
    };
    for (const Case& c : cases) {
        HeldScan scan(files.scan(), *p.drives().map());
        scan.hold(c.held, c.awaited);
        FindWalker walker(files, scan, *p.drives().map(), QStringLiteral("C:\\"),
                          FindRequest{"", "*.*", {}, false}, 2);
        Collect sink;
        walker.run(sink);
        QStringList keys;
        for (const FoundFile& f : sink.files)
            keys << GetSelectedFile(f.folder, f.name);
        EXPECT_TRUE(scan.releasedInTime) << c.held;
        EXPECT_EQ(keys, inOrder) << c.held;
        EXPECT_EQ(walker.foldersRead(), 8) << c.held;
    }
}

// A cancel while the walk waits for a folder another thread reads ends the walk there: nothing
// is found from that folder on, and the other thread's read is left to end on its own.
TEST_F(WalkerFixture, CancelIsHeardWhileAnotherThreadReads) {
    p.makeTree({{"C:\\r.txt"}, {"C:\\A\\a.txt"}, {"C:\\B\\b.txt"}, {"C:\\C\\c.txt"}});
    HeldScan scan(files.scan(), *p.drives().map());
    scan.holdOnAnotherThread();
    // Cancelled once every folder has been asked for while one is held: the walk now waits.
    struct StopWhileHeld : Collect {
        HeldScan& scan;
        mutable std::optional<std::string> held;
        explicit StopWhileHeld(HeldScan& s) : scan(s) {}
        bool stopped() const override {
            if (!held && (held = scan.heldWhenAsked(4)))
                scan.release();
            return held.has_value();
        }
    } sink(scan);
    FindWalker walker(files, scan, *p.drives().map(), QStringLiteral("C:\\"),
                      FindRequest{"", "*.*", {}, false}, 2);
    walker.run(sink);
    ASSERT_TRUE(sink.held);
    EXPECT_TRUE(scan.releasedInTime);
    // The files of the folders before the held one.
    QStringList keys, expected = {"\\r.txt"};
    for (const char* folder : {"A", "B", "C"}) {
        if (*sink.held == p.native(QStringLiteral("C:\\") + folder))
            break;
        expected << QStringLiteral("\\%1\\%2.txt").arg(folder, QString(folder).toLower());
    }
    for (const FoundFile& f : sink.files)
        keys << GetSelectedFile(f.folder, f.name);
    EXPECT_EQ(keys, expected);
}

} // namespace
} // namespace tq::find
