// The jockey list: three pages of ten jockey slots with this year's and the career's
// prize money, rides and wins.

#include <string>

#include "screens/screen_text.h"
#include "screens/screens.h"
#include "screens/shown_names.h"
#include "world/languages.h"
#include "world/translation.h"

namespace brn {
namespace {

constexpr int32_t kRowsPerPage = 10;

// Counts are padded to a common width so that the 戦 and 勝 columns line up; this
// year's counts have room for three digits, the career's for five.
constexpr int32_t kYearColumns = 3;
constexpr int32_t kCareerColumns = 5;

void DrawCount(Canvas& canvas, int32_t x, int32_t y, int32_t value, int32_t columns, const std::string& unit) {
    PaddedCount padded = PadCount(value, columns);
    canvas.Text(x + padded.shift, y, padded.text + unit);
}

// The English list is a table: two lines of headings over right-aligned columns, the
// number first, the name whole in ten letters, the prize as an amount of yen, and this
// year's and the career's rides and wins in columns of their own.
constexpr int32_t kEnglishFirstRowY = 60;
constexpr int32_t kEnglishNumberRight = 16;
constexpr int32_t kEnglishNameX = 24;
constexpr int32_t kEnglishNameChars = 10;
constexpr int32_t kEnglishPrizeRight = 176;
constexpr int32_t kEnglishCountRights[4] = {224, 264, 320, 368};
constexpr int32_t kEnglishYearX = 184;
constexpr int32_t kEnglishCareerX = 304;

void DrawEnglishJockeyList(const Game& game, int32_t page, Canvas& canvas) {
    const World& world = game.world;
    const Language language = game.language;
    static const ScreenText heading("※※※※※※※　騎手一覧　※※※※※※※");
    static const ScreenText columns("番号 騎手名　賞金　　成　績　　通 算 成 績");
    static const ScreenText thisYear("成　績", "jockey list");
    static const ScreenText career("通 算 成 績", "jockey list");
    canvas.Text(0, 0, heading.In(language));
    canvas.Text(kEnglishYearX, 20, thisYear.In(language));
    canvas.Text(kEnglishCareerX, 20, career.In(language));
    canvas.Text(0, 40, columns.In(language));
    for (int32_t row = 0; row < kRowsPerPage; ++row) {
        const int32_t slot = page * kRowsPerPage + row;
        const int32_t y = kEnglishFirstRowY + 20 * row;
        const JockeyRecord& jockey = world.jockeys[slot];
        DrawRightAligned(canvas, kEnglishNumberRight, y, Decimal(slot + 1));
        canvas.Text(kEnglishNameX, y, JockeyNameText(game, slot, kEnglishNameChars));
        DrawRightAligned(canvas, kEnglishPrizeRight, y, PrizeText(jockey.yearPrize(), language));
        const int32_t counts[4] = {jockey.yearRides(), jockey.yearWins(), jockey.careerRides(), jockey.careerWins()};
        for (int32_t column = 0; column < 4; ++column)
            DrawRightAligned(canvas, kEnglishCountRights[column], y, Decimal(counts[column]));
    }
    DrawFooter(canvas, language);
}

}  // namespace

void DrawJockeyList(const Game& game, int32_t page, Canvas& canvas) {
    const World& world = game.world;
    const Language language = game.language;
    if (InLetters(language)) {
        DrawEnglishJockeyList(game, page, canvas);
        return;
    }
    static const ScreenText heading("※※※※※※※　騎手一覧　※※※※※※※");
    static const ScreenText columns("番号 騎手名　賞金　　成　績　　通 算 成 績");
    static const ScreenText ridesText("戦");
    static const ScreenText winsText("勝", "jockey list");
    const std::string& rides = ridesText.In(language);
    const std::string& wins = winsText.In(language);

    canvas.Text(0, 0, heading.In(language));
    canvas.Text(0, 20, columns.In(language));
    const int32_t nameChars = FieldChars(40, 104);
    for (int32_t row = 0; row < kRowsPerPage; ++row) {
        const int32_t slot = page * kRowsPerPage + row;
        const int32_t y = 40 + 20 * row;
        const JockeyRecord& jockey = world.jockeys[slot];
        canvas.Text(0, y, "No");
        // Numbers 1 to 9 get a leading space, which with 2 more pixels puts their digit
        // under the last digit of 10.
        PaddedCount number = PadCount(slot + 1, 2);
        canvas.Text(20 + number.shift, y, number.text);
        canvas.Text(40, y, JockeyNameText(game, slot, nameChars));
        canvas.Text(104, y, Decimal(TimesTen(jockey.yearPrize())));
        DrawCount(canvas, 152, y, jockey.yearRides(), kYearColumns, rides);
        DrawCount(canvas, 187, y, jockey.yearWins(), kYearColumns, wins);
        DrawCount(canvas, 232, y, jockey.careerRides(), kCareerColumns, rides);
        DrawCount(canvas, 282, y, jockey.careerWins(), kCareerColumns, wins);
    }
    DrawFooter(canvas, language);
}

}  // namespace brn
