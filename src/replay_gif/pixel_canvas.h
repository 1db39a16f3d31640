#pragma once
// The screens drawn into memory instead of a window: a canvas that copies regions of the
// game's pictures, held as plain RGB pixels, into a picture of the window's size. It
// draws the race pictures exactly as the window does, pixel for pixel; the race view has
// no text, and this canvas draws none.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "screens/canvas.h"

namespace brn {

// A picture as 0xRRGGBB values, row by row from the top left.
struct PixelImage {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;

    PixelImage() = default;
    PixelImage(int32_t w, int32_t h, uint32_t fill = 0xFFFFFFu)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}

    uint32_t At(int32_t x, int32_t y) const { return pixels[Index(x, y)]; }
    uint32_t& At(int32_t x, int32_t y) { return pixels[Index(x, y)]; }
    bool operator==(const PixelImage&) const = default;

  private:
    std::size_t Index(int32_t x, int32_t y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
};

// The game's pictures BITMAP0 to BITMAP9, by their Bitmap number.
using GameBitmaps = std::array<PixelImage, 10>;

class PixelCanvas : public Canvas {
  public:
    PixelCanvas(PixelImage& target, const GameBitmaps& bitmaps) : target_(target), bitmaps_(bitmaps) {}

    // An opaque copy; whatever falls outside the picture or the target is left out, as a
    // window clips it.
    void Blit(Bitmap bitmap, int32_t srcX, int32_t srcY, int32_t width, int32_t height, int32_t dstX,
              int32_t dstY) override;
    void Text(int32_t x, int32_t y, std::string_view cp932) override;

  private:
    PixelImage& target_;
    const GameBitmaps& bitmaps_;
};

// Each pixel made a square of zoom x zoom.
PixelImage Zoomed(const PixelImage& image, int32_t zoom);

}  // namespace brn
