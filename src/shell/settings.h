#pragma once
// The settings dialog's rules: what it shows when it opens, the question its OK asks and
// how the values it returns change the game. The dialog itself belongs to the window; it
// only carries the values.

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

// The riding rules as the dialog lists them, top to bottom: original, new.
inline constexpr std::array<std::string_view, 2> kRidingRuleNames = {"原作", "新ルール"};

// The question OK asks when the level changes, with Yes and No and no icon.
inline constexpr std::string_view kLevelQuestion =
    "ゲームレベルが変更されると、騎手レベルが初期化されますが\nよろしいですか？";
inline constexpr std::string_view kLevelQuestionCaption = "確認メッセージ ";

// The dialog on opening: the current level selected, the pass-mode button, the name and
// the riding rule in force.
SettingsValues SettingsOnOpening(const World& world, RidingRule rule = RidingRule::Original);
// The same with the player's name as the screens show it: in English the jockey file's
// own name for the player is offered as its English name ("Rookie" for "新人").
SettingsValues SettingsOnOpening(const Game& game, RidingRule rule = RidingRule::Original);

// The dialog's values with the name to store: a name left as it was offered (as far as
// the game keeps it) keeps the stored name byte for byte, whatever language offered it; a
// name the player typed is taken as typed.
SettingsValues WithNameAsStored(const Game& game, const SettingsValues& shown, SettingsValues chosen);

// The riding skill a new game level gives the player.
int32_t PlayerSkillForLevel(GameLevel level);

// OK, before the dialog closes: a changed level asks whether the player agrees to lose the
// riding skill. The values to take over come back, with no level chosen when the player
// said No.
SettingsValues ConfirmLevelChange(const World& world, SettingsValues chosen, Platform& platform,
                                  Language language = Language::Japanese);

// Takes over what the dialog returned: a chosen level other than the current one resets
// the player's riding skill; the name (cut to kPlayerNameBytes, never through a two-byte
// character) and pass mode are always taken over.
void ApplySettings(World& world, const SettingsValues& chosen);

// The whole dialog, in the game's language: opened on the current settings, its choice
// applied when OK closed it. The riding rule, which the saved game does not hold, comes
// back in `rule` when given.
void RunSettingsDialog(Game& game, Platform& platform, RidingRule* rule = nullptr);

}  // namespace brn
