#pragma once
// The game's message boxes: code page 932 text and caption, the named buttons and icon.

#include <string_view>

#include "shell/dialog_model.h"
#include "shell/platform.h"

class QWidget;

namespace brn {

MessageAnswer ShowMessageBox(QWidget* owner, std::string_view text, std::string_view caption, MessageButtons buttons,
                             MessageIcon icon, Language language = Language::Japanese);
// A box as the shell's model has it (MessageBoxModel, ReplayResultModel); the answer the
// player gave, as the model names it, empty when the box was closed without a button.
DialogAnswer ShowMessageBox(QWidget* owner, const DialogModel& box);

}  // namespace brn
