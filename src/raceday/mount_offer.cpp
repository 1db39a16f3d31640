/*
 * Builds the mount dialog's lines and the mount announcement by filling translated patterns with
 * figures and names from the world. A past race is made once, in two parts, and the one-line form
 * joins those parts. These functions only read the game, and the horse and entry indexes are used
 * unchecked, so callers must pass valid ones.
 */
#include "raceday/mount_offer.h"

#include <string>

#include "world/horse_words.h"
#include "world/languages.h"
#include "world/names_en.h"
#include "world/sjis.h"
#include "world/translation.h"

namespace brn {
namespace {

// Every surface other than turf gets the second label.
std::string SurfaceLabel(Surface surface, Language language) {
    return TranslatedSjis(language, surface == Surface::Turf ? "芝" : "ダ", "short");
}

}  // namespace

// A horse with 12 starts and 3 wins fills the pattern as 12戦3勝.
std::string MountDetailsText(const Game& game, int32_t horse) {
    const Language language = game.language;
    const HorseRecord& h = game.world.horses[horse];
    return ShownSjis(AgeText(language, h.age()) + SexText(language, h.age(), h.sexCode())) +
           Filled(TranslatedSjis(language, "%1戦%2勝          "),
                  {std::to_string(h.starts()), std::to_string(h.wins())});
}

MountResultParts MountResultPartsOf(const Game& game, int32_t horse, int32_t entry) {
    const World& world = game.world;
    const Language language = game.language;
    const RaceHistory& history = world.histories[horse];
    // A place of -1 marks an unused entry; leaving here keeps its race id from being looked up.
    if (history.place[entry] == -1) return {};
    const int32_t raceId = history.raceId[entry];
    const RaceDefinition& race = RaceById(world, raceId);
    // The id holds both the week slot and the race slot, and the name is looked up by the two.
    return {ShownRaceName(game, RaceIdWeekSlot(raceId), RaceIdRaceSlot(raceId)),
            SurfaceLabel(race.surfaceCode(), language) + std::to_string(race.distance()) + "m " +
                ShownJockeyName(game, history.jockey[entry]) + " " +
                Filled(TranslatedSjis(language, "%1位"), {PlaceNumber(language, history.place[entry])})};
}

std::string MountResultText(const Game& game, int32_t horse, int32_t entry) {
    const MountResultParts parts = MountResultPartsOf(game, horse, entry);
    // Without this test an unused entry would give a lone blank instead of an empty string.
    return parts.race.empty() && parts.rest.empty() ? std::string() : parts.race + " " + parts.rest;
}

std::string MountCaptionText(const Game& game) {
    const World& world = game.world;
    if (!InLetters(game.language)) return TranslatedSjis(game.language, "騎乗馬選択");
    // The race number and both slots come from the clock, so the caption names the race the clock
    // points at now.
    return Filled(TranslatedSjis(game.language, "%1Ｒ %2の騎乗馬選択"),
                  {std::to_string(world.clock.raceNumber), ShownRaceName(game, WeekSlot(world), RaceSlot(world))});
}

std::string MountAnnouncementText(const Game& game, int32_t horse) {
    // The name is code page 932 already: only the pattern is converted.
    return Filled(TranslatedSjis(game.language, "今度のレースで%1号に騎乗します。"),
                  {ShownHorseName(game, Text(game.world.horseNames[horse]))});
}

}  // namespace brn
