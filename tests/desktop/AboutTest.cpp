/*
 * Checks the about box against a fake platform: what it displays once built, and what its system
 * information button starts or reports. Each test makes a FakePlatform, hands its registry,
 * system, files and ui to the box through services(), and drives the box by its widgets. The
 * registry values, the file tree and the system's answer are set before the click; the outcome is
 * then read back from the messages and command lines the fake recorded.
 */
#include "common/ProgramVersion.h"
#include "desktop/frmAbout.h"
#include "support/FakePlatform.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tq {
namespace {

using platform::Hive;

const QString MsinfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString LocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString Unavailable = QStringLiteral("System Information Is Unavailable At This Time");

// The platform is declared before the box in each test, so it is destroyed after it and outlives
// whatever the box still holds of it.
SysInfoServices services(platform::Platform& p) {
    return {p.registry(), p.system(), p.files(), p.ui()};
}

TEST(About, ShowsTitleAndVersion) {
    test::FakePlatform p;
    frmAbout box(services(p));
    EXPECT_EQ(box.lblTitle->text(), "Tamsel Quillon ");
    EXPECT_TRUE(box.lblTitle->font().bold());
    // The design's 24 points, smaller only where the face would not fit beside the icon.
    const QFontMetrics metrics(box.lblTitle->font());
    const int textWidth = metrics.horizontalAdvance(box.lblTitle->text());
    EXPECT_LE(box.lblTitle->font().pointSize(), 24);
    // The fonts of the machine decide whether 24 points fit, so a smaller size has to be
    // justified: the same text is measured at 24 points on a copy of the font, which leaves the
    // label as it is.
    if (box.lblTitle->font().pointSize() < 24) {
        QFont design = box.lblTitle->font();
        design.setPointSize(24);
        EXPECT_GT(QFontMetrics(design).horizontalAdvance(box.lblTitle->text()),
                  box.width() - box.picIcon->geometry().right());
    }
    EXPECT_GE(box.lblTitle->width(), textWidth);
    EXPECT_GT(box.lblTitle->x(), box.picIcon->geometry().right());
    // The version as --version gives it, whole, in a box with a title bar.
    EXPECT_EQ(box.lblVersion->text(), QStringLiteral("Version ") + programVersion());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Version \\d+\\.\\d+\\.\\d+$"))
                    .match(box.lblVersion->text())
                    .hasMatch());
    EXPECT_GE(box.lblVersion->width(), box.lblVersion->sizeHint().width());
    EXPECT_TRUE(box.windowFlags() & Qt::WindowTitleHint);
    EXPECT_EQ(box.windowTitle(), "About Tamsel Quillon");
    // A box that was never shown is not visible either, so without this the last check would pass
    // even if the button did nothing.
    box.show();
    box.cmdUnload->click();
    EXPECT_FALSE(box.isVisible());
}

TEST(About, SystemInfoFollowsTheRegistry) {
    struct Case {
        const char* what;
        QString path;     // the MSINFO key's PATH, or none
        QString location; // the shared tools' MSINFO folder, or none
        bool toolInFolder;
        bool writeProtected;
        bool startFails;
        QString started; // expected command line, or none (the message shows)
    };
    // In the first row both places are filled and PATH is started as it stands. With the folder
    // alone, "C:\Tools" becomes "C:\Tools\MSINFO32.EXE", and only when that file exists.
    const Case cases[] = {
        {"path wins over the folder", "C:\\usr\\bin\\hardinfo", "C:\\Tools", true, false, false,
         "C:\\usr\\bin\\hardinfo"},
        {"folder holds the tool", {}, "C:\\Tools", true, false, false, "C:\\Tools\\MSINFO32.EXE"},
        {"folder without the tool", {}, "C:\\Tools", false, false, false, {}},
        {"neither place", {}, {}, false, false, false, {}},
        {"key refuses write rights", "C:\\usr\\bin\\hardinfo", {}, false, true, false, {}},
        {"program cannot start", "C:\\usr\\bin\\hardinfo", {}, false, false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::FakePlatform p;
        if (!c.path.isEmpty())
            p.fakeRegistry().set(Hive::LocalMachine, MsinfoKey, QStringLiteral("PATH"), c.path);
        // PATH holds a value here too, yet the message is expected: a key that refuses write
        // rights yields no command, and this case sets no folder to fall back on.
        if (c.writeProtected)
            p.fakeRegistry().writeProtected << MsinfoKey;
        if (!c.location.isEmpty())
            p.fakeRegistry().set(Hive::LocalMachine, LocationKey, QStringLiteral("MSINFO"),
                                 c.location);
        if (c.toolInFolder)
            p.makeTree({{"C:\\Tools\\MSINFO32.EXE", 10}});
        p.fakeSystem().startFails = c.startFails;
        frmAbout box(services(p));
        box.cmdSysInfo->click();
        const auto& messages = p.fakeUi().messages;
        if (c.started.isEmpty() || c.startFails) {
            // Asserted, not just expected, because messages[0] below must not be read from an
            // empty list.
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].text, Unavailable);
            EXPECT_EQ(messages[0].title, "Tamsel Quillon");
        } else {
            EXPECT_TRUE(messages.empty());
            EXPECT_EQ(p.fakeSystem().started, QStringList{c.started});
        }
    }
}

} // namespace
} // namespace tq
