#pragma once
// brn-sim --picture: a screen of the game after the simulated days, drawn by the game's
// own canvas and written as a PNG file.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "screens/screen_state.h"
#include "world/game.h"

namespace brn::sim {

inline constexpr char kDefaultPictureScreen[] = "race-menu";

// The screen state a name on the command line stands for.
std::optional<ScreenState> ScreenFromName(const std::string& name);
// The names, for the usage text.
std::string ScreenNames();

// Draws the screen at `zoom` (1 to 4) in `language`, from that language's set of pictures
// in the bitmap folder `bitmaps`, and writes `file`; false, with the reason on err, when a
// picture is missing or the file cannot be written.
bool WritePicture(const Game& game, ScreenState screenState, int32_t zoom, Language language,
                  const std::filesystem::path& bitmaps, const std::filesystem::path& file, std::ostream& err);

}  // namespace brn::sim
