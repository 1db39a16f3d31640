#pragma once
// A horse's age, sex and origin as each language writes them (UTF-8, as the screens draw
// them).
//
// The game keeps the Japanese count of ages, in which a horse is one in the year it is
// foaled and a year older every new year; Japanese racing counted so until 2001. English
// writes the international count, one less: the Japanese 3歳 is a two-year-old. English
// racing calls a male a colt and a female a filly up to four, a horse and a mare from
// five; a gelding is a gelding at any age. The foaling year is the same in both counts.

#include <cstdint>
#include <string>

#include "world/language.h"
#include "world/records.h"

namespace brn {

// The age in the language's count.
int32_t ShownAge(Language language, int32_t age);

// "4歳" or "3yo " before the sex word.
std::string AgeText(Language language, int32_t age);

// "牡馬 ", "牝馬 ", "騙馬 "; in English "colt ", "filly ", "horse ", "mare ", "gelding "
// by the age. An unknown code gives nothing.
std::string SexText(Language language, int32_t age, Sex sex);

// The mark of a horse from local racing or bred abroad, where a narrow field has room for
// a mark only: "地  ", "外  "; in English "(L) ", "(FB) ".
std::string OriginMark(Language language, Origin origin);

}  // namespace brn
