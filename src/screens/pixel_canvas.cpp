#include "screens/pixel_canvas.h"

#include <algorithm>

#include "screens/glyphs.h"
#include "world/sjis.h"

namespace brn {
namespace {

constexpr int32_t kCellHeight = 16;
constexpr int32_t kNarrowCell = 8;  // one cell; a wide character takes two

// The part of `area` inside an image of width x height.
PixelArea Clipped(const PixelArea& area, int32_t width, int32_t height) {
    const int32_t left = std::max(area.left, 0);
    const int32_t top = std::max(area.top, 0);
    const int32_t right = std::min(area.left + area.width, width);
    const int32_t bottom = std::min(area.top + area.height, height);
    if (right <= left || bottom <= top) return PixelArea{};
    return PixelArea{left, top, right - left, bottom - top};
}

// One character of a text on the grid of 8-pixel cells: its glyph (null for a character
// the table lacks), where its cell starts and how wide the cell is.
struct Cell {
    const Glyph* glyph;
    int32_t x;
    int32_t width;
};

// The next character at byte i of a UTF-8 text. A byte that starts no character takes a
// cell of its own, drawn as a missing glyph.
Cell NextCell(std::string_view utf8, std::size_t& i, int32_t x) {
    const std::optional<char32_t> character = NextUtf8CodePoint(utf8, i);
    if (!character) {
        ++i;
        return Cell{nullptr, x, kNarrowCell};
    }
    const Glyph* glyph = GlyphOfCharacter(*character);
    const int32_t cells = glyph ? glyph->cells : MissingGlyphCells(*character);
    return Cell{glyph, x, cells * kNarrowCell};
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

void PixelCanvas::Text(int32_t x, int32_t y, std::string_view utf8) {
    std::vector<Cell> cells;
    cells.reserve(utf8.size());
    int32_t textWidth = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        cells.push_back(NextCell(utf8, i, textWidth));
        textWidth += cells.back().width;
    }
    Fill(PixelArea{x, y, textWidth, kCellHeight}, kTextPaper);
    for (const Cell& cell : cells) {
        if (!cell.glyph) {
            DrawMissingGlyph(x + cell.x, y, cell.width);
            continue;
        }
        const Glyph* glyph = cell.glyph;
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

// The replacement box: the cell's outline, a pixel in from its sides and two from its top
// and bottom, so that a missing character shows where it stands.
void PixelCanvas::DrawMissingGlyph(int32_t x, int32_t y, int32_t width) {
    const int32_t left = x + 1;
    const int32_t right = x + width - 2;
    const int32_t top = y + 2;
    const int32_t bottom = y + kCellHeight - 3;
    Fill(PixelArea{left, top, right - left + 1, 1}, kTextInk);
    Fill(PixelArea{left, bottom, right - left + 1, 1}, kTextInk);
    Fill(PixelArea{left, top, 1, bottom - top + 1}, kTextInk);
    Fill(PixelArea{right, top, 1, bottom - top + 1}, kTextInk);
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
