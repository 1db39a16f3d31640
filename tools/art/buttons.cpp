// BITMAP6 and BITMAP7, the buttons of the race card and the race menu: 165 x 30 plates
// with their words centred in the Unifont face and a one-pixel bevel. The normal plate
// (left half) is a quiet tan; the highlighted one (right half) is bright gold with a
// pointer, so the cursor is seen at a glance.

#include "artwork.h"
#include "lettering.h"
#include "palette.h"
#include "panels.h"
#include "words.h"

namespace brn::art {
namespace {

constexpr QRgb kButtonTan = 0xFFBCAC7C;
constexpr QRgb kButtonTanLight = 0xFFDCD0A4;
constexpr QRgb kButtonTanDark = 0xFF847450;

void Plate(QImage& image, const QRect& box, const QString& label, bool highlighted) {
    const QRgb face = highlighted ? kGoldLight : kButtonTan;
    Fill(image, box, face);
    Outline(image, box, kInk);
    Bevel(image, box.adjusted(1, 1, -1, -1), highlighted ? kCream : kButtonTanLight,
          highlighted ? kGold : kButtonTanDark);
    if (highlighted) {
        // A pointer at each end of the plate.
        const int mid = box.top() + box.height() / 2;
        for (int i = 0; i < 5; ++i) {
            Fill(image, QRect(box.left() + 8 + i, mid - 4 + i, 1, 9 - 2 * i), kRed);
            Fill(image, QRect(box.right() - 8 - i, mid - 4 + i, 1, 9 - 2 * i), kRed);
        }
        CaptionCentred(image, box, label, kWhite, kRedDark);
    } else {
        DrawTextCentred(image, box, label, kBrownText);
    }
}

template <std::size_t N>
QImage ButtonSheet(const std::array<QString, N>& labels, int height, QRgb filler) {
    QImage image = NewImage(2 * kButtonWidth, height, filler);
    for (int i = 0; i < static_cast<int>(N); ++i) {
        Plate(image, QRect(0, kButtonHeight * i, kButtonWidth, kButtonHeight), labels[i], false);
        Plate(image, QRect(kButtonWidth, kButtonHeight * i, kButtonWidth, kButtonHeight), labels[i], true);
    }
    return image;
}

}  // namespace

QImage DrawMenuButtons(const Words& words) { return ButtonSheet(words.menuButtons, 267, kNavyDark); }

QImage DrawCardButtons(const Words& words) { return ButtonSheet(words.cardButtons, 90, kNavyDark); }

}  // namespace brn::art
