// The Qt dialogs of the Ui service as they are set up before they are shown.
#include "platform/linux/QtUi.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tq::platform {
namespace {

// Enter presses the button the caller names: the first by default, "No" or "Cancel" where the
// question destroys something.
TEST(QtUi, TheDefaultButtonIsTheOneAskedFor) {
    const struct {
        MsgButtons buttons;
        MsgDefault asked;
        QMessageBox::StandardButton pressed;
    } cases[] = {
        {MsgButtons::YesNo, MsgDefault::Button1, QMessageBox::Yes},
        {MsgButtons::YesNo, MsgDefault::Button2, QMessageBox::No},
        {MsgButtons::OkCancel, MsgDefault::Button2, QMessageBox::Cancel},
        {MsgButtons::YesNoCancel, MsgDefault::Button3, QMessageBox::Cancel},
        {MsgButtons::OkOnly, MsgDefault::Button2, QMessageBox::Ok},
    };
    for (const auto& c : cases) {
        QMessageBox box;
        setUpMessageBox(box, QStringLiteral("Go on?"), QStringLiteral("Tamsel Quillon"), c.buttons,
                        MsgIcon::None, c.asked);
        ASSERT_NE(box.button(c.pressed), nullptr) << int(c.buttons);
        EXPECT_EQ(box.defaultButton(), box.button(c.pressed)) << int(c.buttons);
    }
}

// An input box given a text starts with it selected, so that typing replaces it.
TEST(QtUi, TheInputBoxStartsWithItsTextSelected) {
    QInputDialog dialog;
    setUpInputDialog(dialog, QStringLiteral("Enter The New Name For notes.txt:"),
                     QStringLiteral("Rename File"), QStringLiteral("notes.txt"));
    auto* field = dialog.findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), QStringLiteral("notes.txt"));
    EXPECT_EQ(field->selectedText(), QStringLiteral("notes.txt"));
}

} // namespace
} // namespace tq::platform
