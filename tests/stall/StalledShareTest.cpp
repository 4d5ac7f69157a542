// The window over a network share that stops answering, mounted for real through FUSE in a
// mount namespace of this test's own. Needs root and /dev/fuse; skipped otherwise.
#include "StallFs.h"
#include "app/frmFileManager.h"
#include "commands/PropertiesSheet.h"
#include "commands/frmMoveFile.h"
#include "common/ShellCalls.h"
#include "controls/DirListBox.h"
#include "controls/DriveListBox.h"
#include "controls/ListView.h"
#include "drive/CDriveInfo.h"
#include "find/frmFind.h"
#include "imaging/frmImageViewer.h"
#include "jobs/InlineExecutor.h"
#include "jobs/ThreadExecutor.h"
#include "platform/Drives.h"
#include "platform/linux/LinuxPlatform.h"
#include "support/VolumeGate.h"
#include "zipengine/ZipEngine.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tq::test {
namespace {

// Why the share cannot be mounted here, or "" when it can.
std::string whyNoMount() {
    if (::geteuid() != 0)
        return "mounting a FUSE share in a private mount namespace needs root";
    if (::access("/dev/fuse", R_OK | W_OK) != 0)
        return "/dev/fuse is missing";
    if (::unshare(CLONE_NEWNS) != 0)
        return "no mount namespace of our own (unshare failed)";
    // Nothing mounted here is seen outside this process.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return "mounts cannot be made private";
    return {};
}

// Notes whether the share still stalled when the window first painted.
class PaintWatch : public QObject {
public:
    PaintWatch(const QWidget& window, const StallFs& fs) : m_window(window), m_fs(fs) {
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!painted && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &m_window) {
            painted = true;
            stalledAtPaint = m_fs.stalled();
        }
        return false;
    }
    bool painted = false;
    bool stalledAtPaint = false;

private:
    const QWidget& m_window;
    const StallFs& m_fs;
};

QStringList rowNames(controls::ListView& list) {
    QStringList names;
    for (int i = 0; i < list.items().rowCountOf(); ++i)
        names << list.items().cell(i, 0);
    names.sort();
    return names;
}

QTreeWidgetItem* driveNode(QTreeWidget& tree, QChar letter) {
    QTreeWidgetItem* computer = tree.topLevelItem(1);
    for (int i = 0; i < computer->childCount(); ++i)
        if (computer->child(i)->text(0).endsWith(QStringLiteral("(%1:)").arg(letter)))
            return computer->child(i);
    return nullptr;
}

// Each test runs where a FUSE share can be mounted (skipped with the reason otherwise), with
// the user's folders in a temporary home so that nothing the window saves reaches the real ones.
class StalledShare : public ::testing::Test {
protected:
    void SetUp() override {
        if (const std::string why = whyNoMount(); !why.empty()) {
            std::printf("skipped: %s\n", why.c_str());
            GTEST_SKIP() << why;
        }
        ASSERT_TRUE(home.isValid());
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME"})
            ::setenv(name, home.path().toLocal8Bit().constData(), 1);
    }
    QTemporaryDir home;
};

