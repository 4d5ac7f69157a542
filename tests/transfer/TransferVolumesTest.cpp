#include "support/FakePlatform.h"
#include "support/InlineJobRunner.h"
#include "support/NativeFiles.h"
#include "support/PrivateMounts.h"
#include "transfer/Transfer.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <set>

// Copies and moves between two file systems: the test runs again as root inside a private
// mount namespace, where it mounts small tmpfs volumes of its own.
namespace tq::transfer {
namespace {

using test::inPrivateMounts;
using test::namesIn;
using test::readNative;

void writeNative(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// What a shell command prints (stdout and stderr), with its exit status.
std::pair<int, QString> shell(const QString& command) {
    QProcess sh;
    sh.setProcessChannelMode(QProcess::MergedChannels);
    sh.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    sh.waitForFinished(120000);
    return {sh.exitCode(), QString::fromLocal8Bit(sh.readAll())};
}

QString shellWord(const std::string& path) {
    return u'\'' + QString::fromStdString(path) + u'\'';
}

// The platform with C: on the temp folder's disk and T: on a tmpfs of `size`.
struct TwoVolumes {
    explicit TwoVolumes(const char* size) {
        t = p.tempRoot() + "/T";
        ::mkdir(t.c_str(), 0755);
        mounted = ::mount("tq-test", t.c_str(), "tmpfs", 0, size) == 0;
        EXPECT_TRUE(mounted) << strerror(errno);
        test::FakeDrive ram{u'T', t, platform::drivetype::RamDisk, {}, {}};
        p.fakeDrives().setDrives({*p.fakeDrives().drive(u'C'), ram},
                                 p.fakeDrives().map()->recycledFolder());
    }
    ~TwoVolumes() {
        if (mounted)
            ::umount2(t.c_str(), MNT_DETACH);
    }
    TransferReport run(TransferKind kind, QStringList sources, const QString& target) {
        TransferReport got;
        transfers.start({kind, std::move(sources), target},
                        [&](const TransferReport& r) { got = r; });
        return got;
    }

    test::FakePlatform p;
    test::InlineJobRunner runner{p.ui()};
    Transfers transfers{runner, p.fileTransfer()};
    std::string t;
    bool mounted = false;
};

// Every entry of a tree with its permissions, kind, modification time (to the nanosecond) and
// a link's target, as stat prints them.
QString statOf(const std::string& root) {
    return shell(QStringLiteral("cd %1 && find . -mindepth 1 -exec stat -c '%n|%a|%F|%y|%N' {} + "
                                "| sort")
                     .arg(shellWord(root)))
        .second;
}

// A tree of the kinds that go wrong: links (inside, outside, dangling), a sparse file, names
// that are not UTF-8 or hold a backslash or a newline, a read-only folder, an attribute.
void makeOddTree(const std::string& root) {
    ::mkdir(root.c_str(), 0755);
    ::mkdir((root + "/Sub").c_str(), 0755);
    writeNative(root + "/a.txt", "alpha");
    writeNative(root + "/Sub/\xff\xfe-latin.bin", std::string(70000, 'z'));
    writeNative(root + "/back\\slash.txt", "b");
    writeNative(root + "/new\nline.txt", "n");
    ::symlink("a.txt", (root + "/inside").c_str());
    ::symlink("/etc/hostname", (root + "/outside").c_str());
    ::symlink("../nowhere", (root + "/Sub/dangling").c_str());
    // 64 MiB apparent, two short runs of data.
    const int fd = ::open((root + "/sparse.img").c_str(), O_CREAT | O_WRONLY, 0640);
    ::pwrite(fd, "head", 4, 0);
    ::pwrite(fd, "middle", 6, 32 << 20);
    ::ftruncate(fd, 64 << 20);
    ::close(fd);
    ::setxattr((root + "/a.txt").c_str(), "user.origin", "here", 4, 0);
    ::chmod((root + "/a.txt").c_str(), 0604);
    ::mkdir((root + "/Locked").c_str(), 0755);
    writeNative(root + "/Locked/inner.txt", "in");
    ::chmod((root + "/Locked").c_str(), 0555);
    const struct timespec old[2] = {{1000000000, 5}, {1200000000, 123456789}};
    ::utimensat(AT_FDCWD, (root + "/Sub").c_str(), old, 0);
    ::utimensat(AT_FDCWD, (root + "/outside").c_str(), old, AT_SYMLINK_NOFOLLOW);
}

void expectFaithful(const std::string& from, const std::string& to) {
    const auto [status, differences] =
        shell(QStringLiteral("diff -r --no-dereference %1 %2").arg(shellWord(from), shellWord(to)));
    EXPECT_EQ(status, 0) << differences.toStdString();
    EXPECT_EQ(statOf(to).toStdString(), statOf(from).toStdString());
    // The holes stay holes: a few blocks, not 64 MiB.
    const QString used =
        shell(QStringLiteral("du -k %1").arg(shellWord(to + "/sparse.img"))).second;
    EXPECT_LT(used.section(u'\t', 0, 0).toInt(), 1024) << used.toStdString();
    char value[16] = {};
    EXPECT_EQ(::getxattr((to + "/a.txt").c_str(), "user.origin", value, sizeof value), 4);
    EXPECT_STREQ(value, "here");
}

TEST(TransferVolumes, CopiesAndMovesAFaithfulTreeAcrossFileSystems) {
    inPrivateMounts("TransferVolumes.CopiesAndMovesAFaithfulTreeAcrossFileSystems", [] {
        TwoVolumes v("size=256m");
        ASSERT_TRUE(v.mounted);
        const std::string tree = v.p.native("C:\\Tree");
        makeOddTree(tree);
        // The same volume (C: to C:) and across (C: to T:).
        for (const QString& target : {QString("C:\\Copies"), QString("T:\\")}) {
            SCOPED_TRACE(target.toStdString());
            ::mkdir(v.p.native(target).c_str(), 0755);
            TransferReport report = v.run(TransferKind::Copy, {"C:\\Tree"}, target);
            ASSERT_EQ(report.items.at(0).state, ItemState::Done);
            expectFaithful(tree, v.p.native(report.items[0].target));
        }
        // A target folder that is not there ends the move before anything is done.
        const TransferReport nowhere = v.run(TransferKind::Move, {"C:\\Tree"}, "T:\\Moved");
        ASSERT_TRUE(nowhere.failure.has_value());
        EXPECT_EQ(nowhere.failure->code, platform::errors::PathNotFound);
        EXPECT_EQ(nowhere.items.at(0).state, ItemState::NotDone);
        // Moved across, the tree arrives as the copy did and leaves nothing behind.
        ::mkdir((v.t + "/Moved").c_str(), 0755);
        TransferReport again = v.run(TransferKind::Move, {"C:\\Tree"}, "T:\\Moved");
        ASSERT_EQ(again.items.at(0).state, ItemState::Done);
        EXPECT_EQ(again.items[0].target, "T:\\Moved\\Tree");
        EXPECT_FALSE(v.p.fileTransfer().inspect("C:\\Tree").exists());
        expectFaithful(v.t + "/Tree", v.t + "/Moved/Tree");
    });
}

// The files of a tree grouped by what they are (their identity): each group "links name..."
// with the count of names its file has and the names it has in the tree, sorted.
std::set<std::string> linkGroupsOf(const std::string& root) {
    const QString found =
        shell(QStringLiteral("cd %1 && find . -type f -exec stat -c '%i %h %n' {} +")
                  .arg(shellWord(root)))
            .second;
    std::map<QString, std::pair<QString, QStringList>> byIdentity;
    for (const QString& line : found.split(u'\n', Qt::SkipEmptyParts)) {
        auto& [links, names] = byIdentity[line.section(u' ', 0, 0)];
        links = line.section(u' ', 1, 1);
        names << line.section(u' ', 2);
    }
    std::set<std::string> groups;
    for (auto& [identity, group] : byIdentity) {
        group.second.sort();
        groups.insert((group.first + u' ' + group.second.join(u' ')).toStdString());
    }
    return groups;
}

// Files that are hard links of each other inside the copied tree arrive as one file, as at the
// source; one whose other name lies outside arrives as a file of its own. In one folder and
// its subfolder (small files, copied several at once), across two subfolders and for a large
// file; copied on one volume and across, moved across. Where the target tree spans two file
// systems, the names that cannot be linked there are copied.
TEST(TransferVolumes, HardLinksInsideTheTreeStayLinks) {
    inPrivateMounts("TransferVolumes.HardLinksInsideTheTreeStayLinks", [] {
        TwoVolumes v("size=64m");
        ASSERT_TRUE(v.mounted);
        const std::string tree = v.p.native("C:\\Tree");
        const std::string outside = v.p.native("C:\\Outside");
        for (const std::string& folder : {tree, tree + "/One", tree + "/Two", outside})
            ::mkdir(folder.c_str(), 0755);
        writeNative(tree + "/a", "alpha");
        writeNative(tree + "/One/x", "ex");
        writeNative(tree + "/One/plain", "plain");
        writeNative(tree + "/solo", "solo");
        writeNative(tree + "/big.bin", std::string((2 << 20) + 1, 'b'));
        for (const auto& [first, other] : {std::pair{"/a", "/a-twin"},
                                           {"/a", "/One/a-deep"},
                                           {"/One/x", "/Two/x-twin"},
                                           {"/big.bin", "/Two/big-twin"}})
            ASSERT_EQ(::link((tree + first).c_str(), (tree + other).c_str()), 0);
        ASSERT_EQ(::link((tree + "/solo").c_str(), (outside + "/partner").c_str()), 0);
        const std::set<std::string> linked = {"3 ./One/a-deep ./a ./a-twin", "1 ./One/plain",
                                              "2 ./One/x ./Two/x-twin",
                                              "2 ./Two/big-twin ./big.bin", "1 ./solo"};
        for (const QString& target : {QString("C:\\Copies"), QString("T:\\")}) {
            SCOPED_TRACE(target.toStdString());
            ::mkdir(v.p.native(target).c_str(), 0755);
            v.runner.reports.clear();
            TransferReport report = v.run(TransferKind::Copy, {"C:\\Tree"}, target);
            ASSERT_EQ(report.items.at(0).state, ItemState::Done);
            const std::string copy = v.p.native(report.items[0].target);
            EXPECT_EQ(linkGroupsOf(copy), linked);
            EXPECT_EQ(statOf(copy).toStdString(), statOf(tree).toStdString());
            // A linked file is done: the bytes reach the total.
            ASSERT_FALSE(v.runner.reports.empty());
            EXPECT_EQ(v.runner.reports.back().done, v.runner.reports.back().total);
        }
        // Copied into a tree of its name whose subfolder is another file system: merged, the
        // names there cannot be links of those outside it, and are copies.
        const std::string two = v.t + "/Spans/Tree/Two";
        for (const char* folder : {"/Spans", "/Spans/Tree", "/Spans/Tree/Two"})
            ::mkdir((v.t + folder).c_str(), 0755);
        ASSERT_EQ(::mount("tq-test-two", two.c_str(), "tmpfs", 0, "size=8m"), 0) << strerror(errno);
        v.p.fakeUi().choiceAnswers = {{0, true}}; // Replace (merge) the folders, for all
        TransferReport merged = v.run(TransferKind::Copy, {"C:\\Tree"}, "T:\\Spans");
        EXPECT_EQ(v.p.fakeUi().choiceQuestions.size(), 1u);
        EXPECT_EQ(merged.items.at(0).state, ItemState::Done);
        EXPECT_EQ(linkGroupsOf(v.t + "/Spans/Tree"),
                  (std::set<std::string>{"3 ./One/a-deep ./a ./a-twin", "1 ./One/plain",
                                         "1 ./One/x", "1 ./Two/x-twin", "1 ./Two/big-twin",
                                         "1 ./big.bin", "1 ./solo"}));
        const auto [status, differences] =
            shell(QStringLiteral("diff -r --no-dereference %1 %2")
                      .arg(shellWord(tree), shellWord(v.t + "/Spans/Tree")));
        EXPECT_EQ(status, 0) << differences.toStdString();
        ::umount2(two.c_str(), MNT_DETACH);
        // Moved across, the same.
        ::mkdir((v.t + "/Moved").c_str(), 0755);
        TransferReport moved = v.run(TransferKind::Move, {"C:\\Tree"}, "T:\\Moved");
        ASSERT_EQ(moved.items.at(0).state, ItemState::Done);
        EXPECT_FALSE(v.p.fileTransfer().inspect("C:\\Tree").exists());
        EXPECT_EQ(linkGroupsOf(v.t + "/Moved/Tree"), linked);
        EXPECT_EQ(linkGroupsOf(outside), std::set<std::string>{"1 ./partner"});
    });
}

// A disk that fills up mid-file: the error asks Skip / Retry / Cancel, the partial copy goes
// (nothing under the real name, no hidden leftover), the source stays whole, and the files that
// fitted before it are there. A cancel mid-file leaves the same.
TEST(TransferVolumes, AFullDiskOrACancelMidFileLeavesNoPartialFile) {
    inPrivateMounts("TransferVolumes.AFullDiskOrACancelMidFileLeavesNoPartialFile", [] {
        TwoVolumes v("size=16m");
        ASSERT_TRUE(v.mounted);
        std::string big((20 << 20) + 7, '\0');
        for (size_t i = 0; i < big.size(); ++i)
            big[i] = char(i * 11 + i / 977);
        v.p.makeFolder("C:\\Data\\");
        v.p.writeFile("C:\\Data\\fits.txt", "small");
        v.p.writeFile("C:\\Data\\big.bin", QByteArray::fromStdString(big));
        auto left = [&] { return shell(QStringLiteral("ls -A %1").arg(shellWord(v.t))).second; };
        struct Case {
            const char* what;
            TransferKind kind;
            int answer; // to the error: Skip, Retry then Cancel
            ItemState state;
        } cases[] = {{"copy, skipped", TransferKind::Copy, 0, ItemState::Failed},
                     {"move, cancelled", TransferKind::Move, 2, ItemState::NotDone}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            ::unlink((v.t + "/fits.txt").c_str());
            v.p.fakeUi().choiceQuestions.clear();
            v.p.fakeUi().choiceAnswers = {{c.answer, false}};
            if (c.answer == 2)
                v.p.fakeUi().choiceAnswers.push_front({1, false}); // Retry first: full again
            TransferReport report =
                v.run(c.kind, {"C:\\Data\\fits.txt", "C:\\Data\\big.bin"}, "T:\\");
            ASSERT_EQ(v.p.fakeUi().choiceQuestions.size(), c.answer == 2 ? 2u : 1u);
            EXPECT_TRUE(v.p.fakeUi().choiceQuestions[0].text.contains("Error: 61"))
                << v.p.fakeUi().choiceQuestions[0].text.toStdString();
            EXPECT_EQ(report.items.at(0).state, ItemState::Done);
            EXPECT_EQ(report.items[1].state, c.state);
            if (c.state == ItemState::Failed) {
                EXPECT_EQ(report.items[1].failure->code, platform::errors::DiskFull);
            }
            EXPECT_EQ(report.cancelled, c.answer == 2);
            EXPECT_EQ(left().toStdString(), "fits.txt\n");
            EXPECT_TRUE(readNative(v.p.native("C:\\Data\\big.bin")) == big);
        }
        // Cancelled between two chunks of a file that fits.
        const std::string room((9 << 20) + 1, 'r'); // two chunks
        v.p.writeFile("C:\\Data\\room.bin", QByteArray::fromStdString(room));
        ::unlink((v.t + "/fits.txt").c_str());
        v.runner.cancelAfterReports = 2; // the file's start, its first chunk
        TransferReport cancelled = v.run(TransferKind::Move, {"C:\\Data\\room.bin"}, "T:\\");
        EXPECT_TRUE(cancelled.cancelled);
        EXPECT_EQ(cancelled.items.at(0).state, ItemState::NotDone);
        EXPECT_EQ(left().toStdString(), "");
        EXPECT_TRUE(readNative(v.p.native("C:\\Data\\room.bin")) == room);

        // The small files of a folder go several at once; those the full disk refuses are
        // asked about as any other (Skip, for all), and none is left in part.
        v.runner.cancelAfterReports.reset();
        v.p.fakeUi().choiceQuestions.clear();
        v.p.fakeUi().choiceAnswers = {{0, true}};
        v.p.makeFolder("C:\\Many\\");
        for (int i = 0; i < 40; ++i)
            writeNative(v.p.native("C:\\Many\\f" + QString::number(i)),
                        std::string(600 << 10, char('a' + i % 26)));
        TransferReport many = v.run(TransferKind::Copy, {"C:\\Many"}, "T:\\");
        EXPECT_EQ(many.items.at(0).state, ItemState::Partly);
        EXPECT_EQ(v.p.fakeUi().choiceQuestions.size(), 1u);
        const std::vector<std::string> copied = namesIn(v.t + "/Many");
        EXPECT_GT(copied.size(), 5u);
        EXPECT_LT(copied.size(), 40u);
        for (const std::string& name : copied)
            EXPECT_TRUE(readNative(v.t + "/Many/" + name) ==
                        readNative(v.p.native("C:\\Many\\") + "/" + name))
                << name;
    });
}

} // namespace
} // namespace tq::transfer
