#include "app/ShowInFolder.h"
#include "app/frmFileManager.h"
#include "controls/ListView.h"
#include "filelist/FolderReading.h"
#include "jobs/ThreadExecutor.h"
#include "support/FakePlatform.h"
#include "support/FakeShell.h"
#include "support/VolumeGate.h"
#include "undo/UndoJournal.h"

#include <QAction>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>

namespace tq {
namespace {

using test::runEventsUntil;
using test::VolumeGate;

// The window's commands over a volume that stops answering: Undo, Redo and Restore make their
// calls off the window's thread, and what follows them comes when the volume answers.
class StalledCommandsWindowTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (VolumeGate& gate : gates)
            gate.open();
        executor.waitUntilNoneRunning();
    }

    // A hook for the paths under `prefix` while `silent`: they wait for the gate on a worker;
    // one asked on the window's thread is noted instead (waiting there would hang the test).
    std::function<void(const QString&)> silentOffWindowThread(const QString& prefix) {
        return [this, prefix](const QString& path) {
            if (!silent || !path.startsWith(prefix, Qt::CaseInsensitive))
                return;
            if (QThread::currentThread() == QCoreApplication::instance()->thread())
                onWindowThread = true;
            else
                gates[gate].wait();
        };
    }
    std::unique_ptr<frmFileManager> start(const QString& folder) {
        auto w = std::make_unique<frmFileManager>(platform, executor);
        w->FillListView1WithFiles(folder);
        EXPECT_TRUE(runEventsUntil([&] { return !w->folderReading().reading(); }));
        return w;
    }
    static QStringList rowNames(frmFileManager& w) {
        QStringList names;
        for (int i = 0; i < w.ListView1->items().rowCountOf(); ++i)
            names << w.ListView1->items().cell(i, 0);
        names.sort();
        return names;
    }
    void choose(frmFileManager& w, const char* item) { w.action(QLatin1String(item))->trigger(); }

    std::atomic<bool> silent = false;
    std::atomic<bool> onWindowThread = false;
    VolumeGate gates[2];       // a silent volume answers once the gate in use opens
    std::atomic<int> gate = 0; // the gate in use
    test::FakePlatform platform;
    jobs::ThreadExecutor executor{{.contents = std::chrono::seconds(10), .facts = {}}};
};

// Undo and Redo of a renamed folder the window shows, while its volume is silent: the window
// goes on at once, still in the folder; it follows the folder back and forth, and the list
// shows its files, when the volume answers. No check of the folders is made on its thread.
TEST_F(StalledCommandsWindowTest, UndoAndRedoFollowAFolderWhenItsVolumeAnswers) {
    platform.makeTree({{"C:\\Work\\Old\\one.txt", 1}});
    platform.stallStats(silentOffWindowThread(QStringLiteral("C:\\Work\\")));
    auto w = start(QStringLiteral("C:\\Work\\Old"));
    platform.fakeUi().inputAnswers = {QStringLiteral("New")};
    choose(*w, "mnuRRenameFolder");
    ASSERT_TRUE(runEventsUntil([&] { return w->CurrentFolder() == "C:\\Work\\New\\"; }));
    ASSERT_TRUE(runEventsUntil([&] { return w->undoJournal().canUndo(); }));

    const std::pair<const char*, const char*> replays[] = {{"mnuUndo", "C:\\Work\\Old\\"},
                                                           {"mnuRedo", "C:\\Work\\New\\"}};
    for (const auto& [item, followed] : replays) {
        SCOPED_TRACE(item);
        const QString before = w->CurrentFolder();
        silent = true;
        executor.setPatience({.contents = std::chrono::milliseconds(0), .facts = {}});
        choose(*w, item);
        EXPECT_EQ(w->CurrentFolder(), before);

        executor.setPatience({.contents = std::chrono::seconds(10), .facts = {}});
        gates[gate].open();
        EXPECT_TRUE(runEventsUntil([&] {
            return w->CurrentFolder() == QLatin1String(followed) && !w->folderReading().reading() &&
                   rowNames(*w) == QStringList{"one.txt"};
        }));
        EXPECT_FALSE(onWindowThread);
        silent = false;
        ++gate;
    }
    EXPECT_TRUE(platform.fakeUi().messages.empty());
}

