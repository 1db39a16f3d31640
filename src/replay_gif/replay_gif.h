#pragma once
// The replay of the last race as an animated GIF, made with giflib in memory (the
// desktop writes it to a file, the page hands it to the browser as a download): the starting
// picture, then one frame per step of the race shown for a tenth of a second, each frame
// holding only the rectangle that changed since the one before. The pictures are the
// replay screen's own, drawn through the same screens as the window, at zoom 1 or 2.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "replay_gif/replay_pictures.h"
#include "screens/pixel_canvas.h"
#include "world/game.h"

namespace brn {

// Told how many steps of the work are done, of how many; false stops the writing.
using ReplayProgress = std::function<bool(int32_t done, int32_t total)>;

// The file's bytes; nothing when there is no replay, the zoom is not 1 or 2, the race
// shows more colours than a GIF's table holds, or `progress` stopped it.
std::optional<std::vector<uint8_t>> ReplayGifBytes(const Game& game, const GameBitmaps& bitmaps, int32_t zoom,
                                                   const ReplayProgress& progress = {});

// Those bytes written to `file` atomically: a temporary file beside it, then a rename.
// False when there are no bytes or the file could not be written; a file of that name is
// then as it was, and nothing is left behind.
bool WriteReplayGif(const Game& game, const GameBitmaps& bitmaps, const std::filesystem::path& file, int32_t zoom,
                    const ReplayProgress& progress = {});

}  // namespace brn
