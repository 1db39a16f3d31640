#pragma once
// Katakana written in Latin letters: modified Hepburn in plain ASCII, for the English game.
//
// - Syllables as Hepburn writes them: shi, chi, tsu, fu, ji (also ヂ), zu (also ヅ), o (ヲ);
//   the small kana join the one before: kya, sha, cha, ja, myu, she, che, je, fa, fo, ti,
//   di, wi, we, wo, va.
// - A long vowel is written as the plain vowel, without its macron, as English writes
//   Tokyo: ー, and ウ after an o or a u (トウ to, クウ ku), and オ after an o.
// - ッ doubles the next consonant, tch before ch; at the end or before a vowel it is not
//   written.
// - ン is n, and n' before a vowel or y (シンイチ shin'ichi); before b, m and p it stays n.
// The result is all lower case.

#include <optional>
#include <string>
#include <string_view>

namespace brn {

// The romanisation of a text made only of full-width katakana and ー (code page 932);
// nullopt for any other text. An empty text gives an empty one.
std::optional<std::string> RomanisedKatakana(std::string_view cp932);

}  // namespace brn
