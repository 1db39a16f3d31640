#pragma once
// The fixed game of the golden screenshots, with the game's pictures for the Qt side.

#include <QString>

#include "fixtures/golden_game.h"

namespace brn::fixtures {

// The game's own pictures, as the program embeds them; BRN_BITMAP_DIR names another
// folder of them (the pictures of a commit, say, while the art is being redrawn).
inline QString GameBitmapFolder() {
    const QString folder = qEnvironmentVariable("BRN_BITMAP_DIR");
    return folder.isEmpty() ? QStringLiteral(BRN_SOURCE_DIR "/resources/bitmaps") : folder;
}

}  // namespace brn::fixtures
