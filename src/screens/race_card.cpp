// The race-day tables: the race card with its three buttons, the odds table, the entries
// table with each horse's class earnings, and the result with the win payout.

#include <algorithm>
#include <string>

#include "raceday/odds.h"
#include "screens/button_column.h"
#include "screens/glyphs.h"
#include "screens/screen_text.h"
#include "screens/screens.h"
#include "screens/shown_names.h"
#include "world/translation.h"

namespace brn {
namespace {

// The tables give each runner a row of 25 pixels below the heading.
int32_t TableRowY(int32_t runner) { return 25 + 25 * runner; }

// The result gives each place a row of 20 pixels, the winner at 40.
int32_t ResultRowY(int32_t place) { return 40 + 20 * place; }

// The columns of the two tables. The Japanese rider's column is as wide as the Japanese
// three characters: the odds and the class earnings, right-aligned, may reach back to
// x = 270. English numbers its rows on the right, gives the rider ten letters and ends the
// odds and the earnings (up to "￥9.99bn") near the picture's right edge.
struct TableLayout {
    Anchor number;
    int32_t horseX;
    int32_t weightRight;
    int32_t riderX;
    int32_t riderChars;
    int32_t oddsUnitsRight;  // the tenths follow
    int32_t earningsRight;
};
constexpr TableLayout kTableLayouts[2] = {
    {{0, false}, 30, 210, 220, 6, 302, 318},
    {{16, true}, 24, 208, 216, 10, 352, 368},
};

// The result: place, horse, rider and time, the record mark beside the winner's time.
struct ResultLayout {
    int32_t horseX;
    int32_t riderX;
    int32_t riderChars;
    int32_t timeX;
    int32_t recordMarkX;
};
constexpr ResultLayout kResultLayouts[2] = {
    {60, 250, 6, 300, 345},
    {40, 208, 10, 296, 352},
};

// The race card's heading: the race, then the race type, surface and distance, which
// English ends inside the box's right border.
constexpr Anchor kCardConditionAnchors[2] = {{250, false}, {364, true}};
// English starts the race's name a little nearer the box's left border, so that the
// longest name and "Mixed Dirt 3600m" keep a blank between them.
constexpr int32_t kCardNameX[2] = {11, 8};

std::string HorseNameOf(const Game& game, int32_t runner, int32_t fieldChars) {
    return HorseNameText(game, Text(game.world.horseNames[game.race.field[runner].horse]), fieldChars);
}

std::string RiderNameOf(const Game& game, int32_t runner, int32_t fieldChars) {
    return JockeyNameText(game, game.race.field[runner].jockey, fieldChars);
}

// Number, horse, rider and the weight carried: the start of a row of both tables.
void DrawRunnerColumns(const Game& game, int32_t runner, Canvas& canvas) {
    const TableLayout& layout = ByLanguage(kTableLayouts, game.language);
    const int32_t y = TableRowY(runner);
    DrawAnchored(canvas, layout.number, y, Decimal(runner + 1));
    // The weight's two digits end at weightRight.
    canvas.Text(layout.horseX, y, HorseNameOf(game, runner, FieldChars(layout.horseX, layout.weightRight - 16)));
    canvas.Text(layout.riderX, y, RiderNameOf(game, runner, layout.riderChars));
    DrawRightAligned(canvas, layout.weightRight, y, Decimal(game.race.runners[runner].weight));
}

}  // namespace

void DrawRaceCard(const Game& game, int32_t menuCursor, Canvas& canvas) {
    static const ScreenText raceMark("%1Ｒ ");
    static const ScreenText mixed("混");
    static const ScreenText designated("　");
    const Language language = game.language;

    canvas.Blit(Bitmap::RaceCard, 0, 0, 373, 355, 0, 0);
    DrawButtonColumn(kRaceCardButtons, menuCursor, canvas);

    const World& world = game.world;
    const RaceDefinition& race = CurrentRace(world);
    const std::string condition = (race.entryCategoryCode() == EntryCategory::Mixed ? mixed : designated).In(language) +
                                  " " + SurfaceText(game.race.surface(), language) + Decimal(race.distance()) + "m";
    const Anchor conditionAnchor = ByLanguage(kCardConditionAnchors, language);
    // The name has the room up to the condition, a blank kept between them.
    const std::string lead = Filled(raceMark.In(language), {Decimal(world.clock.raceNumber)});
    const int32_t conditionX =
        conditionAnchor.right ? conditionAnchor.x - kCharWidth * TextCells(condition) : kPictureWidth;
    const int32_t nameX = ByLanguage(kCardNameX, language);
    const int32_t nameChars =
        std::min(static_cast<int32_t>(kEnglishRaceNameChars), FieldCharsAfter(lead, nameX, conditionX - kCharWidth));
    canvas.Text(nameX, 22, lead + RaceNameText(game, WeekSlot(world), RaceSlot(world), nameChars) + "  ");
    DrawAnchored(canvas, conditionAnchor, 22, condition);
}

void DrawOddsTable(const Game& game, Canvas& canvas) {
    static const ScreenText heading("番 　　　馬　　名　　　  重   騎手  オッズ");

    // The shell works the table's odds out as the table opens; they stay for the payout.
    canvas.Text(0, 0, heading.In(game.language));
    DrawFooter(canvas, game.language, game.keyLabels);
    for (int32_t runner = 0; runner < game.race.fieldSize; ++runner) {
        const int32_t y = TableRowY(runner);
        DrawRunnerColumns(game, runner, canvas);
        // The odds are whole tenths: the units end at a column, the tenths follow the point.
        const int32_t unitsRight = ByLanguage(kTableLayouts, game.language).oddsUnitsRight;
        const double odds = game.race.odds[runner];
        DrawRightAligned(canvas, unitsRight, y, Decimal(static_cast<int32_t>(odds)));
        canvas.Text(unitsRight, y, "." + Decimal(static_cast<int32_t>(odds * 10.0) % 10));
    }
}

void DrawPrizeTable(const Game& game, Canvas& canvas) {
    static const ScreenText heading("番 　　　馬　　名　　　  重   騎手  本賞金");
    canvas.Text(0, 0, heading.In(game.language));
    DrawFooter(canvas, game.language, game.keyLabels);
    for (int32_t runner = 0; runner < game.race.fieldSize; ++runner) {
        DrawRunnerColumns(game, runner, canvas);
        const HorseRecord& horse = game.world.horses[game.race.field[runner].horse];
        DrawRightAligned(
            canvas, ByLanguage(kTableLayouts, game.language).earningsRight, TableRowY(runner),
            AmountText(horse.classEarnings() * kPrizeUnitYen, Decimal(TimesTen(horse.classEarnings())), game.language));
    }
}

void DrawRaceResult(const Game& game, Canvas& canvas) {
    static const ScreenText placeMark("%1着");
    static const ScreenText recordMark("Ｒ");
    static const ScreenText winPayout("単勝　%1番　%2円　");
    const Language language = game.language;

    const ResultLayout& layout = ByLanguage(kResultLayouts, language);
    const RaceState& race = game.race;
    for (int32_t place = 0; place < race.fieldSize; ++place) {
        const int32_t runner = race.finishOrder[place];
        const int32_t y = ResultRowY(place);
        canvas.Text(0, y, Filled(placeMark.In(language), {PlaceNumber(language, place + 1)}));
        canvas.Text(layout.horseX, y, HorseNameOf(game, runner, FieldChars(layout.horseX, layout.riderX)));
        canvas.Text(layout.riderX, y, RiderNameOf(game, runner, layout.riderChars));
        canvas.Text(layout.timeX, y, RaceTimeText(race.finishTick[place], false, language));
    }
    // A new course record is marked beside the winner's time. The original's mark covers the
    // last column of a time with two-digit seconds; a translation's follows the time.
    if (race.newRecord) {
        int32_t markX = layout.recordMarkX;
        if (language != Language::Japanese && race.fieldSize > 0) {
            const int32_t timeCells = TextCells(RaceTimeText(race.finishTick[0], false, language));
            markX = std::max(markX, layout.timeX + kCharWidth * timeCells);
        }
        canvas.Text(markX, ResultRowY(0), recordMark.In(language));
    }
    canvas.Text(0, 290,
                Filled(winPayout.In(language), {Decimal(race.finishOrder[0] + 1),
                                                AmountText(WinPayout(race), Decimal(WinPayout(race)), language)}));
    DrawFooter(canvas, language, game.keyLabels);
}

}  // namespace brn
