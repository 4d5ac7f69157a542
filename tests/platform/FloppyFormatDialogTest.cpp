#include "platform/linux/FloppyFormatDialog.h"
#include "support/FakePlatform.h"

#include <QCheckBox>
#include <QDBusArgument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tq::platform {
namespace {

// The call names the drive's UDisks2 block object and asks for FAT, with the label when one
// is given and a full erase unless quick; polkit may ask the user.
TEST(FloppyFormat, CallFormatsTheBlockDeviceAsFat) {
    const QDBusMessage full = udisksFormatCall("fd0", QStringLiteral("BACKUP"), false);
    EXPECT_EQ(full.service(), "org.freedesktop.UDisks2");
    EXPECT_EQ(full.path(), "/org/freedesktop/UDisks2/block_devices/fd0");
    EXPECT_EQ(full.interface(), "org.freedesktop.UDisks2.Block");
    EXPECT_EQ(full.member(), "Format");
    EXPECT_TRUE(full.isInteractiveAuthorizationAllowed());
    ASSERT_EQ(full.arguments().size(), 2);
    EXPECT_EQ(full.arguments()[0].toString(), "vfat");
    EXPECT_EQ(full.arguments()[1].toMap(), QVariantMap({{"label", "BACKUP"}, {"erase", "zero"}}));

    const QDBusMessage quick = udisksFormatCall("fd1", QString(), true);
    EXPECT_EQ(quick.path(), "/org/freedesktop/UDisks2/block_devices/fd1");
    EXPECT_TRUE(quick.arguments()[1].toMap().isEmpty());
}

struct FormatDialogFixture : ::testing::Test {
    test::FakeUi ui;
    std::vector<QDBusMessage> sent;
    std::function<void(const QString&)> done;
    FloppyFormatDialog dialog{ui, QStringLiteral("A:"), "fd0",
                              [this](const QDBusMessage& call, auto finish) {
                                  sent.push_back(call);
                                  done = std::move(finish);
                              }};
};

// Start asks first; Cancel sends nothing.
TEST_F(FormatDialogFixture, StartAsksBeforeFormatting) {
    ui.messageAnswers = {MsgResult::Cancel};
    dialog.cmdStart->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Formatting will erase ALL data on this disk.");
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::OkCancel);
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(dialog.lastOutcome().has_value());
}

// Enter on the question answers Cancel: erasing the disk needs the OK button itself.
TEST_F(FormatDialogFixture, TheQuestionDefaultsToCancel) {
    ui.messageAnswers = {MsgResult::Cancel};
    dialog.cmdStart->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].defaultAnswer, MsgResult::Cancel);
}

// On OK the call goes out with the dialog's label and quick switch; the dialog holds until the
// answer and then shows how it went.
TEST_F(FormatDialogFixture, OutcomeShowsInTheDialog) {
    dialog.show();
    dialog.txtLabel->setText(QStringLiteral("DISK1"));
    dialog.chkQuick->setChecked(true);
    ui.messageAnswers = {MsgResult::Ok};
    dialog.cmdStart->click();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].arguments()[1].toMap(), QVariantMap({{"label", "DISK1"}}));
    EXPECT_TRUE(dialog.busy());
    EXPECT_FALSE(dialog.cmdClose->isEnabled());
    dialog.reject(); // Esc while formatting: the dialog stays
    EXPECT_TRUE(dialog.isVisible());

    done(QStringLiteral("Not authorized to perform operation"));
    EXPECT_EQ(dialog.lastOutcome(), std::optional<bool>(false));
    EXPECT_EQ(dialog.lblStatus->text(),
              "The format did not complete: Not authorized to perform operation");
    EXPECT_TRUE(dialog.cmdStart->isEnabled());

    ui.messageAnswers = {MsgResult::Ok};
    dialog.cmdStart->click();
    done(QString());
    EXPECT_EQ(dialog.lastOutcome(), std::optional<bool>(true));
    EXPECT_EQ(dialog.lblStatus->text(), "Format complete.");
    dialog.cmdClose->click();
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
} // namespace tq::platform
