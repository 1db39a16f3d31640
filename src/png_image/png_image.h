#pragma once
// PNG files of the game's pictures, read and written with libpng: 8-bit RGB, whatever
// the file's own format (an indexed picture, a grey one, one with alpha: the alpha is
// dropped, as the window copies its pictures opaque).

#include <filesystem>
#include <optional>

#include "screens/pixel_canvas.h"
#include "world/language.h"

namespace brn {

std::optional<PixelImage> ReadPng(const std::filesystem::path& file);
// False when the file cannot be written; then no file is left behind.
bool WritePng(const PixelImage& image, const std::filesystem::path& file);

// BITMAP0.png to BITMAP9.png of a set's folder; a picture that cannot be read stays empty.
GameBitmaps ReadGameBitmaps(const std::filesystem::path& folder);

// The folder of the set `language` draws with, in the bitmap folder `bitmaps` (which holds
// the Japanese set itself and the others in subfolders, see screens/bitmap_sets.h).
std::filesystem::path BitmapSetFolder(const std::filesystem::path& bitmaps, Language language);

}  // namespace brn
