#pragma once
// The game's code page 932 text on the Qt side: what the toolkit shows, and what the
// player types back into the game.

#include <QString>
#include <string>
#include <string_view>

namespace brn {

// A byte that does not read as code page 932 shows as a stand-in (kStandIn).
QString QStringFromCp932(std::string_view cp932);
QString QStringFromUtf8(std::string_view utf8);

// Characters that code page 932 cannot hold are left out.
std::string Cp932FromQString(const QString& text);

}  // namespace brn
