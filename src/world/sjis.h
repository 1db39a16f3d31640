#pragma once
// Conversion between the world's Shift-JIS (code page 932) bytes and UTF-8. The world
// and the files hold code page 932; UTF-8 exists only at the edges: the data compiler,
// the drawing of text and the dialogs.

#include <optional>
#include <string>
#include <string_view>

namespace brn {

// Empty optional when the input is not valid in the source encoding or has a character
// the target cannot hold.
std::optional<std::string> Cp932FromUtf8(std::string_view utf8);
std::optional<std::string> Utf8FromCp932(std::string_view cp932);

// What a player typed (UTF-8), in code page 932 with every character it cannot hold left
// out, as the name fields of the dialogs keep it.
std::string Cp932FromTyped(std::string_view utf8);

// The program's own texts (its literals and translations), which are known to convert,
// each way; a text that does not convert is a fault of the program and throws.
std::string Cp932FromOwnText(std::string_view utf8);
std::string Utf8FromOwnText(std::string_view cp932);

// Outside text (a file name, a name typed or read from a file) as a message shows it: a
// character code page 932 cannot hold, and a byte that starts no character, each become
// kStandIn. Never fails, so that no name can stop the game. A message that carries outside
// text goes through ShownCp932 whole, its own words included.
inline constexpr char kStandIn = '?';
std::string ShownCp932(std::string_view utf8);
std::string ShownUtf8(std::string_view cp932);
// Outside UTF-8 text as a message box shows it, in every language: each byte that starts no
// UTF-8 character becomes kStandIn; every character stays as it is. Never fails.
std::string ShownUnicode(std::string_view utf8);

// True when byte b starts a two-byte code page 932 character.
inline bool IsSjisLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// The longest prefix of at most maxBytes that does not cut a two-byte character in two.
std::string_view SjisPrefix(std::string_view cp932, std::size_t maxBytes);

// The character of a UTF-8 text at byte i, moving i past it; nullopt (i unmoved) for a
// byte that starts no character.
std::optional<char32_t> NextUtf8CodePoint(std::string_view utf8, std::size_t& i);
// The bytes of a character's code page 932 form, 1 or 2; 0 when code page 932 has none.
int CodePage932Bytes(char32_t c);

}  // namespace brn
