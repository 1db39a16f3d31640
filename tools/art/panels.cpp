/*
 * Composes panels, frames and captions from the box and mask primitives. Frames grow outwards from
 * the box they are given, so callers must leave room around it. Captions go from text to mask,
 * then to a ring stamped in the edge colour and the glyphs themselves.
 */
#include "panels.h"

#include "lettering.h"
#include "palette.h"

namespace brn::art {

void DrawPanel(QImage& image, const QRect& box, const PanelColours& colours) {
    Fill(image, box, colours.base);
    // Both diagonals must meet, giving dots at (0,0), (4,4), (8,0); image coordinates keep
    // neighbouring panels aligned.
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if ((x + y) % 8 == 0 && (x - y + 4096) % 8 == 0) Put(image, x, y, colours.lattice);
}

void GoldFrame(QImage& image, const QRect& box, int thickness) {
    for (int i = 1; i <= thickness; ++i) {
        QRect ring = box.adjusted(-i, -i, i, i);
        // Thickness 3 gives dark, bevelled gold, dark; thickness 2 gives two dark rings.
        QRgb colour = i == 1 ? kGoldDark : (i == thickness ? kGoldDark : kGold);
        Outline(image, ring, colour);
        if (thickness > 2 && i == 2) Bevel(image, ring, kGoldLight, kGold);
    }
}

void WhiteBox(QImage& image, const QRect& box) {
    Fill(image, box, kWhite);
    GoldFrame(image, box, 3);
}

void Caption(QImage& image, int x, int y, const QString& text, QRgb colour, QRgb edge) {
    // Padding makes room for the edge; stamping at x - 1, y - 1 puts the glyphs back at x, y.
    Mask mask = Padded(TextMask(text), 1);
    Stamp(image, x - 1, y - 1, Ring(mask, true), edge);
    Stamp(image, x - 1, y - 1, mask, colour);
}

void CaptionCentred(QImage& image, const QRect& box, const QString& text, QRgb colour, QRgb edge) {
    Mask mask = TextMask(text);
    Caption(image, box.left() + (box.width() - mask.width) / 2, box.top() + (box.height() - mask.height) / 2, text,
            colour, edge);
}

void TitlePlate(QImage& image, const QRect& box, const QString& text, const PanelColours& colours) {
    Fill(image, box, colours.dark);
    Bevel(image, box.adjusted(1, 1, -1, -1), colours.lattice, colours.dark);
    GoldFrame(image, box, 2);
    CaptionCentred(image, box, text, kCream, kInk);
}

}  // namespace brn::art
