#pragma once
// The texts of the mount dialog and of the mount announcement, built from the world in the
// game's language with the names it shows, as UTF-8 (the world's names converted once, as
// they are put in).

#include <cstdint>
#include <string>

#include "world/game.h"

namespace brn {

// "4歳牡馬 12戦3勝          ": the details field of the dialog.
std::string MountDetailsText(const Game& game, int32_t horse);
// One past race, entry 0 to 2 of the history: race, course, jockey and place; empty when
// the entry is empty. The names are whole: the dialog is as wide as the longest line.
std::string MountResultText(const Game& game, int32_t horse, int32_t entry);
// The same in two parts, the race's name and the rest ("D 3600m Arashiyama 18th"), for a
// dialog that shows them on two lines; MountResultText is the two with a blank between.
struct MountResultParts {
    std::string race;
    std::string rest;
};
MountResultParts MountResultPartsOf(const Game& game, int32_t horse, int32_t entry);
// The dialog's caption: "騎乗馬選択"; English says which race the choice is for ("Choose
// Your Mount: R3 Aoba Prize").
std::string MountCaptionText(const Game& game);
// "今度のレースで" + name + "号に騎乗します。"
std::string MountAnnouncementText(const Game& game, int32_t horse);

}  // namespace brn
