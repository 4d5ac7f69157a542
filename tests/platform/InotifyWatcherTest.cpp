#include "platform/linux/InotifyWatcher.h"
#include "support/FakePlatform.h"
#include "support/VolumeGate.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tq {
namespace {

// The system's watches over real folders: a change, a removal of the folder itself; watches
// of one folder share the system's watch and stop alone.
TEST(InotifyWatcher, TellsChangesOfAWatchedFolderUntilTheWatchEnds) {
    test::FakePlatform p;
    p.makeFolder(QStringLiteral("C:\\Data"));
    platform::InotifyWatcher watcher(p.drives());
    int first = 0;
    int second = 0;
    auto one = watcher.watch(QStringLiteral("C:\\Data\\"), [&] { ++first; });
    auto two = watcher.watch(QStringLiteral("C:\\Data"), [&] { ++second; });
    ASSERT_TRUE(one && two);
    EXPECT_FALSE(watcher.watch(QStringLiteral("C:\\Gone\\"), [] {}));
    EXPECT_FALSE(watcher.watch(QStringLiteral("Q:\\"), [] {}));

    p.writeFile(QStringLiteral("C:\\Data\\new.txt"));
    EXPECT_TRUE(test::runEventsUntil([&] { return first > 0 && second > 0; }));

    two.reset();
    const int before = second;
    std::filesystem::remove(p.native(QStringLiteral("C:\\Data\\new.txt")));
    const int seen = first;
    EXPECT_TRUE(test::runEventsUntil([&] { return first > seen; }));
    EXPECT_EQ(second, before);

    std::filesystem::remove_all(p.native(QStringLiteral("C:\\Data")));
    const int gone = first;
    EXPECT_TRUE(test::runEventsUntil([&] { return first > gone; }));
}

} // namespace
} // namespace tq
