#include "platform/Failure.h"
#include "platform/FileProperties.h"
#include "platform/Files.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace tq::platform {
namespace {

// Permissions as ls writes them, and what counts as read-only.
TEST(FileProperties, PermissionsAndReadOnly) {
    test::FakePlatform p;
    const QString path = QStringLiteral("C:\\f");
    p.writeFile(path, "abc");
    const std::tuple<mode_t, const char*, bool> cases[] = {
        {0640, "rw-r-----", false}, {0444, "r--r--r--", true},   {04755, "rwsr-xr-x", false},
        {02644, "rw-r-Sr--", false}, {01777, "rwxrwxrwt", false}, {0, "---------", true},
    };
    for (const auto& [mode, text, readOnly] : cases) {
        ::chmod(p.native(path).c_str(), mode);
        const FileFacts facts = p.fileProperties().facts(path);
        EXPECT_EQ(facts.permissions, QLatin1String(text)) << text;
        EXPECT_EQ(facts.readOnly, readOnly) << text;
        EXPECT_EQ(facts.size, 3);
        EXPECT_TRUE(facts.attributes & attr::Archive);
        EXPECT_FALSE(facts.owner.isEmpty());
        EXPECT_FALSE(facts.group.isEmpty());
    }
}

// Times come from the file; the birth time only where the file system keeps one.
TEST(FileProperties, Times) {
    test::FakePlatform p;
    const QString path = QStringLiteral("C:\\Data\\");
    p.makeFolder(path);
    const QDateTime when(QDate(2023, 7, 1), QTime(12, 0, 0), Qt::UTC);
    p.setModified(path, when);
    const FileFacts facts = p.fileProperties().facts(path);
    EXPECT_EQ(facts.modifiedSecs, when.toSecsSinceEpoch());
    EXPECT_GT(facts.accessedSecs, 0);
    if (facts.createdSecs) {
        EXPECT_GT(*facts.createdSecs, 0);
    }
    EXPECT_TRUE(facts.attributes & attr::Directory);
    EXPECT_EQ(facts.size, 0);
}

// Read-only on clears every write bit; off gives back what the creation mask allows, at
// least the owner's; a missing file fails with 53.
TEST(FileProperties, SetReadOnly) {
    test::FakePlatform p;
    const QString path = QStringLiteral("C:\\f");
    p.writeFile(path, "x");
    const auto mode = [&] {
        struct stat st {};
        ::stat(p.native(path).c_str(), &st);
        return st.st_mode & 07777;
    };
    ::chmod(p.native(path).c_str(), 04764);
    p.fileProperties().setReadOnly(path, true);
    EXPECT_EQ(mode(), mode_t(04544));
    p.fileProperties().setReadOnly(path, false);
    EXPECT_TRUE(mode() & S_IWUSR);
    EXPECT_EQ(mode() & 04545, mode_t(04544));

    try {
        p.fileProperties().setReadOnly(QStringLiteral("C:\\missing"), true);
        ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.code, 53);
    }
}

} // namespace
} // namespace tq::platform
