#pragma once
// A racehorse and its jockey seen from the side at full gallop, for the title picture.

#include "palette.h"

#include <QImage>

namespace brn::art {

inline constexpr int kGalloperWidth = 54;
inline constexpr int kGalloperHeight = 40;
inline constexpr int kGallopPoses = 3;  // stretched, gathered, landing

// Draws the runner with its top-left corner at (x, y), heading right.
void DrawGalloper(QImage& image, int x, int y, int pose, const Coat& coat, const Silks& silks);

}  // namespace brn::art
