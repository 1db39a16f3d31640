#pragma once
// What the screens share: how numbers, times and the race's surface are written, the
// footer of every list screen, and text right-aligned on the 8-pixel grid of one-byte
// characters.

#include <cstdint>
#include <string>
#include <string_view>

#include "screens/canvas.h"
#include "world/language.h"
#include "world/languages.h"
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
// writes two-digit seconds, the Japanese result screen does not. English writes two-digit
// seconds everywhere ("1:09.2").
std::string RaceTimeText(int32_t steps, bool twoDigitSeconds);
std::string RaceTimeText(int32_t steps, bool twoDigitSeconds, Language language);

// An amount of yen as the English screens write it, one form everywhere: below ¥100,000
// in full with a comma ("¥270", "¥12,340"), from there in three significant figures, cut
// and not rounded, with k, m or bn ("¥400k", "¥5.1m", "¥165m", "¥3.43bn"). The sign is
// the full-width ￥ of code page 932 (two bytes), the rest one-byte characters; at most
// kYenTextBytes cells ("￥9.99bn", "￥99,990").
inline constexpr int32_t kYenTextBytes = 8;
std::string YenText(int64_t yen);

// "芝" for turf (0), "ダ" for dirt; English has a word, and a letter for narrow columns.
const std::string& SurfaceText(Surface surface, Language language = Language::Japanese);
const std::string& ShortSurfaceText(Surface surface, Language language = Language::Japanese);

// The text ends at rightX: it starts 8 pixels per character further left.
void DrawRightAligned(Canvas& canvas, int32_t rightX, int32_t y, std::string_view text);

// Where a column's text stands: starting at x, or ending there. A screen keeps one set of
// anchors per language (indexed by ByLanguage), so that English tables can right-align
// their numbers while the Japanese layout stays as it always was.
struct Anchor {
    int32_t x = 0;
    bool right = false;
};
void DrawAnchored(Canvas& canvas, Anchor anchor, int32_t y, std::string_view text);

template <typename Layout>
const Layout& ByLanguage(const Layout (&layouts)[2], Language language) {
    return layouts[InLetters(language) ? 1 : 0];
}

// "1位  " to "10位 ": the rank before a name in the top-ten lists, padded with blanks to
// kRankLeadCells (one blank at least) so that the names stand in one column.
inline constexpr int32_t kRankLeadCells = 5;
std::string RankLead(int32_t rank, Language language = Language::Japanese);

// An amount of yen in its column: English writes it as YenText, Japanese as the number
// the screen always showed (`japanese`).
std::string AmountText(int64_t yen, std::string japanese, Language language);

// Prize totals are kept in hundreds of thousands of yen: a 0 before 万円 makes them read
// in tens of thousands. English writes them as YenText.
std::string PrizeText(int32_t prize, Language language = Language::Japanese);
inline constexpr int64_t kPrizeUnitYen = 100000;  // of the prize totals
inline constexpr int64_t kPurseUnitYen = 10000;   // of a race's purse

// A prize total in its column: Japanese starts it at x, English ends it where the widest
// amount that starts at x would end, so that the amounts line up on the right.
void DrawPrize(Canvas& canvas, int32_t x, int32_t y, int32_t prize, Language language);

// "[Ｉ]キーを押すか、左クリックをしてください。" at (0, 330).
void DrawFooter(Canvas& canvas, Language language = Language::Japanese);

}  // namespace brn
