// The race view: the strip of track that follows one runner, the runners and their
// gait, the gate and the posts, the clock and the course plan, and which frames are
// drawn whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "screens/screen_fixture.h"

namespace brn::testing {
namespace {

constexpr int32_t kTurf = 0;
constexpr int32_t kDirt = 1;
constexpr int32_t kTrackTurf = 2;  // track tiles of the turf
constexpr int32_t kPlain = 3;
constexpr int32_t kStall = 6;

// A field of `size` runners at the start of a 1600 m turf race, as field building leaves
// it: lane k + 1 for runner k, every runner remembered at row 0 in its own lane, the
// gate remembered at row 0, the clock at 0. Runner 0 is followed; the player rides none.
class RaceViewTest : public ScreenTest {
  protected:
    static constexpr int32_t kStart = 480000 - 1600 * 100;

    RaceViewTest() { SetField(8); }

    void SetField(int32_t size) {
        race().fieldSize = size;
        race().raceSurface = kTurf;
        race().raceDistance = 1600;
        race().startPosition = kStart;
        race().playerRunner = -1;
        race().raceTick = 0;
        race().segmentCode = '1';
        for (int32_t k = 0; k < size; ++k) {
            race().runners[k].position = kStart;
            race().runners[k].lane = k + 1;
            race().runners[k].gaitPhase = 0;
        }
        raceView = OpenRaceView(race());
    }

    // A timer frame: the tick asked for it, so only what moves is drawn.
    void PaintTimerFrame() {
        if (race().raceTick == 0) race().raceTick = 1;
        raceView.frameFlag = true;
        Paint(ScreenRaceView);
    }

    // The race tiles drawn in the strip (x below 160) that are runner sprites.
    std::vector<BlitCall> Sprites() const {
        std::vector<BlitCall> sprites;
        for (const BlitCall& blit : canvas.BlitsOf(Bitmap::RaceTiles)) {
            if (blit.srcY / 15 == spriteRow) sprites.push_back(blit);
        }
        return sprites;
    }

    bool Drew(const BlitCall& call) const {
        const std::vector<BlitCall> blits = canvas.Blits();
        return std::find(blits.begin(), blits.end(), call) != blits.end();
    }

