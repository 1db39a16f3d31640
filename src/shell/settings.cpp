/*
 * Carries the settings between the game and the dialog. RunSettingsDialog takes a snapshot of the
 * current values, lets the dialog call ConfirmLevelChange on what was entered, then restores an
 * untouched name to its stored form and applies the rest to the world. A level entry of -1 means
 * "leave the level alone" all along this path.
 */
#include "shell/settings.h"

#include "world/names_en.h"
#include "world/sjis.h"
#include "world/text_field.h"
#include "world/translation.h"

namespace brn {

// List entries count from 0 and levels from 1, so level 3 selects entry 2.
SettingsValues SettingsOnOpening(const World& world, RidingRule rule) {
    SettingsValues values;
    values.ridingRule = rule;
    values.levelEntry = world.gameLevel - 1;
    values.playerName = std::string(Text(world.jockeyNames[kPlayerJockey]));
    values.passModeOn = world.passModeOn();
    return values;
}

SettingsValues SettingsOnOpening(const Game& game, RidingRule rule) {
    SettingsValues values = SettingsOnOpening(game.world, rule);
    values.playerName = ShownJockeyName(game, kPlayerJockey);
    return values;
}

// Both names are cut to the stored length before comparing, so a difference beyond it does not
// count as an edit. "Rookie" left as offered keeps the stored "新人".
SettingsValues WithNameAsStored(const Game& game, const SettingsValues& shown, SettingsValues chosen) {
    const auto kept = [](std::string_view name) { return SjisPrefix(name, kPlayerNameBytes); };
    if (kept(chosen.playerName) == kept(shown.playerName))
        chosen.playerName = std::string(Text(game.world.jockeyNames[kPlayerJockey]));
    return chosen;
}

int32_t PlayerSkillForLevel(GameLevel level) {
    switch (level) {
        case GameLevel::Beginner:
            return 20;
        case GameLevel::Intermediate:
            return 10;
        default:
            return 0;
    }
}

namespace {

// With no line of the level list selected the level stays as it is.
bool ChangesLevel(const World& world, const SettingsValues& chosen) {
    // The -1 left by a refused question fails here. Entry 2 at level 3 is no change either, as 2 +
    // 1 equals the current level.
    const bool levelChosen = chosen.levelEntry >= 0 && chosen.levelEntry < static_cast<int32_t>(kLevelNames.size());
    return levelChosen && chosen.levelEntry + 1 != world.gameLevel;
}

}  // namespace

// Answering No drops only the level; the name, pass mode and riding rule entered with it are still
// applied.
SettingsValues ConfirmLevelChange(const World& world, SettingsValues chosen, Platform& platform, Language language) {
    if (!ChangesLevel(world, chosen)) return chosen;
    const MessageAnswer answer = platform.ShowMessage(std::string(Translated(language, kLevelQuestion)),
                                                      std::string(Translated(language, kLevelQuestionCaption)),
                                                      MessageButtons::YesNo, MessageIcon::None);
    if (answer != MessageAnswer::Yes) chosen.levelEntry = -1;
    return chosen;
}

void ApplySettings(World& world, const SettingsValues& chosen) {
    // The comparison needs the old level, so it comes before setLevel, and the skill is then taken
    // from the new one: going from level 1 to entry 1 sets level 2 and skill 10.
    if (ChangesLevel(world, chosen)) {
        world.setLevel(static_cast<GameLevel>(chosen.levelEntry + 1));
        world.jockeys[kPlayerJockey].skill() = PlayerSkillForLevel(world.level());
    }
    CopyText(world.jockeyNames[kPlayerJockey], SjisPrefix(chosen.playerName, kPlayerNameBytes));
    world.reservedValue = 0;
    world.setPassMode(chosen.passModeOn);
}

// With a null `rule` the dialog shows the original rule and the choice made there is dropped. A
// cancelled dialog changes neither the game nor the rule.
void RunSettingsDialog(Game& game, Platform& platform, RidingRule* rule) {
    const SettingsValues shown = SettingsOnOpening(game, rule ? *rule : RidingRule::Original);
    const std::optional<SettingsValues> chosen =
        platform.OpenSettingsDialog(shown, [&game, &platform](const SettingsValues& values) {
            return ConfirmLevelChange(game.world, values, platform, game.language);
        });
    if (!chosen) return;
    // The stored name is read back before ApplySettings writes over it.
    ApplySettings(game.world, WithNameAsStored(game, shown, *chosen));
    if (rule) *rule = chosen->ridingRule;
}

}  // namespace brn
