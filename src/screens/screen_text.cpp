#include "screens/screen_text.h"

#include "world/translation.h"

namespace brn {

std::string Decimal(int32_t value) { return std::to_string(value); }

int32_t TimesTen(int32_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value) * 10u); }

PaddedCount PadCount(int32_t value, int32_t columns) {
    PaddedCount padded;
    std::string digits = Decimal(value);
    int32_t spaces = columns - static_cast<int32_t>(digits.size());
    if (spaces < 0) spaces = 0;
    padded.text = std::string(static_cast<std::size_t>(spaces), ' ') + digits;
    padded.shift = 2 * spaces;
    return padded;
}

std::string RaceTimeText(int32_t steps, bool twoDigitSeconds) {
    const int32_t minutes = steps / 600;
    const int32_t seconds = steps % 600 / 10;
    const int32_t tenths = steps % 10;
    std::string text = Decimal(minutes) + ":";
    if (twoDigitSeconds && seconds < 10) text += "0";
    return text + Decimal(seconds) + "." + Decimal(tenths);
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
    canvas.Text(rightX - kCharWidth * static_cast<int32_t>(text.size()), y, text);
}

std::string RankLead(int32_t rank, Language language) {
    static const ScreenText shortRank("%1位  ");
    static const ScreenText longRank("%1位 ");
    return Filled((rank >= 9 ? longRank : shortRank).In(language), {PlaceNumber(language, rank + 1)});
}

std::string PrizeText(int32_t prize, Language language) {
    static const ScreenText tenThousandYen("0万円");
    return Decimal(prize) + tenThousandYen.In(language);
}

void DrawFooter(Canvas& canvas, Language language) {
    static const ScreenText footer("[Ｉ]キーを押すか、左クリックをしてください。");
    static const ScreenText touchFooter("I を押すか、タップしてください。");
    canvas.Text(0, kFooterY, (canvas.touchForms ? touchFooter : footer).In(language));
}

}  // namespace brn