    int32_t spriteRow = kTurf;
};

TEST_F(RaceViewTest, FirstPictureDrawsTheWholeTrackAndFrameThenTheFieldBehindTheGate) {
    Paint(ScreenRaceView);
    const std::vector<BlitCall> blits = canvas.Blits();
    // 24 rows of 16 cells, then the frame picture.
    ASSERT_GE(blits.size(), 385u);
    for (int32_t q = 0; q < 24; ++q) {
        const int32_t y = 15 * q;
        const std::size_t row = static_cast<std::size_t>(16 * q);
        EXPECT_EQ(blits[row + 0], Tile(kPlain, kTrackTurf, 0, y));
        EXPECT_EQ(blits[row + 1], Tile(4, kTrackTurf, 10, y));
        EXPECT_EQ(blits[row + 2], Tile(5, kTrackTurf, 150, y));
        for (int32_t cell = 0; cell < 13; ++cell) {
            EXPECT_EQ(blits[row + 3 + static_cast<std::size_t>(cell)], Tile(kPlain, kTrackTurf, 20 + 10 * cell, y));
        }
    }
    EXPECT_EQ(blits[384], (BlitCall{Bitmap::RaceFrame, 0, 0, 214, 356, 160, 0}));

    std::vector<BlitCall> rest(blits.begin() + 385, blits.end());
    std::vector<BlitCall> expected;
    for (int32_t q = 0; q < 24; ++q) expected.push_back(Tile(kPlain, kTrackTurf, 0, 15 * q));  // post column
    for (int32_t lane = 1; lane <= 8; ++lane)
        expected.push_back(Tile(kPlain, kTrackTurf, (lane + 2) * 10, 195));                 // old gate
    for (int32_t k = 0; k < 8; ++k) expected.push_back(Tile(0, kTurf, (k + 3) * 10, 180));  // runners, frame 0
    expected.push_back({Bitmap::RaceClock, 0, 0, 80, 20, 165, 61});
    expected.push_back({Bitmap::CoursePlan, 0, 0, 120, 100, 251, 41});
    expected.push_back({Bitmap::Marker, 0, 0, 6, 6, 251 + 36, 41 + 73});
    for (int32_t lane = 1; lane <= 8; ++lane) expected.push_back(Tile(kStall, kTrackTurf, (lane + 2) * 10, 180));
    EXPECT_EQ(rest, expected);
    EXPECT_TRUE(canvas.Texts().empty());
    EXPECT_EQ(raceView.gateRowDrawn, 1);
}

// The view opens on the field as field building left it, with the gait phases drawn
// for it there; drawing moves the view on and leaves the race alone.
TEST_F(RaceViewTest, TheViewOpensOnTheFieldAndDrawingLeavesTheRaceAlone) {
    for (int32_t k = 0; k < kMaxRunners; ++k) race().runners[k].gaitPhase = (7 * k) % 12;
    raceView.drawnRow.fill(5);
    raceView.gateRowDrawn = 3;
    raceView.frameFlag = true;
    raceView = OpenRaceView(race());
    for (int32_t k = 0; k < kMaxRunners; ++k) {
        EXPECT_EQ(raceView.drawnRow[k], 0);
        EXPECT_EQ(raceView.drawnLane[k], k + 1);
        EXPECT_EQ(raceView.gaitPhase[k], (7 * k) % 12);
    }
    EXPECT_EQ(raceView.gateRowDrawn, 0);
    EXPECT_FALSE(raceView.frameFlag);

    race().raceTick = 1;
    const auto before = std::make_unique<Game>(*game);
    PaintTimerFrame();
    PaintTimerFrame();
    EXPECT_EQ(raceView.gaitPhase[1], (7 + 4) % 12);
    for (int32_t k = 0; k < kMaxRunners; ++k) EXPECT_EQ(race().runners[k].gaitPhase, before->race.runners[k].gaitPhase);
    EXPECT_EQ(std::memcmp(&race(), &before->race, sizeof(RaceState)), 0);
}

TEST_F(RaceViewTest, TimerFrameSkipsTheBackgroundAndClearsTheFlag) {
    PaintTimerFrame();
    EXPECT_TRUE(canvas.BlitsOf(Bitmap::RaceFrame).empty());
    // Post column, gate erase, eight runners, clock, plan, marker, gate.
    EXPECT_EQ(canvas.Blits().size(), 24u + 8u + 8u + 3u + 8u);
    EXPECT_FALSE(raceView.frameFlag);
}

TEST_F(RaceViewTest, ARepaintTheTimerDidNotAskForIsDrawnWhole) {
    race().raceTick = 40;
    raceView.frameFlag = false;
    Paint(ScreenRaceView);
    EXPECT_EQ(canvas.BlitsOf(Bitmap::RaceFrame).size(), 1u);
    // Even when the flag is set, the first picture of a race is whole.
    race().raceTick = 0;
    raceView.frameFlag = true;
    Paint(ScreenRaceView);
    EXPECT_EQ(canvas.BlitsOf(Bitmap::RaceFrame).size(), 1u);
    EXPECT_FALSE(raceView.frameFlag);
}

// A runner's row follows its distance from the followed runner, in whole metres
// truncated towards the followed runner; rows 1 to 23 are drawn.
TEST_F(RaceViewTest, RunnersAheadAndBehindTakeTheirRows) {
    struct Case {
        int32_t gap;  // hundredths of a metre behind the followed runner; negative is ahead
        bool drawn;
        int32_t y;
    };
    const Case cases[] = {
        {-150, true, 165}, {150, true, 195},  {-99, true, 180},  {99, true, 180},   {1199, true, 345},
        {1200, false, 0},  {-1199, true, 15}, {-1200, false, 0}, {-100, true, 165}, {0, true, 180},
    };
    for (const Case& c : cases) {
        SetField(2);
        const int32_t followed = kStart + 5000;
        race().runners[0].position = followed;
        race().runners[1].position = followed - c.gap;
        raceView.drawnRow[0] = 0;
        raceView.drawnRow[1] = 0;
        raceView.drawnLane[1] = 2;
        PaintTimerFrame();
        SCOPED_TRACE(c.gap);
        const std::vector<BlitCall> sprites = Sprites();
        ASSERT_EQ(sprites.size(), c.drawn ? 2u : 1u);
        EXPECT_EQ(sprites[0].dstY, 180);
        if (c.drawn) {
            EXPECT_EQ(sprites[1].dstX, 40);
            EXPECT_EQ(sprites[1].dstY, c.y);
            EXPECT_EQ(raceView.drawnRow[1], c.y / 15 - 12);
        } else {
            EXPECT_EQ(raceView.drawnRow[1], 0);  // off the strip: the last place is kept
        }
    }
}

TEST_F(RaceViewTest, TheFollowedRunnerIsThePlayersWhenThePlayerRides) {
    SetField(3);
    race().playerRunner = 2;
    race().runners[2].position = kStart + 300;  // three metres clear of the others
    raceView.gaitPhase[2] = 5;                  // 7 after this frame: gait frame 1
    PaintTimerFrame();
    const std::vector<BlitCall> sprites = Sprites();
    ASSERT_EQ(sprites.size(), 3u);
    EXPECT_EQ(sprites[0], Tile(0, kTurf, 30, 225));
    EXPECT_EQ(sprites[1], Tile(0, kTurf, 40, 225));
    EXPECT_EQ(sprites[2], Tile(4, kTurf, 50, 180));  // the player's own sprites follow the others'
}

TEST_F(RaceViewTest, EachFrameAdvancesTheGaitByTwoOfTwelvePhases) {
    struct Case {
        int32_t before;
        int32_t after;
        int32_t column;
    };
    const Case cases[] = {{10, 0, 0}, {7, 9, 2}, {0, 2, 0}, {1, 3, 0}, {2, 4, 1}, {5, 7, 1}, {6, 8, 2}, {11, 1, 0}};
    for (const Case& c : cases) {
        SetField(1);
        raceView.gaitPhase[0] = c.before;
        PaintTimerFrame();
        SCOPED_TRACE(c.before);
        EXPECT_EQ(raceView.gaitPhase[0], c.after);
        ASSERT_EQ(Sprites().size(), 1u);
        EXPECT_EQ(Sprites()[0].srcX, 10 * c.column);
    }
    // A runner off the strip still moves its legs.
    SetField(2);
    race().runners[1].position = kStart - 5000;
    raceView.gaitPhase[1] = 4;
    PaintTimerFrame();
    EXPECT_EQ(raceView.gaitPhase[1], 6);
}

TEST_F(RaceViewTest, DirtRacesTakeTheirTilesFromTheDirtRows) {
    SetField(2);
    race().raceSurface = kDirt;
    spriteRow = kDirt;
    race().playerRunner = 1;
    Paint(ScreenRaceView);
    EXPECT_TRUE(Drew(Tile(kPlain, 3, 0, 0)));
    EXPECT_TRUE(Drew(Tile(4, 3, 10, 0)));
    EXPECT_TRUE(Drew(Tile(5, 3, 150, 345)));
    EXPECT_TRUE(Drew(Tile(kStall, 3, 40, 180)));
    EXPECT_EQ(Sprites(), (std::vector<BlitCall>{Tile(0, kDirt, 30, 180), Tile(3, kDirt, 40, 180)}));
}

TEST_F(RaceViewTest, RunnersThatMovedAreErasedWhereTheyWereDrawn) {
    SetField(3);
    raceView.drawnRow = {0, -2, 5};
    raceView.drawnLane = {1, 4, 3};
    race().runners[1].lane = 2;  // row 0 now, lane 2: moved
    race().runners[2].lane = 3;
    race().runners[2].position = kStart - 500;  // still five metres behind, same lane: not moved
    PaintTimerFrame();
    const std::vector<BlitCall> blits = canvas.Blits();
    // After the post column and the gate erase comes one erase, at the old cell.
    EXPECT_EQ(blits[24 + 3], Tile(kPlain, kTrackTurf, 60, 150));
    EXPECT_EQ(blits[24 + 3 + 1], Tile(0, kTurf, 30, 180));  // then the runners
    EXPECT_EQ(raceView.drawnRow[1], 0);
    EXPECT_EQ(raceView.drawnLane[1], 2);
}

TEST_F(RaceViewTest, ARunnerOffTheStripLeavesNoSpriteBehind) {
    SetField(2);
    race().runners[0].position = kStart + 5000;
    race().runners[1].position = kStart + 5000 - 1150;  // 11.5 m behind: row 23
    PaintTimerFrame();
    EXPECT_EQ(raceView.drawnRow[1], 11);
    // It drops back out of sight: its last cell is painted over, frame after frame,
    // until it comes back.
    for (int frame = 0; frame < 2; ++frame) {
        race().runners[1].position = kStart + 5000 - 1300;
        PaintTimerFrame();
        EXPECT_TRUE(Drew(Tile(kPlain, kTrackTurf, 40, 345)));
        EXPECT_EQ(Sprites().size(), 1u);
        EXPECT_EQ(raceView.drawnRow[1], 11);
    }
    // A runner remembered off the strip has no cell to erase.
    raceView.drawnRow[1] = 12;
    PaintTimerFrame();
    EXPECT_EQ(canvas.Blits().size(), 24u + 2u + 1u + 3u);
}

TEST_F(RaceViewTest, WideLanesFallOnTheRailAndTheFrame) {
    SetField(3);
    race().runners[0].lane = 13;
    race().runners[1].lane = 14;
    race().runners[2].lane = 16;
    raceView.drawnLane = {13, 14, 16};
    PaintTimerFrame();
    const std::vector<BlitCall> sprites = Sprites();
    ASSERT_EQ(sprites.size(), 3u);
    EXPECT_EQ(sprites[0].dstX, 150);
    EXPECT_EQ(sprites[1].dstX, 160);
    EXPECT_EQ(sprites[2].dstX, 180);
}

TEST_F(RaceViewTest, TheGateFallsInBehindOnceTheFollowedRunnerIsAway) {
    struct Case {
        int32_t moved;  // hundredths of a metre past the start
        int32_t gateRow;
        int32_t y;  // where the stalls go; -1 when none are drawn
    };
    const Case cases[] = {
        {0, 1, 180}, {50, 0, 195}, {100, -1, 210}, {1099, -10, 345}, {1150, -11, 360}, {1200, 99, -1},
    };
    for (const Case& c : cases) {
        SetField(4);
        for (int32_t k = 0; k < 4; ++k) race().runners[k].position = kStart + c.moved;
        PaintTimerFrame();
        SCOPED_TRACE(c.moved);
        EXPECT_EQ(raceView.gateRowDrawn, c.gateRow);
        std::vector<BlitCall> stalls;
        for (const BlitCall& blit : canvas.BlitsOf(Bitmap::RaceTiles)) {
            if (blit.srcX == 10 * kStall) stalls.push_back(blit);
        }
        if (c.y < 0) {
            EXPECT_TRUE(stalls.empty());
        } else {
            ASSERT_EQ(stalls.size(), 4u);
            for (int32_t lane = 1; lane <= 4; ++lane) {
                EXPECT_EQ(stalls[static_cast<std::size_t>(lane - 1)], Tile(kStall, kTrackTurf, (lane + 2) * 10, c.y));
            }
        }
    }
}

TEST_F(RaceViewTest, TheGateDrawnLastIsPaintedOver) {
    SetField(3);
    raceView.gateRowDrawn = -4;
    PaintTimerFrame();
    const std::vector<BlitCall> blits = canvas.Blits();
    EXPECT_EQ(blits[24], Tile(kPlain, kTrackTurf, 30, 255));
    EXPECT_EQ(blits[25], Tile(kPlain, kTrackTurf, 40, 255));
    EXPECT_EQ(blits[26], Tile(kPlain, kTrackTurf, 50, 255));
    // Off the strip, the erase lands above the window.
    raceView.gateRowDrawn = 99;
    PaintTimerFrame();
    EXPECT_EQ(canvas.Blits()[24], Tile(kPlain, kTrackTurf, 30, (13 - 99) * 15));
}

TEST_F(RaceViewTest, PostsComeIntoViewElevenMetresAheadAndLeaveTwelveBehind) {
    struct Case {
        int32_t followed;
        std::vector<BlitCall> posts;
    };
    const Case cases[] = {
        {480000 - 1100, {}},
        {480000 - 1099, {Tile(2, kTrackTurf, 0, 15)}},
        {480000 + 50, {Tile(2, kTrackTurf, 0, 180)}},
        {480000, {Tile(2, kTrackTurf, 0, 165)}},
        {480000 + 1150, {Tile(2, kTrackTurf, 0, 345)}},
        {470000 - 1, {Tile(0, kTrackTurf, 0, 165)}},
        {470000 + 1, {Tile(0, kTrackTurf, 0, 180)}},
        {440000 - 1099, {Tile(1, kTrackTurf, 0, 15)}},
        {440000 + 1150, {Tile(1, kTrackTurf, 0, 345)}},
        {440000 + 1200, {}},
    };
    for (const Case& c : cases) {
        SetField(1);
        race().runners[0].position = c.followed;
        PaintTimerFrame();
        SCOPED_TRACE(c.followed);
        std::vector<BlitCall> posts;
        for (const BlitCall& blit : canvas.BlitsOf(Bitmap::RaceTiles)) {
            if (blit.dstX == 0 && blit.srcX != 10 * kPlain) posts.push_back(blit);
        }
        EXPECT_EQ(posts, c.posts);
        // The posts are the last tiles of the frame.
        if (!c.posts.empty()) {
            EXPECT_EQ(canvas.Blits().back(), c.posts.back());
        }
    }
}

TEST_F(RaceViewTest, ClockShowsOneStripPerTenSecondsAndStopsAtTheLast) {
    struct Case {
        int32_t tick;
        int32_t strip;
    };
    for (const Case c :
         {Case{1, 0}, Case{99, 0}, Case{100, 1}, Case{1234, 12}, Case{2399, 23}, Case{2400, 23}, Case{9999, 23}}) {
        race().raceTick = c.tick;
        PaintTimerFrame();
        EXPECT_EQ(canvas.BlitsOf(Bitmap::RaceClock),
                  (std::vector<BlitCall>{{Bitmap::RaceClock, 0, 20 * c.strip, 80, 20, 165, 61}}))
            << c.tick;
    }
}

TEST_F(RaceViewTest, MarkerShowsTheStretchOfTheCourse) {
    struct Case {
        char code;
        int32_t dx, dy;
    };
    const Case cases[] = {
        {'0', 63, 73},  {'1', 36, 73},  {'2', 8, 66},  {'3', 8, 41},   {'4', 36, 35},  {'5', 63, 35},
        {'6', 83, 41},  {'7', 83, 66},  {'8', 87, 35}, {'9', 106, 41}, {'A', 106, 66}, {'B', 87, 73},
        {'C', 108, 35}, {'\0', 63, 73}, {'D', 63, 73}, {'a', 63, 73},
    };
    for (const Case& c : cases) {
        race().segmentCode = c.code;
        PaintTimerFrame();
        EXPECT_EQ(canvas.BlitsOf(Bitmap::Marker),
                  (std::vector<BlitCall>{{Bitmap::Marker, 0, 0, 6, 6, 251 + c.dx, 41 + c.dy}}))
            << static_cast<int>(c.code);
        EXPECT_EQ(canvas.BlitsOf(Bitmap::CoursePlan),
                  (std::vector<BlitCall>{{Bitmap::CoursePlan, 0, 0, 120, 100, 251, 41}}));
    }
    race().segmentCode = 'B';
    PaintTimerFrame();
    EXPECT_EQ(canvas.BlitsOf(Bitmap::Marker)[0].dstX, 338);
    EXPECT_EQ(canvas.BlitsOf(Bitmap::Marker)[0].dstY, 114);
}

TEST_F(RaceViewTest, PassModeWithoutTheRiderShowsOnlyTheCalculatingText) {
    world().passMode = 1;
    raceView.gaitPhase[0] = 3;
    Paint(ScreenRaceView);
    EXPECT_EQ(canvas.calls,
              (std::vector<RecordingCanvas::Call>{TextCall{0, 100, Cp932FromOwnText("ただいま計算中！！")}}));
    EXPECT_EQ(raceView.gaitPhase[0], 3);
    // When the player rides, pass mode animates the race as usual.
    race().playerRunner = 0;
    Paint(ScreenRaceView);
    EXPECT_TRUE(canvas.Texts().empty());
    EXPECT_EQ(canvas.BlitsOf(Bitmap::RaceFrame).size(), 1u);
}

}  // namespace
}  // namespace brn::testing
