#pragma once
// The game's message boxes: code page 932 text and caption, the named buttons and icon.

#include <string_view>

#include "shell/platform.h"

class QWidget;

namespace brn {

MessageAnswer ShowMessageBox(QWidget* owner, std::string_view text, std::string_view caption, MessageButtons buttons,
                             MessageIcon icon);

}  // namespace brn
