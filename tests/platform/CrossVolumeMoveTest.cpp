#include "platform/Failure.h"
#include "support/FakePlatform.h"
#include "support/NativeFiles.h"
#include "support/PrivateMounts.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>

namespace tq::platform {
namespace {

using test::namesIn;
using test::readNative;

// Fails the copy (as a full disk would) or cancels it at its first progress report.
class Interrupting : public WorkProgress {
public:
    explicit Interrupting(bool fail) : m_fail(fail) {}
    bool cancelled() override { return m_reported && !m_fail; }
    void progress(int64_t, int64_t, const QString&) override {
        m_reported = true;
        if (m_fail)
            throw Failure(errors::DiskFull, errorText(errors::DiskFull));
    }
    MsgResult ask(const QString&, const QString&, MsgButtons, MsgIcon, MsgDefault) override {
        return MsgResult::No;
    }

private:
    bool m_fail;
    bool m_reported = false;
};

// Looks into the target folder at every progress report of the copy: what a kill at that
// moment would leave there.
class Watching : public WorkProgress {
public:
    explicit Watching(std::string folder) : m_folder(std::move(folder)) {}
    bool cancelled() override { return false; }
    void progress(int64_t, int64_t, const QString&) override { seen.push_back(namesIn(m_folder)); }
    MsgResult ask(const QString&, const QString&, MsgButtons, MsgIcon, MsgDefault) override {
        return MsgResult::No;
    }
    std::vector<std::vector<std::string>> seen;

private:
    std::string m_folder;
};

// The work, run inside a private mount namespace where T: is a tmpfs of its own.
void moveAcrossVolumes() {
    test::FakePlatform p;
    const std::string t = p.tempRoot() + "/T";
    ::mkdir(t.c_str(), 0755);
    ASSERT_EQ(::mount("tq-test", t.c_str(), "tmpfs", 0, "size=64m"), 0) << strerror(errno);
    // Unmounted however the test ends, so the temp folder can go.
    struct Unmount {
        std::string path;
        ~Unmount() { ::umount(path.c_str()); }
    } unmount{t};
    test::FakeDrive ram{u'T', t, drivetype::RamDisk, {}, {}};
    p.fakeDrives().setDrives({*p.fakeDrives().drive(u'C'), ram},
                             p.fakeDrives().map()->recycledFolder());
    // Over two copy chunks, and not a whole number of them.
    std::string data((17 << 20) + 5, '\0');
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = char(i * 7 + i / 4096);
    p.makeFolder("C:\\Data\\");
    p.writeFile("C:\\Data\\big.bin", QByteArray::fromStdString(data));
    const std::string source = p.native("C:\\Data\\big.bin");
    ::chmod(source.c_str(), 0640);
    const QDateTime stamp(QDate(2020, 5, 6), QTime(7, 8, 9));
    p.setModified("C:\\Data\\big.bin", stamp);

    // An injected failure and a cancel both leave the source whole and no partial target.
    for (bool fail : {true, false}) {
        Interrupting interrupt(fail);
        bool moved = true;
        try {
            moved = p.files().moveFile("C:\\Data\\big.bin", "T:\\big.bin", &interrupt);
        } catch (const Failure& f) {
            EXPECT_EQ(f.code, errors::DiskFull);
            moved = false;
        }
        EXPECT_FALSE(moved);
        EXPECT_EQ(readNative(source), data);
        EXPECT_EQ(namesIn(t), std::vector<std::string>{});
    }

    // While the data is copied the real name does not exist yet: a kill at any report leaves
    // only a hidden partial file that says what it is. One that an earlier killed move left
    // does not stand in the way.
    const std::string stale = ".big.bin.tq-partial-Ab12Cd";
    std::ofstream(t + '/' + stale) << "cut short";
    Watching watching(t);
    EXPECT_TRUE(p.files().moveFile("C:\\Data\\big.bin", "T:\\big.bin", &watching));
    ASSERT_GE(watching.seen.size(), 3u);
    for (const std::vector<std::string>& names : watching.seen) {
        ASSERT_EQ(names.size(), 2u);
        EXPECT_EQ(std::count(names.begin(), names.end(), stale), 1);
        const std::string& partial = names[0] == stale ? names[1] : names[0];
        EXPECT_EQ(partial.rfind(".big.bin.tq-partial-", 0), 0u) << partial;
    }
    EXPECT_EQ(namesIn(t), (std::vector<std::string>{stale, "big.bin"}));
    ::unlink((t + '/' + stale).c_str());
    EXPECT_FALSE(p.files().exists("C:\\Data\\big.bin"));
    EXPECT_EQ(readNative(t + "/big.bin"), data);
    struct stat st;
    ASSERT_EQ(::stat((t + "/big.bin").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(p.files().stat("T:\\big.bin").lastWrite(), stamp);

    // As a transfer copies: holes stay holes and extended attributes follow.
    const std::string sparse = p.native("C:\\Data\\sparse.bin");
    {
        const int fd = ::open(sparse.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::pwrite(fd, "head", 4, 0), 4);
        ASSERT_EQ(::pwrite(fd, "tail", 4, 6 << 20), 4);
        ASSERT_EQ(::ftruncate(fd, 8 << 20), 0);
        ::close(fd);
    }
    const bool attributes = ::setxattr(sparse.c_str(), "user.tq.note", "kept", 4, 0) == 0;
    const std::string sparseData = readNative(sparse);
    EXPECT_TRUE(p.files().moveFile("C:\\Data\\sparse.bin", "T:\\sparse.bin"));
    EXPECT_FALSE(p.files().exists("C:\\Data\\sparse.bin"));
    EXPECT_EQ(readNative(t + "/sparse.bin"), sparseData);
    ASSERT_EQ(::stat((t + "/sparse.bin").c_str(), &st), 0);
    EXPECT_LT(int64_t(st.st_blocks) * 512, 1 << 20);
    if (attributes) {
        char note[8] = {};
        EXPECT_EQ(::getxattr((t + "/sparse.bin").c_str(), "user.tq.note", note, sizeof note), 4);
        EXPECT_STREQ(note, "kept");
    }
    ::unlink((t + "/sparse.bin").c_str());

    // Never over an existing file; a folder does not cross volumes.
    p.writeFile("C:\\Data\\big.bin", "new");
    p.makeFolder("C:\\Data\\Sub\\");
    struct Case {
        const char* from;
        const char* to;
        int code;
    } cases[] = {{"C:\\Data\\big.bin", "T:\\big.bin", errors::FileAlreadyExists},
                 {"C:\\Data\\Sub", "T:\\Sub", errors::RenameAcrossDisks}};
    for (const Case& c : cases) {
        int code = 0;
        try {
            p.files().moveFile(c.from, c.to);
        } catch (const Failure& f) {
            code = f.code;
        }
        EXPECT_EQ(code, c.code) << c.from;
        EXPECT_TRUE(p.files().exists(c.from));
    }
    EXPECT_EQ(readNative(t + "/big.bin"), data);
    EXPECT_EQ(namesIn(t), std::vector<std::string>{"big.bin"});
}

// The test runs again in a private mount namespace, so its tmpfs is seen by nobody else.
TEST(CrossVolumeMove, OnTwoFileSystems) {
    test::inPrivateMounts("CrossVolumeMove.OnTwoFileSystems", moveAcrossVolumes);
}

} // namespace
} // namespace tq::platform
