#include "raceday/mount_offer.h"

#include <array>
#include <string>

#include "world/translation.h"

namespace brn {
namespace {

std::string SexLabel(Sex sex, Language language) {
    static const std::array<ScreenText, 3> kLabels = {ScreenText("牡馬 "), ScreenText("牝馬 "), ScreenText("騙馬 ")};
    return kLabels[static_cast<std::size_t>(sex)].In(language);
}

std::string SurfaceLabel(Surface surface, Language language) {
    return TranslatedSjis(language, surface == Surface::Turf ? "芝" : "ダ", "short");
}

}  // namespace

std::string MountDetailsText(const World& world, int32_t horse, Language language) {
    const HorseRecord& h = world.horses[horse];
    return std::to_string(h.age()) + TranslatedSjis(language, "歳") + SexLabel(h.sexCode(), language) +
           Filled(TranslatedSjis(language, "%1戦%2勝          "),
                  {std::to_string(h.starts()), std::to_string(h.wins())});
}

std::string MountResultText(const World& world, int32_t horse, int32_t entry, Language language) {
    const RaceHistory& history = world.histories[horse];
    if (history.place[entry] == -1) return {};
    const int32_t raceId = history.raceId[entry];
    const RaceDefinition& race = RaceById(world, raceId);
    return std::string(Text(RaceNameById(world, raceId))) + " " + SurfaceLabel(race.surfaceCode(), language) +
           std::to_string(race.distance()) + "m " + std::string(Text(world.jockeyNames[history.jockey[entry]])) + " " +
           Filled(TranslatedSjis(language, "%1位"), {PlaceNumber(language, history.place[entry])});
}

std::string MountAnnouncementText(const World& world, int32_t horse, Language language) {
    // The name is code page 932 already: only the pattern is converted.
    return Filled(TranslatedSjis(language, "今度のレースで%1号に騎乗します。"), {Text(world.horseNames[horse])});
}

}  // namespace brn
