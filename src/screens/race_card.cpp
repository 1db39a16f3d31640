// The race-day tables: the race card with its three buttons, the odds table, the entries
// table with each horse's class earnings, and the result with the win payout.

#include <string>

#include "raceday/odds.h"
#include "screens/button_column.h"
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

// The rider's column is as wide as the Japanese three characters: the odds and the class
// earnings, right-aligned, may reach back to x = 270.
constexpr int32_t kRiderChars = 6;

std::string HorseNameOf(const Game& game, int32_t runner, int32_t fieldChars) {
    return HorseNameText(game, Text(game.world.horseNames[game.race.field[runner].horse]), fieldChars);
}

std::string RiderNameOf(const Game& game, int32_t runner) {
    return JockeyNameText(game, game.race.field[runner].jockey, kRiderChars);
}

// Number, horse, rider and the weight carried: the start of a row of both tables.
void DrawRunnerColumns(const Game& game, int32_t runner, Canvas& canvas) {
    const int32_t y = TableRowY(runner);
    canvas.Text(0, y, Decimal(runner + 1));
    canvas.Text(30, y, HorseNameOf(game, runner, FieldChars(30, 194)));  // the weight starts at 194
    canvas.Text(220, y, RiderNameOf(game, runner));
    DrawRightAligned(canvas, 210, y, Decimal(game.race.runners[runner].weight));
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
    canvas.Text(11, 22,
                Filled(raceMark.In(language), {Decimal(world.clock.raceNumber)}) +
                    RaceNameText(game, WeekSlot(world), RaceSlot(world), kEnglishRaceNameChars) + "  ");
    canvas.Text(250, 22,
                (race.entryCategoryCode() == EntryCategory::Mixed ? mixed : designated).In(language) + " " +
                    SurfaceText(game.race.surface(), language) + Decimal(race.distance()) + "m");
}

void DrawOddsTable(const Game& game, Canvas& canvas) {
    static const ScreenText heading("番 　　　馬　　名　　　  重   騎手  オッズ");

    // The shell works the table's odds out as the table opens; they stay for the payout.
    canvas.Text(0, 0, heading.In(game.language));
    DrawFooter(canvas, game.language, game.keyLabels);
    for (int32_t runner = 0; runner < game.race.fieldSize; ++runner) {
        const int32_t y = TableRowY(runner);
        DrawRunnerColumns(game, runner, canvas);
        // The odds are whole tenths: the units end at 302, the tenths follow the point.
        const double odds = game.race.odds[runner];
        DrawRightAligned(canvas, 302, y, Decimal(static_cast<int32_t>(odds)));
        canvas.Text(302, y, "." + Decimal(static_cast<int32_t>(odds * 10.0) % 10));
    }
}

void DrawPrizeTable(const Game& game, Canvas& canvas) {
    static const ScreenText heading("番 　　　馬　　名　　　  重   騎手  本賞金");
    canvas.Text(0, 0, heading.In(game.language));
    DrawFooter(canvas, game.language, game.keyLabels);
    for (int32_t runner = 0; runner < game.race.fieldSize; ++runner) {
        DrawRunnerColumns(game, runner, canvas);
        const HorseRecord& horse = game.world.horses[game.race.field[runner].horse];
        DrawRightAligned(canvas, 318, TableRowY(runner), Decimal(TimesTen(horse.classEarnings())));
    }
}

void DrawRaceResult(const Game& game, Canvas& canvas) {
    static const ScreenText placeMark("%1着");
    static const ScreenText recordMark("Ｒ");
    static const ScreenText winPayout("単勝　%1番　%2円　");
    const Language language = game.language;

    // A six-letter English rider would run into the time: the riders stand one letter
    // further left, where the longest horse name still leaves room.
    const int32_t riderX = language == Language::English ? 242 : 250;
    const RaceState& race = game.race;
    for (int32_t place = 0; place < race.fieldSize; ++place) {
        const int32_t runner = race.finishOrder[place];
        const int32_t y = ResultRowY(place);
        canvas.Text(0, y, Filled(placeMark.In(language), {PlaceNumber(language, place + 1)}));
        canvas.Text(60, y, HorseNameOf(game, runner, FieldChars(60, riderX)));
        canvas.Text(riderX, y, RiderNameOf(game, runner));
        canvas.Text(300, y, RaceTimeText(race.finishTick[place], false));
    }
    // A new course record is marked beside the winner's time; the longer English mark
    // stands clear of it.
    if (race.newRecord) canvas.Text(language == Language::English ? 350 : 345, ResultRowY(0), recordMark.In(language));
    canvas.Text(0, 290, Filled(winPayout.In(language), {Decimal(race.finishOrder[0] + 1), Decimal(WinPayout(race))}));
    DrawFooter(canvas, language, game.keyLabels);
}

}  // namespace brn
