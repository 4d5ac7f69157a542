#include "IconFixtures.h"
#include "imaging/ImagingCommands.h"
#include "imaging/PictureBox.h"
#include "imaging/frmExtractIcon.h"
#include "jobs/ThreadExecutor.h"
#include "support/FakePlatform.h"
#include "support/VolumeGate.h"
#include "support/context/FakeFileManagerContext.h"

#include <gtest/gtest.h>

#include <QPalette>
#include <QThread>

#include <atomic>

using tq::imaging::ExtractIconState;
using tq::imaging::frmExtractIcon;

namespace {

class ExtractIconTest : public testing::Test {
protected:
    // Members are initialized before this body runs, so `icon` and `platform` can be used here
    // although they are declared further down.
    ExtractIconTest() {
        const tq::test::IconPart part{tq::test::iconDib(icon, 32), 32, 32, 32};
        platform.makeFolder(QStringLiteral("C:\\Apps"));
        platform.writeFile(QStringLiteral("C:\\Apps\\tool.exe"), tq::test::programFile({{part}}));
        platform.writeFile(QStringLiteral("C:\\Apps\\plain.dll"), tq::test::programFile({}));
        platform.writeFile(QStringLiteral("C:\\Apps\\notes.txt"), "some words\n");
    }

    // Chooses `path` in the open dialog and extracts.
    void extract(frmExtractIcon& d, const QString& path) {
        // The answer has to be waiting before the click, because the file dialog asks for it
        // during the click.
        platform.fakeUi().fileAnswers.push_back(path);
        d.cmdExtractIcon_Click();
    }

    QRgb background(frmExtractIcon& d) { return d.palette().color(QPalette::Button).rgb(); }

    // Pixel (0, 0) is transparent and (20, 20) lies in the opaque bottom right quarter. The tests
    // compare these two to tell background from icon.
    const QImage icon = tq::test::samplePicture(QSize(32, 32));
    tq::test::FakePlatform platform;
    ExtractIconState state;
};

} // namespace

// A program with icons shows its first icon at (0, 0) over the button face; one without icons
// says so and leaves the picture; a text file clears the box without a word.
TEST_F(ExtractIconTest, ShowsTheFirstIconOrSaysThereIsNone) {
    frmExtractIcon d(platform.files(), platform.ui(), state);
    ASSERT_EQ(d.iconSize(), 32);
    extract(d, QStringLiteral("C:\\Apps\\tool.exe"));
    const QImage shown = d.pctIcon->image();
    EXPECT_EQ(shown.pixel(20, 20), icon.pixel(20, 20));
    EXPECT_EQ(shown.pixel(0, 0), background(d)) << "transparent corner shows the button face";
    EXPECT_EQ(shown.pixel(shown.width() - 1, shown.height() - 1), background(d));
    EXPECT_TRUE(state.icon.isIcon());

    extract(d, QStringLiteral("C:\\Apps\\plain.dll"));
    auto& ui = platform.fakeUi();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Sorry, No Icon Available."));
    EXPECT_EQ(ui.messages[0].title, QStringLiteral("Tamsel Quillon"));
    EXPECT_EQ(d.pctIcon->image(), shown);
    EXPECT_EQ(state.icon.value(), 0u);

    extract(d, QStringLiteral("C:\\Apps\\notes.txt"));
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(state.icon.value(), 1u);
    EXPECT_EQ(d.pctIcon->image().pixel(20, 20), background(d));
    EXPECT_EQ(ui.fileDialogTitles.front(), QStringLiteral("Locate File To Extract Icon"));
}

// Cancelling either dialog changes nothing and writes nothing.
TEST_F(ExtractIconTest, CancelKeepsEverything) {
    frmExtractIcon d(platform.files(), platform.ui(), state);
    extract(d, QStringLiteral("C:\\Apps\\tool.exe"));
    const QImage shown = d.pctIcon->image();
    platform.fakeUi().fileAnswers = {std::nullopt, std::nullopt};
    d.cmdExtractIcon_Click();
    d.cmdSaveIcon_Click();
    EXPECT_EQ(state.sourcePath, QStringLiteral("C:\\Apps\\tool.exe"));
    EXPECT_TRUE(state.icon.isIcon());
    EXPECT_TRUE(state.savePath.isEmpty());
    EXPECT_EQ(d.pctIcon->image(), shown);
    EXPECT_EQ(platform.fakeUi().fileDialogTitles.back(), QStringLiteral("Save Icon As..."));
}

