#pragma once
// What a screen draws with: opaque copies of regions of the game's bitmaps, and text
// (UTF-8) at a pixel position, black on white cells of 8 pixels, a character one cell
// wide or two (the full-width ones: the cells of its code page 932 form, one for a byte
// and two for a pair, or for any other character its glyph's width).

#include <cstdint>
#include <string_view>

namespace brn {

// The picture every screen is laid out for, in pixels.
inline constexpr int32_t kPictureWidth = 374;
inline constexpr int32_t kPictureHeight = 356;

enum class Bitmap : int32_t {
    Title = 0,        // BITMAP0, 380 x 401
    RaceTiles = 1,    // BITMAP1, 70 x 60: 7 x 4 tiles of 10 x 15
    RaceFrame = 2,    // BITMAP2, 214 x 356
    RaceMenu = 3,     // BITMAP3, 374 x 356
    RaceClock = 4,    // BITMAP4, 80 x 480: 24 strips of 80 x 20
    RaceCard = 5,     // BITMAP5, 374 x 356
    CardButtons = 6,  // BITMAP6, 330 x 90
    MenuButtons = 7,  // BITMAP7, 330 x 267
    CoursePlan = 8,   // BITMAP8, 120 x 100
    Marker = 9,       // BITMAP9, 6 x 6
};

class Canvas {
  public:
    virtual ~Canvas() = default;
    virtual void Blit(Bitmap bitmap, int32_t srcX, int32_t srcY, int32_t width, int32_t height, int32_t dstX,
                      int32_t dstY) = 0;
    virtual void Text(int32_t x, int32_t y, std::string_view utf8) = 0;
};

}  // namespace brn
