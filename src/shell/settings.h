#pragma once
// The settings dialog's rules: what it shows when it opens and how its OK changes the
// game. The dialog itself belongs to the window; it only carries the values.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/platform.h"
#include "world/game.h"

namespace brn {

// The level list, top to bottom: game levels 1 to 3.
inline constexpr std::array<std::string_view, 3> kLevelNames = {"初級", "中級", "上級"};
// The player's name keeps at most this many bytes.
inline constexpr std::size_t kPlayerNameBytes = 5;

struct SettingsValues {
    int32_t levelEntry = -1;  // selected line of the level list, -1 none
    std::string playerName;   // code page 932, as typed
    bool passModeOn = false;
};

// The dialog on opening: the current level selected, the pass-mode button, the name.
SettingsValues SettingsOnOpening(const World& world);

// The riding skill a new game level gives the player.
int32_t PlayerSkillForLevel(int32_t gameLevel);

// OK: a changed level is taken over only when the player agrees to lose the riding
// skill; the name (cut to 5 bytes, never through a two-byte character) and pass mode
// always are.
void ApplySettings(World& world, const SettingsValues& chosen, Platform& platform);

}  // namespace brn
