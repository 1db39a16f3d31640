// One horse's record: its particulars, its sire line, its last ten races and the race it
// means to run next.

#include <string>

#include "screens/screen_text.h"
#include "screens/screens.h"
#include "screens/shown_names.h"
#include "world/translation.h"

namespace brn {
namespace {

constexpr int32_t kNameY = 40;
constexpr int32_t kNextRaceY = 300;

int32_t HistoryRowY(int32_t entry) { return 90 + 20 * entry; }

// Colt or horse, filly or mare, gelding; a space follows each.
std::string SexText(Sex sex, Language language) {
    static const ScreenText texts[] = {ScreenText("牡馬 "), ScreenText("牝馬 "), ScreenText("騙馬 ")};
    const auto code = static_cast<int32_t>(sex);
    return code >= 0 && code <= 2 ? texts[code].In(language) : std::string();
}

// None, local racing, foreign-bred.
std::string OriginText(Origin origin, Language language) {
    static const ScreenText texts[] = {ScreenText("　  "), ScreenText("地  "), ScreenText("外  ")};
    const auto code = static_cast<int32_t>(origin);
    return code >= 0 && code <= 2 ? texts[code].In(language) : std::string();
}

void DrawParticulars(const Game& game, int32_t horse, Canvas& canvas) {
    const World& world = game.world;
    const Language language = game.language;
    static const ScreenText years("歳");
    static const ScreenText startsAndWins("%1戦%2勝          ");
    static const ScreenText sire("父馬　");

    const HorseRecord& record = world.horses[horse];
    canvas.Text(0, kNameY, HorseNameText(game, Text(world.horseNames[horse]), FieldChars(0, 160)));
    canvas.Text(160, kNameY,
                Decimal(record.age()) + years.In(language) + SexText(record.sexCode(), language) +
                    OriginText(record.originCode(), language) +
                    Filled(startsAndWins.In(language), {Decimal(record.starts()), Decimal(record.wins())}));
    canvas.Text(0, 60, sire.In(language) + BloodlineNameText(game, record.sireLine(), kEnglishBloodlineNameChars));
}

void DrawHistory(const Game& game, int32_t horse, Canvas& canvas) {
    const World& world = game.world;
    const Language language = game.language;
    static const ScreenText placeMark("%1位");
    const RaceHistory& history = world.histories[horse];
    // An English jockey keeps a blank before the place, which follows without one.
    const int32_t jockeyChars = FieldChars(280, 336) - (language == Language::English ? 1 : 0);
    for (int32_t entry = 0; entry < RaceHistory::kEntries && history.place[entry] != -1; ++entry) {
        const int32_t y = HistoryRowY(entry);
        const int32_t raceId = history.raceId[entry];
        const RaceDefinition& race = RaceById(world, raceId);
        canvas.Text(0, y, RaceNameText(game, RaceIdWeekSlot(raceId), RaceIdRaceSlot(raceId), FieldChars(0, 216)));
        canvas.Text(216, y, ShortSurfaceText(race.surfaceCode(), language) + Decimal(race.distance()) + "m");
        canvas.Text(280, y, JockeyNameText(game, history.jockey[entry], jockeyChars));
        canvas.Text(336, y, Filled(placeMark.In(language), {PlaceNumber(language, history.place[entry])}));
    }
}

}  // namespace

void DrawHorseRecord(const Game& game, int32_t horse, Canvas& canvas) {
    const World& world = game.world;
    const Language language = game.language;
    static const ScreenText heading("※※※※※※※ 過去の成績 ※※※※※※※");
    static const ScreenText unregistered("未　登　録　馬");
    static const ScreenText retired("引　　　　　退");
    static const ScreenText nextRace("次走予定　");

    canvas.Text(30, 0, heading.In(language));
    const HorseRecord& record = world.horses[horse];
    if (record.IsEmptySlot()) {
        canvas.Text(0, kNameY, unregistered.In(language));
    } else if (record.IsRetired()) {
        canvas.Text(0, kNameY, retired.In(language));
    } else {
        DrawParticulars(game, horse, canvas);
        DrawHistory(game, horse, canvas);
        if (record.plannedWeek() != -1) {
            const int32_t week = record.plannedWeek();
            canvas.Text(0, kNextRaceY,
                        nextRace.In(language) + RaceNameText(game, week, record.plannedRace(), kEnglishRaceNameChars));
        }
    }
    DrawFooter(canvas, language, game.keyLabels);
}

}  // namespace brn
