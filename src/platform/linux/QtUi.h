#pragma once

#include "platform/Ui.h"

class QAbstractButton;
class QInputDialog;
class QMessageBox;

namespace tq::platform {

// The Ui service with Qt's own dialogs, modal to the owner window.
class QtUi : public Ui {
public:
    std::optional<QString> openFileDialog(const QString& title, const QString& filter,
                                          const QString& initialFolder) override;
    std::optional<QString> saveFileDialog(const QString& title, const QString& filter,
                                          const QString& initialFolder,
                                          const QString& initialName) override;
    std::optional<QString> browseForFolder(const QString& title) override;
    void popupMenu(QMenu& menu, const QPoint& globalPos) override;
    void setBusyCursor(bool busy) override;
    void processEvents() override;

    // Turns a native path chosen in a dialog into the program's path (set by the platform).
    std::function<std::optional<QString>(const QString&)> toProgramPath;
    std::function<QString(const QString&)> toNativePath;

protected:
    MsgResult showMessage(const QString& text, const QString& title, MsgButtons buttons,
                          MsgIcon icon, MsgDefault defaultButton) override;
    std::optional<QString> showInput(const QString& prompt, const QString& title,
                                     const QString& defaultText, InputEcho echo) override;
    ChoiceAnswer showChoice(const ChoiceQuestion& question) override;

private:
    int m_busy = 0;
};

// The message box as the Ui shows it: title, text, icon, the buttons and the one Enter presses.
void setUpMessageBox(QMessageBox& box, const QString& text, const QString& title,
                     MsgButtons buttons, MsgIcon icon, MsgDefault defaultButton);
// The box of a ChoiceQuestion as the Ui shows it: its buttons in order, the check box when
// asked for. `buttons` receives the buttons, by choice.
void setUpChoiceBox(QMessageBox& box, const ChoiceQuestion& question,
                    std::vector<QAbstractButton*>& buttons);
// The answer of a choice box that has been shown (its clicked button and check box).
ChoiceAnswer choiceAnswer(const QMessageBox& box, const std::vector<QAbstractButton*>& buttons);
// The input box as the Ui shows it: its field starts with `defaultText`, selected, and shows
// what is typed as `echo` says.
void setUpInputDialog(QInputDialog& dialog, const QString& prompt, const QString& title,
                      const QString& defaultText, InputEcho echo = InputEcho::Normal);

// "Text files|*.txt|All|*.*" -> "Text files (*.txt);;All (*.*)".
QString qtFileFilter(const QString& filter);

} // namespace tq::platform
