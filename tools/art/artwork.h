#pragma once
// The game's artwork, drawn from code: the ten bitmaps BITMAP0 to BITMAP9 in a set for
// each language (the same pictures, lettered in that language), the start sound
// BRGATE2.WAV and the desktop icon at its seven sizes. The screens copy fixed regions out of these pictures, so
// their sizes and the boxes below are fixed; everything else is free to look good.

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>

#include <array>
#include <cstddef>

#include "world/language.h"

namespace brn::art {

struct Words;

inline constexpr int kBitmapCount = 10;

// The desktop icon: drawn at 16 and 24 pixels, enlarged for the others.
inline constexpr int kIconCount = 7;
inline constexpr std::array<int, kIconCount> kIconSizes{16, 24, 32, 48, 64, 128, 256};

// Race-view tile sheet: 7 x 4 tiles of 10 x 15.
inline constexpr int kTileWidth = 10;
inline constexpr int kTileHeight = 15;
inline constexpr int kTileColumns = 7;
inline constexpr int kTileRows = 4;
// Columns of the sheet: three gait frames of another runner, three of the player's
// runner; on the track rows the posts, the plain track, the rails and the gate stall.
inline constexpr int kPost100m = 0;
inline constexpr int kPost400m = 1;
inline constexpr int kWinningPost = 2;
inline constexpr int kPlainTrack = 3;
inline constexpr int kInnerRail = 4;
inline constexpr int kOuterRail = 5;
inline constexpr int kGateStall = 6;
inline constexpr int kPlayerFrames = 3;

// Race-view frame (drawn at x = 160 of the window): the white boxes that the clock strip
// and the course plan cover exactly.
inline constexpr QRect kClockBox{5, 61, 80, 20};
inline constexpr QRect kPlanBox{91, 41, 120, 100};

// Race-card background: the white box the race name and its conditions are written in
// (the text line at y = 22, from x = 11 across the width of the screen).
inline constexpr QRect kRaceInfoBox{5, 14, 366, 32};
// Race-menu background: the white board carrying the race line at y = 60 and the
// conditions at y = 80.
inline constexpr QRect kRaceBoardBox{30, 52, 336, 48};

// Buttons: 165 x 30, normal in the left half, highlighted in the right.
inline constexpr int kButtonWidth = 165;
inline constexpr int kButtonHeight = 30;

// Course plan markers: where the 6 x 6 marker is copied for each course-layout character.
struct MarkerPlace {
    char segment;
    int dx;
    int dy;
};
inline constexpr std::array<MarkerPlace, 13> kMarkerPlaces{{{'0', 63, 73},
                                                            {'1', 36, 73},
                                                            {'2', 8, 66},
                                                            {'3', 8, 41},
                                                            {'4', 36, 35},
                                                            {'5', 63, 35},
                                                            {'6', 83, 41},
                                                            {'7', 83, 66},
                                                            {'8', 87, 35},
                                                            {'9', 106, 41},
                                                            {'A', 106, 66},
                                                            {'B', 87, 73},
                                                            {'C', 108, 35}}};

using BitmapSet = std::array<QImage, kBitmapCount>;  // BITMAP0 .. BITMAP9

// The languages whose sets the tool draws, each with its words (words.cpp) and its sample
// race (contact_sheet.cpp); the order of Artwork::sets. The pseudo-language reads the
// English set.
inline constexpr std::array<Language, 3> kLanguages{Language::Japanese, Language::English, Language::ChineseSimplified};
constexpr std::size_t ArtIndex(Language language) {
    for (std::size_t n = 0; n < kLanguages.size(); ++n)
        if (kLanguages[n] == language) return n;
    return 0;
}

struct Artwork {
    std::array<BitmapSet, kLanguages.size()> sets;  // in the order of kLanguages
    QByteArray startSound;                          // BRGATE2.WAV
    std::array<QImage, kIconCount> icons;           // icon-16 .. icon-256, transparent around the badge

    const BitmapSet& bitmaps(Language language) const { return sets[ArtIndex(language)]; }
};

// The lettered pictures take the words of their set; the others are the same in every set.
QImage DrawTitle(const Words& words);               // BITMAP0, 380 x 401
QImage DrawTileSheet();                             // BITMAP1, 70 x 60
QImage DrawRaceFrame(const Words& words);           // BITMAP2, 214 x 356
QImage DrawRaceMenuBackground(const Words& words);  // BITMAP3, 374 x 356
QImage DrawRaceClock();                             // BITMAP4, 80 x 480
QImage DrawRaceCardBackground(const Words& words);  // BITMAP5, 374 x 356
QImage DrawCardButtons(const Words& words);         // BITMAP6, 330 x 90
QImage DrawMenuButtons(const Words& words);         // BITMAP7, 330 x 267
QImage DrawCoursePlan();                            // BITMAP8, 120 x 100
QImage DrawMarker();                                // BITMAP9, 6 x 6
BitmapSet DrawBitmapSet(Language language);
QByteArray SynthesizeStartSound();  // a bell, then the gates banging open
std::array<QImage, kIconCount> DrawIcons();
// Each pixel of the master becomes a factor x factor block.
QImage EnlargeIcon(const QImage& master, int factor);

Artwork DrawArtwork();

// Writes bitmaps/BITMAP0.png .. BITMAP9.png (the Japanese set), bitmaps/en/BITMAP0.png ..
// BITMAP9.png (the English set), bitmaps/zh-Hans/... (the Chinese set), sound/BRGATE2.WAV and icons/icon-16.png ..
// icon-256.png under `resourcesDir`. Returns an empty string on success, otherwise what failed.
QString WriteArtwork(const Artwork& artwork, const QString& resourcesDir);

// The file of a set under the resources folder: "bitmaps/BITMAP3.png", "bitmaps/en/BITMAP3.png".
QString BitmapFile(Language language, int bitmap);

// Every bitmap of a set at 1:1 and at 4x, and mock-ups of the title, the race menu, the
// race card and a race in progress composed from them with sample text in the set's
// language, for review.
QImage ContactSheet(const Artwork& artwork, Language language);

}  // namespace brn::art
