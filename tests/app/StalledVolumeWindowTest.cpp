#include "app/frmFileManager.h"
#include "controls/ListView.h"
#include "filelist/FolderReading.h"
#include "jobs/ThreadExecutor.h"
#include "support/FakePlatform.h"
#include "support/VolumeGate.h"
#include "transfer/Transfer.h"
#include "undo/UndoJournal.h"

#include <QApplication>
#include <QTest>
#include <QThread>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>

namespace tq {
namespace {

using test::runEventsUntil;
using test::VolumeGate;

// The window over volumes that do not answer (a stalled network share, a dying stick): the
// questions go off the window's thread as the program asks them.
class StalledVolumeWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform.writeFile(QStringLiteral("C:\\a.txt"), "a");
        platform.fakeDrives().drive(u'C')->space = {5ULL << 30, 10ULL << 30, 6ULL << 30};
        platform.fakeDrives().drive(u'C')->volume.label = QStringLiteral("SYS");
        platform.fakeDrives().beforeVolumeQuery = [this](const QString&) { gate.wait(); };
    }
    // The fake volumes go with the test: every question leaves them first.
    void TearDown() override {
        gate.open();
        folderGate.open();
        executor.waitUntilNoneRunning();
    }

    std::unique_ptr<frmFileManager> start() {
        return std::make_unique<frmFileManager>(platform, executor);
    }
    // How long the window waits for a folder read before going on without it.
    void setReadPatience(int ms) {
        executor.setPatience({.contents = std::chrono::milliseconds(ms), .facts = {}});
    }
    QStringList driveTexts(frmFileManager& w) {
        QStringList texts;
        QTreeWidgetItem* computer = w.TreeView1->topLevelItem(1);
        for (int i = 0; i < computer->childCount(); ++i)
            texts << computer->child(i)->text(0);
        return texts;
    }

    // Folders under C:\Slow do not answer until folderGate opens.
    void stallSlowFolders() {
        platform.makeTree({{"C:\\Slow\\one.txt", 1}, {"C:\\Slow\\two.txt", 2}});
        platform.stallFolderReads([this](const QString& folder) {
            if (folder.startsWith(QLatin1String("C:\\Slow")))
                folderGate.wait();
        });
    }
    // A hook for the paths under `prefix` while `silent`: they wait for folderGate on a worker;
    // one asked on the window's thread is noted in `onWindowThread` instead (waiting there
    // would hang the test).
    std::function<void(const QString&)>
    silentOffWindowThread(const QString& prefix, std::shared_ptr<std::atomic<bool>> silent,
                          std::shared_ptr<std::atomic<bool>> onWindowThread) {
        return [this, prefix, silent, onWindowThread](const QString& path) {
            if (!*silent || !path.startsWith(prefix))
                return;
            if (QThread::currentThread() == QCoreApplication::instance()->thread())
                *onWindowThread = true;
            else
                folderGate.wait();
        };
    }
    static QStringList rowNames(frmFileManager& w) {
        QStringList names;
        for (int i = 0; i < w.ListView1->items().rowCountOf(); ++i)
            names << w.ListView1->items().cell(i, 0);
        return names;
    }

    VolumeGate gate;
    VolumeGate folderGate;
    test::FakePlatform platform;
    // The program's executor; the volumes' facts are not waited for, folder reads long.
    jobs::ThreadExecutor executor{{.contents = std::chrono::seconds(10), .facts = {}}};
};

// The window is built while C:'s volume is silent: the drive shows its letter, the space panel
// the drive, and the list its files; label and space join when the volume answers.
TEST_F(StalledVolumeWindowTest, StartsWithoutTheVolumesAndFillsInWhenTheyAnswer) {
    auto w = start();
    EXPECT_EQ(driveTexts(*w), QStringList{QStringLiteral("(C:)")});
    EXPECT_EQ(w->panelText(1), QStringLiteral("C:"));
    EXPECT_EQ(w->ListView1->items().rowCountOf(), 1);

    gate.open();
    EXPECT_TRUE(runEventsUntil([&] {
        return w->panelText(1) == QStringLiteral("C: 10.00 GB (5.00 GB Free)") &&
               driveTexts(*w) == QStringList{QStringLiteral("[SYS] (C:)")};
    }));
}

// A volume that never answers does not hold up the window's closing: the parked questions are
// dropped with it.
TEST_F(StalledVolumeWindowTest, ClosesWhileAVolumeIsSilent) {
    auto w = start();
    gate.waitForCallers(2); // the label and the space
    w->close();
    w.reset();
    gate.open();
    QCoreApplication::processEvents();
}

