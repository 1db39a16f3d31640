#pragma once
// The look shared by the menu backgrounds, the race-view frame and the buttons: a deep
// panel with a fine diamond lattice, gold trim, framed white boxes for the game's text,
// and captions in the Unifont face with a dark edge.

#include "pixels.h"

#include <QString>

namespace brn::art {

struct PanelColours {
    QRgb base;
    QRgb lattice;
    QRgb dark;
};

// Fills `box` with the panel colour and a lattice of dots on the diagonals.
void DrawPanel(QImage& image, const QRect& box, const PanelColours& colours);

// A gold frame of `thickness` pixels just outside `box` (the box itself is untouched).
void GoldFrame(QImage& image, const QRect& box, int thickness);

// A white box where the game writes its black text, framed in gold just outside.
void WhiteBox(QImage& image, const QRect& box);

// A caption in `colour` with a one-pixel dark edge all round.
void Caption(QImage& image, int x, int y, const QString& text, QRgb colour, QRgb edge);
void CaptionCentred(QImage& image, const QRect& box, const QString& text, QRgb colour, QRgb edge);

// A title plate: gold-framed panel with a caption centred on it.
void TitlePlate(QImage& image, const QRect& box, const QString& text, const PanelColours& colours);

}  // namespace brn::art
