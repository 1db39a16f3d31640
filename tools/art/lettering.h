#pragma once
// Words in the pictures are set in Unifont at 16 pixels, rendered without smoothing into
// one-bit masks: the Japanese face (the one the game writes its own text in) for the
// Japanese and English sets, Unifont's own face, whose ideographs take their Chinese forms
// (内, 骨, 直 ...), for a Chinese set.

#include "pixels.h"

#include <QString>

namespace brn::art {

enum class Face { Japanese, Chinese };

// While it lives, the lettering is set in `face` (the Japanese face otherwise): a set's
// pictures are drawn inside one.
class LetteringFace {
  public:
    explicit LetteringFace(Face face);
    ~LetteringFace();
    LetteringFace(const LetteringFace&) = delete;
    LetteringFace& operator=(const LetteringFace&) = delete;

  private:
    Face before_;
};

// The glyphs of `text` as a mask 16 pixels high, as wide as the text's advance.
// Throws std::runtime_error when the face's font file cannot be loaded.
Mask TextMask(const QString& text);

void DrawText(QImage& image, int x, int y, const QString& text, QRgb colour);
// Centred in `box` (rounded towards the top left when the spare space is odd).
void DrawTextCentred(QImage& image, const QRect& box, const QString& text, QRgb colour);

}  // namespace brn::art