// Restore while the bin's volume is silent: the window goes on at once and a second Restore
// meanwhile does nothing; the question about a taken place, the items back in their places
// and the bin listed again come when the volume answers.
TEST_F(StalledCommandsWindowTest, RestoreWaitsForTheVolumeOffTheWindowsThread) {
    platform.makeTree({{"C:\\Data\\a.txt", 1}, {"C:\\Data\\b.txt", 2}});
    platform.fakeShell().perform = true;
    platform::FileOperation toBin;
    toBin.operation = platform::fo::Delete;
    toBin.from = {QStringLiteral("C:\\Data\\a.txt"), QStringLiteral("C:\\Data\\b.txt")};
    toBin.flags = platform::fof::AllowUndo | platform::fof::NoConfirmation;
    ASSERT_EQ(platform.shell().fileOperation(toBin), 0);
    platform.writeFile(QStringLiteral("C:\\Data\\b.txt"), "new b");
    platform.fakeShell().beforeRestore = silentOffWindowThread(QStringLiteral("C:\\RECYCLED\\"));
    auto w = start(QStringLiteral("C:\\RECYCLED"));
    ASSERT_EQ(rowNames(*w), (QStringList{"a.txt", "b.txt"}));
    w->ListView1->setCheckBoxes(true);
    for (int row = 0; row < 2; ++row)
        w->ListView1->items().setChecked(row, true);

    silent = true;
    executor.setPatience({.contents = std::chrono::milliseconds(0), .facts = {}});
    choose(*w, "mnuRBRestore");
    choose(*w, "mnuRBRestore"); // on its way still: nothing more
    EXPECT_EQ(rowNames(*w), (QStringList{"a.txt", "b.txt"}));
    EXPECT_TRUE(platform.fakeUi().choiceQuestions.empty());

    platform.fakeUi().choiceAnswers = {{2, false}}; // keep both
    executor.setPatience({.contents = std::chrono::seconds(10), .facts = {}});
    gates[0].open();
    EXPECT_TRUE(
        runEventsUntil([&] { return !w->folderReading().reading() && rowNames(*w).isEmpty(); }));
    EXPECT_FALSE(onWindowThread);
    EXPECT_EQ(platform.fakeUi().choiceQuestions.size(), 1u);
    EXPECT_TRUE(platform.files().exists(QStringLiteral("C:\\Data\\a.txt")));
    EXPECT_TRUE(platform.files().exists(QStringLiteral("C:\\Data\\b (2).txt")));
    EXPECT_TRUE(platform.fakeUi().messages.empty());
}

// Rows ticked while their volume is silent: the window goes on at once with the panel as it
// was; the count and bytes of the last ticks come when the volume answers, and none of the
// files' lengths is asked on the window's thread.
TEST_F(StalledCommandsWindowTest, CheckedRowsAreCountedWhenTheirVolumeAnswers) {
    platform.makeTree({{"C:\\Work\\a.txt", 1000}, {"C:\\Work\\b.txt", 48}});
    platform.stallStats(silentOffWindowThread(QStringLiteral("C:\\Work\\")));
    auto w = start(QStringLiteral("C:\\Work"));
    w->ListView1->setCheckBoxes(true);
    const QString before = w->panelText(3);

    silent = true;
    executor.setPatience({.contents = std::chrono::milliseconds(0), .facts = {}});
    w->ListView1->items().setChecked(0, true);
    w->ListView1->items().setChecked(1, true);
    w->ListView1_Click();
    EXPECT_EQ(w->panelText(3), before);

    gates[0].open();
    EXPECT_TRUE(runEventsUntil([&] { return w->panelText(3) == "2 Selected  1048 Bytes"; }));
    EXPECT_FALSE(onWindowThread);
}

// A file opened while its volume is silent, from the menu and by a double-click: the window
// goes on at once; the open calls, and the box that no program opens the file, come when the
// volume answers.
TEST_F(StalledCommandsWindowTest, AFileIsOpenedWhenItsVolumeAnswers) {
    platform.makeTree({{"C:\\Work\\a.xyz", 1}});
    platform.fakeShell().beforeOpen = silentOffWindowThread(QStringLiteral("C:\\Work\\"));
    platform.fakeShell().openResult = platform::seerr::NoAssociation;
    auto w = start(QStringLiteral("C:\\Work"));
    w->selectRowWhenListed(QStringLiteral("a.xyz"));

    silent = true;
    executor.setPatience({.contents = std::chrono::milliseconds(0), .facts = {}});
    choose(*w, "mnuOpenFile");
    emit w->ListView1->doubleClicked(w->ListView1->currentIndex());
    EXPECT_TRUE(platform.fakeUi().messages.empty());

    gates[0].open();
    EXPECT_TRUE(runEventsUntil([&] { return platform.fakeUi().messages.size() == 2; }));
    EXPECT_FALSE(onWindowThread);
    ASSERT_EQ(platform.fakeShell().opened.size(), 2u);
    for (const test::ShellOpenCall& call : platform.fakeShell().opened)
        EXPECT_EQ(call.file, QStringLiteral("C:\\Work\\a.xyz"));
    EXPECT_TRUE(platform.fakeUi().messages[0].text.startsWith("No Program Is Set To Open a.xyz"));
}

