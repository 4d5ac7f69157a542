/*
 * Checks the windows options dialog: the facts it puts into its labels and the requests its
 * buttons pass to the desktop. The first two tests call the label and registry functions directly;
 * the others build the dialog on a fake platform, either the fixture's, whose registry SetUp
 * fills, or a fresh one for each case. Facts and display modes are put into the fake before the
 * dialog is constructed, because the labels and the list are checked as construction leaves them.
 * Clicks are judged by the calls and messages the fake recorded.
 */
#include "common/RegistryValues.h"
#include "desktop/frmWindowsOptions.h"
#include "support/FakePlatform.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tq {
namespace {

using platform::DisplayMode;
using platform::Hive;
using platform::OsVersion;
using platform::RegistryData;
namespace osp = platform::osplatform;

const QString NtKey = QStringLiteral("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion");
const QString CpuKey = QStringLiteral("HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0");

WindowsOptionsServices services(platform::Platform& p) {
    return {p.desktop(), p.ui(), p.system(), p.registry()};
}

// Lays the value out lowest byte first, whatever the byte order of the machine: 1800 is 0x0708, so
// the bytes are 08 07 00 00.
RegistryData dword(uint32_t value) {
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char(value >> (8 * i));
    return {platform::regtype::DWord, bytes};
}

TEST(WindowsOptionsFacts, PlatformAndVersionLabels) {
    struct Case {
        uint32_t platformId, major, minor, build;
        QString systemName;
        std::optional<QString> platformLabel;
        QString versionLabel;
    };
    // The minor version is padded to two digits and the build is not: 5, 1, 2600 gives
    // "5.01.2600", while 4, 10, 2222 stays "4.10.2222". Under Win32Windows the minor version also
    // picks the name, 0 for '95 and 10 for '98. Linux shows the system's own name. Platform id 3
    // has no label at all, yet its version is still written.
    const Case cases[] = {
        {osp::Win32NT,
         5,
         1,
         2600,
         {},
         "OS System: Microsoft Windows 2000",
         "OS Version: 5.01.2600"},
        {osp::Win32NT, 4, 0, 1381, {}, "OS System: Microsoft Windows NT", "OS Version: 4.00.1381"},
        {osp::Win32Windows,
         4,
         10,
         2222,
         {},
         "OS System: Microsoft Windows '98",
         "OS Version: 4.10.2222"},
        {osp::Win32Windows,
         4,
         0,
         950,
         {},
         "OS System: Microsoft Windows '95",
         "OS Version: 4.00.950"},
        {osp::Linux, 6, 1, 0, "Debian GNU/Linux 12 (bookworm)",
         "OS System: Debian GNU/Linux 12 (bookworm)", "OS Version: 6.01.0"},
        {3, 1, 2, 3, {}, std::nullopt, "OS Version: 1.02.3"},
    };
    for (const Case& c : cases) {
        const OsVersion v{c.platformId, c.major, c.minor, c.build, {}, c.systemName};
        EXPECT_EQ(OsPlatformLabel(v), c.platformLabel) << c.versionLabel.toStdString();
        EXPECT_EQ(OsVersionLabel(v), c.versionLabel);
    }
}

TEST(WindowsOptionsFacts, GetRegValueReadsDwordsLittleEndianAndCutsTheTrailingNul) {
    test::FakePlatform p;
    auto& reg = p.fakeRegistry();
    const QString key = QStringLiteral("SOFTWARE\\Test");
    reg.setData(Hive::LocalMachine, key, QStringLiteral("Speed"), dword(1800));
    reg.setData(Hive::LocalMachine, key, QStringLiteral("Big"), dword(0x01020304));
    // The explicit length keeps the closing zero byte, which QByteArray would otherwise drop as
    // the end of the literal. Text and Bare thus differ in the registry and must still read the
    // same.
    reg.setData(Hive::LocalMachine, key, QStringLiteral("Text"), {1, QByteArray("abc\0", 4)});
    reg.setData(Hive::LocalMachine, key, QStringLiteral("Bare"), {1, QByteArray("abc")});
    reg.setData(Hive::LocalMachine, key, QStringLiteral("TwoNuls"), {1, QByteArray("ab\0\0", 4)});
    reg.setData(Hive::LocalMachine, key, QStringLiteral("Huge"), {1, QByteArray(1025, 'x')});
    const auto read = [&](const char* name) {
        return GetRegValue(reg, Hive::LocalMachine, key, QLatin1String(name));
    };
    EXPECT_EQ(read("Speed"), "1800");
    // Four different bytes make a wrong byte order show: 0x01020304 is 16909060, and read the
    // other way round it would be 67305985.
    EXPECT_EQ(read("Big"), "16909060");
    EXPECT_EQ(read("Text"), "abc");
    EXPECT_EQ(read("Bare"), "abc");
    // Just one closing zero is cut: of the bytes a, b, 0, 0 three remain. The expected string is
    // built with its length so that it keeps the zero too.
    EXPECT_EQ(read("TwoNuls"), QString::fromUtf8("ab\0", 3));
    EXPECT_EQ(read("Huge"), ""); // does not fit the buffer
    EXPECT_EQ(read("Missing"), "");
    // A missing key gives the same empty text as a missing value or one too long, so a caller
    // comparing texts cannot tell these apart.
    EXPECT_EQ(GetRegValue(reg, Hive::LocalMachine, QStringLiteral("SOFTWARE\\None"),
                          QStringLiteral("Speed")),
              "");
}

// The test framework makes a new fixture for each test, so what one test changes in the fake does
// not reach the next. Within a test the changes stay, and loops over cases have to overwrite or
// clear them.
struct WindowsOptionsFixture : ::testing::Test {
    test::FakePlatform p;

