#pragma once
// The game's fixed texts in the player's language. The texts are written in Japanese where
// they are used; English is looked up from the Japanese text (UTF-8, exactly as the source
// has it) in a table compiled from po/en.po. Japanese, or a text the table lacks, gives the
// Japanese text back.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "world/languages.h"

namespace brn {

// A context (msgctxt in po/en.po) parts two uses of one Japanese text that English words
// differently.
std::string_view Translated(Language language, std::string_view japaneseUtf8, std::string_view context = {});

// Translated, then as code page 932 bytes (kStandIn for a character it lacks). The screens,
// the dialogs and the message boxes take Translated (UTF-8) instead.
std::string TranslatedCp932(Language language, std::string_view japaneseUtf8, std::string_view context = {});

// The pattern with %1 to %9 replaced by the values in order ("%%" is a lone '%'): a text
// whose parts stand in another order in English is one entry of the table.
std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> values);

// A place or a rank for a pattern's %1: the number in Japanese (the pattern adds 位 or 着),
// the ordinal in English: 1st, 2nd, 3rd, 4th, 11th, 12th, 13th, 21st.
std::string PlaceNumber(Language language, int32_t place);

// A fixed text of a screen, ready in every language (UTF-8, as the screens draw it): made
// once (as a function's static), it costs a drawing nothing. Nothing in a translation can
// make it fail: a character the screens' glyphs lack is drawn as a box.
class ScreenText {
  public:
    explicit ScreenText(std::string_view japaneseUtf8, std::string_view context = {});
    const std::string& In(Language language) const;

  private:
    std::array<std::string, kLanguageCount> texts_;
};

// Every {key, translation} pair of a language's table (compiled from its PO file), in the
// key's byte order; empty for Japanese. A key is the Japanese text, or its context, the
// byte 4 and the text.
const std::vector<std::pair<std::string_view, std::string_view>>& TableOf(Language language);
const std::vector<std::pair<std::string_view, std::string_view>>& EnglishTable();

}  // namespace brn
