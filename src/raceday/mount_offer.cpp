/*
 * Joins world data and fixed Japanese words into code page 932 strings about a horse and its past
 * races. The functions only read the world, and the two label helpers supply the words for sex and
 * surface.
 */
#include "raceday/mount_offer.h"

#include <array>
#include <string>

#include "world/sjis.h"

namespace brn {
namespace {

std::string SexLabel(Sex sex) {
    static const std::array<std::string, 3> kLabels = {Sjis("牡馬 "), Sjis("牝馬 "), Sjis("騙馬 ")};
    // The code is the index, so the label order must follow the values of Sex, and the code must
    // lie between 0 and 2.
    return kLabels[static_cast<std::size_t>(sex)];
}

std::string SurfaceLabel(Surface surface) { return surface == Surface::Turf ? Sjis("芝") : Sjis("ダ"); }

}  // namespace

std::string MountDetailsText(const World& world, int32_t horse) {
    const HorseRecord& h = world.horses[horse];
    return std::to_string(h.age()) + Sjis("歳") + SexLabel(h.sexCode()) + std::to_string(h.starts()) + Sjis("戦") +
           std::to_string(h.wins()) + Sjis("勝          ");
}

std::string MountResultText(const World& world, int32_t horse, int32_t entry) {
    const RaceHistory& history = world.histories[horse];
    // Place -1 marks an empty entry; leaving here keeps its race id and jockey from being used as
    // lookups.
    if (history.place[entry] == -1) return {};
    const int32_t raceId = history.raceId[entry];
    const RaceDefinition& race = RaceById(world, raceId);
    return std::string(Text(RaceNameById(world, raceId))) + " " + SurfaceLabel(race.surfaceCode()) +
           std::to_string(race.distance()) + "m " + std::string(Text(world.jockeyNames[history.jockey[entry]])) + " " +
           std::to_string(history.place[entry]) + Sjis("位");
}

std::string MountAnnouncementText(const World& world, int32_t horse) {
    return Sjis("今度のレースで") + std::string(Text(world.horseNames[horse])) + Sjis("号に騎乗します。");
}

}  // namespace brn
