#include "app/frmFileManager.h"
#include "controls/ListView.h"
#include "drive/VolumeCalls.h"
#include "support/FakePlatform.h"
#include "support/VolumeGate.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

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
        VolumeCalls::waitUntilNoneRunning();
    }

    std::unique_ptr<frmFileManager> start() {
        return std::make_unique<frmFileManager>(
            platform, nullptr, std::nullopt,
            WindowOptions{.volumeQueriesOffThread = true, .volumePatienceMs = 0});
    }
    QStringList driveTexts(frmFileManager& w) {
        QStringList texts;
        QTreeWidgetItem* computer = w.TreeView1->topLevelItem(1);
        for (int i = 0; i < computer->childCount(); ++i)
            texts << computer->child(i)->text(0);
        return texts;
    }

    VolumeGate gate;
    test::FakePlatform platform;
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

} // namespace
} // namespace tq
