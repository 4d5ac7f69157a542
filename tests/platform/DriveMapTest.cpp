/*
 * Checks how a DriveMap turns drive paths into native ones and back, and how it treats paths the
 * user types. The tests share a map in which the root of D: lies inside that of C:, A: has an
 * empty root and the trash folder appears as C:\RECYCLED. Paths that cannot be mapped show up
 * differently: toNative throws a Failure, toVirtual returns an empty optional and typedPath gives
 * the text back unchanged.
 */
#include "platform/DriveMap.h"
#include "platform/Failure.h"

#include <gtest/gtest.h>

namespace tq::platform {
namespace {

DriveMap sampleMap() {
    return DriveMap({{u'C', "/"}, {u'D', "/media/usb"}, {u'A', ""}},
                    "/home/u/.local/share/Trash/files");
}

TEST(DriveMap, WindowsPathsToNative) {
    const DriveMap map = sampleMap();
    // RECYCLEDX shows that the trash folder is matched by its whole name. In the last row the byte
    // E9, which is not valid UTF-8 there, travels as the lone surrogate 0xDCE9 (0xDC00 plus the
    // byte) and must come out as that byte.
    struct Case {
        QString path;
        std::string native;
    } cases[] = {
        {QStringLiteral("C:"), "/"},
        {QStringLiteral("c:\\"), "/"},
        {QStringLiteral("C:\\Data\\a.txt"), "/Data/a.txt"},
        {QStringLiteral("C:\\Data\\"), "/Data"},
        {QStringLiteral("D:\\photos\\x.jpg"), "/media/usb/photos/x.jpg"},
        {QStringLiteral("C:\\RECYCLED\\"), "/home/u/.local/share/Trash/files"},
        {QStringLiteral("C:\\recycled\\old.txt"), "/home/u/.local/share/Trash/files/old.txt"},
        {QStringLiteral("C:\\RECYCLEDX"), "/RECYCLEDX"},
        {QStringLiteral("C:\\caf") + QChar(0xDCE9), "/caf\xE9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(map.toNative(c.path), c.native) << c.path.toStdString();
}

TEST(DriveMap, FailuresOfUnmappedPaths) {
    const DriveMap map = sampleMap();
    // An unknown letter and a path without a drive are not found, while A: is known but has no
    // root, so it is not ready. A slash inside a name is refused, since natively it would separate
    // two folders.
    struct Case {
        QString path;
        int code;
    } cases[] = {
        {QStringLiteral("Q:\\x"), errors::PathNotFound},
        {QStringLiteral("relative\\x"), errors::PathNotFound},
        {QStringLiteral("A:\\"), errors::DiskNotReady},
        {QStringLiteral("C:\\a/b"), errors::BadFileNameOrNumber},
    };
    for (const auto& c : cases) {
        try {
            map.toNative(c.path);
            ADD_FAILURE() << "no failure for " << c.path.toStdString();
        } catch (const Failure& f) {
            EXPECT_EQ(f.code, c.code) << c.path.toStdString();
        }
    }
}

TEST(DriveMap, NativeToWindowsPrefersLongestMountedRoot) {
    const DriveMap map = sampleMap();
    EXPECT_EQ(map.toVirtual("/"), QStringLiteral("C:\\"));
    EXPECT_EQ(map.toVirtual("/etc/hosts"), QStringLiteral("C:\\etc\\hosts"));
    EXPECT_EQ(map.toVirtual("/media/usb"), QStringLiteral("D:\\"));
    EXPECT_EQ(map.toVirtual("/media/usb/a/b.txt"), QStringLiteral("D:\\a\\b.txt"));
    // The text starts with the root of D:, but the folder is another one. A root matches only up
    // to a slash, so C: takes the path.
    EXPECT_EQ(map.toVirtual("/media/usbx/a"), QStringLiteral("C:\\media\\usbx\\a"));
    EXPECT_EQ(map.toVirtual("/home/u/.local/share/Trash/files/x"),
              QStringLiteral("C:\\RECYCLED\\x"));
    EXPECT_FALSE(DriveMap({{u'D', "/mnt"}}, "").toVirtual("/etc").has_value());
}

// A native path the user types is taken as the drive path that holds it; other texts as typed.
TEST(DriveMap, TypedNativePathsBecomeDrivePaths) {
    const DriveMap map = sampleMap();
    const struct {
        const char* typed;
        const char* path;
    } cases[] = {
        {"/media/usb/a/", "D:\\a"},
        {"/etc/hosts", "C:\\etc\\hosts"},
        {"/", "C:\\"},
        {"C:\\Data", "C:\\Data"},
        {"Data", "Data"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(map.typedPath(QString::fromUtf8(c.typed)), QString::fromUtf8(c.path)) << c.typed;
    EXPECT_EQ(DriveMap({{u'D', "/mnt"}}, "").typedPath(QStringLiteral("/etc")),
              QStringLiteral("/etc")); // no drive holds it: the walk says so as it would
}

} // namespace
} // namespace tq::platform