// While the share does not answer, the window comes up, and selecting and expanding the share's
// drive node return at once; the share's folders and files show when it answers again.
TEST_F(StalledShare, TheWindowNeverWaitsForTheShare) {
    const std::string mountPoint = "/mnt/tq-stall-" + std::to_string(::getpid());
    ASSERT_EQ(::mkdir(mountPoint.c_str(), 0755), 0);
    {
        StallFs share(mountPoint, 30); // a guard: the landed window would wait this long
        if (!share.mounted()) {        // no FUSE in this kernel or container: nothing to measure
            ::rmdir(mountPoint.c_str());
            std::printf("skipped: the FUSE share could not be mounted\n");
            GTEST_SKIP() << "the FUSE share could not be mounted";
        }
        auto machine = platform::makeLinuxPlatform(platform::libzipServices());
        QChar letter;
        for (const platform::DriveMount& m : machine->drives().map()->mounts())
            if (m.root == mountPoint)
                letter = m.letter;
        ASSERT_FALSE(letter.isNull()) << "the share got no drive letter";
        const QString root = QString(letter) + QStringLiteral(":\\");
        EXPECT_EQ(machine->drives().driveType(root), platform::drivetype::Remote);

        QElapsedTimer clock;
        clock.start();
        jobs::ThreadExecutor executor;
        frmFileManager window(*machine, executor);
        PaintWatch watch(window, share);
        window.show();
        ASSERT_TRUE(runEventsUntil([&] { return watch.painted; }));
        const double firstPaint = clock.nsecsElapsed() / 1e6;
        EXPECT_TRUE(watch.stalledAtPaint) << "the first paint waited for the share";

        QTreeWidgetItem* node = driveNode(*window.TreeView1, letter);
        ASSERT_TRUE(node);
        clock.restart();
        window.TreeView1->setCurrentItem(node);
        const double selection = clock.nsecsElapsed() / 1e6;
        clock.restart();
        node->setExpanded(true);
        const double expansion = clock.nsecsElapsed() / 1e6;
        EXPECT_TRUE(share.stalled()) << "selecting or expanding the node waited for the share";
        EXPECT_GE(share.stalledCalls(), 1);
        std::printf("while the share stalls: first paint %.1f ms, node selection %.1f ms, "
                    "expansion %.1f ms\n",
                    firstPaint, selection, expansion);

        // Selecting the share again and again waits behind the call already parked on it: no
        // more threads are parked.
        const int parked = executor.workersRunning();
        for (int i = 0; i < 3; ++i) {
            window.TreeView1->setCurrentItem(window.TreeView1->topLevelItem(0));
            window.TreeView1->setCurrentItem(node);
        }
        EXPECT_LE(executor.workersRunning(), parked) << "each selection parked a thread";

        // The dialogs' drive lists ask every volume for its label; choosing the share's drive
        // reads its root. Neither waits for the share. (Built and driven without exec().)
        clock.restart();
        auto move = std::make_unique<frmMoveFile>(window, &window);
        const double moveOpen = clock.nsecsElapsed() / 1e6;
        clock.restart();
        move->Drive1->setDrive(root);
        const double moveDrive = clock.nsecsElapsed() / 1e6;
        EXPECT_EQ(move->Drive1->driveRoot(), root);
        int slideIndex = 0;
        clock.restart();
        auto viewer = std::make_unique<imaging::frmImageViewer>(
            imaging::ImageViewerServices{machine->files(), machine->drives(), machine->clock(),
                                         machine->system(), machine->wallpaper(), machine->ui()},
            executor, slideIndex, imaging::ViewerShell{});
        const double viewerOpen = clock.nsecsElapsed() / 1e6;
        clock.restart();
        viewer->Drive1->setDrive(root);
        const double viewerDrive = clock.nsecsElapsed() / 1e6;
        EXPECT_TRUE(share.stalled()) << "a dialog waited for the share";
        for (const double ms : {moveOpen, moveDrive, viewerOpen, viewerDrive})
            EXPECT_LT(ms, 200);
        // Opening them again parks no more threads: the calls wait for the share's workers.
        const int parkedWithDialogs = executor.workersRunning();
        for (int i = 0; i < 3; ++i) {
            frmMoveFile again(window, &window);
            again.Drive1->setDrive(root);
        }
        EXPECT_LE(executor.workersRunning(), parkedWithDialogs) << "a dialog parked a thread";
        std::printf("while the share stalls: Move File opens in %.1f ms, its drive change %.1f ms; "
                    "the image viewer opens in %.1f ms, its drive change %.1f ms\n",
                    moveOpen, moveDrive, viewerOpen, viewerDrive);

        share.release();
        EXPECT_TRUE(runEventsUntil([&] {
            return rowNames(*window.ListView1) == QStringList{"notes.txt"} &&
                   node->childCount() == 1 && node->child(0)->text(0) == QStringLiteral("docs");
        }));
        EXPECT_EQ(window.CurrentFolder(), root);
        // The dialogs show the share's label and root folder once it answers.
        const QString shareEntry = QString(letter).toLower() + u':';
        EXPECT_TRUE(runEventsUntil([&] {
            return move->Dir1->path() == root && viewer->Dir1->path() == root &&
                   move->Drive1->drive().startsWith(shareEntry);
        }));
        EXPECT_EQ(move->Dir1->entryPath(1), root + QStringLiteral("docs"));

        // The share falls silent again once its docs folder shows the zip: selecting the zip's
        // node and opening the zip's properties return at once; both show when it answers.
        QTreeWidgetItem* docs = node->child(0);
        docs->setExpanded(true);
        ASSERT_TRUE(runEventsUntil([&] {
            return docs->childCount() == 1 && docs->child(0)->text(0) == QStringLiteral("pack.zip");
        }));
        QTreeWidgetItem* zip = docs->child(0);
        const QString zipPath = root + QStringLiteral("docs\\pack.zip");
        share.stallAgain(30);
        clock.restart();
        window.TreeView1->setCurrentItem(zip);
        const double zipSelection = clock.nsecsElapsed() / 1e6;
        clock.restart();
        EXPECT_GT(ShowProperties(machine->shell(), zipPath, &window), 32);
        const double properties = clock.nsecsElapsed() / 1e6;
        EXPECT_TRUE(share.stalled()) << "the zip's listing or its properties waited for the share";
        for (const double ms : {zipSelection, properties})
            EXPECT_LT(ms, 200);
        std::printf("while the share stalls: the zip's node selection %.1f ms, its properties "
                    "%.1f ms\n",
                    zipSelection, properties);
        share.release();
        const auto sheetOpen = [&] {
            for (const PropertiesSheet* sheet : window.findChildren<PropertiesSheet*>())
                if (sheet->facts().path == zipPath && sheet->isVisible())
                    return true;
            return false;
        };
        EXPECT_TRUE(runEventsUntil([&] {
            return rowNames(*window.ListView1) == QStringList{"inside.txt"} && sheetOpen();
        }));
    }
    ::rmdir(mountPoint.c_str());
}

