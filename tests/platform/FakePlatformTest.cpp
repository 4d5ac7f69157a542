#include "support/FakePlatform.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace tq::test {
namespace {

// The fixtures make names that are no UTF-8 and read-only folders; a run of the tests must not
// leave them behind in the temporary folder, run after run.
TEST(FakePlatform, LeavesNothingOfItsFolderBehind) {
    std::string root;
    {
        FakePlatform platform;
        root = platform.tempRoot();
        const std::string odd = root + "/C/caf\xe9";
        ASSERT_EQ(::mkdir(odd.c_str(), 0755), 0);
        const int fd = ::open((odd + "/na\xefve.txt").c_str(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
        ASSERT_EQ(::mkdir((root + "/C/locked").c_str(), 0755), 0);
        ASSERT_EQ(::mkdir((root + "/C/locked/inner").c_str(), 0755), 0);
        ASSERT_EQ(::chmod((root + "/C/locked").c_str(), 0555), 0);
        ASSERT_EQ(::symlink("/", (root + "/C/outside").c_str()), 0);
    }
    struct stat facts {};
    EXPECT_NE(::lstat(root.c_str(), &facts), 0) << root << " is still there";
}

} // namespace
} // namespace tq::test
