/*
 * Asks a question with the caller's own button captions on a modal message box. setUpChoiceBox
 * lists the buttons in the order of the choices, and after the box has run choiceAnswer looks for
 * the clicked one in that list, so its position is the number of the choice.
 */
#include "platform/linux/QtUi.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>

namespace tq::platform {

void setUpChoiceBox(QMessageBox& box, const ChoiceQuestion& question,
                    std::vector<QAbstractButton*>& buttons) {
    // The message box's title, text and icon, with the question's own buttons.
    setUpMessageBox(box, question.text, question.title, MsgButtons::OkOnly, question.icon,
                    MsgDefault::Button1);
    // Takes away the OK button that OkOnly brought, leaving the question's captions alone.
    box.setStandardButtons(QMessageBox::NoButton);
    buttons.clear();
    for (const QString& caption : question.choices)
        buttons.push_back(box.addButton(caption, QMessageBox::AcceptRole));
    // An index out of range, such as -1 or 3 with three choices, is passed over.
    if (question.defaultChoice >= 0 && question.defaultChoice < int(buttons.size()))
        box.setDefaultButton(static_cast<QPushButton*>(buttons[size_t(question.defaultChoice)]));
    if (question.escapeChoice >= 0 && question.escapeChoice < int(buttons.size()))
        box.setEscapeButton(buttons[size_t(question.escapeChoice)]);
    if (!question.forAllText.isEmpty())
        box.setCheckBox(new QCheckBox(question.forAllText, &box));
}

// The box must still exist, as it owns the buttons. With no match, choice keeps its initial value.
ChoiceAnswer choiceAnswer(const QMessageBox& box, const std::vector<QAbstractButton*>& buttons) {
    ChoiceAnswer answer;
    for (size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i])
            answer.choice = int(i);
    answer.forAll = box.checkBox() && box.checkBox()->isChecked();
    return answer;
}

ChoiceAnswer QtUi::showChoice(const ChoiceQuestion& question) {
    QMessageBox box(owner());
    std::vector<QAbstractButton*> buttons;
    setUpChoiceBox(box, question, buttons);
    box.exec();
    return choiceAnswer(box, buttons);
}

} // namespace tq::platform
