#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QMenu;
class QWidget;

namespace tq::platform {

// Message box buttons, icons and answers, numbered as the program's message boxes number them.
enum class MsgButtons {
    OkOnly = 0,
    OkCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5
};
enum class MsgIcon { None = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64 };
enum class MsgResult { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };
// How an input box shows what is typed: as typed, or each character as a dot (passwords).
enum class InputEcho { Normal, Password };
// Which of a message box's buttons Enter presses: the first ("Yes", "Ok"), the second ("No",
// "Cancel") or the third.
enum class MsgDefault { Button1 = 0, Button2 = 256, Button3 = 512 };

// The answers of a message box's buttons, in their order.
inline std::vector<MsgResult> buttonAnswers(MsgButtons buttons) {
    using R = MsgResult;
    switch (buttons) {
    case MsgButtons::OkOnly:
        return {R::Ok};
    case MsgButtons::OkCancel:
        return {R::Ok, R::Cancel};
    case MsgButtons::AbortRetryIgnore:
        return {R::Abort, R::Retry, R::Ignore};
    case MsgButtons::YesNoCancel:
        return {R::Yes, R::No, R::Cancel};
    case MsgButtons::YesNo:
        return {R::Yes, R::No};
    case MsgButtons::RetryCancel:
        return {R::Retry, R::Cancel};
    }
    return {R::Ok};
}

// The answer Enter gives: that of the default button, or of the first where the box has fewer.
inline MsgResult defaultAnswer(MsgButtons buttons, MsgDefault defaultButton) {
    const std::vector<MsgResult> answers = buttonAnswers(buttons);
    const size_t index = static_cast<size_t>(defaultButton) / 256;
    return index < answers.size() ? answers[index] : answers.front();
}

// A question with buttons of its own ("Replace", "Skip", "Keep both") and, where `forAllText`
// is set, a check box ("Do this for all") whose answer stands for the like questions after it.
struct ChoiceQuestion {
    QString text;          // may hold several lines
    QString title;         // empty: the application title
    QStringList choices;   // the buttons' captions, left to right ("&Replace", "&Skip")
    int defaultChoice = 0; // the button Enter presses
    int escapeChoice = -1; // the button Esc (or closing the box) presses; -1: none, answers -1
    QString forAllText;    // the check box's caption; empty: no check box
    MsgIcon icon = MsgIcon::Question;

    bool operator==(const ChoiceQuestion&) const = default;
};
struct ChoiceAnswer {
    int choice = -1;     // the index of the button pressed; -1 when closed without a choice
    bool forAll = false; // the check box was ticked

    bool operator==(const ChoiceAnswer&) const = default;
};

// Every message box, input box, file dialog and pop-up menu goes through here, so tests can
// answer them. A message box given no title shows the application title "Tamsel Quillon".
class Ui {
public:
    virtual ~Ui() = default;

    static QString applicationTitle() { return QStringLiteral("Tamsel Quillon"); }

    // A question whose Yes destroys something makes "No" (MsgDefault::Button2) its default.
    MsgResult messageBox(const QString& text, const QString& title = QString(),
                         MsgButtons buttons = MsgButtons::OkOnly, MsgIcon icon = MsgIcon::None,
                         MsgDefault defaultButton = MsgDefault::Button1) {
        return showMessage(text, title.isEmpty() ? applicationTitle() : title, buttons, icon,
                           defaultButton);
    }
    // The text typed, or nullopt when the user cancelled. `defaultText` starts in the field,
    // selected.
    std::optional<QString> inputBox(const QString& prompt, const QString& title = QString(),
                                    const QString& defaultText = QString(),
                                    InputEcho echo = InputEcho::Normal) {
        return showInput(prompt, title.isEmpty() ? applicationTitle() : title, defaultText, echo);
    }

    // The box of a ChoiceQuestion, modal to the owner window.
    ChoiceAnswer choiceBox(ChoiceQuestion question) {
        if (question.title.isEmpty())
            question.title = applicationTitle();
        return showChoice(question);
    }

    // Open/save dialogs: the chosen native-free Windows path, or nullopt when cancelled.
    // `filter` is "Description|*.ext|..." pairs.
    virtual std::optional<QString> openFileDialog(const QString& title, const QString& filter,
                                                  const QString& initialFolder) = 0;
    virtual std::optional<QString> saveFileDialog(const QString& title, const QString& filter,
                                                  const QString& initialFolder,
                                                  const QString& initialName) = 0;
    // The folder browser over every drive: the chosen folder's Windows path (file-system folders
    // only), or nullopt when cancelled.
    virtual std::optional<QString> browseForFolder(const QString& title) = 0;

    // Shows `menu` as a pop-up at the screen position and runs the chosen item (its triggered
    // signal) before returning.
    virtual void popupMenu(QMenu& menu, const QPoint& globalPos) = 0;

    // The hourglass while long work runs.
    virtual void setBusyCursor(bool busy) = 0;
    // Lets pending window events run.
    virtual void processEvents() = 0;

    // The window that owns the dialogs (may be null).
    void setOwner(QWidget* owner) { m_owner = owner; }
    QWidget* owner() const { return m_owner; }

protected:
    virtual MsgResult showMessage(const QString& text, const QString& title, MsgButtons buttons,
                                  MsgIcon icon, MsgDefault defaultButton) = 0;
    virtual std::optional<QString> showInput(const QString& prompt, const QString& title,
                                             const QString& defaultText, InputEcho echo) = 0;
    virtual ChoiceAnswer showChoice(const ChoiceQuestion& question) = 0;

private:
    QWidget* m_owner = nullptr;
};

} // namespace tq::platform