// The icon is saved as a Windows bitmap of its own size, over the box's background, under the
// path as typed with ".bmp" added when the name has no extension; the next dialogs start at the
// paths chosen last, also after the dialog was closed and reopened through the Tools menu.
TEST_F(ExtractIconTest, SavesTheIconAsABitmapAndRemembersPathsAcrossOpenings) {
    tq::test::FakeFileManagerContext window(platform);
    auto tools = tq::installImagingCommands(window.commands(), window);
    QImage shown;
    int openings = 0;
    tools->runModal = [&](QDialog& dialog) {
        auto& d = static_cast<frmExtractIcon&>(dialog);
        if (openings++ == 0) {
            extract(d, QStringLiteral("C:\\Apps\\tool.exe"));
            platform.fakeUi().fileAnswers.push_back(QStringLiteral("C:\\Apps\\my icon"));
            d.cmdSaveIcon_Click();
            shown = d.pctIcon->image();
        } else {
            platform.fakeUi().fileAnswers = {std::nullopt, std::nullopt};
            EXPECT_TRUE(d.pctIcon->image().pixel(20, 20) != icon.pixel(20, 20))
                << "a reopened dialog starts with an empty box";
            d.cmdExtractIcon_Click();
            d.cmdSaveIcon_Click();
        }
    };
    window.choose(QStringLiteral("mnuExtractIcon"));
    window.choose(QStringLiteral("mnuExtractIcon"));

    const auto& starts = platform.fakeUi().fileDialogStarts;
    ASSERT_EQ(starts.size(), 4u);
    EXPECT_EQ(starts[0], QString());
    EXPECT_EQ(starts[1], QString());
    EXPECT_EQ(starts[2], QStringLiteral("C:\\Apps\\tool.exe"));
    EXPECT_EQ(starts[3], QStringLiteral("C:\\Apps\\my icon.bmp"));

    EXPECT_FALSE(platform.files().exists(QStringLiteral("C:\\Apps\\my icon")));
    QImage written;
    ASSERT_TRUE(written.load(
        QString::fromStdString(platform.native(QStringLiteral("C:\\Apps\\my icon.bmp"))), "BMP"));
    EXPECT_EQ(written.size(), QSize(32, 32));
    EXPECT_EQ(written.pixel(20, 20), shown.pixel(20, 20));
    EXPECT_EQ(written.pixel(0, 0), shown.pixel(0, 0));
}

// A name typed with an extension keeps it; only a name without one gets ".bmp".
TEST_F(ExtractIconTest, SavePathGetsTheBitmapExtensionOnlyWithoutOne) {
    frmExtractIcon d(platform.files(), platform.ui(), state);
    extract(d, QStringLiteral("C:\\Apps\\tool.exe"));
    const struct {
        const char* typed;
        const char* written;
    } cases[] = {
        {"C:\\Apps\\a", "C:\\Apps\\a.bmp"},         {"C:\\Apps\\b.bmp", "C:\\Apps\\b.bmp"},
        {"C:\\Apps\\c.BMP", "C:\\Apps\\c.BMP"},     {"C:\\Apps\\d.ico", "C:\\Apps\\d.ico"},
        {"C:\\Apps.old\\e", "C:\\Apps.old\\e.bmp"},
    };
    platform.makeFolder(QStringLiteral("C:\\Apps.old"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        platform.fakeUi().fileAnswers.push_back(QString::fromLatin1(c.typed));
        d.cmdSaveIcon_Click();
        EXPECT_EQ(state.savePath, QString::fromLatin1(c.written));
        EXPECT_TRUE(platform.files().exists(QString::fromLatin1(c.written)));
    }
}

// A file read or written while its volume is silent holds neither the dialog nor the window:
// the icon comes when the file is read, the bitmap is written when the volume answers, and
// neither call is made on the window's thread.
TEST_F(ExtractIconTest, ASilentVolumeHoldsTheFileNotTheDialog) {
    tq::test::VolumeGate gate;
    std::atomic<bool> onWindowThread = false;
    const auto hook = [&](const QString& path) {
        if (!path.startsWith(QLatin1String("C:\\Apps\\")))
            return;
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
            onWindowThread = true;
        else
            gate.wait();
    };
    platform.stallFileOpens(hook);
    platform.stallChanges(hook);
    tq::jobs::ThreadExecutor executor{{.contents = std::chrono::milliseconds(0), .facts = {}}};
    {
        frmExtractIcon d(platform.files(), executor, platform.ui(), state);
        extract(d, QStringLiteral("C:\\Apps\\tool.exe"));
        EXPECT_FALSE(state.icon.isIcon());
        gate.open();
        EXPECT_TRUE(tq::test::runEventsUntil([&] { return state.icon.isIcon(); }));
        EXPECT_EQ(d.pctIcon->image().pixel(20, 20), icon.pixel(20, 20));

        platform.fakeUi().fileAnswers.push_back(QStringLiteral("C:\\Apps\\saved"));
        d.cmdSaveIcon_Click();
        executor.waitUntilNoneRunning();
    }
    EXPECT_FALSE(onWindowThread);
    EXPECT_TRUE(platform.files().exists(QStringLiteral("C:\\Apps\\saved.bmp")));
    EXPECT_TRUE(platform.fakeUi().messages.empty());
}
