/*
 * Holds reading a folder in bulk to the same result as stepping through it with a finder. Both
 * ways are reduced to lists of plain tuples, so a difference in order fails as surely as one in
 * content. The entries are mostly made with native calls, which lets their names hold bytes that a
 * Windows path cannot spell directly.
 */
#include "platform/Failure.h"
#include "platform/Files.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <tuple>

namespace tq::platform {
namespace {

using Facts = std::tuple<QString, uint32_t, int64_t, int64_t, int32_t, bool>;

std::vector<Facts> byFinder(Files& files, const QString& folder, FindDetail detail) {
    std::vector<Facts> out;
    const auto finder = files.findFirst(folder, detail);
    FileEntry e;
    while (finder->next(e))
        out.emplace_back(e.name, e.attributes, e.size, e.lastWriteSecs, e.lastWriteNsecs, e.isLink);
    return out;
}

std::vector<Facts> byReading(Files& files, const QString& folder, FindDetail detail) {
    std::vector<Facts> out;
    // toString() gives the tuple a name of its own, which stays valid after the callback returns.
    files.readFolder(folder, detail, [&](const EntryFacts& e) {
        out.emplace_back(e.name.toString(), e.attributes, e.size, e.lastWriteSecs, e.lastWriteNsecs,
                         e.isLink);
    });
    return out;
}

// ftruncate sets the size without writing any content. A failed ASSERT leaves only this helper;
// the calling test goes on.
void touch(const std::string& path, int64_t size = 1) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << path;
    ASSERT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
}

// Reading a folder in bulk hands over exactly what findFirst lists, in the same order: awkward
// names, links, kinds, many entries (more than one read of the folder), the Recycle Bin in C:\.
TEST(PosixFilesReadFolder, SameEntriesAsFindFirst) {
    test::FakePlatform p;
    p.makeFolder(QStringLiteral("C:\\r"));
    p.makeFolder(QStringLiteral("C:\\r\\sub"));
    const std::string r = p.native(QStringLiteral("C:\\r")) + "/";
    touch(r + "plain.txt", 10);
    touch(r + ".hidden");
    touch(r + "caf\xE9.txt");
    touch(r + "a\\b.txt");
    touch(r + "look\xe2\xa7\xb5.txt");
    touch(r + "\xf0\x9f\x98\x80.png", 3);
    ::mkfifo((r + "pipe").c_str(), 0644);
    // The targets are relative, so they resolve from the folder that holds the links. "missing" is
    // never made, yet its link has to be listed.
    ASSERT_EQ(::symlink("plain.txt", (r + "link.txt").c_str()), 0);
    ASSERT_EQ(::symlink("missing", (r + "broken").c_str()), 0);
    ASSERT_EQ(::symlink("sub", (r + "sublink").c_str()), 0);
    for (int i = 0; i < 3000; ++i)
        touch(r + "a-rather-long-name-so-that-many-reads-are-needed-" + std::to_string(i));
    for (const FindDetail detail : {FindDetail::Full, FindDetail::NamesAndKinds}) {
        // The same folder with and without a trailing backslash, then the root, where the Recycle
        // Bin appears.
        for (const char* folder : {"C:\\r", "C:\\r\\", "C:\\"}) {
            const auto listed = byFinder(p.files(), QLatin1String(folder), detail);
            EXPECT_EQ(byReading(p.files(), QLatin1String(folder), detail), listed) << folder;
            if (QLatin1String(folder) == QLatin1String("C:\\r")) {
                // One folder, six files, a pipe and three links make 11, plus the 3000 long names.
                // Without this count, two listings that both stopped early would still be equal.
                EXPECT_EQ(listed.size(), 3011u);
            }
        }
    }
    // The lambda turns the exception into a number, with 0 for no failure, so a wrong outcome
    // shows as a plain mismatch.
    EXPECT_EQ(
        [&] {
            try {
                p.files().readFolder(QStringLiteral("C:\\gone"), FindDetail::Full,
                                     [](const EntryFacts&) {});
            } catch (const Failure& f) {
                return f.code;
            }
            return 0;
        }(),
        errors::PathNotFound);
    ::unlink((r + "caf\xE9.txt").c_str()); // beyond the temporary folder's own clean-up
}

} // namespace
} // namespace tq::platform
