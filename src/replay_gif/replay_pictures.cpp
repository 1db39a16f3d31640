/*
 * Paints a replay's frames into one picture kept in memory, and finds the rectangle in which two
 * such pictures differ. Each frame goes over the pixels the last one left.
 */
#include "replay_gif/replay_pictures.h"

#include <algorithm>

#include "screens/paint.h"

namespace brn {
namespace {

bool RowsEqual(const PixelImage& before, const PixelImage& after, int32_t y) {
    const auto row = static_cast<std::ptrdiff_t>(y) * after.width;
    const auto a = before.pixels.begin() + row;
    return std::equal(a, a + after.width, after.pixels.begin() + row);
}

}  // namespace

ReplayPictures::ReplayPictures(const Game& game, const GameBitmaps& bitmaps)
    : game_(game), bitmaps_(bitmaps), view_(OpenReplayView(game.replay)), picture_(kPictureWidth, kPictureHeight) {
    screen_.screenState = ScreenReplay;
}

// The reference is to the one picture that the next call paints over, so a caller comparing frames
// must copy it first.
const PixelImage& ReplayPictures::Draw(int32_t frame) {
    screen_.replayFrame = frame;
    view_.frameFlag = frame != 0;
    PixelCanvas canvas(picture_, bitmaps_);
    PaintScreen(game_, screen_, view_, canvas);
    return picture_;
}

// The smallest rectangle holding every pixel in which two pictures of one size differ;
// empty when they are equal.
PixelArea ChangedArea(const PixelImage& before, const PixelImage& after) {
    int32_t top = 0;
    while (top < after.height && RowsEqual(before, after, top)) ++top;
    if (top == after.height) return PixelArea{};
    // Row `top` differs, so this upward scan stops there at the latest and needs no bound.
    int32_t bottom = after.height - 1;
    while (RowsEqual(before, after, bottom)) --bottom;
    int32_t left = after.width, right = -1;
    // Rows only widen the span: after differences at 3 and 7 in a width of 10, the next row checks
    // just 0 to 2 and 9 to 8.
    for (int32_t y = top; y <= bottom; ++y) {
        for (int32_t x = 0; x < left; ++x) {
            if (before.At(x, y) != after.At(x, y)) left = x;
        }
        for (int32_t x = after.width - 1; x > right; --x) {
            if (before.At(x, y) != after.At(x, y)) right = x;
        }
    }
    return PixelArea{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace brn
