#include "platform/linux/LinuxPlatform.h"
#include "zipengine/ZipEngine.h"

#include <QFileInfo>
#include <QIcon>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace tq::platform {
namespace {

// A session that names an icon theme this machine lacks (or none) gets the first full theme
// installed, instead of the style's few pictures; one it has is kept.
TEST(IconTheme, AMissingThemeGivesWayToAnInstalledOne) {
    const QString theme = QIcon::themeName();
    const QStringList paths = QIcon::themeSearchPaths();
    const QStringList system =
        QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                  QStandardPaths::LocateDirectory);
    QIcon::setThemeSearchPaths(system + paths);
    bool adwaita = false;
    for (const QString& folder : QIcon::themeSearchPaths())
        adwaita = adwaita || QFileInfo::exists(folder + QStringLiteral("/Adwaita/index.theme"));
    if (!adwaita) {
        QIcon::setThemeSearchPaths(paths);
        GTEST_SKIP() << "no Adwaita icon theme on this machine";
    }
    for (const char* named : {"no-such-theme", "hicolor", ""}) {
        QIcon::setThemeName(QString::fromLatin1(named));
        const auto machine = makeLinuxPlatform(libzipServices());
        EXPECT_EQ(QIcon::themeName(), QStringLiteral("Adwaita")) << named;
    }
    QIcon::setThemeName(QStringLiteral("Adwaita"));
    {
        const auto machine = makeLinuxPlatform(libzipServices());
        EXPECT_EQ(QIcon::themeName(), QStringLiteral("Adwaita"));
    }
    QIcon::setThemeName(theme);
    QIcon::setThemeSearchPaths(paths);
}

} // namespace
} // namespace tq::platform
