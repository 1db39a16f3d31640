// BITMAP1, the race-view tile sheet. Rows 0 and 1: the runners on turf and on dirt, seen
// from above heading up the screen, three gait frames of another runner and three of the
// player's runner in a white saddle cloth. Rows 2 and 3: the track on turf and on dirt.
// Every tile is drawn over the same plain surface, so that runners, posts, rails and the
// gate sit on the track without a seam, and the plain track tiles in every direction.

#include "artwork.h"
#include "palette.h"
#include "pixels.h"

#include <vector>

namespace brn::art {
namespace {

enum Surface { kTurfSurface = 0, kDirtSurface = 1 };

// The surface under a tile. Turf: a lighter mowing stripe across the top five rows of
// every metre and a few darker tufts. Dirt: harrow lines along the running direction and
// scattered grit.
QImage PlainSurface(Surface surface) {
    QImage tile = NewImage(kTileWidth, kTileHeight, surface == kTurfSurface ? kTurf : kDirt);
    if (surface == kTurfSurface) {
        Fill(tile, QRect(0, 0, kTileWidth, 5), kTurfLight);
        DrawRows(tile, 0, 0,
                 {
                     "..........",
                     "......d...",
                     "..........",
                     "..d.......",
                     "..........",
                     "..........",
                     "........d.",
                     "..........",
                     "...d......",
                     "..........",
                     "..........",
                     "......d...",
                     "d.........",
                     "..........",
                     "..........",
                 },
                 {{'d', kTurfDark}});
    } else {
        DrawRows(tile, 0, 0,
                 {
                     "..|.......",
                     "..|.g.....",
                     "........|l",
                     ".l......|.",
                     "........|.",
                     ".....l....",
                     "g.........",
                     "..|.....g.",
                     "..|.g.....",
                     "..|.......",
                     ".......|..",
                     ".g...l.|..",
                     ".......|..",
                     ".........l",
                     "l...g.....",
                 },
                 {{'|', kDirtDark}, {'g', kDirtShadow}, {'l', kDirtLight}});
    }
    return tile;
}

Palette RunnerPalette(bool player) {
    Palette palette{{'k', kInk},      {'B', kBay.base}, {'b', kBay.shade}, {'h', kBay.light},
                    {'m', kBay.mane}, {'l', kBay.mane}, {'R', kRed},       {'r', kRedDark},
                    {'Y', kYellow},   {'V', kBay.base}, {'v', kBay.shade}};
    if (player) {
        palette['W'] = kWhite;
        palette['V'] = kWhite;
        palette['w'] = 0xFFC8CCD8;
        palette['v'] = 0xFFE4E8F0;
    }
    return palette;
}

// The three frames of the gallop, nose at the top: stretched (forelegs reaching beside
// the head, hind legs pushed out behind), gathered (the body shortened, hind legs under
// the croup) and landing (the leading foreleg planted ahead). The rider crouches over
// the withers, cap forward and arms along the neck. W, w, V and v are the saddle cloth:
// white on the player's runner, the horse's own coat (or nothing beside it) on the others.
const std::vector<std::vector<const char*>> kGallop{{
                                                        "....bb....",
                                                        "...lBBl...",
                                                        "...lBBl...",
                                                        "....Bm....",
                                                        "...bBmb...",
                                                        "...rmBr...",
                                                        "..rRYYRr..",
                                                        "..RRYYRR..",
                                                        "..WRRRRW..",
                                                        "..WVVVVW..",
                                                        "..wvVVvw..",
                                                        "...bhhb...",
                                                        "...bBBb...",
                                                        "..l.mm.l..",
                                                        ".l..m...l.",
                                                    },
                                                    {
                                                        "..........",
                                                        "....bb....",
                                                        "....BB....",
                                                        "....Bm....",
                                                        "...bBmb...",
                                                        "...rmBr...",
                                                        "..rRYYRr..",
                                                        "..RRYYRR..",
                                                        "..WRRRRW..",
                                                        "..WVVVVW..",
                                                        "..wvVVvw..",
                                                        "..lbhhbl..",
                                                        "..lbBBbl..",
                                                        "....mm....",
                                                        "....m.....",
                                                    },
                                                    {
                                                        "....bb....",
                                                        "....BB....",
                                                        "...lBB....",
                                                        "...lBm....",
                                                        "...bBmbl..",
                                                        "...rmBrl..",
                                                        "..rRYYRr..",
                                                        "..RRYYRR..",
                                                        "..WRRRRW..",
                                                        "..WVVVVW..",
                                                        "..wvVVvw..",
                                                        "...bhhb...",
                                                        "..lbBBb...",
                                                        "..l.mm.l..",
                                                        ".....m.l..",
                                                    }};

// A dark edge around horse and rider keeps the runner clear of the surface under it,
// on dirt as much as on turf.
QImage Runner(Surface surface, int frame, bool player) {
    QImage tile = PlainSurface(surface);
    Palette palette = RunnerPalette(player);
    Mask body(kTileWidth, kTileHeight);
    for (int y = 0; y < kTileHeight; ++y)
        for (int x = 0; x < kTileWidth; ++x)
            if (palette.count(kGallop[frame][y][x])) body.Set(x, y);
    Stamp(tile, 0, 0, Ring(body, false), surface == kTurfSurface ? kTurfShadow : kDirtShadow);
    DrawRows(tile, 0, 0, kGallop[frame], palette);
    return tile;
}

Palette TrackPalette(Surface surface) {
    QRgb shadow = surface == kTurfSurface ? kTurfShadow : kDirtShadow;
    return {{'k', kInk},   {'W', kRail},      {'w', kRailShade}, {'s', shadow},          {'R', kRed},   {'r', kRedDark},
            {'F', kSteel}, {'f', kSteelDark}, {'G', kGateGreen}, {'g', kGateGreenLight}, {'Y', kYellow}};
}

// The distance boards stand beside the inner rail on the infield side, a white board
// with a black figure on a post.
QImage DistancePost(Surface surface, char figure) {
    QImage tile = PlainSurface(surface);
    DrawRows(tile, 0, 0,
             {
                 "..........",
                 ".kkkkkkk..",
                 ".kWWWWWks.",
                 ".kWWWWWks.",
                 ".kWWWWWks.",
                 ".kWWWWWks.",
                 ".kWWWWWks.",
                 ".kWWWWWks.",
                 ".kWWWWWks.",
                 ".kkkkkkks.",
                 "..sssskss.",
                 "....kWs...",
                 "....kWs...",
                 "...kkkss..",
                 "..........",
             },
             TrackPalette(surface));
    if (figure == '1')
        DrawRows(tile, 3, 3, {".k.", "kk.", ".k.", ".k.", ".k.", "kkk"}, TrackPalette(surface));
    else
        DrawRows(tile, 3, 3, {"k.k", "k.k", "kkk", "..k", "..k", "..k"}, TrackPalette(surface));
    return tile;
}

// The winning post: a red and white disc that stands out from the white boards.
QImage WinningPost(Surface surface) {
    QImage tile = PlainSurface(surface);
    DrawRows(tile, 0, 0,
             {
                 "..kkkkk...",
                 ".kRRRRRk..",
                 "kRRWWWRRk.",
                 "kRWWWWWRks",
                 "kRWWRWWRks",
                 "kRWWWWWRks",
                 "kRRWWWRRks",
                 ".kRRRRRkss",
                 "..kkWkkss.",
                 "....kWs...",
                 "....kRs...",
                 "....kWs...",
                 "....kRs...",
                 "...kkkss..",
                 "..........",
             },
             TrackPalette(surface));
    return tile;
}

// The running rails: a white rail with its shadow falling to the right and a post every
// metre. The inner rail runs on the left of its tile (from x = 2), the outer rail on the
// right (from x = 5).
QImage Rail(Surface surface, int left) {
    QImage tile = PlainSurface(surface);
    const Palette palette = TrackPalette(surface);
    for (int y = 0; y < kTileHeight; ++y) {
        bool post = y == 7 || y == 8;
        DrawRows(tile, left, y, {post ? "fwWss" : ".wWs."}, palette);
    }
    return tile;
}

// One stall of the starting gate seen from above: steel partitions shared with the
// neighbouring stalls, the closed green front doors at the top, the walkway across the
// middle and the back doors at the bottom. Stalls side by side make the whole gate.
QImage GateStall(Surface surface) {
    QImage tile = PlainSurface(surface);
    DrawRows(tile, 0, 0,
             {
                 "kkkkkkkkkk",
                 "GggggggggG",
                 "GFFFFFFFFG",
                 "GFFFffFFFG",
                 "Gs.......G",
                 "Gs.......G",
                 "Gs.......G",
                 "GggggggggG",
                 "GGGGGGGGGG",
                 "Gs.......G",
                 "Gs.......G",
                 "Gs.......G",
                 "Gs.......G",
                 "GggggggggG",
                 "GGGGGGGGGG",
             },
             TrackPalette(surface));
    return tile;
}

void Place(QImage& sheet, int column, int row, const QImage& tile) {
    for (int y = 0; y < kTileHeight; ++y)
        for (int x = 0; x < kTileWidth; ++x)
            sheet.setPixel(column * kTileWidth + x, row * kTileHeight + y, tile.pixel(x, y));
}

}  // namespace

QImage DrawTileSheet() {
    QImage sheet = NewImage(kTileColumns * kTileWidth, kTileRows * kTileHeight, kBlack);
    for (Surface surface : {kTurfSurface, kDirtSurface}) {
        int spriteRow = surface;
        int trackRow = surface + 2;
        for (int frame = 0; frame < 3; ++frame) {
            Place(sheet, frame, spriteRow, Runner(surface, frame, false));
            Place(sheet, kPlayerFrames + frame, spriteRow, Runner(surface, frame, true));
        }
        Place(sheet, 6, spriteRow, PlainSurface(surface));
        Place(sheet, kPost100m, trackRow, DistancePost(surface, '1'));
        Place(sheet, kPost400m, trackRow, DistancePost(surface, '4'));
        Place(sheet, kWinningPost, trackRow, WinningPost(surface));
        Place(sheet, kPlainTrack, trackRow, PlainSurface(surface));
        Place(sheet, kInnerRail, trackRow, Rail(surface, 2));
        Place(sheet, kOuterRail, trackRow, Rail(surface, 5));
        Place(sheet, kGateStall, trackRow, GateStall(surface));
    }
    return sheet;
}

}  // namespace brn::art
