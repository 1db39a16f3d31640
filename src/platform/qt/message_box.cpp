#include "platform/qt/message_box.h"

#include <QMessageBox>
#include <QPushButton>
#include <vector>

#include "platform/qt/qt_text.h"
#include "shell/dialog_texts.h"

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

struct ButtonSpec {
    QMessageBox::StandardButton button;
    std::string_view text;
    MessageAnswer answer;
};

constexpr ButtonSpec kOk{QMessageBox::Ok, kOkText, MessageAnswer::Ok};
constexpr ButtonSpec kCancel{QMessageBox::Cancel, kCancelText, MessageAnswer::Cancel};
constexpr ButtonSpec kYes{QMessageBox::Yes, kYesText, MessageAnswer::Yes};
constexpr ButtonSpec kNo{QMessageBox::No, kNoText, MessageAnswer::No};

}  // namespace

MessageAnswer ShowMessageBox(QWidget* owner, std::string_view text, std::string_view caption, MessageButtons buttons,
                             MessageIcon icon) {
    QMessageBox box(IconOf(icon), QStringFromCp932(caption), QStringFromCp932(text), QMessageBox::NoButton, owner);
    box.setTextFormat(Qt::PlainText);
    std::vector<ButtonSpec> specs = {kOk};
    if (buttons == MessageButtons::OkCancel) specs = {kOk, kCancel};
    if (buttons == MessageButtons::YesNo) specs = {kYes, kNo};
    for (const ButtonSpec& spec : specs) box.addButton(spec.button)->setText(QStringFromUtf8(spec.text));
    box.setDefaultButton(specs.front().button);
    box.exec();
    // A box closed without a button (Escape, the close box) gives its escape answer.
    const QAbstractButton* clicked = box.clickedButton();
    for (const ButtonSpec& spec : specs) {
        if (clicked == box.button(spec.button)) return spec.answer;
    }
    return specs.back().answer;
}

}  // namespace brn
