#pragma once
// The shell's JSON for what the module hands the page, and lists of fixed texts in it.

#include "shell/json.h"
#include "world/translation.h"

namespace brn {

// A list of fixed texts (Japanese, UTF-8) as an array, in `language`.
template <typename Texts>
void TranslatedStrings(JsonText& json, const Texts& japaneseTexts, Language language) {
    json.BeginArray();
    for (std::string_view text : japaneseTexts) json.String(Translated(language, text));
    json.EndArray();
}

}  // namespace brn
