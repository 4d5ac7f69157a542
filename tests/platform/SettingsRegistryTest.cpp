/*
 * Checks that a settings text written through one store can be read through another on the same
 * folder, and that file types are looked up in two steps, the answer for an extension being the
 * key for its description. The last test puts two threads on one registry and compares their
 * answers.
 */
#include "platform/linux/IniSettings.h"
#include "platform/linux/LinuxRegistry.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

namespace tq::platform {
namespace {

TEST(IniSettings, StoresTextsBySectionAndKey) {
    QTemporaryDir dir;
    IniSettings ini(dir.path());
    Settings& store = ini;
    const QString app = QStringLiteral("Tamsel Quillon");
    const QString sec = QStringLiteral("Settings");
    // Nothing is stored yet, so the fallback passed as the last argument comes back.
    EXPECT_EQ(store.value(app, sec, QStringLiteral("MainLeft"), QStringLiteral("1000")),
              QStringLiteral("1000"));
    store.setValue(app, sec, QStringLiteral("Directory"), QStringLiteral("C:\\Data\\"));
    // The first store is still alive here, so the text must be readable without waiting for its
    // destructor.
    IniSettings iniAgain(dir.path());
    Settings& again = iniAgain;
    EXPECT_EQ(again.value(app, sec, QStringLiteral("Directory")), QStringLiteral("C:\\Data\\"));
    EXPECT_TRUE(QFile::exists(dir.path() + QStringLiteral("/Tamsel Quillon/settings.ini")));
}

// The classes root answers from the shared MIME database: extension -> type -> description.
TEST(LinuxRegistry, ClassesRootFromMimeDatabase) {
    LinuxRegistry linux;
    Registry& registry = linux;
    const auto type = registry.value(Hive::ClassesRoot, QStringLiteral(".txt"));
    ASSERT_TRUE(type.has_value());
    EXPECT_EQ(*type, QStringLiteral("text/plain"));
    const auto description = registry.value(Hive::ClassesRoot, *type);
    ASSERT_TRUE(description.has_value());
    EXPECT_FALSE(description->isEmpty());
    EXPECT_FALSE(registry.value(Hive::ClassesRoot, QStringLiteral(".qqqzzz")).has_value());
    // The generic type for unknown data counts as no answer, like an unknown extension.
    EXPECT_FALSE(registry.value(Hive::ClassesRoot, QStringLiteral("application/octet-stream")));
    EXPECT_FALSE(registry.value(Hive::LocalMachine, QStringLiteral(".txt")).has_value());
}

// Jobs read file types on worker threads while the window reads them too: the cache takes
// concurrent readers and writers, and every thread gets the same answers.
TEST(LinuxRegistry, ThreadsShareTheCache) {
    LinuxRegistry linux;
    Registry& registry = linux;
    auto readAll = [&registry](std::vector<std::optional<QString>>& out) {
        // 500 names, each asked four times: i = 7, 507, 1007 and 1507 all give ".e7", so lookups
        // repeat as well as miss.
        for (int i = 0; i < 2000; ++i)
            out.push_back(registry.value(Hive::ClassesRoot, QStringLiteral(".e%1").arg(i % 500)));
        out.push_back(registry.value(Hive::ClassesRoot, QStringLiteral(".txt")));
    };
    std::vector<std::optional<QString>> first, second;
    std::thread other([&] { readAll(second); });
    readAll(first);
    // Joined before the comparison, since the other thread fills second without a lock.
    other.join();
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.back(), QStringLiteral("text/plain"));
}

} // namespace
} // namespace tq::platform
