// BITMAP3 and BITMAP5, the backgrounds of the race menu and the race card. Both are
// panels with a title plate, the framed white box the screen writes the race into, a
// recessed well behind the buttons and a strip of course along the bottom.

#include "artwork.h"
#include "lettering.h"
#include "palette.h"
#include "panels.h"
#include "words.h"

namespace brn::art {
namespace {

constexpr int kBackgroundWidth = 374;
constexpr int kBackgroundHeight = 356;

constexpr PanelColours kMenuPanel{kNavy, kNavyLight, kNavyDark};
constexpr PanelColours kCardPanel{0xFF1C4A34, 0xFF2E6A4C, 0xFF0E2C1C};

// A strip of turf with the white running rail, along the bottom of a background.
void CourseStrip(QImage& image, int top) {
    Fill(image, QRect(0, top, kBackgroundWidth, kBackgroundHeight - top), kTurf);
    for (int y = top; y < kBackgroundHeight; ++y)
        if ((y - top) % 6 < 3) Fill(image, QRect(0, y, kBackgroundWidth, 1), kTurfLight);
    Fill(image, QRect(0, top, kBackgroundWidth, 1), kInk);
    Fill(image, QRect(0, top + 4, kBackgroundWidth, 2), kRail);
    Fill(image, QRect(0, top + 6, kBackgroundWidth, 1), kRailShade);
    for (int x = 6; x < kBackgroundWidth; x += 24) {
        Fill(image, QRect(x, top + 4, 2, 9), kRail);
        Fill(image, QRect(x + 2, top + 6, 1, 7), kTurfShadow);
    }
}

// The recessed well the buttons stand in.
void ButtonWell(QImage& image, const QRect& box, const PanelColours& colours) {
    Fill(image, box, colours.dark);
    Bevel(image, box, colours.dark, colours.lattice);
    Outline(image, box.adjusted(-1, -1, 1, 1), kGoldDark);
}

}  // namespace

QImage DrawRaceMenuBackground(const Words& words) {
    QImage image = NewImage(kBackgroundWidth, kBackgroundHeight, kNavy);
    DrawPanel(image, image.rect(), kMenuPanel);
    TitlePlate(image, QRect(107, 10, 160, 26), words.raceMenuTitle, kMenuPanel);
    WhiteBox(image, kRaceBoardBox);
    ButtonWell(image, QRect(97, 113, 181, 205), kMenuPanel);
    CourseStrip(image, 330);
    return image;
}

QImage DrawRaceCardBackground(const Words& words) {
    QImage image = NewImage(kBackgroundWidth, kBackgroundHeight, kCardPanel.base);
    DrawPanel(image, image.rect(), kCardPanel);
    WhiteBox(image, kRaceInfoBox);
    TitlePlate(image, QRect(127, 70, 120, 26), words.raceCardTitle, kCardPanel);
    ButtonWell(image, QRect(102, 122, 181, 176), kCardPanel);
    CourseStrip(image, 330);
    return image;
}

}  // namespace brn::art
