#include "platform/linux/QtUi.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>

namespace tq::platform {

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

MsgResult QtUi::showMessage(const QString& text, const QString& title, MsgButtons buttons,
                            MsgIcon icon) {
    QMessageBox box(owner());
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
    using SB = QMessageBox::StandardButton;
    struct Choice {
        SB button;
        MsgResult result;
    };
    std::vector<Choice> choices;
    switch (buttons) {
    case MsgButtons::OkOnly:
        choices = {{SB::Ok, MsgResult::Ok}};
        break;
    case MsgButtons::OkCancel:
        choices = {{SB::Ok, MsgResult::Ok}, {SB::Cancel, MsgResult::Cancel}};
        break;
    case MsgButtons::AbortRetryIgnore:
        choices = {{SB::Abort, MsgResult::Abort},
                   {SB::Retry, MsgResult::Retry},
                   {SB::Ignore, MsgResult::Ignore}};
        break;
    case MsgButtons::YesNoCancel:
        choices = {
            {SB::Yes, MsgResult::Yes}, {SB::No, MsgResult::No}, {SB::Cancel, MsgResult::Cancel}};
        break;
    case MsgButtons::YesNo:
        choices = {{SB::Yes, MsgResult::Yes}, {SB::No, MsgResult::No}};
        break;
    case MsgButtons::RetryCancel:
        choices = {{SB::Retry, MsgResult::Retry}, {SB::Cancel, MsgResult::Cancel}};
        break;
    }
    QMessageBox::StandardButtons set;
    for (const auto& c : choices)
        set |= c.button;
    box.setStandardButtons(set);
    box.setDefaultButton(choices.front().button);
    const int answer = box.exec();
    for (const auto& c : choices)
        if (answer == c.button)
            return c.result;
    // Closed with Escape or the close box: the cancelling answer where there is one.
    for (const auto& c : choices)
        if (c.result == MsgResult::Cancel || c.result == MsgResult::No)
            return c.result;
    return choices.front().result;
}

std::optional<QString> QtUi::showInput(const QString& prompt, const QString& title,
                                       const QString& defaultText, InputEcho echo) {
    bool ok = false;
    const QLineEdit::EchoMode mode =
        echo == InputEcho::Password ? QLineEdit::Password : QLineEdit::Normal;
    const QString text = QInputDialog::getText(owner(), title, prompt, mode, defaultText, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

std::optional<QString> QtUi::openFileDialog(const QString& title, const QString& filter,
                                            const QString& initialFolder) {
    const QString start = toNativePath ? toNativePath(initialFolder) : QString();
    const QString chosen =
        QFileDialog::getOpenFileName(owner(), title, start, qtFileFilter(filter));
    if (chosen.isEmpty())
        return std::nullopt;
    return toProgramPath ? toProgramPath(chosen) : std::optional<QString>(chosen);
}

std::optional<QString> QtUi::saveFileDialog(const QString& title, const QString& filter,
                                            const QString& initialFolder,
                                            const QString& initialName) {
    QString start = toNativePath ? toNativePath(initialFolder) : QString();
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

void QtUi::popupMenu(QMenu& menu, const QPoint& globalPos) {
    menu.exec(globalPos);
}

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
