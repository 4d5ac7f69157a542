// The window on a Wayland compositor: tests/scripts/wayland_test.sh starts a headless weston
// and runs this program on it; elsewhere it skips.
#include "app/StartLocation.h"
#include "app/frmFileManager.h"
#include "controls/ListView.h"
#include "jobs/ThreadExecutor.h"
#include "platform/linux/LinuxPlatform.h"
#include "zipengine/ZipEngine.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace tq {
namespace {

bool runEventsUntil(const std::function<bool()>& done) {
    QDeadlineTimer deadline(20000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return done();
}

QStringList rowNames(controls::ListView& list) {
    QStringList names;
    for (int i = 0; i < list.items().rowCountOf(); ++i)
        names << list.items().cell(i, 0);
    names.sort();
    return names;
}

// The program's own platform over a temporary home: the window comes up on the compositor,
// lists the folder it was started on, and closes, saving that folder as a closing does; the
// desktop requests that only X11 carries name the reason.
TEST(WaylandWindow, StartsListsAndCloses) {
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        GTEST_SKIP() << "not on a Wayland compositor (run through wayland_test.sh)";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME"})
        ::setenv(name, home.path().toLocal8Bit().constData(), 1);
    const QString folder = home.filePath(QStringLiteral("listed"));
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const char* name : {"first.txt", "second.txt"}) {
        QFile file(folder + u'/' + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    auto machine = platform::makeLinuxPlatform(platform::libzipServices());
    const auto start =
        locationTarget(machine->system(), machine->drives(), machine->files(), folder);
    ASSERT_TRUE(start);
    // What only X11 carries says so here instead of failing unexplained.
    for (const auto feature :
         {platform::DesktopFeature::ShowDesktop, platform::DesktopFeature::DisplayModes,
          platform::DesktopFeature::StartScreenSaver})
        EXPECT_FALSE(machine->desktop().unavailableReason(feature).isEmpty()) << int(feature);
    jobs::ThreadExecutor executor;
    {
        frmFileManager window(*machine, executor, nullptr, start);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 20000));
        EXPECT_TRUE(runEventsUntil([&] {
            return rowNames(*window.ListView1) == QStringList{"first.txt", "second.txt"};
        })) << rowNames(*window.ListView1).join(u' ').toStdString();
        window.close();
        EXPECT_FALSE(window.isVisible());
    }
    bool found = false;
    for (QDirIterator it(home.path(), {QStringLiteral("*.conf"), QStringLiteral("*.ini")},
                         QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        QFile stored(it.next());
        found = found || (stored.open(QIODevice::ReadOnly) && stored.readAll().contains("listed"));
    }
    EXPECT_TRUE(found) << "closing saved no settings naming the listed folder";
}

} // namespace
} // namespace tq
