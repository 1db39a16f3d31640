// One horse's record: its particulars, its sire line, its last ten races and the race it
// means to run next.

#include <string>

#include "screens/screen_text.h"
#include "screens/screens.h"
#include "screens/shown_names.h"
#include "world/horse_words.h"
#include "world/languages.h"
#include "world/translation.h"

namespace brn {
namespace {

// The name's line in the Japanese layout, and the line for the notices of an empty or retired
// slot. In the layout for languages in letters the name moves up to kEnglishNameY and the age and
// sex stand here.
constexpr int32_t kNameY = 40;
constexpr int32_t kEnglishNameY = 20;
constexpr int32_t kNextRaceY = 300;

// The first race is at 90 and a tenth at 270, which stays clear of the next race's line at 300.
int32_t HistoryRowY(int32_t entry) { return 90 + 20 * entry; }

// Strips ASCII spaces only; a full-width space is made of other bytes and stays.
std::string WithoutTrailingBlanks(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// Builds the strings both layouts share, then places them: languages in letters get the name and
// career on one line with the rest below, Japanese gets the name at the left and everything else
// in one run from x 160. The caller has already ruled out empty and retired slots.
void DrawParticulars(const Game& game, int32_t horse, Canvas& canvas) {
    const World& world = game.world;
    const Language language = game.language;
    static const ScreenText startsAndWins("%1戦%2勝          ");
    static const ScreenText sire("父馬　");

    const HorseRecord& record = world.horses[horse];
    // Limited to the pixels before x 160, where the Japanese layout starts the age and sex.
    const std::string name = HorseNameText(game, Text(world.horseNames[horse]), FieldChars(0, 160));
    // 12 starts and 3 wins fill the Japanese pattern as 12戦3勝, followed by its blanks.
    const std::string starts = Filled(startsAndWins.In(language), {Decimal(record.starts()), Decimal(record.wins())});
    const std::string ageAndSex = AgeText(language, record.age()) + SexText(language, record.age(), record.sexCode());
    const std::string sireLine =
        sire.In(language) + BloodlineNameText(game, record.sireLine(), kEnglishBloodlineNameChars);
    if (InLetters(language)) {
        // A record card: the name and the career on the first line, the horse under it,
        // its origin in words with the mark the narrower lists use.
        static const ScreenText localLong("地", "horse record");
        static const ScreenText foreignLong("外", "horse record");
        const Origin origin = record.originCode();
        // Any other origin leaves the string empty, so the line then ends with the age and sex.
        const std::string originWords = origin == Origin::Local         ? localLong.In(language)
                                        : origin == Origin::ForeignBred ? foreignLong.In(language)
                                                                        : std::string();
        canvas.Text(0, kEnglishNameY, name);
        // The right edge, 372, is also that of the place column in this layout's history rows.
        DrawRightAligned(canvas, kPictureWidth - 2, kEnglishNameY, starts);
        canvas.Text(0, kNameY, WithoutTrailingBlanks(ageAndSex) + originWords);
        canvas.Text(0, 60, sireLine);
        return;
    }
    canvas.Text(0, kNameY, name);
    canvas.Text(160, kNameY, ageAndSex + OriginMark(language, record.originCode()) + starts);
    canvas.Text(0, 60, sireLine);
}

// A past race: its name, the course, the jockey and the place. English gives the jockey
// ten letters and right-aligns the place, with the course written without a blank.
struct HistoryLayout {
    // The two Chars fields are limits on a name's length; the X fields and the anchor are pixel
    // positions.
    int32_t raceChars;
    int32_t courseX;
    int32_t jockeyX;
    int32_t jockeyChars;
    Anchor place;
};
// ByLanguage picks the row. In the second, 24 letters of race name take 192 pixels and end before
// the course at 200, and 10 letters of jockey run from 256 to 336, leaving 36 pixels for the
// place. Widening one column means moving the next.
constexpr HistoryLayout kHistoryLayouts[2] = {
    {FieldChars(0, 216), 216, 280, FieldChars(280, 336), {336, false}},
    {24, 200, 256, 10, {372, true}},
};

void DrawHistory(const Game& game, int32_t horse, Canvas& canvas) {
    const World& world = game.world;
    const Language language = game.language;
    static const ScreenText placeMark("%1位");
    const RaceHistory& history = world.histories[horse];
    const HistoryLayout& layout = ByLanguage(kHistoryLayouts, language);
    // A place of -1 ends the list, so entries must be filled from the front without gaps. The
    // index is tested first so that a full history is not read past its end.
    for (int32_t entry = 0; entry < RaceHistory::kEntries && history.place[entry] != -1; ++entry) {
        const int32_t y = HistoryRowY(entry);
        // One number holds both the week and the race slot; it is split again below to find the
        // name.
        const int32_t raceId = history.raceId[entry];
        const RaceDefinition& race = RaceById(world, raceId);
        canvas.Text(0, y, RaceNameText(game, RaceIdWeekSlot(raceId), RaceIdRaceSlot(raceId), layout.raceChars));
        // The surface loses its trailing blanks so that the distance follows it directly, as in
        // "1600m" after the surface's mark.
        canvas.Text(
            layout.courseX, y,
            WithoutTrailingBlanks(ShortSurfaceText(race.surfaceCode(), language)) + Decimal(race.distance()) + "m");
        canvas.Text(layout.jockeyX, y, JockeyNameText(game, history.jockey[entry], layout.jockeyChars));
        DrawAnchored(canvas, layout.place, y,
                     Filled(placeMark.In(language), {PlaceNumber(language, history.place[entry])}));
    }
}

}  // namespace

// The slot's state decides the body: one notice for an empty or retired slot, otherwise the
// particulars, the history and any planned race. The heading and footer are drawn in every case.
// The same index serves the horse's record, name and history, and it is not checked here.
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
        // A planned week of -1 means no race is planned, and the line is left out.
        if (record.plannedWeek() != -1) {
            const int32_t week = record.plannedWeek();
            canvas.Text(0, kNextRaceY,
                        nextRace.In(language) + RaceNameText(game, week, record.plannedRace(), kEnglishRaceNameChars));
        }
    }
    DrawFooter(canvas, language);
}

}  // namespace brn