// A folder that does not answer: the listing returns at once with the list empty under the
// folder's name; half a second on, the caption says it is being read, with the hourglass; the
// rows, the caption and the count come when the folder answers.
TEST_F(StalledVolumeWindowTest, ASlowFolderIsShownWhenItAnswers) {
    stallSlowFolders();
    gate.open();
    auto w = start();
    const QString caption = w->windowTitle();
    setReadPatience(0);
    w->FillListView1WithFiles(QStringLiteral("C:\\Slow"));
    EXPECT_EQ(w->CurrentFolder(), QStringLiteral("C:\\Slow\\"));
    EXPECT_EQ(w->ListView1->items().rowCountOf(), 0);
    EXPECT_TRUE(w->folderReading().reading());

    w->folderReading().showReading(); // the half-second timer, fired by hand
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Reading C:\\Slow\\"));
    EXPECT_EQ(platform.fakeUi().busyDepth, 1);

    folderGate.open();
    EXPECT_TRUE(runEventsUntil([&] { return !w->folderReading().reading(); }));
    EXPECT_EQ(rowNames(*w), (QStringList{"one.txt", "two.txt"}));
    EXPECT_FALSE(w->ListView1->isHidden());
    EXPECT_EQ(w->windowTitle(), caption);
    EXPECT_EQ(w->panelText(2), QStringLiteral("Total Of: 2 File(s)"));
    EXPECT_EQ(platform.fakeUi().busyDepth, 0);
}

// A slow read is dropped when another folder is listed, or when Esc is pressed: its rows never
// replace what is shown then.
TEST_F(StalledVolumeWindowTest, AnotherFolderOrEscAbandonsASlowRead) {
    stallSlowFolders();
    gate.open();
    auto w = start();
    setReadPatience(0);
    w->FillListView1WithFiles(QStringLiteral("C:\\Slow"));
    w->folderReading().showReading();
    setReadPatience(10'000);
    w->FillListView1WithFiles(QStringLiteral("C:\\"));
    EXPECT_FALSE(w->folderReading().reading());
    EXPECT_EQ(rowNames(*w), QStringList{QStringLiteral("a.txt")});
    EXPECT_EQ(platform.fakeUi().busyDepth, 0);

    setReadPatience(0);
    w->FillListView1WithFiles(QStringLiteral("C:\\Slow"));
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w.get());
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_FALSE(w->folderReading().reading());
    EXPECT_FALSE(w->ListView1->isHidden());

    folderGate.open();
    executor.waitUntilNoneRunning();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->ListView1->items().rowCountOf(), 0);
    EXPECT_EQ(w->CurrentFolder(), QStringLiteral("C:\\Slow\\"));
}

// Refreshing (F5) a folder that has stopped answering does not hold the window either: the read
// goes off the window's thread as a listing does, and the new rows come when it answers.
TEST_F(StalledVolumeWindowTest, RefreshOfASilentFolderDoesNotWait) {
    platform.makeTree({{"C:\\Slow\\one.txt", 1}});
    auto silent = std::make_shared<std::atomic<bool>>(false);
    auto readOnWindowThread = std::make_shared<std::atomic<bool>>(false);
    platform.stallFolderReads(
        silentOffWindowThread(QStringLiteral("C:\\Slow"), silent, readOnWindowThread));
    gate.open();
    auto w = start();
    w->FillListView1WithFiles(QStringLiteral("C:\\Slow"));
    ASSERT_EQ(rowNames(*w), QStringList{QStringLiteral("one.txt")});

    platform.writeFile(QStringLiteral("C:\\Slow\\two.txt"), "22");
    *silent = true;
    setReadPatience(0);
    w->Refresh();
    EXPECT_FALSE(*readOnWindowThread);
    EXPECT_TRUE(w->folderReading().reading());

    folderGate.open();
    EXPECT_TRUE(runEventsUntil([&] { return !w->folderReading().reading(); }));
    EXPECT_EQ(rowNames(*w), (QStringList{"one.txt", "two.txt"}));
}

// "Show in folder" on a folder that answers late selects the asked-for row when the rows come,
// as it does on a folder that answers at once.
TEST_F(StalledVolumeWindowTest, AShownRowIsSelectedWhenASlowFolderAnswers) {
    stallSlowFolders();
    gate.open();
    auto w = start();
    setReadPatience(0);
    EXPECT_TRUE(w->showLocation({QStringLiteral("C:\\Slow\\"), QStringLiteral("two.txt")}));
    EXPECT_TRUE(w->folderReading().reading());
    folderGate.open();
    EXPECT_TRUE(runEventsUntil([&] { return !w->folderReading().reading(); }));
    ASSERT_EQ(rowNames(*w), (QStringList{"one.txt", "two.txt"}));
    EXPECT_EQ(w->selectedRowText(), QStringLiteral("two.txt"));
}

