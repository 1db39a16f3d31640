// The race seen from above: a strip of track, 16 lanes wide and 24 metres long, that
// scrolls with the followed runner, beside a frame holding the race clock and a plan of
// the course. Only the first picture of a race and repaints the timer did not ask for
// draw everything; each timer frame repaints only what can have changed.

#include <cstdlib>
#include <string>

#include "screens/race_view.h"
#include "screens/screen_text.h"
#include "screens/screens.h"
#include "world/sjis.h"
#include "world/translation.h"

namespace brn {
namespace {

constexpr int32_t kTileWidth = 10;
constexpr int32_t kTileHeight = 15;
constexpr int32_t kStripRows = 24;
constexpr int32_t kFollowedRow = 12;  // the followed runner's row; rows 1 to 23 show the course
constexpr int32_t kReach = 12;        // a row offset is on the strip while its size is below this

// Track tiles, in the tile sheet's row for the surface plus 2.
constexpr int32_t kHundredMetrePost = 0;
constexpr int32_t kFourHundredMetrePost = 1;
constexpr int32_t kWinningPost = 2;
constexpr int32_t kPlainTrack = 3;
constexpr int32_t kInnerRail = 4;
constexpr int32_t kOuterRail = 5;
constexpr int32_t kGateStall = 6;
// Runner sprites, in the surface's own row: three gait frames, the player's three after
// the others'.
constexpr int32_t kPlayerSprites = 3;

constexpr int32_t kGateOff = 99;  // gateRowDrawn while the gate is off the strip
constexpr int32_t kClockStrips = 24;

void DrawTile(Canvas& canvas, int32_t column, int32_t row, int32_t x, int32_t y) {
    canvas.Blit(Bitmap::RaceTiles, kTileWidth * column, kTileHeight * row, kTileWidth, kTileHeight, x, y);
}

int32_t LaneX(int32_t lane) { return (lane + 2) * kTileWidth; }

// Positions are hundredths of a metre and a row is a metre: a place ahead of the followed
// runner gets a negative offset and is drawn higher up.
int32_t RowOffset(int32_t followed, int32_t position) { return (followed - position) / 100; }

bool OnStrip(int32_t offset) { return std::abs(offset) < kReach; }

// How many rows a fixed point of the course (the gate, a post) lies ahead of the followed
// runner, counting the row it is about to reach.
int32_t RowsAhead(int32_t target, int32_t followed) { return (target - followed) / 100 + (followed <= target ? 1 : 0); }

struct MarkerOffset {
    int32_t dx;
    int32_t dy;
};

// Where on the course plan each stretch of the course lies.
MarkerOffset MarkerFor(char segmentCode) {
    switch (segmentCode) {
        case '1':
            return {36, 73};  // bottom straight, left
        case '2':
            return {8, 66};  // left bend, lower
        case '3':
            return {8, 41};  // left bend, upper
        case '4':
            return {36, 35};  // top straight, left
        case '5':
            return {63, 35};  // top straight, middle
        case '6':
            return {83, 41};  // inner right bend, upper
        case '7':
            return {83, 66};  // inner right bend, lower
        case '8':
            return {87, 35};  // top straight, right
        case '9':
            return {106, 41};  // outer right bend, upper
        case 'A':
            return {106, 66};  // outer right bend, lower
        case 'B':
            return {87, 73};  // bottom straight, right
        case 'C':
            return {108, 35};  // right end of the top straight
        default:
            return {63, 73};  // the home straight, where every race finishes
    }
}

void DrawFullFrame(int32_t trackRow, Canvas& canvas) {
    for (int32_t q = 0; q < kStripRows; ++q) {
        const int32_t y = kTileHeight * q;
        DrawTile(canvas, kPlainTrack, trackRow, 0, y);
        DrawTile(canvas, kInnerRail, trackRow, 10, y);
        DrawTile(canvas, kOuterRail, trackRow, 150, y);
        for (int32_t x = 20; x <= 140; x += kTileWidth) DrawTile(canvas, kPlainTrack, trackRow, x, y);
    }
    canvas.Blit(Bitmap::RaceFrame, 0, 0, 214, 356, 160, 0);
}

// The panel's key caps, one for 8, K, I, U and O, 26 pixels apart: a cap the player bound
// another key to is cleared and given that key's name, centred on the cap's 16 pixels
// (a three-byte name runs 8 pixels past it).
void DrawKeyCaps(const KeyLabels& keys, Canvas& canvas) {
    constexpr int32_t kCapX = 160 + 14;
    constexpr int32_t kFirstCapY = 195;
    constexpr int32_t kCapStep = 26;
    for (std::size_t k = 0; k < keys.caps.size(); ++k) {
        const std::string& label = keys.caps[k];
        if (label.empty()) continue;
        const int32_t y = kFirstCapY + kCapStep * static_cast<int32_t>(k);
        canvas.Text(kCapX, y, "  ");
        const int32_t width = kCharWidth * static_cast<int32_t>(label.size());
        // The labels are code page 932; the screens draw UTF-8.
        canvas.Text(width >= 2 * kCharWidth ? kCapX - 1 : kCapX + kCharWidth / 2 - 1, y, ShownUtf8(label));
    }
}

void EraseMovedRunners(const RacePicture& picture, const RaceView& view, int32_t followed, int32_t trackRow,
                       Canvas& canvas) {
    for (int32_t i = 0; i < picture.fieldSize; ++i) {
        const int32_t offset = RowOffset(followed, picture.position[i]);
        const bool moved = offset != view.drawnRow[i] || picture.lane[i] != view.drawnLane[i];
        if (moved && OnStrip(view.drawnRow[i])) {
            DrawTile(canvas, kPlainTrack, trackRow, LaneX(view.drawnLane[i]),
                     (view.drawnRow[i] + kFollowedRow) * kTileHeight);
        }
    }
}

void DrawRunners(const RacePicture& picture, RaceView& view, int32_t followed, Canvas& canvas) {
    for (int32_t i = 0; i < picture.fieldSize; ++i) {
        // Twelve phases, two per frame, make the three-frame gallop.
        view.gaitPhase[i] = (view.gaitPhase[i] + 2) % 12;
        const int32_t offset = RowOffset(followed, picture.position[i]);
        if (!OnStrip(offset)) continue;
        const int32_t sprite = view.gaitPhase[i] / 4 + (i == picture.playerRunner ? kPlayerSprites : 0);
        DrawTile(canvas, sprite, picture.raceSurface, LaneX(picture.lane[i]), (offset + kFollowedRow) * kTileHeight);
        view.drawnRow[i] = offset;
        view.drawnLane[i] = picture.lane[i];
    }
}

void DrawClock(int32_t raceTick, Canvas& canvas) {
    // One strip per ten seconds; past the last strip the clock stays on it.
    int32_t strip = raceTick / 100;
    if (strip >= kClockStrips) strip = kClockStrips - 1;
    canvas.Blit(Bitmap::RaceClock, 0, strip * 20, 80, 20, 165, 61);
}

void DrawCoursePlan(char segmentCode, Canvas& canvas) {
    canvas.Blit(Bitmap::CoursePlan, 0, 0, 120, 100, 251, 41);
    const MarkerOffset marker = MarkerFor(segmentCode);
    canvas.Blit(Bitmap::Marker, 0, 0, 6, 6, 251 + marker.dx, 41 + marker.dy);
}

// The stalls stand across the field's lanes: in the first picture they cover the waiting
// runners, and once the followed runner is away they fall in behind the field.
void DrawGate(const RacePicture& picture, RaceView& view, int32_t followed, int32_t trackRow, Canvas& canvas) {
    const int32_t rows = RowsAhead(picture.startPosition, followed);
    if (!OnStrip(rows)) {
        view.gateRowDrawn = kGateOff;
        return;
    }
    view.gateRowDrawn = rows;
    for (int32_t lane = 1; lane <= picture.fieldSize; ++lane) {
        DrawTile(canvas, kGateStall, trackRow, LaneX(lane), (13 - rows) * kTileHeight);
    }
}

void DrawPosts(int32_t followed, int32_t trackRow, Canvas& canvas) {
    struct Post {
        int32_t position;
        int32_t tile;
    };
    static constexpr Post posts[] = {
        {kFinishLine, kWinningPost},
        {kFinishLine - 10000, kHundredMetrePost},
        {kFinishLine - 40000, kFourHundredMetrePost},
    };
    for (const Post& post : posts) {
        const int32_t rows = RowsAhead(post.position, followed);
        if (OnStrip(rows)) DrawTile(canvas, post.tile, trackRow, 0, (kFollowedRow - rows) * kTileHeight);
    }
}

}  // namespace

RaceView OpenRaceView(const RaceState& race) {
    RaceView view;
    for (int32_t k = 0; k < kMaxRunners; ++k) {
        view.drawnRow[k] = 0;
        view.drawnLane[k] = k + 1;
        view.gaitPhase[k] = race.runners[k].gaitPhase;
    }
    view.gateRowDrawn = 0;
    view.frameFlag = false;
    return view;
}

RaceView OpenReplayView(const RaceReplay& replay) {
    RaceView view;
    for (int32_t k = 0; k < kMaxRunners; ++k) {
        view.drawnRow[k] = 0;
        view.drawnLane[k] = k + 1;
        view.gaitPhase[k] = replay.gaitPhase(k);
    }
    return view;
}

RacePicture PictureOf(const RaceState& race) {
    RacePicture picture;
    picture.fieldSize = race.fieldSize;
    picture.raceSurface = race.raceSurface;
    picture.startPosition = race.startPosition;
    picture.playerRunner = race.playerRunner;
    picture.raceTick = race.raceTick;
    picture.segmentCode = race.segmentCode;
    for (int32_t k = 0; k < kMaxRunners; ++k) {
        picture.position[k] = race.runners[k].position;
        picture.lane[k] = race.runners[k].lane;
    }
    return picture;
}

RacePicture PictureOf(const RaceReplay& replay, int32_t frame) {
    RacePicture picture;
    picture.fieldSize = replay.fieldSize();
    picture.raceSurface = replay.raceSurface();
    picture.startPosition = replay.startPosition();
    picture.playerRunner = replay.playerRunner();
    picture.raceTick = frame;
    picture.segmentCode = replay.segmentCode(frame);
    for (int32_t k = 0; k < replay.fieldSize(); ++k) {
        picture.position[k] = replay.position(frame, k);
        picture.lane[k] = replay.lane(frame, k);
    }
    return picture;
}

void DrawRacePicture(const RacePicture& picture, RaceView& view, Canvas& canvas, const KeyLabels& keys) {
    const int32_t trackRow = picture.raceSurface + 2;
    const int32_t followed = picture.position[picture.followedRunner()];

    if (picture.raceTick == 0 || !view.frameFlag || view.erased) {
        DrawFullFrame(trackRow, canvas);
        DrawKeyCaps(keys, canvas);
    }
    // The posts move down the column every frame: clear it whole.
    for (int32_t q = 0; q < kStripRows; ++q) DrawTile(canvas, kPlainTrack, trackRow, 0, kTileHeight * q);
    for (int32_t lane = 1; lane <= picture.fieldSize; ++lane) {
        DrawTile(canvas, kPlainTrack, trackRow, LaneX(lane), (13 - view.gateRowDrawn) * kTileHeight);
    }
    EraseMovedRunners(picture, view, followed, trackRow, canvas);
    DrawRunners(picture, view, followed, canvas);
    DrawClock(picture.raceTick, canvas);
    DrawCoursePlan(picture.segmentCode, canvas);
    DrawGate(picture, view, followed, trackRow, canvas);
    DrawPosts(followed, trackRow, canvas);
    view.frameFlag = false;
    view.erased = false;
}

void DrawRaceView(const Game& game, RaceView& view, Canvas& canvas) {
    const RaceState& race = game.race;
    if (game.world.passModeOn() && race.playerRunner == -1) {
        // The shell finishes such a race at once; there is nothing to watch.
        static const ScreenText calculating("ただいま計算中！！");
        canvas.Text(0, 100, calculating.In(game.language));
        return;
    }
    DrawRacePicture(PictureOf(race), view, canvas, game.keyLabels);
}

// A replay has its pictures of every step; a frame beyond them shows the last.
void DrawReplay(const RaceReplay& replay, int32_t frame, RaceView& view, Canvas& canvas, const KeyLabels& keys) {
    if (!replay.available()) return;
    if (frame >= replay.frameCount()) frame = replay.frameCount() - 1;
    if (frame < 0) frame = 0;
    DrawRacePicture(PictureOf(replay, frame), view, canvas, keys);
}

}  // namespace brn