    void SetUp() override {
        auto& reg = p.fakeRegistry();
        reg.set(Hive::LocalMachine, NtKey, QStringLiteral("RegisteredOwner"), "Ada Lovelace");
        reg.set(Hive::LocalMachine, NtKey, QStringLiteral("ProductID"), "55274-640");
        reg.set(Hive::LocalMachine, CpuKey, QStringLiteral("VendorIdentifier"), "GenuineIntel");
        reg.set(Hive::LocalMachine, CpuKey, QStringLiteral("Identifier"),
                "x86 Family 6 Model 8 Stepping 3");
        reg.setData(Hive::LocalMachine, CpuKey, QStringLiteral("~MHZ"), dword(1800));
    }
    // Modes made here differ in width, height and bits alone, so two calls with the same three
    // numbers give duplicates, as the mode list test needs.
    static DisplayMode mode(int w, int h, int bits) { return DisplayMode{w, h, bits, 60, {}, {}}; }
};

TEST_F(WindowsOptionsFixture, LoadShowsTheFactsAndOpensOnSettings) {
    // This name has 20 characters, five more than the label keeps. It is set before the dialog is
    // made, since the labels are read below without the dialog ever being shown.
    p.fakeSystem().computer = QStringLiteral("A-VERY-LONG-HOSTNAME");
    p.fakeSystem().osVersion.servicePack = QString();
    frmWindowsOptions dialog(services(p));
    EXPECT_EQ(dialog.windowTitle(), "Windows Options");
    EXPECT_EQ(dialog.SSTab1->tabText(dialog.SSTab1->currentIndex()), "Settings");
    EXPECT_EQ(dialog.lblOSPlatform->text(), "OS System: Microsoft Windows 2000");
    EXPECT_EQ(dialog.lblOSVersion->text(), "OS Version: 5.01.2600");
    // The service pack was emptied above and SetUp writes no organization, so a missing fact
    // leaves the bare prefix instead of hiding the label.
    EXPECT_EQ(dialog.lblUpdate->text(), "Update: ");
    EXPECT_EQ(dialog.lblOrganization->text(), "Organization: ");
    EXPECT_EQ(dialog.lblRegisteredUser->text(), "Registered User: Ada Lovelace");
    EXPECT_EQ(dialog.lblProductID->text(), "Product ID#: 55274-640");
    EXPECT_EQ(dialog.lblCPUMake->text(), "CPU Make: GenuineIntel");
    EXPECT_EQ(dialog.lblModel->text(), "Model: x86 Family 6 Model 8 Stepping 3");
    EXPECT_EQ(dialog.lblSpeed->text(), "Speed: 1800 MHz");
    EXPECT_EQ(dialog.lblUserName->text(), "Computer User Name: tester");
    EXPECT_EQ(dialog.lblComputerName->text(), "Computer Name: A-VERY-LONG-HO"
                                              "S"); // 15 characters
    EXPECT_EQ(dialog.Label1->text(), "ScreenSaver Is Enabled");
}

// A long fact (a processor's model name) shows whole: its label is as wide as its text needs
// and lies within the tab and the dialog, which widen for it; the buttons below stay centred.
TEST_F(WindowsOptionsFixture, LongFactsShowWhole) {
    // Taken from a temporary dialog while the registry still holds SetUp's short identifier; the
    // dialog with the long one must come out wider than this.
    const int designWidth = frmWindowsOptions(services(p)).width();
    p.fakeRegistry().set(Hive::LocalMachine, CpuKey, QStringLiteral("Identifier"),
                         "Intel(R) Core(TM) i7-10750H CPU @ 2.60GHz, Family 6 Model 165");
    frmWindowsOptions dialog(services(p));
    dialog.show();
    QLabel* model = dialog.lblModel;
    EXPECT_GE(model->width(), model->sizeHint().width());
    // A widget's geometry is relative to its parent, so the label's corner is mapped into the
    // dialog before its right edge is compared with the tab's.
    const QRect inDialog(model->mapTo(&dialog, QPoint(0, 0)), model->size());
    EXPECT_LE(inDialog.right(), dialog.SSTab1->geometry().right());
    EXPECT_LE(dialog.SSTab1->geometry().right(), dialog.width());
    EXPECT_GT(dialog.width(), designWidth);
    // The midpoint between the left edge of OK and the right edge of Cancel; it may lie up to 8
    // pixels off the dialog's middle.
    const int middle = (dialog.cmdOk->geometry().left() + dialog.cmdCancel->geometry().right()) / 2;
    EXPECT_NEAR(middle, dialog.width() / 2, 8);
    EXPECT_TRUE(model->toolTip().isEmpty());
}

TEST_F(WindowsOptionsFixture, SpeedTexts) {
    // The speed may be stored as a number or as text. The seven bytes of the text lose their
    // closing zero and then the spaces around them, which leaves "933".
    const std::pair<RegistryData, QString> cases[] = {
        {dword(500), "Speed: 500 MHz"},
        {{1, QByteArray("  933 \0", 7)}, "Speed: 933 MHz"},
    };
    for (const auto& [data, label] : cases) {
        // Replaces the value of the round before; a new dialog is then needed, as it is the one
        // that picks up the new speed.
        p.fakeRegistry().setData(Hive::LocalMachine, CpuKey, QStringLiteral("~MHZ"), data);
        frmWindowsOptions dialog(services(p));
        EXPECT_EQ(dialog.lblSpeed->text(), label);
    }
}

TEST_F(WindowsOptionsFixture, ScreenSaverLabelFollowsTheButtonsWhateverTheAnswer) {
    // With the desktop's answer set to false the label must still switch at each click: it tells
    // which button was pressed last, not what the desktop replied.
    p.fakeDesktop().screenSaverAnswer = false;
    frmWindowsOptions dialog(services(p));
    dialog.cmdDisable->click();
    EXPECT_EQ(dialog.Label1->text(), "ScreenSaver Is Disabled");
    dialog.cmdEnable->click();
    EXPECT_EQ(dialog.Label1->text(), "ScreenSaver Is Enabled");
    dialog.frmActivateSS->click();
    // The whole list is compared, so this also holds that building the dialog sends the desktop no
    // recorded request.
    EXPECT_EQ(p.fakeDesktop().calls,
              QStringList({"setScreenSaverActive(false)", "setScreenSaverActive(true)",
                           "startScreenSaver"}));
}

// Where the desktop has no screen saver to start, Activate Screen Saver says so in one box.
TEST_F(WindowsOptionsFixture, ActivatingWithoutAScreenSaverSaysSo) {
    frmWindowsOptions dialog(services(p));
    // One dialog serves both rounds, so the result has to come from each click and not from what
    // was known at construction. The messages are cleared to keep the count to a single round.
    for (const bool starts : {true, false}) {
        p.fakeDesktop().screenSaverStarts = starts;
        p.fakeUi().messages.clear();
        dialog.frmActivateSS->click();
        if (starts) {
            EXPECT_TRUE(p.fakeUi().messages.empty());
            continue;
        }
        ASSERT_EQ(p.fakeUi().messages.size(), 1u);
        EXPECT_EQ(p.fakeUi().messages[0].text,
                  "Unable To Start The Screen Saver: No Screen Saver Is Running On This Desktop");
        EXPECT_EQ(p.fakeUi().messages[0].title, "Tamsel Quillon");
    }
}

// Where the session cannot carry a request at all (X11-only requests under Wayland), the button
// says why in one box instead of doing nothing or giving the general failure.
TEST_F(WindowsOptionsFixture, RequestsTheSessionCannotCarrySaySo) {
    using platform::DesktopFeature;
    struct Case {
        DesktopFeature feature;
        // A pointer to a member, because the table is made before any dialog exists; it is applied
        // to the dialog of each case further down.
        QPushButton* frmWindowsOptions::*button;
        QStringList calls;
    };
    // The calls show how far each request gets: the screen saver start is tried and fails before
    // the reason is given, while the other two give the reason without a recorded call.
    const Case cases[] = {
        {DesktopFeature::StartScreenSaver, &frmWindowsOptions::frmActivateSS, {"startScreenSaver"}},
        {DesktopFeature::ShowDesktop, &frmWindowsOptions::cmdMinimize, {}},
        {DesktopFeature::DisplayModes, &frmWindowsOptions::cmdApplyRes, {}},
    };
    for (const Case& c : cases) {
        test::FakePlatform fresh;
        // The start has to fail for its case to reach a message, and that message must then be the
        // session's reason, not the general text of the test above.
        fresh.fakeDesktop().screenSaverStarts = false;
        fresh.fakeDesktop().unavailable[int(c.feature)] = QStringLiteral("needs X11");
        frmWindowsOptions dialog(services(fresh));
        QPushButton* button = dialog.*c.button;
        // The button has to stay enabled: click() does nothing on a disabled button, and the user
        // would never learn the reason.
        EXPECT_TRUE(button->isEnabled());
        button->click();
        ASSERT_EQ(fresh.fakeUi().messages.size(), 1u) << int(c.feature);
        EXPECT_EQ(fresh.fakeUi().messages[0].text, "needs X11");
        EXPECT_EQ(fresh.fakeDesktop().calls, c.calls);
    }
}

TEST_F(WindowsOptionsFixture, DesktopButtonsActAtOnceAndCancelUndoesNothing) {
    frmWindowsOptions dialog(services(p));
    dialog.show();
    dialog.cmdMinimize->click();
    dialog.cmdHideIcons->click();
    dialog.cmdShowIcons->click();
    dialog.cmdHideTaskbar->click();
    dialog.cmdCancel->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // The list ends with the hidden taskbar: Cancel adds no call that would bring it back.
    EXPECT_EQ(p.fakeDesktop().calls,
              QStringList({"showDesktop", "setDesktopIconsVisible(false)",
                           "setDesktopIconsVisible(true)", "setTaskbarVisible(false)"}));
}

TEST_F(WindowsOptionsFixture, ModeListSelectsTheLastMatchingModeOrNone) {
    struct Case {
        std::vector<DisplayMode> modes;
        std::optional<DisplayMode> current;
        int selected;
    };
    // In the first case rows 1 and 2 both match 800x600x16 and the later one wins; row 3 differs
    // in its bits. In the third case the size matches but 32 bits do not, so nothing is selected,
    // which the list reports as row -1.
    const Case cases[] = {
        {{mode(640, 480, 8), mode(800, 600, 16), mode(800, 600, 16), mode(800, 600, 32)},
         mode(800, 600, 16),
         2},
        {{mode(640, 480, 8), mode(800, 600, 16)}, mode(1024, 768, 16), -1},
        {{mode(640, 480, 8), mode(800, 600, 16)}, mode(800, 600, 32), -1},
        {{}, std::nullopt, -1},
    };
    for (const Case& c : cases) {
        p.fakeDesktop().modes = c.modes;
        p.fakeDesktop().current = c.current;
        frmWindowsOptions dialog(services(p));
        ASSERT_EQ(dialog.List1->count(), int(c.modes.size()));
        EXPECT_EQ(dialog.List1->currentRow(), c.selected);
        // Apply acts on the selected row, so it is off whenever there is none, the empty list
        // included.
        EXPECT_EQ(dialog.cmdApplyRes->isEnabled(), c.selected >= 0);
    }
    std::vector<DisplayMode> many(20, mode(800, 600, 16));
    p.fakeDesktop().modes = many;
    frmWindowsOptions dialog(services(p));
    EXPECT_EQ(dialog.List1->item(0)->text(), "800x600x16");
    // Room for 9 modes becomes 17 at the tenth and 25 at the eighteenth, so 20 modes end with 25
    // slots. The exact number pins these steps: letting the vector grow by its own rule may change
    // it.
    EXPECT_EQ(dialog.modeTable().modes().capacity(), 25u); // 9 slots, grown by 8 twice
}

TEST_F(WindowsOptionsFixture, ApplyReportsEachOutcome) {
    using platform::DisplayChange;
    using platform::MsgResult;
    struct Case {
        DisplayChange answer;
        std::optional<MsgResult> reply;
        QString message;
        bool reboots;
    };
    const QString restart =
        QStringLiteral("This Change Will Not Take Effect Until You Reboot. Reboot Now?");
    // Success is silent and a failure is just reported; Restart alone asks a question, so those
    // rows alone carry a reply. Yes must lead to a reboot call and No must not.
    const Case cases[] = {
        {DisplayChange::Successful, std::nullopt, QString(), false},
        {DisplayChange::Failed, std::nullopt, "Error Changing Resolution", false},
        {DisplayChange::Restart, MsgResult::Yes, restart, true},
        {DisplayChange::Restart, MsgResult::No, restart, false},
    };
    for (const Case& c : cases) {
        test::FakePlatform fresh;
        fresh.fakeDesktop().modes = {mode(640, 480, 8), mode(800, 600, 16)};
        fresh.fakeDesktop().current = mode(800, 600, 16);
        fresh.fakeDesktop().changeAnswer = c.answer;
        if (c.reply)
            fresh.fakeUi().messageAnswers.push_back(*c.reply);
        frmWindowsOptions dialog(services(fresh));
        // Row 1 is the current mode and is selected when the dialog opens, so row 0 is picked to
        // ask for a different one, the 640x480x8 expected below.
        dialog.List1->setCurrentRow(0);
        dialog.cmdApplyRes->click();
        const auto& shown = fresh.fakeUi().messages;
        ASSERT_EQ(shown.size(), c.message.isEmpty() ? 0u : 1u);
        if (!shown.empty()) {
            EXPECT_EQ(shown[0].text, c.message);
            EXPECT_EQ(shown[0].title, "Tamsel Quillon");
        }
        EXPECT_EQ(fresh.fakeDesktop().calls.contains("reboot"), c.reboots);
        // Checked for each outcome: the change is requested first, and the answer decides only
        // what follows.
        EXPECT_TRUE(fresh.fakeDesktop().calls.contains("changeDisplayMode(640x480x8)"));
    }
}

} // namespace
} // namespace tq
