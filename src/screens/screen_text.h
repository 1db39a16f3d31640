#pragma once
// What the screens share: how numbers, times and the race's surface are written, the
// footer of every list screen, and text right-aligned on the 8-pixel grid of one-byte
// characters.

#include <cstdint>
#include <string>
#include <string_view>

#include "screens/canvas.h"
#include "world/language.h"
#include "world/records.h"

namespace brn {

inline constexpr int32_t kCharWidth = 8;  // a one-byte character; a two-byte one is 16
inline constexpr int32_t kFooterY = 330;

// Every number: decimal, no leading zeros, no separators, no plus sign.
std::string Decimal(int32_t value);

// Prize totals kept in hundreds of thousands of yen, shown as tens of thousands.
int32_t TimesTen(int32_t value);

// A count padded with leading spaces to `columns` characters, and the pixels the list
// moves it right by: two per space, so short numbers sit a little nearer their unit.
struct PaddedCount {
    std::string text;
    int32_t shift = 0;
};
PaddedCount PadCount(int32_t value, int32_t columns);

// A time in race steps (tenths of a second) as minutes:seconds.tenths; the record list
// writes two-digit seconds, the result screen does not.
std::string RaceTimeText(int32_t steps, bool twoDigitSeconds);

// "芝" for turf (0), "ダ" for dirt; English has a word, and a letter for narrow columns.
const std::string& SurfaceText(Surface surface, Language language = Language::Japanese);
const std::string& ShortSurfaceText(Surface surface, Language language = Language::Japanese);

// The text ends at rightX: it starts 8 pixels per character further left.
void DrawRightAligned(Canvas& canvas, int32_t rightX, int32_t y, std::string_view text);

// "1位  " to "10位 ": the rank before a name in the top-ten lists; one space less after
// the two-digit rank keeps the names in one column.
std::string RankLead(int32_t rank, Language language = Language::Japanese);

// Prize totals are kept in hundreds of thousands of yen: a 0 before 万円 makes them read
// in tens of thousands.
std::string PrizeText(int32_t prize, Language language = Language::Japanese);

// "[Ｉ]キーを押すか、左クリックをしてください。" at (0, 330); on a touch screen
// "I を押すか、タップしてください。".
void DrawFooter(Canvas& canvas, Language language = Language::Japanese);

}  // namespace brn
