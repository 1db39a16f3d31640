/*
 * Draws hard-edged pixels into images, either directly from boxes and letter rows or through
 * one-bit masks. The drawing helpers go through Put, which clips, so shapes may hang over the
 * image edge; Recolour walks the image's own pixels instead. Mask functions leave their input
 * alone and return a new mask, so they can be chained before Stamp gives the result a colour.
 */
#include "pixels.h"

namespace brn::art {

QImage NewImage(int width, int height, QRgb fill) {
    // RGB32 has no real alpha, so pixels read back as opaque. A new QImage is uninitialised, hence
    // the fill.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

void Put(QImage& image, int x, int y, QRgb colour) {
    if (x >= 0 && y >= 0 && x < image.width() && y < image.height()) image.setPixel(x, y, colour);
}

void Fill(QImage& image, const QRect& box, QRgb colour) {
    // QRect's bottom() and right() are the last pixels inside the box, so the loops include them;
    // an empty box draws nothing.
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) Put(image, x, y, colour);
}

void Outline(QImage& image, const QRect& box, QRgb colour) {
    for (int x = box.left(); x <= box.right(); ++x) {
        Put(image, x, box.top(), colour);
        Put(image, x, box.bottom(), colour);
    }
    for (int y = box.top(); y <= box.bottom(); ++y) {
        Put(image, box.left(), y, colour);
        Put(image, box.right(), y, colour);
    }
}

void Bevel(QImage& image, const QRect& box, QRgb light, QRgb dark) {
    for (int x = box.left(); x <= box.right(); ++x) {
        Put(image, x, box.top(), light);
        Put(image, x, box.bottom(), dark);
    }
    // The sides skip both corner rows, so the top right corner stays light and the bottom left
    // stays dark.
    for (int y = box.top() + 1; y < box.bottom(); ++y) {
        Put(image, box.left(), y, light);
        Put(image, box.right(), y, dark);
    }
}

void DrawRows(QImage& image, int x, int y, const std::vector<const char*>& rows, const Palette& palette) {
    for (size_t row = 0; row < rows.size(); ++row) {
        // Each row runs to its own terminator, so rows may differ in length.
        for (int column = 0; rows[row][column] != '\0'; ++column) {
            auto found = palette.find(rows[row][column]);
            if (found != palette.end()) Put(image, x + column, y + static_cast<int>(row), found->second);
        }
    }
}

void DrawRows(QImage& image, int x, int y, std::initializer_list<const char*> rows, const Palette& palette) {
    // Building a vector selects the other overload; passing the list on would call this one again.
    DrawRows(image, x, y, std::vector<const char*>(rows), palette);
}

Mask Padded(const Mask& mask, int margin) {
    // The content moves by the margin, so callers subtract it from the stamping position.
    Mask padded(mask.width + 2 * margin, mask.height + 2 * margin);
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            if (mask.At(x, y)) padded.Set(x + margin, y + margin);
    return padded;
}

Mask Thickened(const Mask& mask) {
    // The extra column keeps the stroke of the rightmost pixels.
    Mask thick(mask.width + 1, mask.height);
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            if (mask.At(x, y)) {
                thick.Set(x, y);
                thick.Set(x + 1, y);
            }
    return thick;
}

Mask Enlarged(const Mask& mask, int factor) {
    Mask large(mask.width * factor, mask.height * factor);
    // Works back from the target: with factor 3, columns 0 to 2 read source column 0 and 3 to 5
    // read column 1.
    for (int y = 0; y < large.height; ++y)
        for (int x = 0; x < large.width; ++x)
            if (mask.At(x / factor, y / factor)) large.Set(x, y);
    return large;
}

Mask Ring(const Mask& mask, bool diagonal) {
    // The ring keeps the mask's size, so shapes touching the border lose their edge there unless
    // padded first. A separate mask stops new ring pixels from counting as neighbours.
    Mask ring(mask.width, mask.height);
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            if (mask.At(x, y)) continue;
            bool touches = mask.At(x - 1, y) || mask.At(x + 1, y) || mask.At(x, y - 1) || mask.At(x, y + 1);
            if (diagonal)
                touches = touches || mask.At(x - 1, y - 1) || mask.At(x + 1, y - 1) || mask.At(x - 1, y + 1) ||
                          mask.At(x + 1, y + 1);
            if (touches) ring.Set(x, y);
        }
    }
    return ring;
}

void Stamp(QImage& image, int x, int y, const Mask& mask, QRgb colour) {
    for (int my = 0; my < mask.height; ++my)
        for (int mx = 0; mx < mask.width; ++mx)
            if (mask.At(mx, my)) Put(image, x + mx, y + my, colour);
}

void Recolour(QImage& image, QRgb from, QRgb to) {
    // Compares the whole value, alpha included. Swapping two colours takes a spare third one,
    // since a second call also catches pixels the first has changed.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == from) image.setPixel(x, y, to);
}

}  // namespace brn::art
