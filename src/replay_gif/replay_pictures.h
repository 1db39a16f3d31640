#pragma once
// The replay screen's pictures, frame by frame, drawn into memory through the same
// screens as the window: what the replay GIF is made of, on the desktop with giflib and
// in the browser with the page's encoder.

#include <cstdint>

#include "screens/pixel_canvas.h"
#include "screens/race_view.h"
#include "screens/screen_state.h"
#include "world/game.h"

namespace brn {

inline constexpr int32_t kReplayFrameDelay = 10;  // hundredths of a second: one race step

// The replay screen's pictures in order, each drawn over the one before, as the window
// shows them while the replay plays.
class ReplayPictures {
  public:
    ReplayPictures(const Game& game, const GameBitmaps& bitmaps);
    // The picture of frame `frame`; frames are asked for in order from 0.
    const PixelImage& Draw(int32_t frame);

  private:
    const Game& game_;
    const GameBitmaps& bitmaps_;
    ScreenContext screen_;
    RaceView view_;
    PixelImage picture_;
};

// The smallest rectangle holding every pixel in which two pictures of one size differ;
// empty when they are equal.
PixelArea ChangedArea(const PixelImage& before, const PixelImage& after);

}  // namespace brn
