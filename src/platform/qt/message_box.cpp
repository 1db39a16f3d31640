/*
 * Shows a DialogModel as a modal QMessageBox and gives back the model's own name for the button
 * pressed. Each of the model's buttons is added as the Qt standard button its answer maps to, then
 * takes the model's text; after exec() the same mapping finds the clicked one. The overload for
 * plain text and caption builds the model first and turns the answer into a MessageAnswer.
 */
#include "platform/qt/message_box.h"

#include <QMessageBox>
#include <QPushButton>
#include <vector>

#include "platform/qt/qt_text.h"

namespace brn {
namespace {

QMessageBox::Icon IconOf(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Exclamation:
            return QMessageBox::Warning;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// Qt's own button of each answer, for the style's order and keys.
QMessageBox::StandardButton StandardButtonOf(std::string_view answer) {
    if (answer == "cancel") return QMessageBox::Cancel;
    if (answer == "yes") return QMessageBox::Yes;
    if (answer == "no") return QMessageBox::No;
    return QMessageBox::Ok;
}

}  // namespace

DialogAnswer ShowMessageBox(QWidget* owner, const DialogModel& model) {
    QMessageBox box(IconOf(model.icon), QStringFromUtf8(model.caption), QStringFromUtf8(model.text),
                    QMessageBox::NoButton, owner);
    // Without this Qt guesses the format, and text that looks like markup would be laid out as
    // rich text.
    box.setTextFormat(Qt::PlainText);
    for (const DialogButton& button : model.buttons) {
        // The standard button is also the key by which the answer is found below, so two answers
        // of one model must not share one; anything but cancel, yes and no becomes Ok.
        QPushButton* added = box.addButton(StandardButtonOf(button.answer));
        added->setText(QStringFromUtf8(button.text));
        if (button.isDefault) box.setDefaultButton(added);
    }
    box.exec();
    // A box closed without a button (Escape, the close box) answers nothing; the model
    // says what that means.
    DialogAnswer answer;
    const QAbstractButton* clicked = box.clickedButton();
    for (const DialogButton& button : model.buttons) {
        if (clicked == box.button(StandardButtonOf(button.answer))) answer.button = std::string(button.answer);
    }
    return answer;
}

MessageAnswer ShowMessageBox(QWidget* owner, std::string_view text, std::string_view caption, MessageButtons buttons,
                             MessageIcon icon, Language language) {
    return MessageAnswerFrom(ShowMessageBox(owner, MessageBoxModel(text, caption, buttons, icon, language)), buttons);
}

}  // namespace brn
