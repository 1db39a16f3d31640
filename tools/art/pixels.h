#pragma once
// The pixel-art toolbox of the artwork generator: exact colours, filled and bevelled
// boxes, pictures written as rows of palette letters, and one-bit masks that can be
// outlined, thickened and enlarged. Nothing here blends or smooths: every pixel the
// game shows is one chosen colour.

#include <QImage>
#include <QRect>
#include <QRgb>

#include <initializer_list>
#include <map>
#include <vector>

namespace brn::art {

// Letter -> colour for pictures written as text rows; '.' (or any letter not in the
// palette) leaves the pixel below untouched.
using Palette = std::map<char, QRgb>;

QImage NewImage(int width, int height, QRgb fill);

void Put(QImage& image, int x, int y, QRgb colour);
void Fill(QImage& image, const QRect& box, QRgb colour);
void Outline(QImage& image, const QRect& box, QRgb colour);

// A one-pixel bevel on the box's own edge: light on the top and left, dark on the
// bottom and right.
void Bevel(QImage& image, const QRect& box, QRgb light, QRgb dark);

void DrawRows(QImage& image, int x, int y, std::initializer_list<const char*> rows, const Palette& palette);
void DrawRows(QImage& image, int x, int y, const std::vector<const char*>& rows, const Palette& palette);

// A one-bit picture: text glyphs, silhouettes.
struct Mask {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> bits;

    Mask() = default;
    Mask(int w, int h) : width(w), height(h), bits(static_cast<size_t>(w) * h, 0) {}
    bool At(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && bits[y * width + x]; }
    void Set(int x, int y) {
        if (x >= 0 && y >= 0 && x < width && y < height) bits[y * width + x] = 1;
    }
};

// Grows a mask by a border of `margin` pixels on every side, so that outlines fit.
Mask Padded(const Mask& mask, int margin);
// Every set pixel also sets its right neighbour: a heavier stroke for display lettering.
Mask Thickened(const Mask& mask);
// Each pixel becomes a factor x factor block.
Mask Enlarged(const Mask& mask, int factor);
// The unset pixels that touch a set pixel (with diagonals when `diagonal`).
Mask Ring(const Mask& mask, bool diagonal);
void Stamp(QImage& image, int x, int y, const Mask& mask, QRgb colour);

// Every pixel of `image` whose colour is `from` becomes `to`.
void Recolour(QImage& image, QRgb from, QRgb to);

}  // namespace brn::art
