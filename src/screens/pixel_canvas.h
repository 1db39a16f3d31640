#pragma once
// The game's picture in memory: a canvas that copies regions of the game's pictures,
// held as plain RGB pixels, and draws the text from Unifont's glyphs, black on white
// cells, 8 pixels a byte. Every front-end shows this picture: the window enlarges it,
// the replay GIF and brn-sim --picture write it. It needs nothing beyond the standard
// library: the pictures come in already decoded.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "screens/canvas.h"

namespace brn {

inline constexpr uint32_t kTextPaper = 0xFFFFFFu;  // the cells behind the text
inline constexpr uint32_t kTextInk = 0x000000u;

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
    const uint32_t* Row(int32_t y) const { return pixels.data() + Index(0, y); }
    uint32_t* Row(int32_t y) { return pixels.data() + Index(0, y); }
    bool operator==(const PixelImage&) const = default;

  private:
    std::size_t Index(int32_t x, int32_t y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
};

// The game's pictures BITMAP0 to BITMAP9, by their Bitmap number; an empty one draws nothing.
using GameBitmaps = std::array<PixelImage, 10>;

// A rectangle of the picture; empty when either side is 0.
struct PixelArea {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    // The smallest rectangle holding both.
    PixelArea United(const PixelArea& other) const;
    bool operator==(const PixelArea&) const = default;
};

class PixelCanvas : public Canvas {
  public:
    PixelCanvas(PixelImage& target, const GameBitmaps& bitmaps) : target_(target), bitmaps_(bitmaps) {}

    // An opaque copy; whatever falls outside the picture or the target is left out, as a
    // window clips it.
    void Blit(Bitmap bitmap, int32_t srcX, int32_t srcY, int32_t width, int32_t height, int32_t dstX,
              int32_t dstY) override;
    // The white cells first, 16 pixels high, then the glyphs in black, each at the left of
    // its cell. A character the glyph table lacks, and a byte that starts no character,
    // are drawn as a box in their cell: nothing a translation or a name holds stops the
    // drawing.
    void Text(int32_t x, int32_t y, std::string_view utf8) override;

    // What the drawing through this canvas has changed so far, within the target.
    const PixelArea& changed() const { return changed_; }

  private:
    void Touch(const PixelArea& area) { changed_ = changed_.United(area); }
    void Fill(PixelArea area, uint32_t colour);
    void DrawMissingGlyph(int32_t x, int32_t y, int32_t width);

    PixelImage& target_;
    const GameBitmaps& bitmaps_;
    PixelArea changed_;
};

// Each pixel made a square of zoom x zoom.
PixelImage Zoomed(const PixelImage& image, int32_t zoom);

}  // namespace brn
