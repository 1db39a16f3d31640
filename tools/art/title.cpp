// BITMAP0, the title picture. The screen shows it from (5, 40), so the picture is
// composed for that window: a summer sky over the grandstand, the home straight with its
// white rail and the field at full stretch, the game's name in large gold letters and
// the line that tells the player how to begin.

#include "artwork.h"
#include "galloper.h"
#include "lettering.h"
#include "palette.h"
#include "panels.h"
#include "words.h"

namespace brn::art {
namespace {

constexpr int kTitleWidth = 380;
constexpr int kTitleHeight = 401;
// The part of the picture the title screen shows.
constexpr QRect kShown{5, 40, 374, 356};

constexpr int kHorizon = 170;
constexpr int kRailTop = 214;

void Sky(QImage& image) {
    // Bands of sky, lighter towards the horizon, joined by a row of dither.
    const QRgb bands[] = {kSkyHigh, kSky, kSkyLight};
    const int edges[] = {0, 90, 140, kHorizon};
    for (int b = 0; b < 3; ++b) Fill(image, QRect(0, edges[b], kTitleWidth, edges[b + 1] - edges[b]), bands[b]);
    for (int b = 1; b < 3; ++b)
        for (int x = 0; x < kTitleWidth; x += 2) {
            Put(image, x + (edges[b] % 2), edges[b], bands[b - 1]);
            Put(image, x + 1, edges[b] + 2, bands[b - 1]);
        }
}

void Cloud(QImage& image, int x, int y, int width) {
    Fill(image, QRect(x + 6, y, width - 12, 6), kCloud);
    Fill(image, QRect(x, y + 6, width, 8), kCloud);
    Fill(image, QRect(x + 12, y - 5, width / 3, 6), kCloud);
    Fill(image, QRect(x + 2, y + 14, width - 4, 2), kCloudShade);
}

void Grandstand(QImage& image) {
    Fill(image, QRect(0, kHorizon - 12, kTitleWidth, 12), kHillFar);
    const QRect stand(200, 132, 175, 48);
    Fill(image, QRect(stand.left() - 6, stand.top(), stand.width() + 12, 6), kRed);
    for (int x = stand.left() - 6; x < stand.right() + 6; x += 8) Fill(image, QRect(x, stand.top() + 6, 4, 2), kRed);
    Fill(image, QRect(stand.left(), stand.top() + 6, stand.width(), stand.height() - 6), kStandGrey);
    for (int row = 0; row < 4; ++row)
        for (int x = stand.left() + 2; x < stand.right(); x += 3)
            Put(image, x + row % 2, stand.top() + 14 + row * 6, (x / 3 + row) % 4 ? kStandCrowd : kRed);
    for (int x = stand.left() + 10; x < stand.right(); x += 40)
        Fill(image, QRect(x, stand.top() + 6, 2, stand.height() - 6), kSteelDark);
}

void Turf(QImage& image) {
    Fill(image, QRect(0, kHorizon, kTitleWidth, kTitleHeight - kHorizon), kTurf);
    for (int y = kHorizon; y < kTitleHeight; ++y)
        if (((y - kHorizon) / 12) % 2 == 0) Fill(image, QRect(0, y, kTitleWidth, 1), kTurfLight);
    // The rail along the far side of the straight, posts every 20 pixels.
    Fill(image, QRect(0, kRailTop, kTitleWidth, 3), kRail);
    Fill(image, QRect(0, kRailTop + 3, kTitleWidth, 1), kRailShade);
    for (int x = 3; x < kTitleWidth; x += 20) {
        Fill(image, QRect(x, kRailTop + 3, 2, 10), kRail);
        Fill(image, QRect(x + 2, kRailTop + 4, 1, 9), kTurfShadow);
    }
}

// The field in full stretch down the straight, the far runners a little higher up.
void Field(QImage& image) {
    struct Runner {
        int x;
        int y;
        int pose;
        Coat coat;
        Silks silks;
    };
    const Runner runners[] = {
        {28, 226, 1, kDarkBay, {kBlue, kBlueDark, kYellow}},
        {150, 222, 0, kChestnut, {kGateGreenLight, kGateGreen, kWhite}},
        {262, 228, 2, kGrey, {kYellow, kGold, kRed}},
        {84, 262, 2, kBay, {kRed, kRedDark, kWhite}},
        {206, 270, 1, kDarkBay, {kWhite, kRailShade, kBlue}},
        {318, 258, 0, kChestnut, {kNavyLine, kNavy, kYellow}},
    };
    for (const Runner& r : runners) {
        // A shadow on the grass under the runner.
        Fill(image, QRect(r.x + 10, r.y + kGalloperHeight - 2, 34, 2), kTurfShadow);
        Fill(image, QRect(r.x + 14, r.y + kGalloperHeight, 26, 1), kTurfShadow);
        DrawGalloper(image, r.x, r.y, r.pose, r.coat, r.silks);
    }
}

void Name(QImage& image, const QString& tagline) {
    Mask letters = Enlarged(Thickened(TextMask(QStringLiteral("Brenlatto"))), 3);
    Mask padded = Padded(letters, 2);
    const int x = kShown.left() + (kShown.width() - padded.width) / 2;
    const int y = kShown.top() + 14;
    Stamp(image, x + 3, y + 3, padded, kNavyDark);  // the shadow
    Mask edge = Ring(padded, true);
    Stamp(image, x, y, edge, kInk);
    Stamp(image, x, y, padded, kGold);
    for (int my = 0; my < padded.height; ++my)
        for (int mx = 0; mx < padded.width; ++mx)
            if (padded.At(mx, my) && my < padded.height / 2) Put(image, x + mx, y + my, kGoldLight);
    CaptionCentred(image, QRect(kShown.left(), y + padded.height + 4, kShown.width(), 16), tagline, kWhite, kNavyDark);
}

void StartHint(QImage& image, const std::array<QString, 2>& lines) {
    const QRect plate(kShown.left() + 22, kShown.bottom() - 54, kShown.width() - 44, 42);
    Fill(image, plate, kNavy);
    GoldFrame(image, plate, 2);
    CaptionCentred(image, plate.adjusted(0, 2, 0, -20), lines[0], kCream, kInk);
    CaptionCentred(image, plate.adjusted(0, 20, 0, -2), lines[1], kCream, kInk);
}

}  // namespace

QImage DrawTitle(const Words& words) {
    QImage image = NewImage(kTitleWidth, kTitleHeight, kSky);
    Sky(image);
    Cloud(image, 30, 110, 60);
    Cloud(image, 290, 70, 50);
    Grandstand(image);
    Turf(image);
    Field(image);
    Name(image, words.tagline);
    StartHint(image, words.startHint);
    return image;
}

}  // namespace brn::art
