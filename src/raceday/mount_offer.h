#pragma once
// The texts of the mount dialog and of the mount announcement, built from the world
// (code page 932 bytes, ready to show).

#include <cstdint>
#include <string>

#include "world/language.h"
#include "world/world.h"

namespace brn {

// "4歳牡馬 12戦3勝          ": the details field of the dialog.
std::string MountDetailsText(const World& world, int32_t horse, Language language = Language::Japanese);
// One past race, entry 0 to 2 of the history; empty when the entry is empty.
std::string MountResultText(const World& world, int32_t horse, int32_t entry, Language language = Language::Japanese);
// "今度のレースで" + name + "号に騎乗します。"
std::string MountAnnouncementText(const World& world, int32_t horse, Language language = Language::Japanese);

}  // namespace brn