// Closing the window while a Find over the share and a refresh of it (F5) are parked on the
// share: the window goes within a second instead of when the share answers, and what the parked
// calls deliver once it answers is dropped.
TEST_F(StalledShare, ClosingDoesNotWaitForTheShare) {
    const std::string mountPoint = "/mnt/tq-stall-close-" + std::to_string(::getpid());
    ASSERT_EQ(::mkdir(mountPoint.c_str(), 0755), 0);
    {
        StallFs share(mountPoint, 30);
        if (!share.mounted()) {
            ::rmdir(mountPoint.c_str());
            GTEST_SKIP() << "the FUSE share could not be mounted";
        }
        // Kept to the process's end, held where the leak check finds it: a worker parked on the
        // share still holds it when the share answers, after the window has gone.
        static auto* const kept = new std::vector<std::unique_ptr<platform::Platform>>;
        platform::Platform& machine =
            *kept->emplace_back(platform::makeLinuxPlatform(platform::libzipServices()));
        QChar letter;
        for (const platform::DriveMount& m : machine.drives().map()->mounts())
            if (m.root == mountPoint)
                letter = m.letter;
        ASSERT_FALSE(letter.isNull());
        const QString root = QString(letter) + QStringLiteral(":\\");

        jobs::ThreadExecutor executor;
        auto window = std::make_unique<frmFileManager>(machine, executor);
        window->show();
        QTreeWidgetItem* node = driveNode(*window->TreeView1, letter);
        ASSERT_TRUE(node);
        window->TreeView1->setCurrentItem(node);
        window->action(QStringLiteral("mnuRefresh1"))->trigger();
        const find::FindServices services{machine.files(), machine.treeScan(), machine.drives(),
                                          machine.clock(), machine.registry(), machine.ui()};
        auto* finder = new find::frmFind(services, window->jobRunner(), window.get());
        finder->txtPath->setText(root);
        const int before = share.stalledCalls();
        finder->cmdFind_Click();
        ASSERT_TRUE(runEventsUntil([&] { return share.stalledCalls() > before; }))
            << "the Find never reached the share";

        QElapsedTimer clock;
        clock.start();
        window.reset();
        const double closing = clock.nsecsElapsed() / 1e6;
        EXPECT_TRUE(share.stalled()) << "closing waited for the share";
        EXPECT_LT(closing, 1000);
        std::printf("while the share stalls: the window closes in %.1f ms\n", closing);

        share.release();
        executor.waitUntilNoneRunning();
        QCoreApplication::processEvents(); // nothing late reaches the window that has gone
    }
    ::rmdir(mountPoint.c_str());
}

// For comparison only (run with --gtest_also_run_disabled_tests): the calls the window made on
// its own thread before they moved off it, against the same stalled share. Before the first
// paint the tree asked every drive's facts through CDriveInfo (statfs on the share); selecting
// the share's node listed it on the window's thread (opendir). The share answers after 3 s.
TEST_F(StalledShare, DISABLED_TheCallsOnTheWindowsThreadForComparison) {
    const std::string mountPoint = "/mnt/tq-stall-" + std::to_string(::getpid());
    ASSERT_EQ(::mkdir(mountPoint.c_str(), 0755), 0);
    {
        StallFs share(mountPoint, 3);
        ASSERT_TRUE(share.mounted());
        auto machine = platform::makeLinuxPlatform(platform::libzipServices());
        QElapsedTimer clock;
        clock.start();
        CDriveInfo info(machine->drives(), machine->files());
        const uint32_t mask = machine->drives().logicalDrives();
        for (int i = 0; i < 26; ++i)
            if (mask & (1u << i))
                info.setDrive(QString(QChar(u'A' + i)) + QStringLiteral(":\\"));
        jobs::InlineExecutor onThisThread;
        frmFileManager window(*machine, onThisThread);
        PaintWatch watch(window, share);
        window.show();
        ASSERT_TRUE(runEventsUntil([&] { return watch.painted; }));
        const double firstPaint = clock.nsecsElapsed() / 1e6;
        QChar letter;
        for (const platform::DriveMount& m : machine->drives().map()->mounts())
            if (m.root == mountPoint)
                letter = m.letter;
        QTreeWidgetItem* node = driveNode(*window.TreeView1, letter);
        ASSERT_TRUE(node);
        share.stallAgain(3);
        clock.restart();
        window.TreeView1->setCurrentItem(node);
        const double selection = clock.nsecsElapsed() / 1e6;
        // What a dialog's drive list asked on the window's thread before it opened: every
        // drive's label.
        share.stallAgain(3);
        clock.restart();
        for (int i = 0; i < 26; ++i)
            if (mask & (1u << i))
                machine->drives().volumeInformation(QString(QChar(u'A' + i)) +
                                                    QStringLiteral(":\\"));
        const double dialogLabels = clock.nsecsElapsed() / 1e6;
        std::printf("the calls on the window's thread, share stalled for 3 s: first paint %.1f ms, "
                    "node selection %.1f ms, a dialog's drive labels %.1f ms\n",
                    firstPaint, selection, dialogLabels);
    }
    ::rmdir(mountPoint.c_str());
}

} // namespace
} // namespace tq::test
