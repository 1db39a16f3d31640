#pragma once
// The words the pictures carry, one table for each set of pictures. A set keeps the
// layout of the Japanese one; its words are chosen to fit the same plates and buttons
// (the English ones in Unifont's 8-pixel letters, half the width of a Japanese one; the
// Chinese ones in the same 16-pixel cells as the Japanese, in Unifont's Chinese face).

#include <QString>

#include <array>

#include "lettering.h"
#include "world/language.h"

namespace brn::art {

struct Words {
    // The face the set is lettered in.
    Face face = Face::Japanese;
    // BITMAP0, the title: the line under the game's name and the two lines of the plate
    // that tells how to begin.
    QString tagline;
    std::array<QString, 2> startHint;
    // BITMAP2, the race-view frame: the captions over the clock and the course plan, the
    // title of the riding keys and what the keys 8, K, I, U and O do.
    QString timeCaption;
    QString courseCaption;
    QString ridingKeysTitle;
    std::array<QString, 5> keyActions;
    // BITMAP3 and BITMAP5: the title plates of the race menu and the race card.
    QString raceMenuTitle;
    QString raceCardTitle;
    // BITMAP7, the race menu's buttons from the top: last week's results, the jockey list,
    // the horse record, the settings, the race.
    std::array<QString, 5> menuButtons;
    // BITMAP6, the race card's buttons from the top: the odds, the entries with their
    // prize money, the start of the race.
    std::array<QString, 3> cardButtons;
};

const Words& WordsOf(Language language);

}  // namespace brn::art
