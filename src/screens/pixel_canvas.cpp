#include "screens/pixel_canvas.h"

#include <algorithm>

#include "screens/glyphs.h"
#include "world/sjis.h"

namespace brn {
namespace {

constexpr int32_t kCellHeight = 16;
constexpr int32_t kNarrowCell = 8;  // one byte
constexpr int32_t kWideCell = 16;   // two bytes

// The part of `area` inside an image of width x height.
PixelArea Clipped(const PixelArea& area, int32_t width, int32_t height) {
    const int32_t left = std::max(area.left, 0);
    const int32_t top = std::max(area.top, 0);
    const int32_t right = std::min(area.left + area.width, width);
    const int32_t bottom = std::min(area.top + area.height, height);
    if (right <= left || bottom <= top) return PixelArea{};
    return PixelArea{left, top, right - left, bottom - top};
}

// One character of a text on the byte grid: its code and where its cell starts.
struct Cell {
    uint16_t code;
    int32_t x;
    int32_t width;
};

// The next character at byte i: a lead byte and the byte after it make a pair, whatever
// that byte is; a lead byte at the end stands alone.
Cell NextCell(std::string_view cp932, std::size_t& i, int32_t x) {
    const auto lead = static_cast<unsigned char>(cp932[i++]);
    if (!IsSjisLeadByte(lead) || i == cp932.size()) return Cell{lead, x, kNarrowCell};
    const auto trail = static_cast<unsigned char>(cp932[i++]);
    return Cell{static_cast<uint16_t>(lead << 8 | trail), x, kWideCell};
}

}  // namespace

PixelArea PixelArea::United(const PixelArea& other) const {
    if (other.empty()) return *this;
    if (empty()) return other;
    const int32_t l = std::min(left, other.left);
    const int32_t t = std::min(top, other.top);
    const int32_t r = std::max(left + width, other.left + other.width);
    const int32_t b = std::max(top + height, other.top + other.height);
    return PixelArea{l, t, r - l, b - t};
}

void PixelCanvas::Blit(Bitmap bitmap, int32_t srcX, int32_t srcY, int32_t width, int32_t height, int32_t dstX,
                       int32_t dstY) {
    const auto number = static_cast<std::size_t>(bitmap);
    if (number >= bitmaps_.size()) return;
    const PixelImage& source = bitmaps_[number];
    // The region as far as the picture has it, then as far as the target has room.
    const PixelArea inSource = Clipped(PixelArea{srcX, srcY, width, height}, source.width, source.height);
    if (inSource.empty()) return;
    const PixelArea onTarget =
        Clipped(PixelArea{dstX + inSource.left - srcX, dstY + inSource.top - srcY, inSource.width, inSource.height},
                target_.width, target_.height);
    if (onTarget.empty()) return;
    const int32_t fromX = onTarget.left - dstX + srcX;
    const int32_t fromY = onTarget.top - dstY + srcY;
    for (int32_t row = 0; row < onTarget.height; ++row) {
        const uint32_t* from = source.Row(fromY + row) + fromX;
        std::copy(from, from + onTarget.width, target_.Row(onTarget.top + row) + onTarget.left);
    }
    Touch(onTarget);
}

void PixelCanvas::Fill(PixelArea area, uint32_t colour) {
    area = Clipped(area, target_.width, target_.height);
    if (area.empty()) return;
    for (int32_t row = 0; row < area.height; ++row) {
        uint32_t* line = target_.Row(area.top + row) + area.left;
        std::fill(line, line + area.width, colour);
    }
    Touch(area);
}

void PixelCanvas::Text(int32_t x, int32_t y, std::string_view cp932) {
    std::vector<Cell> cells;
    cells.reserve(cp932.size());
    int32_t textWidth = 0;
    for (std::size_t i = 0; i < cp932.size();) {
        cells.push_back(NextCell(cp932, i, textWidth));
        textWidth += cells.back().width;
    }
    Fill(PixelArea{x, y, textWidth, kCellHeight}, kTextPaper);
    for (const Cell& cell : cells) {
        const Glyph* glyph = GlyphOf(cell.code);
        if (!glyph) continue;
        // A glyph may be narrower than its cell, or (the control characters' boxes) wider.
        const PixelArea box =
            Clipped(PixelArea{x + cell.x, y, glyph->width, kCellHeight}, target_.width, target_.height);
        if (box.empty()) continue;
        for (int32_t ty = box.top; ty < box.top + box.height; ++ty) {
            const uint32_t bits = glyph->rows[static_cast<std::size_t>(ty - y)];
            uint32_t* line = target_.Row(ty);
            for (int32_t tx = box.left; tx < box.left + box.width; ++tx) {
                if (bits & (0x8000u >> (tx - x - cell.x))) line[tx] = kTextInk;
            }
        }
        Touch(box);
    }
}

PixelImage Zoomed(const PixelImage& image, int32_t zoom) {
    if (zoom <= 1) return image;
    PixelImage zoomed(image.width * zoom, image.height * zoom);
    for (int32_t y = 0; y < zoomed.height; ++y) {
        for (int32_t x = 0; x < zoomed.width; ++x) zoomed.At(x, y) = image.At(x / zoom, y / zoom);
    }
    return zoomed;
}

}  // namespace brn
