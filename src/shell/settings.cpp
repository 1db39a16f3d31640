#include "shell/settings.h"

#include "world/sjis.h"
#include "world/text_field.h"

namespace brn {

SettingsValues SettingsOnOpening(const World& world) {
    SettingsValues values;
    values.levelEntry = world.gameLevel - 1;
    values.playerName = std::string(Text(world.jockeyNames[kPlayerJockey]));
    values.passModeOn = world.passMode == 1;
    return values;
}

int32_t PlayerSkillForLevel(int32_t gameLevel) {
    switch (gameLevel) {
        case 1:
            return 20;
        case 2:
            return 10;
        default:
            return 0;
    }
}

void ApplySettings(World& world, const SettingsValues& chosen, Platform& platform) {
    // With no line of the level list selected the level stays as it is.
    bool levelChosen = chosen.levelEntry >= 0 && chosen.levelEntry < static_cast<int32_t>(kLevelNames.size());
    int32_t level = chosen.levelEntry + 1;
    if (levelChosen && level != world.gameLevel) {
        MessageAnswer answer =
            platform.ShowMessage(Sjis("ゲームレベルが変更されると、騎手レベルが初期化されますが\nよろしいですか？"),
                                 Sjis("確認メッセージ "), MessageButtons::YesNo, MessageIcon::None);
        if (answer == MessageAnswer::Yes) {
            world.gameLevel = level;
            world.jockeys[kPlayerJockey].skill() = PlayerSkillForLevel(level);
        }
    }
    CopyText(world.jockeyNames[kPlayerJockey], SjisPrefix(chosen.playerName, kPlayerNameBytes));
    world.reservedValue = 0;
    world.passMode = chosen.passModeOn ? 1 : 0;
}

}  // namespace brn
