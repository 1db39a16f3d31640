// The replay's own store: what it keeps of a race, and the bound on its memory.

#include <gtest/gtest.h>

#include "fixtures/small_world.h"
#include "world/race_replay.h"
#include "world/sjis.h"

namespace brn::testing {
namespace {

class RaceReplayTest : public ::testing::Test {
  protected:
    RaceReplayTest() : game(fixtures::MakeSmallGame()) {
        RaceState& race = game->race;
        race.fieldSize = kMaxRunners;
        race.raceSurface = 1;
        race.raceDistance = 3600;
        race.startPosition = kFinishLine - 360000;
        race.playerRunner = 4;
        race.segmentCode = '7';
        for (int32_t k = 0; k < kMaxRunners; ++k) {
            race.runners[k].position = race.startPosition;
            race.runners[k].lane = k + 1;
            race.runners[k].gaitPhase = (k * 5) % 12;
        }
        fixtures::PutRace(game->world, WeekSlot(game->world), RaceSlot(game->world), {}, "菊花賞");
    }

    // One step: every runner a little further, runner 3 a lane out.
    void Step() {
        for (int32_t k = 0; k < kMaxRunners; ++k) game->race.runners[k].position += 1500 + k;
        game->race.runners[3].lane = 16;
        game->race.segmentCode = 'B';
    }

    std::unique_ptr<Game> game;
};

TEST_F(RaceReplayTest, KeepsTheStartAndEveryStep) {
    RaceReplay replay;
    EXPECT_FALSE(replay.available());
    replay.Record(game->race);  // not started: nothing is kept
    EXPECT_FALSE(replay.available());

    replay.Start(game->race, game->world);
    Step();
    replay.Record(game->race);
    ASSERT_EQ(replay.frameCount(), 2);
    EXPECT_EQ(replay.fieldSize(), kMaxRunners);
    EXPECT_EQ(replay.raceSurface(), 1);
    EXPECT_EQ(replay.raceDistance(), 3600);
    EXPECT_EQ(replay.startPosition(), kFinishLine - 360000);
    EXPECT_EQ(replay.playerRunner(), 4);
    EXPECT_EQ(replay.gaitPhase(11), 7);
    EXPECT_EQ(replay.raceName(), Cp932FromOwnText("菊花賞"));
    EXPECT_EQ(replay.clock().month, game->world.clock.month);
    EXPECT_EQ(replay.position(0, 11), kFinishLine - 360000);
    EXPECT_EQ(replay.position(1, 11), kFinishLine - 360000 + 1511);
    EXPECT_EQ(replay.lane(0, 3), 4);
    EXPECT_EQ(replay.lane(1, 3), 16);
    EXPECT_EQ(replay.segmentCode(0), '7');
    EXPECT_EQ(replay.segmentCode(1), 'B');

    replay.Clear();
    EXPECT_FALSE(replay.available());
    replay.Record(game->race);
    EXPECT_FALSE(replay.available());
}

// A replay that would outgrow any race is dropped rather than left to fill memory; up
// to then it stays under a megabyte.
TEST_F(RaceReplayTest, AReplayLongerThanAnyRaceIsDropped) {
    RaceReplay replay;
    replay.Start(game->race, game->world);
    for (int32_t frame = 1; frame < RaceReplay::kMaxFrames; ++frame) {
        Step();
        replay.Record(game->race);
    }
    EXPECT_EQ(replay.frameCount(), RaceReplay::kMaxFrames);
    EXPECT_LT(sizeof(RaceReplay) + replay.memoryBytes(), 1024u * 1024u);
    replay.Record(game->race);
    EXPECT_FALSE(replay.available());
    EXPECT_EQ(replay.memoryBytes(), 0u);
}

}  // namespace
}  // namespace brn::testing
