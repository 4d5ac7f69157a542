/*
 * Shows message boxes, input boxes, file dialogs and menus through Qt and turns their outcome into
 * the program's own types. Box set-up is kept apart from running the box, so the set-up functions
 * work on a box that is never shown. File dialogs take native paths: a starting folder goes
 * through toNativePath where it is set, and the chosen path comes back through toProgramPath.
 */
#include "platform/linux/QtUi.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>

namespace tq::platform {

// Parts are taken in pairs of label and patterns, and a last label without patterns is dropped. Qt
// separates patterns by spaces, so "Pictures|*.png;*.jpg" becomes "Pictures (*.png *.jpg)".
QString qtFileFilter(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        out << parts[i] + QStringLiteral(" (") + patterns + u')';
    }
    return out.join(QStringLiteral(";;"));
}

namespace {

// Used both to put the buttons on a box and to recognise the one pressed, so the two can't
// disagree.
QMessageBox::StandardButton standardButtonOf(MsgResult answer) {
    using SB = QMessageBox::StandardButton;
    switch (answer) {
    case MsgResult::Ok:
        return SB::Ok;
    case MsgResult::Cancel:
        return SB::Cancel;
    case MsgResult::Abort:
        return SB::Abort;
    case MsgResult::Retry:
        return SB::Retry;
    case MsgResult::Ignore:
        return SB::Ignore;
    case MsgResult::Yes:
        return SB::Yes;
    case MsgResult::No:
        return SB::No;
    }
    return SB::Ok;
}

} // namespace

void setUpMessageBox(QMessageBox& box, const QString& text, const QString& title,
                     MsgButtons buttons, MsgIcon icon, MsgDefault defaultButton) {
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case MsgIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MsgIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MsgIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    // The set says only which buttons there are; Qt orders them by the desktop's own layout.
    QMessageBox::StandardButtons set;
    for (const MsgResult answer : buttonAnswers(buttons))
        set |= standardButtonOf(answer);
    box.setStandardButtons(set);
    box.setDefaultButton(standardButtonOf(defaultAnswer(buttons, defaultButton)));
}

// exec() returns the standard button as a number, which is compared with the button of each answer
// the box offered. The result is therefore always one of buttonAnswers(buttons).
MsgResult QtUi::showMessage(const QString& text, const QString& title, MsgButtons buttons,
                            MsgIcon icon, MsgDefault defaultButton) {
    QMessageBox box(owner());
    setUpMessageBox(box, text, title, buttons, icon, defaultButton);
    const int answer = box.exec();
    const std::vector<MsgResult> answers = buttonAnswers(buttons);
    for (const MsgResult a : answers)
        if (answer == standardButtonOf(a))
            return a;
    // Closed with Escape or the close box: the cancelling answer where there is one.
    for (const MsgResult a : answers)
        if (a == MsgResult::Cancel || a == MsgResult::No)
            return a;
    // Neither Cancel nor No was offered, so the first answer stands, such as Ok on a box with OK
    // alone. The list must not be empty here.
    return answers.front();
}

void setUpInputDialog(QInputDialog& dialog, const QString& prompt, const QString& title,
                      const QString& defaultText, InputEcho echo) {
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    // The echo mode is set before the field is looked up below, and the text before it is
    // selected, as selectAll() marks only what is already there.
    dialog.setTextEchoMode(echo == InputEcho::Password ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setTextValue(defaultText);
    // A text given to start with is selected, so typing replaces it and the arrows keep it.
    if (auto* field = dialog.findChild<QLineEdit*>())
        field->selectAll();
}

// An empty text that was accepted comes back as an empty string, and only a dismissed dialog gives
// nullopt.
std::optional<QString> QtUi::showInput(const QString& prompt, const QString& title,
                                       const QString& defaultText, InputEcho echo) {
    QInputDialog dialog(owner());
    setUpInputDialog(dialog, prompt, title, defaultText, echo);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<QString> QtUi::openFileDialog(const QString& title, const QString& filter,
                                            const QString& initialFolder) {
    const QString start = toNativePath ? toNativePath(initialFolder) : QString();
    const QString chosen =
        QFileDialog::getOpenFileName(owner(), title, start, qtFileFilter(filter));
    if (chosen.isEmpty())
        return std::nullopt;
    // The conversion may itself give nullopt, which the caller can't tell from a cancelled dialog.
    return toProgramPath ? toProgramPath(chosen) : std::optional<QString>(chosen);
}

std::optional<QString> QtUi::saveFileDialog(const QString& title, const QString& filter,
                                            const QString& initialFolder,
                                            const QString& initialName) {
    QString start = toNativePath ? toNativePath(initialFolder) : QString();
    // The suggested name is joined with '/' because start is already a native path by now.
    if (!initialName.isEmpty())
        start += u'/' + initialName;
    const QString chosen =
        QFileDialog::getSaveFileName(owner(), title, start, qtFileFilter(filter));
    if (chosen.isEmpty())
        return std::nullopt;
    return toProgramPath ? toProgramPath(chosen) : std::optional<QString>(chosen);
}

std::optional<QString> QtUi::browseForFolder(const QString& title) {
    const QString chosen =
        QFileDialog::getExistingDirectory(owner(), title, QString(), QFileDialog::ShowDirsOnly);
    if (chosen.isEmpty())
        return std::nullopt;
    return toProgramPath ? toProgramPath(chosen) : std::optional<QString>(chosen);
}

// Returns only once the menu has closed.
void QtUi::popupMenu(QMenu& menu, const QPoint& globalPos) {
    menu.exec(globalPos);
}

// Calls nest: after two calls with true, the first false lowers the count to 1 and keeps the wait
// cursor, and the second restores the old one. Qt stacks override cursors, so just one is pushed
// for the whole nest. A false too many is ignored, which keeps the count from going below zero.
void QtUi::setBusyCursor(bool busy) {
    if (busy) {
        if (m_busy++ == 0)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (m_busy > 0 && --m_busy == 0) {
        QApplication::restoreOverrideCursor();
    }
}

void QtUi::processEvents() {
    QApplication::processEvents();
}

} // namespace tq::platform
