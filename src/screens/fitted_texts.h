#pragma once
// The one rule that keeps a translation's texts inside their fields: a text longer than
// the room it has, up to the next text on its lines or the picture's edge, is cut to the
// room with the mark of long names; a heading framed with asterisks first gives up its
// asterisks, one from each side in turn, before it loses a letter. The original's texts
// and the English ones all fit, so for them nothing is ever cut.

#include <cstdint>
#include <string>
#include <vector>

#include "screens/canvas.h"

namespace brn {

struct PlacedText {
    int32_t x = 0;
    int32_t y = 0;
    std::string utf8;
};

// The texts of one picture, each fitted to its room.
void FitTexts(std::vector<PlacedText>& texts);

// A canvas that holds a picture's drawing until Flush, then draws it on `target` in the
// same order, its texts fitted.
class FittingCanvas : public Canvas {
  public:
    explicit FittingCanvas(Canvas& target) : target_(target) { touchForms = target.touchForms; }
    void Blit(Bitmap bitmap, int32_t srcX, int32_t srcY, int32_t width, int32_t height, int32_t dstX,
              int32_t dstY) override;
    void Text(int32_t x, int32_t y, std::string_view utf8) override;
    void Flush();

  private:
    struct BlitCall {
        Bitmap bitmap;
        int32_t srcX, srcY, width, height, dstX, dstY;
    };
    Canvas& target_;
    std::vector<BlitCall> blits_;
    std::vector<PlacedText> texts_;
    // In drawing order: an index into blits_ (>= 0) or into texts_ (-1 - index).
    std::vector<int32_t> order_;
};

}  // namespace brn