// What a copy left is stamped for Undo where the copy ran: a target volume that stops answering
// then holds the copy's job, never the window.
TEST_F(StalledVolumeWindowTest, ACopysEndIsStampedOffTheWindowsThread) {
    platform.makeFolder(QStringLiteral("C:\\Dest"));
    auto silent = std::make_shared<std::atomic<bool>>(true);
    auto statOnWindowThread = std::make_shared<std::atomic<bool>>(false);
    platform.stallStats(
        silentOffWindowThread(QStringLiteral("C:\\Dest\\"), silent, statOnWindowThread));
    gate.open();
    auto w = start();
    bool done = false;
    w->transfers().start(
        {transfer::TransferKind::Copy, {QStringLiteral("C:\\a.txt")}, QStringLiteral("C:\\Dest")},
        [&done](const transfer::TransferReport&) { done = true; });
    EXPECT_FALSE(*statOnWindowThread);
    folderGate.open();
    EXPECT_TRUE(runEventsUntil([&] { return done; }));
    EXPECT_FALSE(*statOnWindowThread);
    *silent = false;
    EXPECT_TRUE(w->undoJournal().canUndo());
}

// A rename and a new folder on a volume that stops answering are made off the window's thread,
// their stamps for Undo too: the window goes on at once, a second rename of the file meanwhile
// asks nothing, and the renamed row, the new folder and their Undo come when the volume answers.
TEST_F(StalledVolumeWindowTest, RenameAndNewFolderWaitForTheVolumeOffTheWindowsThread) {
    platform.makeTree({{"C:\\Work\\old.txt", 1}});
    auto silent = std::make_shared<std::atomic<bool>>(false);
    auto onWindowThread = std::make_shared<std::atomic<bool>>(false);
    const auto hook = silentOffWindowThread(QStringLiteral("C:\\Work\\"), silent, onWindowThread);
    platform.stallChanges(hook);
    platform.stallStats(hook);
    gate.open();
    auto w = start();
    w->FillListView1WithFiles(QStringLiteral("C:\\Work"));
    w->selectRowWhenListed(QStringLiteral("old.txt"));
    ASSERT_EQ(w->selectedRowText(), QStringLiteral("old.txt"));

    *silent = true;
    setReadPatience(0);
    platform.fakeUi().inputAnswers = {QStringLiteral("new.txt"), QStringLiteral("Made")};
    w->action(QStringLiteral("mnuRename"))->trigger();
    w->action(QStringLiteral("mnuRename"))->trigger(); // on its way still: not asked again
    w->action(QStringLiteral("mnuFolder"))->trigger();
    EXPECT_FALSE(*onWindowThread);
    EXPECT_EQ(platform.fakeUi().inputPrompts.size(), 2u);
    EXPECT_EQ(rowNames(*w), QStringList{QStringLiteral("old.txt")});
    EXPECT_FALSE(w->undoJournal().canUndo());

    *silent = false;
    folderGate.open();
    EXPECT_TRUE(runEventsUntil([&] {
        return rowNames(*w).contains(QStringLiteral("new.txt")) &&
               platform.files().exists(QStringLiteral("C:\\Work\\Made")) &&
               w->undoJournal().canUndo();
    }));
    EXPECT_FALSE(platform.files().exists(QStringLiteral("C:\\Work\\old.txt")));
    EXPECT_TRUE(platform.fakeUi().messages.empty());
}

// The current folder renamed while its volume is silent: the window stays in it, then follows
// it to its new name when the volume answers.
TEST_F(StalledVolumeWindowTest, ARenamedFolderIsFollowedWhenItsVolumeAnswers) {
    platform.makeTree({{"C:\\Work\\Old\\one.txt", 1}});
    auto silent = std::make_shared<std::atomic<bool>>(false);
    auto onWindowThread = std::make_shared<std::atomic<bool>>(false);
    platform.stallChanges(
        silentOffWindowThread(QStringLiteral("C:\\Work\\"), silent, onWindowThread));
    gate.open();
    auto w = start();
    w->FillListView1WithFiles(QStringLiteral("C:\\Work\\Old"));

    *silent = true;
    setReadPatience(0);
    platform.fakeUi().inputAnswers = {QStringLiteral("New")};
    w->action(QStringLiteral("mnuRRenameFolder"))->trigger();
    EXPECT_FALSE(*onWindowThread);
    EXPECT_EQ(w->CurrentFolder(), QStringLiteral("C:\\Work\\Old\\"));

    *silent = false;
    setReadPatience(10'000); // the folder followed answers at once
    folderGate.open();
    EXPECT_TRUE(
        runEventsUntil([&] { return w->CurrentFolder() == QStringLiteral("C:\\Work\\New\\"); }));
    EXPECT_TRUE(runEventsUntil([&] { return !w->folderReading().reading(); }));
    EXPECT_EQ(rowNames(*w), QStringList{QStringLiteral("one.txt")});
    EXPECT_TRUE(w->undoJournal().canUndo());
}

} // namespace
} // namespace tq
