/*
 * Copies bitmap regions pixel by pixel into the caller's image, and separately enlarges an image
 * by a whole factor.
 */
#include "replay_gif/pixel_canvas.h"

namespace brn {

void PixelCanvas::Blit(Bitmap bitmap, int32_t srcX, int32_t srcY, int32_t width, int32_t height, int32_t dstX,
                       int32_t dstY) {
    const PixelImage& source = bitmaps_[static_cast<std::size_t>(bitmap)];
    for (int32_t dy = 0; dy < height; ++dy) {
        const int32_t sy = srcY + dy;
        const int32_t ty = dstY + dy;
        // At() does no bounds check, so this must come first; with dstY = -3, source row srcY + 3
        // lands on target row 0.
        if (sy < 0 || sy >= source.height || ty < 0 || ty >= target_.height) continue;
        for (int32_t dx = 0; dx < width; ++dx) {
            const int32_t sx = srcX + dx;
            const int32_t tx = dstX + dx;
            if (sx < 0 || sx >= source.width || tx < 0 || tx >= target_.width) continue;
            target_.At(tx, ty) = source.At(sx, sy);
        }
    }
}

void PixelCanvas::Text(int32_t, int32_t, std::string_view) {}

PixelImage Zoomed(const PixelImage& image, int32_t zoom) {
    // Zero and negative zooms also return a plain copy, keeping the divisor below at least 2.
    if (zoom <= 1) return image;
    PixelImage zoomed(image.width * zoom, image.height * zoom);
    for (int32_t y = 0; y < zoomed.height; ++y) {
        // At zoom 2, columns 0 and 1 both read source column 0.
        for (int32_t x = 0; x < zoomed.width; ++x) zoomed.At(x, y) = image.At(x / zoom, y / zoom);
    }
    return zoomed;
}

}  // namespace brn
