#pragma once
// The replay of the last race as an animated GIF, written with giflib: the starting
// picture, then one frame per step of the race shown for a tenth of a second, each frame
// holding only the rectangle that changed since the one before. The pictures are the
// replay screen's own, drawn through the same screens as the window, at zoom 1 or 2.

#include <cstdint>
#include <filesystem>
#include <functional>

#include "replay_gif/replay_pictures.h"
#include "screens/pixel_canvas.h"
#include "world/game.h"

namespace brn {

// Told how many steps of the work are done, of how many; false stops the writing.
using ReplayProgress = std::function<bool(int32_t done, int32_t total)>;

// Writes the file; false when there is no replay, the file cannot be written or
// `progress` stopped it, and then no file is left behind.
bool WriteReplayGif(const Game& game, const GameBitmaps& bitmaps, const std::filesystem::path& file, int32_t zoom,
                    const ReplayProgress& progress = {});

}  // namespace brn