// The desktop asks to show files on a volume that is silent: the window goes on at once where
// it was, a second request meanwhile waits its turn, and both are shown, the last one staying,
// when the volume answers.
TEST_F(StalledCommandsWindowTest, ShownItemsWaitForTheirVolumeOffTheWindowsThread) {
    platform.makeTree({{"C:\\Work\\a.txt", 1}, {"C:\\Work\\b.txt", 2}, {"C:\\Other\\c.txt", 3}});
    platform.stallStats(silentOffWindowThread(QStringLiteral("C:\\Work\\")));
    auto w = start(QStringLiteral("C:\\Other"));
    ShowInFolder requests(*w);
    const auto url = [&](const char* path) {
        return QStringLiteral("file://") +
               QString::fromStdString(platform.native(QLatin1String(path)));
    };

    silent = true;
    executor.setPatience({.contents = std::chrono::milliseconds(0), .facts = {}});
    requests.showItems({url("C:\\Work\\a.txt")}, QString());
    requests.showItems({url("C:\\Work\\b.txt")}, QString());
    EXPECT_EQ(w->CurrentFolder(), QStringLiteral("C:\\Other\\"));

    executor.setPatience({.contents = std::chrono::seconds(10), .facts = {}});
    gates[0].open();
    EXPECT_TRUE(runEventsUntil([&] {
        return w->CurrentFolder() == "C:\\Work\\" && !w->folderReading().reading() &&
               w->selectedRowText() == "b.txt";
    }));
    EXPECT_FALSE(onWindowThread);
    EXPECT_TRUE(platform.fakeUi().messages.empty());
}

// A terminal opened in a folder whose volume is silent: the window goes on at once, and the
// terminal (here: the box that none is installed) comes when the volume answers.
TEST_F(StalledCommandsWindowTest, ATerminalOpensWhenItsFoldersVolumeAnswers) {
    platform.makeTree({{"C:\\Work\\a.txt", 1}});
    platform.fakeSystem().beforeTerminal = silentOffWindowThread(QStringLiteral("C:\\Work\\"));
    platform.fakeSystem().terminalFails = true;
    auto w = start(QStringLiteral("C:\\Work"));

    silent = true;
    executor.setPatience({.contents = std::chrono::milliseconds(0), .facts = {}});
    choose(*w, "mnuOpenDOSWindow");
    EXPECT_TRUE(platform.fakeUi().messages.empty());

    gates[0].open();
    EXPECT_TRUE(runEventsUntil([&] { return platform.fakeUi().messages.size() == 1; }));
    EXPECT_FALSE(onWindowThread);
    EXPECT_EQ(platform.fakeSystem().terminals, QStringList{"C:\\Work\\"});
    EXPECT_EQ(platform.fakeUi().messages[0].text,
              "Unable To Open A Terminal: No Terminal Is Installed");
}

// A file deleted in a folder that answers late: the window goes on at once, and the row that
// took the deleted one's place is selected when the rows come.
TEST_F(StalledCommandsWindowTest, TheRowAfterADeletedOneIsSelectedWhenTheFolderAnswers) {
    platform.makeTree({{"C:\\Work\\a.txt", 1}, {"C:\\Work\\b.txt", 2}, {"C:\\Work\\c.txt", 3}});
    platform.stallFolderReads(silentOffWindowThread(QStringLiteral("C:\\Work")));
    auto w = start(QStringLiteral("C:\\Work"));
    w->selectRowWhenListed(QStringLiteral("b.txt"));

    silent = true;
    executor.setPatience({.contents = std::chrono::milliseconds(0), .facts = {}});
    platform.fakeUi().messageAnswers = {platform::MsgResult::Yes};
    choose(*w, "mnuPermDel");
    ASSERT_TRUE(runEventsUntil([&] {
        return !platform.files().exists(QStringLiteral("C:\\Work\\b.txt")) &&
               w->folderReading().reading();
    }));
    gates[0].open();
    EXPECT_TRUE(runEventsUntil([&] {
        return !w->folderReading().reading() && rowNames(*w) == QStringList{"a.txt", "c.txt"};
    }));
    EXPECT_EQ(w->selectedRowText(), QStringLiteral("c.txt"));
    EXPECT_FALSE(onWindowThread);
}

} // namespace
} // namespace tq
