// One horse's record: its particulars, its sire line, its last ten races and the race it
// means to run next.

#include <string>

#include "screens/screen_text.h"
#include "screens/screens.h"
#include "screens/shown_names.h"
#include "world/sjis.h"

namespace brn {
namespace {

constexpr int32_t kNameY = 40;
constexpr int32_t kNextRaceY = 300;

int32_t HistoryRowY(int32_t entry) { return 90 + 20 * entry; }

// Colt or horse, filly or mare, gelding; a space follows each.
std::string SexText(Sex sex) {
    static const std::string texts[] = {Sjis("牡馬 "), Sjis("牝馬 "), Sjis("騙馬 ")};
    const auto code = static_cast<int32_t>(sex);
    return code >= 0 && code <= 2 ? texts[code] : std::string();
}

// None, local racing, foreign-bred.
std::string OriginText(Origin origin) {
    static const std::string texts[] = {Sjis("　  "), Sjis("地  "), Sjis("外  ")};
    const auto code = static_cast<int32_t>(origin);
    return code >= 0 && code <= 2 ? texts[code] : std::string();
}

void DrawParticulars(const Game& game, int32_t horse, Canvas& canvas) {
    const World& world = game.world;
    static const std::string years = Sjis("歳");
    static const std::string starts = Sjis("戦");
    static const std::string wins = Sjis("勝          ");
    static const std::string sire = Sjis("父馬　");

    const HorseRecord& record = world.horses[horse];
    canvas.Text(0, kNameY, HorseNameText(game, Text(world.horseNames[horse]), FieldChars(0, 160)));
    canvas.Text(160, kNameY,
                Decimal(record.age()) + years + SexText(record.sexCode()) + OriginText(record.originCode()) +
                    Decimal(record.starts()) + starts + Decimal(record.wins()) + wins);
    canvas.Text(0, 60, sire + BloodlineNameText(game, record.sireLine(), kEnglishBloodlineNameChars));
}

void DrawHistory(const Game& game, int32_t horse, Canvas& canvas) {
    const World& world = game.world;
    static const std::string placeMark = Sjis("位");
    const RaceHistory& history = world.histories[horse];
    for (int32_t entry = 0; entry < RaceHistory::kEntries && history.place[entry] != -1; ++entry) {
        const int32_t y = HistoryRowY(entry);
        const int32_t raceId = history.raceId[entry];
        const RaceDefinition& race = RaceById(world, raceId);
        canvas.Text(0, y, RaceNameText(game, raceId / 100, raceId % 100, FieldChars(0, 216)));
        canvas.Text(216, y, SurfaceText(race.surfaceCode()) + Decimal(race.distance()) + "m");
        canvas.Text(280, y, JockeyNameText(game, history.jockey[entry], FieldChars(280, 336)));
        canvas.Text(336, y, Decimal(history.place[entry]) + placeMark);
    }
}

}  // namespace

void DrawHorseRecord(const Game& game, int32_t horse, Canvas& canvas) {
    const World& world = game.world;
    static const std::string heading = Sjis("※※※※※※※ 過去の成績 ※※※※※※※");
    static const std::string unregistered = Sjis("未　登　録　馬");
    static const std::string retired = Sjis("引　　　　　退");
    static const std::string nextRace = Sjis("次走予定　");

    canvas.Text(30, 0, heading);
    const HorseRecord& record = world.horses[horse];
    if (record.IsEmptySlot()) {
        canvas.Text(0, kNameY, unregistered);
    } else if (record.IsRetired()) {
        canvas.Text(0, kNameY, retired);
    } else {
        DrawParticulars(game, horse, canvas);
        DrawHistory(game, horse, canvas);
        if (record.plannedWeek() != -1) {
            const int32_t week = record.plannedWeek();
            canvas.Text(0, kNextRaceY,
                        nextRace + RaceNameText(game, week, record.plannedRace(), kEnglishRaceNameChars));
        }
    }
    DrawFooter(canvas);
}

}  // namespace brn
