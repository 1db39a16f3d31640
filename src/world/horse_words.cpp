/*
 * Builds the short texts for a horse's age, sex and origin. The words are ScreenText objects made
 * once, on a function's first call; each later call picks one by its code and asks it for the
 * language. Ages come in by the Japanese count.
 */
#include "world/horse_words.h"

#include <array>

#include "world/languages.h"
#include "world/translation.h"

namespace brn {
namespace {

// The international count's last age of a colt or a filly.
constexpr int32_t kLastYoungAge = 4;

}  // namespace

int32_t ShownAge(Language language, int32_t age) { return RowOf(language).internationalAges ? age - 1 : age; }

std::string AgeText(Language language, int32_t age) {
    static const ScreenText years("歳");
    return std::to_string(ShownAge(language, age)) + years.In(language);
}

std::string SexText(Language language, int32_t age, Sex sex) {
    static const std::array<ScreenText, 3> young = {ScreenText("牡馬 "), ScreenText("牝馬 "), ScreenText("騙馬 ")};
    static const std::array<ScreenText, 3> aged = {ScreenText("牡馬 ", "aged"), ScreenText("牝馬 ", "aged"),
                                                   ScreenText("騙馬 ")};
    const auto code = static_cast<int32_t>(sex);
    if (code < 0 || code > 2) return {};
    // A Japanese 6 shows as 5, above 4, and takes the aged words; a Japanese 5 shows as 4 and
    // stays young. Languages on the Japanese count keep the young set at every age.
    const bool isAged = RowOf(language).internationalAges && ShownAge(language, age) > kLastYoungAge;
    return (isAged ? aged : young)[static_cast<std::size_t>(code)].In(language);
}

std::string OriginMark(Language language, Origin origin) {
    static const std::array<ScreenText, 3> marks = {ScreenText("　  "), ScreenText("地  "), ScreenText("外  ")};
    const auto code = static_cast<int32_t>(origin);
    return code >= 0 && code <= 2 ? marks[static_cast<std::size_t>(code)].In(language) : std::string();
}

}  // namespace brn
