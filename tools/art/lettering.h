#pragma once
// Words in the pictures are set in the Japanese Unifont face at 16 pixels, the same face
// the game writes its own text in, rendered without smoothing into one-bit masks.

#include "pixels.h"

#include <QString>

namespace brn::art {

// The glyphs of `text` as a mask 16 pixels high, as wide as the text's advance.
// Throws std::runtime_error when the font file cannot be loaded.
Mask TextMask(const QString& text);

void DrawText(QImage& image, int x, int y, const QString& text, QRgb colour);
// Centred in `box` (rounded towards the top left when the spare space is odd).
void DrawTextCentred(QImage& image, const QRect& box, const QString& text, QRgb colour);

}  // namespace brn::art
