#include "platform/TreeScan.h"
#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/NativeNames.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <set>
#include <string>

namespace tq::platform {
namespace {

// Growing the empty file with ftruncate gives it its size without writing data. A failed ASSERT
// here leaves only this helper, not the calling test.
void touch(const std::string& path, int64_t size = 1) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << path;
    ASSERT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
}

// A folder scan tells the same story as findFirst: every entry, its kind (links to folders
// apart), and on asking the same facts, through links; a subfolder opens to its own entries.
TEST(TreeScan, KindsAndFactsAsFindFirstTellsThem) {
    test::FakePlatform p;
    p.makeFolder(QStringLiteral("C:\\r"));
    p.makeFolder(QStringLiteral("C:\\r\\sub"));
    const std::string r = p.native(QStringLiteral("C:\\r")) + "/";
    touch(r + "plain.txt", 10);
    touch(r + ".hidden", 3);
    touch(r + "caf\xE9.txt");
    touch(r + "a\\b.txt");
    touch(r + "sub/inner.txt", 5);
    ::mkdir((r + ".dots").c_str(), 0755);
    ::mkfifo((r + "pipe").c_str(), 0644);
    // Three links with relative targets, resolved from the link's own folder: one to a file, one
    // to nothing and one to a folder.
    ASSERT_EQ(::symlink("plain.txt", (r + "link.txt").c_str()), 0);
    ASSERT_EQ(::symlink("missing", (r + "broken").c_str()), 0);
    ASSERT_EQ(::symlink("sub", (r + "sublink").c_str()), 0);

    // Keyed by name, because the two listings need not come in the same order.
    std::map<QString, FileEntry> expected;
    const auto finder = p.files().findFirst(QStringLiteral("C:\\r"), FindDetail::Full);
    FileEntry e;
    while (finder->next(e))
        expected[e.name] = e;

    TreeScan& scan = p.treeScan();
    const auto folder = scan.open(scan.root(QStringLiteral("C:\\r\\")));
    ASSERT_TRUE(folder);
    ScanEntry entry;
    std::map<QString, bool> seen;
    while (folder->next(entry)) {
        const QString name = decodeName(entry.name);
        // Checked before the lookup below, since operator[] would quietly add an empty entry for
        // an unknown name and raise the count compared at the end.
        ASSERT_TRUE(expected.count(name)) << name.toStdString();
        const FileEntry& want = expected[name];
        seen[name] = true;
        // Only a link that leads to a folder becomes FolderLink; a link to a file counts as File.
        const ScanKind kind = !want.isFolder() ? ScanKind::File
                              : want.isLink    ? ScanKind::FolderLink
                                               : ScanKind::Folder;
        EXPECT_EQ(entry.kind, kind) << name.toStdString();
        EXPECT_EQ(entry.hidden, bool(want.attributes & attr::Hidden)) << name.toStdString();
        if (kind == ScanKind::Folder) {
            if (name == QLatin1String("sub")) {
                const auto inner = scan.open(folder->subfolder());
                ASSERT_TRUE(inner);
                ScanEntry i;
                ASSERT_TRUE(inner->next(i));
                EXPECT_EQ(i.name, "inner.txt");
                EXPECT_FALSE(inner->next(i));
            }
            continue;
        }
        FileEntry facts;
        ASSERT_TRUE(folder->facts(facts)) << name.toStdString();
        // The scan's facts leave out the read-only attribute, so it is masked from the expected
        // value.
        EXPECT_EQ(facts.attributes, want.attributes & ~attr::ReadOnly) << name.toStdString();
        EXPECT_EQ(facts.size, want.size) << name.toStdString();
        EXPECT_EQ(facts.lastWriteSecs, want.lastWriteSecs) << name.toStdString();
        EXPECT_EQ(facts.lastWriteNsecs, want.lastWriteNsecs) << name.toStdString();
        EXPECT_EQ(facts.isLink, want.isLink) << name.toStdString();
    }
    // Each name seen was also expected, so equal counts mean that none was missed.
    EXPECT_EQ(seen.size(), expected.size());
}

// A subfolder swapped for a link to another folder after it was listed is not followed, and a
// folder that went away fails to open as a missing one does.
TEST(TreeScan, SubfolderSwappedForALinkIsNotFollowed) {
    test::FakePlatform p;
    p.makeFolder(QStringLiteral("C:\\r"));
    p.makeFolder(QStringLiteral("C:\\r\\sub"));
    p.makeFolder(QStringLiteral("C:\\elsewhere"));
    const std::string r = p.native(QStringLiteral("C:\\r")) + "/";
    TreeScan& scan = p.treeScan();
    const auto folder = scan.open(scan.root(QStringLiteral("C:\\r")));
    ScanEntry entry;
    ASSERT_TRUE(folder->next(entry));
    ASSERT_EQ(entry.kind, ScanKind::Folder);
    // Kept over both changes below, so each open works from what was listed earlier.
    const ScanFolder sub = folder->subfolder();
    ASSERT_EQ(::rmdir((r + "sub").c_str()), 0);
    EXPECT_THROW(scan.open(sub), Failure);
    // The target exists and is a folder, so an open that followed the link would succeed.
    ASSERT_EQ(::symlink(p.native(QStringLiteral("C:\\elsewhere")).c_str(), (r + "sub").c_str()), 0);
    EXPECT_THROW(scan.open(sub), Failure);
}

// A folder longer than one read of the kernel's entries is listed whole while other folders are
// opened, read and closed on the same thread meanwhile (scans on one thread lend each other no
// buffer still in use), and so is the next folder opened after them.
TEST(TreeScan, LongFolderListedWholeBesideOtherScansOnItsThread) {
    test::FakePlatform p;
    p.makeFolder(QStringLiteral("C:\\long"));
    p.makeFolder(QStringLiteral("C:\\short"));
    const std::string lng = p.native(QStringLiteral("C:\\long")) + "/";
    std::set<std::string> names;
    for (int i = 0; i < 3000; ++i) { // some 150 KiB of entries
        const std::string name = "entry-with-a-longish-name-" + std::to_string(i);
        names.insert(name);
        touch(lng + name);
    }
    touch(p.native(QStringLiteral("C:\\short")) + "/only.txt");
    TreeScan& scan = p.treeScan();
    const auto listWhole = [&](const QString& path) {
        std::set<std::string> seen;
        const auto folder = scan.open(scan.root(path));
        ScanEntry entry;
        while (folder->next(entry)) {
            EXPECT_TRUE(seen.insert(std::string(entry.name)).second) << entry.name;
            if (seen.size() % 500 == 0) { // another scan in the middle
                const auto other = scan.open(scan.root(QStringLiteral("C:\\short")));
                ScanEntry e;
                EXPECT_TRUE(other->next(e));
                EXPECT_EQ(e.name, "only.txt");
                EXPECT_FALSE(other->next(e));
            }
        }
        return seen;
    };
    EXPECT_EQ(listWhole(QStringLiteral("C:\\long")), names);
    EXPECT_EQ(listWhole(QStringLiteral("C:\\long")), names);
}

TEST(TreeScan, PlainTails) {
    // Only the last three bytes count: a shorter name fails, "caf\xC3\xA9" fails because its tail
    // holds bytes outside ASCII, and "\xC3\xA9.txt" passes because those bytes lie before the
    // tail.
    EXPECT_TRUE(plainTail("photo.JPG", 3));
    EXPECT_TRUE(plainTail("jpg", 3));
    EXPECT_FALSE(plainTail("pg", 3));
    EXPECT_FALSE(plainTail("caf\xC3\xA9", 3));
    EXPECT_FALSE(plainTail("a\\bc", 3)); // a backslash shows as its look-alike
    EXPECT_TRUE(plainTail("\xC3\xA9.txt", 3));
}

} // namespace
} // namespace tq::platform
