#pragma once
// The game's code page 932 text on the Qt side: what the toolkit shows, and what the
// player types back into the game.

#include <QString>
#include <string>
#include <string_view>

#include "world/language.h"

class QAction;
class QObject;

namespace brn {

// A byte that does not read as code page 932 shows as a stand-in (kStandIn).
QString QStringFromCp932(std::string_view cp932);
QString QStringFromUtf8(std::string_view utf8);

// Characters that code page 932 cannot hold are left out.
std::string Cp932FromQString(const QString& text);

// The language of the window's own texts (menus, dialogs, message boxes): the game's,
// which the 表示 menu's language items set together with it.
void SetInterfaceLanguage(Language language);
Language InterfaceLanguage();
// A fixed text, written in Japanese (UTF-8), in the interface language.
QString UiText(std::string_view japaneseUtf8);

// An action (or a menu's action) whose text follows the interface language: it shows the
// Japanese text's translation now and again after each RenameActions.
void SetUiText(QAction* action, std::string_view japaneseUtf8);
// Renames every action under `root` that SetUiText named.
void RenameActions(QObject& root);

}  // namespace brn
