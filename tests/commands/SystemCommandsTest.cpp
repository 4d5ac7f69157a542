/*
 * Runs the restart, shut down, format disk and DOS window menu items against a fake platform and
 * checks the message boxes and platform calls they lead to. The fixture installs the commands into
 * a fake file manager context, and ctx.choose then runs one by its menu name. Answers are queued
 * in the fake UI beforehand, and the tests afterwards read what the fakes recorded. Those records
 * build up within a test, so a loop that expects exactly one message clears them before each
 * round.
 */
#include "commands/SystemCommands.h"
#include "support/context/FakeFileManagerContext.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

struct SystemFixture : ::testing::Test {
    test::FakePlatform p;
    // Must stay declared after p: members are built in declaration order, and this one is
    // constructed from p.
    test::FakeFileManagerContext ctx{p};
    test::FakeUi& ui = p.fakeUi();

    void SetUp() override { installSystemCommands(ctx.commands(), ctx); }

    // Adds a drive A: of `type` (no medium) beside C:.
    void addDriveA(int type) {
        test::FakeDrive a;
        a.letter = u'A';
        a.type = type;
        // C: is looked up and copied in beside A:, so it must already exist when this is called.
        p.fakeDrives().setDrives({a, *p.fakeDrives().drive(u'C')}, p.tempRoot() + "/Trash/files");
    }
};

// Each question as written; Yes asks the session, No does nothing.
TEST_F(SystemFixture, RestartAndShutDownAskFirst) {
    struct Case {
        const char* item;
        MsgResult answer;
        const char* question;
        const char* title;
        QStringList calls;
    };
    const Case cases[] = {
        {"mnuRestart",
         MsgResult::Yes,
         "Are You Sure You Want To Restart The Computer?",
         "Restart Computer",
         {"reboot"}},
        {"mnuRestart",
         MsgResult::No,
         "Are You Sure You Want To Restart The Computer?",
         "Restart Computer",
         {}},
        {"mnuShutDown",
         MsgResult::Yes,
         "Are You Sure You Want To Shut Down The Computer?",
         "Shut Down Computer",
         {"shutDown"}},
        {"mnuShutDown",
         MsgResult::No,
         "Are You Sure You Want To Shut Down The Computer?",
         "Shut Down Computer",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        p.fakeDesktop().calls.clear();
        ui.messages.clear();
        ui.messageAnswers = {c.answer};
        ctx.choose(c.item);
        // Stops the test here on a wrong count, because the checks below index messages[0].
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, QLatin1String(c.question));
        EXPECT_EQ(ui.messages[0].title, QLatin1String(c.title));
        EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNo);
        EXPECT_EQ(ui.messages[0].icon, MsgIcon::None);
        EXPECT_EQ(p.fakeDesktop().calls, c.calls);
    }
    // Not cleared between rounds, so this covers all four cases at once.
    EXPECT_TRUE(p.fakeSettings().writes.isEmpty());
}

// Without a drive A:, or with an A: that is not removable, Format Disk refuses.
TEST_F(SystemFixture, FormatDiskRefusesAnyDriveButARemovableA) {
    // -1 stands for the round with no A: at all. It has to come first, since addDriveA leaves its
    // drive in place for the rounds that follow.
    for (int type : {-1, platform::drivetype::Fixed, platform::drivetype::CdRom}) {
        if (type >= 0)
            addDriveA(type);
        ui.messages.clear();
        ctx.choose("mnuFormatDisk");
        ASSERT_EQ(ui.messages.size(), 1u) << type;
        EXPECT_EQ(ui.messages[0].text, "Will Not Format Any Drive Except A:\\");
        EXPECT_EQ(ui.messages[0].title, "Warning");
        EXPECT_EQ(ui.messages[0].buttons, MsgButtons::OkOnly);
        EXPECT_EQ(ui.messages[0].icon, MsgIcon::None);
    }
    EXPECT_TRUE(p.fakeDiskFormatter().calls.empty());
}

// A removable A: gets the shell's format dialog for drive 0, whatever the current folder.
TEST_F(SystemFixture, FormatDiskOpensTheDialogForA) {
    addDriveA(platform::drivetype::Removable);
    p.makeFolder("C:\\Data\\");
    // Shows a folder on C:, so a command that took its drive from the current folder would fail
    // the check for drive 0.
    ctx.showFolder("C:\\Data\\");
    ctx.choose("mnuFormatDisk");
    ASSERT_EQ(p.fakeDiskFormatter().calls.size(), 1u);
    const auto& call = p.fakeDiskFormatter().calls[0];
    EXPECT_EQ(call.drive, 0u);
    EXPECT_EQ(call.formatId, 0u);
    EXPECT_EQ(call.options, 0u);
    EXPECT_EQ(call.owner, ctx.ownerWindow());
    EXPECT_TRUE(ui.messages.empty());
}

// "Open MS Dos Window" opens the terminal in the folder shown; in an archive, in the folder that
// holds it. Nothing is asked.
TEST_F(SystemFixture, OpenDosWindowOpensTheTerminalInTheFolderShown) {
    p.makeTree({{"C:\\Data\\a.txt", 1}});
    ctx.showFolder("C:\\Data\\");
    ctx.choose("mnuOpenDOSWindow");
    // Only the current path is set, and no archive is created. The second terminal is expected in
    // C:\Data\, the path with pack.zip cut off.
    ctx.current = QStringLiteral("C:\\Data\\pack.zip");
    ctx.choose("mnuOpenDOSWindow");
    EXPECT_EQ(p.fakeSystem().terminals, QStringList({"C:\\Data\\", "C:\\Data\\"}));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SystemFixture, OpenDosWindowWithoutATerminalSaysSo) {
    p.fakeSystem().terminalFails = true;
    ctx.choose("mnuOpenDOSWindow");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Unable To Open A Terminal: No Terminal Is Installed");
    EXPECT_EQ(ui.messages[0].title, "Tamsel Quillon");
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::OkOnly);
}

} // namespace
} // namespace tq
