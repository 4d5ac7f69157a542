// The window's settings survive odd names, failing disks and hand-edited sizes.
#include "app/frmFileManager.h"
#include "controls/ListView.h"
#include "controls/Twips.h"
#include "jobs/InlineExecutor.h"
#include "platform/NativeNames.h"
#include "platform/linux/IniSettings.h"
#include "support/FakePlatform.h"

#include <QAction>
#include <QDir>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace tq {
namespace {

// The fake platform with the real INI store over a temp folder.
class IniPlatform : public test::FakePlatform {
public:
    explicit IniPlatform(const QString& folder) {
        m.settings = std::make_unique<platform::IniSettings>(folder);
    }
};

std::unique_ptr<frmFileManager> start(platform::Platform& platform, jobs::Executor& executor) {
    auto window = std::make_unique<frmFileManager>(platform, executor);
    window->endProgram = [] {};
    return window;
}

// A start folder whose name is not UTF-8, beside a folder whose name is its valid part: closing
// saves it and the next start opens it, not its neighbour.
TEST(SettingsSurvival, StartFolderWhoseNameIsNotUtf8ComesBack) {
    QTemporaryDir config;
    IniPlatform platform(config.path());
    jobs::InlineExecutor executor;
    const QString odd = QStringLiteral("C:\\") + platform::decodeName("dir\xE9") + u'\\';
    platform.makeFolder(QStringLiteral("C:\\dir"));
    platform.writeFile(QStringLiteral("C:\\dir\\neighbour.txt"));
    platform.makeFolder(odd);
    platform.writeFile(odd + QStringLiteral("inside.txt"));
    platform.writeFile(odd + QStringLiteral("second.txt"));
    {
        auto first = start(platform, executor);
        first->FillListView1WithFiles(odd);
        first->show();
        first->close();
    }
    auto next = start(platform, executor);
    EXPECT_EQ(next->CurrentFolder(), odd);
    EXPECT_EQ(next->ListView1->items().rowCountOf(), 2);
    EXPECT_TRUE(platform.fakeUi().messages.empty());
}

// A store that cannot be written is reported once per save, through the error box titled with
// the routine that saved; the window goes on (and closes) as usual.
TEST(SettingsSurvival, FailedSaveIsReportedOnceByTheRoutineThatSaved) {
    test::FakePlatform platform;
    jobs::InlineExecutor executor;
    platform.fakeSettings().failWrites = platform::errors::DiskFull;
    auto w = start(platform, executor);
    w->show();
    w->action(QStringLiteral("mnuSaveNow"))->trigger();
    ASSERT_EQ(platform.fakeUi().messages.size(), 1u);
    EXPECT_EQ(platform.fakeUi().messages[0].text, QStringLiteral("Error: 61. Disk full"));
    EXPECT_EQ(platform.fakeUi().messages[0].title,
              QStringLiteral("frmFileManager.mnuSaveNow_Click"));

    w->action(QStringLiteral("mnuSaveExit"))->trigger();
    w->close();
    ASSERT_EQ(platform.fakeUi().messages.size(), 2u);
    EXPECT_EQ(platform.fakeUi().messages[1].title, QStringLiteral("frmFileManager.Form_Unload"));
    EXPECT_TRUE(platform.fakeSettings().writes.isEmpty());
}

// A settings file that is a link to a device or a FIFO neither holds up the start nor is
// written over: the window starts on the defaults and reports the refused file once, under
// Form_Load; closing with "Save Settings On Exit" and starting again say nothing more, and the
// file is as it was.
TEST(SettingsSurvival, RefusedSettingsFileIsReportedOnceAndKept) {
    for (const bool fifo : {false, true}) {
        SCOPED_TRACE(fifo ? "FIFO" : "link to /dev/null");
        QTemporaryDir config;
        ASSERT_TRUE(QDir(config.path()).mkdir(QStringLiteral("Tamsel Quillon")));
        const std::string path =
            config.filePath(QStringLiteral("Tamsel Quillon/settings.ini")).toStdString();
        ASSERT_EQ(fifo ? ::mkfifo(path.c_str(), 0600) : ::symlink("/dev/null", path.c_str()), 0);
        IniPlatform platform(config.path());
        jobs::InlineExecutor executor;
        {
            auto w = start(platform, executor);
            w->show();
            ASSERT_EQ(platform.fakeUi().messages.size(), 1u);
            EXPECT_TRUE(platform.fakeUi().messages[0].text.startsWith(
                QStringLiteral("Error: 75. Path/File access error. The settings file ")))
                << platform.fakeUi().messages[0].text.toStdString();
            EXPECT_EQ(platform.fakeUi().messages[0].title,
                      QStringLiteral("frmFileManager.Form_Load"));
            EXPECT_TRUE(w->action(QStringLiteral("mnuSaveExit"))->isChecked());
            w->close();
        }
        start(platform, executor)->close();
        EXPECT_EQ(platform.fakeUi().messages.size(), 1u);
        struct stat st {};
        ASSERT_EQ(::lstat(path.c_str(), &st), 0);
        EXPECT_TRUE(fifo ? S_ISFIFO(st.st_mode) : S_ISLNK(st.st_mode));
    }
}

// Stored sizes of zero, negative or too small values open the window at its design size (each
// side on its own); absurd ones are shrunk to the screen. Closing saves the sane size.
TEST(SettingsSurvival, StoredSizesBelowTheMinimumUseTheDesignSize) {
    test::FakePlatform platform;
    jobs::InlineExecutor executor;
    const QString store = QStringLiteral("Tamsel Quillon/Settings/");
    auto set = [&](const char* key, const QString& value) {
        platform.fakeSettings().values[store + QString::fromLatin1(key)] = value;
    };
    frmFileManager probe(platform, executor);
    const auto px = [&](double twips) { return controls::twipsToPixels(twips, &probe); };
    const QSize screen = probe.screen()->availableGeometry().size();
    const int designWidth = px(11880), designHeight = px(6615);
    const struct {
        const char* width;
        const char* height;
        QSize expected;
    } cases[] = {
        {"0", "0", QSize(designWidth, designHeight)},
        {"-6500", "4500", QSize(designWidth, px(4500))},
        {"6000", "-1", QSize(px(6000), designHeight)},
        {"15", "285", QSize(designWidth, designHeight)}, // 1 x 19 pixels
        {"6000", "1e12", QSize(px(6000), screen.height())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.width) + " x " + c.height);
        set("Maximized", QStringLiteral("0"));
        set("MainLeft", QStringLiteral("0"));
        set("MainTop", QStringLiteral("0"));
        set("MainWidth", QString::fromLatin1(c.width));
        set("MainHeight", QString::fromLatin1(c.height));
        auto w = start(platform, executor);
        EXPECT_EQ(w->size(), c.expected);
        w->show();
        w->close();
        EXPECT_GT(platform.fakeSettings().values.value(store + QStringLiteral("MainWidth")).toInt(),
                  1000);
        EXPECT_GT(
            platform.fakeSettings().values.value(store + QStringLiteral("MainHeight")).toInt(),
            1000);
    }
}

} // namespace
} // namespace tq
