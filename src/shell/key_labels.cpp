/*
 * Chooses a screen's touch keys with one switch: none on the title, five in the race view, three
 * on the race menu and card, and for any other state just I.
 */
#include "shell/key_labels.h"

namespace brn {

std::vector<KeyLabel> TouchKeyLabels(ScreenState state) {
    switch (state) {
        case ScreenTitle:
            return {};
        case ScreenRaceView:
            return {{GameKey::Eight, "追う"},
                    {GameKey::K, "控える"},
                    {GameKey::I, "ムチ"},
                    {GameKey::U, "内へ"},
                    {GameKey::O, "外へ"}};
        case ScreenRaceMenu:
        case ScreenRaceCard:
            return {{GameKey::Eight, "上"}, {GameKey::K, "下"}, {GameKey::I, "決定"}};
        default:
            return {{GameKey::I, "次へ"}};
    }
}

}  // namespace brn
