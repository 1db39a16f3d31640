/*
 * Turns race numbers into the strings the screens show and places them on a canvas. Times, ranks
 * and amounts of money are built first as UTF-8 text, with the language choosing between the
 * Japanese wording and the form in letters. The drawing helpers then measure that text in
 * character cells to find where it starts.
 */
#include "screens/screen_text.h"

#include <algorithm>

#include "screens/glyphs.h"
#include "world/languages.h"
#include "world/translation.h"

namespace brn {

std::string Decimal(int32_t value) { return std::to_string(value); }

// Multiplies as unsigned, so a product too large for 32 bits wraps instead of being undefined:
// 300000000 gives -1294967296.
int32_t TimesTen(int32_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value) * 10u); }

// A value wider than the columns is kept whole with shift 0. Otherwise each blank adds 2 to the
// shift: 7 in 3 columns gets two blanks and shift 4.
PaddedCount PadCount(int32_t value, int32_t columns) {
    PaddedCount padded;
    std::string digits = Decimal(value);
    int32_t spaces = columns - static_cast<int32_t>(digits.size());
    if (spaces < 0) spaces = 0;
    padded.text = std::string(static_cast<std::size_t>(spaces), ' ') + digits;
    padded.shift = 2 * spaces;
    return padded;
}

// Steps are tenths of a second: 654 gives "1:5.4", or "1:05.4" with two-digit seconds.
std::string RaceTimeText(int32_t steps, bool twoDigitSeconds) {
    const int32_t minutes = steps / 600;
    const int32_t seconds = steps % 600 / 10;
    const int32_t tenths = steps % 10;
    std::string text = Decimal(minutes) + ":";
    if (twoDigitSeconds && seconds < 10) text += "0";
    return text + Decimal(seconds) + "." + Decimal(tenths);
}

std::string RaceTimeText(int32_t steps, bool twoDigitSeconds, Language language) {
    return RaceTimeText(steps, twoDigitSeconds || InLetters(language));
}

namespace {

// 1234567 as "1,234,567".
std::string WithCommas(int64_t value) {
    std::string digits = std::to_string(value);
    // Working from the right keeps the positions still to come valid, and stopping at 0 avoids a
    // leading comma in 123456.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

// Three significant figures of value / unit, cut, without trailing zeros after the point.
std::string ThreeFigures(int64_t value, int64_t unit) {
    int64_t scaled = value * 100 / unit;  // hundredths of the unit
    int32_t decimals = 2;
    while (scaled >= 1000 && decimals > 0) scaled /= 10, --decimals;
    std::string text = std::to_string(scaled);
    if (decimals > 0) {
        // Only zeros after a point may go: 10000000 in millions passes through "10.0" to "10",
        // while 150000 in thousands has no decimals left and stays "150".
        text.insert(text.size() - static_cast<std::size_t>(decimals), ".");
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

}  // namespace

// Each unit starts at its own threshold, so ThreeFigures gets at least one whole unit and has a
// digit before the point. Cutting keeps 999999 at "999k".
std::string YenText(int64_t yen) {
    static const std::string sign = "￥";
    if (yen < 0) return "-" + YenText(-yen);
    if (yen < 100000) return sign + WithCommas(yen);
    if (yen < 1000000) return sign + ThreeFigures(yen, 1000) + "k";
    if (yen < 1000000000) return sign + ThreeFigures(yen, 1000000) + "m";
    return sign + ThreeFigures(yen, 1000000000) + "bn";
}

const std::string& SurfaceText(Surface surface, Language language) {
    static const ScreenText turf("芝");
    static const ScreenText dirt("ダ");
    return (surface == Surface::Turf ? turf : dirt).In(language);
}

const std::string& ShortSurfaceText(Surface surface, Language language) {
    static const ScreenText turf("芝", "short");
    static const ScreenText dirt("ダ", "short");
    return (surface == Surface::Turf ? turf : dirt).In(language);
}

void DrawRightAligned(Canvas& canvas, int32_t rightX, int32_t y, std::string_view text) {
    canvas.Text(rightX - kCharWidth * TextCells(text), y, text);
}

void DrawAnchored(Canvas& canvas, Anchor anchor, int32_t y, std::string_view text) {
    if (anchor.right) {
        DrawRightAligned(canvas, anchor.x, y, text);
    } else {
        canvas.Text(anchor.x, y, text);
    }
}

std::string RankLead(int32_t rank, Language language) {
    static const ScreenText rankText("%1位", "top ten");
    std::string lead = Filled(rankText.In(language), {PlaceNumber(language, rank + 1)});
    // At least one blank follows the rank, even when it already fills the lead's cells.
    lead.append(static_cast<std::size_t>(std::max(1, kRankLeadCells - TextCells(lead))), ' ');
    return lead;
}

std::string AmountText(int64_t yen, std::string japanese, Language language) {
    return InLetters(language) ? YenText(yen) : japanese;
}

std::string PrizeText(int32_t prize, Language language) {
    // The 0 after %1 is literal, so a prize of 50 reads 500万円.
    static const ScreenText tenThousandYen("%10万円");
    return AmountText(prize * kPrizeUnitYen, Filled(tenThousandYen.In(language), {Decimal(prize)}), language);
}

void DrawPrize(Canvas& canvas, int32_t x, int32_t y, int32_t prize, Language language) {
    const std::string text = PrizeText(prize, language);
    if (InLetters(language)) {
        // Amounts in letters vary in width, so they end at a shared right edge instead of starting
        // at x.
        DrawRightAligned(canvas, x + kCharWidth * kYenTextBytes, y, text);
    } else {
        canvas.Text(x, y, text);
    }
}

void DrawFooter(Canvas& canvas, Language language) {
    static const ScreenText footer("[Ｉ]キーを押すか、左クリックをしてください。");
    canvas.Text(0, kFooterY, footer.In(language));
}

}  // namespace brn
