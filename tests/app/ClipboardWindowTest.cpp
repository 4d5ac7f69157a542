#include "app/frmFileManager.h"
#include "controls/ListView.h"
#include "jobs/InlineExecutor.h"
#include "jobs/ThreadJobRunner.h"
#include "platform/DragSource.h"
#include "support/FakePlatform.h"

#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace tq {
namespace {

// The window started in C:\Data (a.txt, b.txt and the folder Sub).
class ClipboardWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform.makeTree(
            {{"C:\\Data\\a.txt", 1}, {"C:\\Data\\b.txt", 2}, {"C:\\Data\\Sub\\c.txt"}});
        platform.fakeSettings().values[QStringLiteral("Tamsel Quillon/Settings/Directory")] =
            QStringLiteral("C:\\Data\\");
        window = std::make_unique<frmFileManager>(platform, executor);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // Transfers run as jobs of the window's runner: its thread runs its events until every job
    // has ended (a job still running after ten seconds is a hung one).
    void finishJobs() {
        auto& runner = dynamic_cast<jobs::ThreadJobRunner&>(window->jobRunner());
        QSignalSpy finished(&runner, &jobs::ThreadJobRunner::jobFinished);
        while (runner.runningCount() > 0)
            ASSERT_TRUE(finished.wait(10000)) << "a job still runs";
    }
    bool exists(const char* path) { return platform.files().exists(QLatin1String(path)); }
    controls::ListView& list() { return *window->ListView1; }

    test::FakePlatform platform;
    jobs::InlineExecutor executor;
    std::unique_ptr<frmFileManager> window;
};

// Ctrl+C in the list, then Ctrl+V in another folder, copies the file there; Ctrl+X and Ctrl+V
// move one.
TEST_F(ClipboardWindowTest, CtrlCOrXThenCtrlV) {
    window->selectRow(QStringLiteral("a.txt"));
    list().setFocus();
    QTest::keyClick(&list(), Qt::Key_C, Qt::ControlModifier);
    window->navigate(Location::folder(QStringLiteral("C:\\Data\\Sub\\")));
    QTest::keyClick(&list(), Qt::Key_V, Qt::ControlModifier);
    finishJobs();
    EXPECT_TRUE(exists("C:\\Data\\Sub\\a.txt"));
    EXPECT_TRUE(exists("C:\\Data\\a.txt"));

    window->navigate(Location::folder(QStringLiteral("C:\\Data\\")));
    window->selectRow(QStringLiteral("b.txt"));
    QTest::keyClick(&list(), Qt::Key_X, Qt::ControlModifier);
    window->navigate(Location::folder(QStringLiteral("C:\\Data\\Sub\\")));
    QTest::keyClick(&list(), Qt::Key_V, Qt::ControlModifier);
    finishJobs();
    EXPECT_TRUE(exists("C:\\Data\\Sub\\b.txt"));
    EXPECT_FALSE(exists("C:\\Data\\b.txt"));
    EXPECT_TRUE(platform.fakeUi().messages.empty());
}

// Files another file manager drops on the list go into the folder it shows: moved within their
// drive, copied with Ctrl; a program that offers only a copy of its file has it copied. The
// list shows them once the transfer has ended.
TEST_F(ClipboardWindowTest, DropsOnTheListGoIntoItsFolder) {
    window->navigate(Location::folder(QStringLiteral("C:\\Data\\Sub\\")));
    const auto drop = [&](const char* file, Qt::KeyboardModifiers keys,
                          Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction) {
        const std::unique_ptr<QMimeData> drag(
            platform::fileListMimeData({platform.native(QLatin1String(file))}));
        const QPoint at(20, 20);
        QDragEnterEvent enter(at, offered, drag.get(), Qt::LeftButton, keys);
        QCoreApplication::sendEvent(list().viewport(), &enter);
        QDropEvent event(at, offered, drag.get(), Qt::LeftButton, keys);
        QCoreApplication::sendEvent(list().viewport(), &event);
        finishJobs();
    };
    drop("C:\\Data\\a.txt", Qt::NoModifier);
    EXPECT_TRUE(exists("C:\\Data\\Sub\\a.txt"));
    EXPECT_FALSE(exists("C:\\Data\\a.txt"));
    drop("C:\\Data\\b.txt", Qt::ControlModifier);
    EXPECT_TRUE(exists("C:\\Data\\Sub\\b.txt"));
    EXPECT_TRUE(exists("C:\\Data\\b.txt"));
    QStringList shown;
    for (int row = 0; row < list().items().rowCountOf(); ++row)
        shown << list().items().cell(row, 0);
    shown.sort();
    EXPECT_EQ(shown, QStringList({"a.txt", "b.txt", "c.txt"}));

    platform.writeFile(QStringLiteral("C:\\Data\\d.txt"));
    drop("C:\\Data\\d.txt", Qt::NoModifier, Qt::CopyAction);
    EXPECT_TRUE(exists("C:\\Data\\Sub\\d.txt"));
    EXPECT_TRUE(exists("C:\\Data\\d.txt"));
}

} // namespace
} // namespace tq
