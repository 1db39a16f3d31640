#pragma once
// A fixed game to take screenshots of: the small fixture world with a race day laid out
// by hand (the 3rd race of June's first week, eight runners, a finished result, a horse
// with a past), so that the pictures change only when the drawing, the art or the font
// does, not when the rules of the season or the race are tuned.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <QString>

#include "fixtures/small_world.h"
#include "world/game.h"
#include "world/sjis.h"
#include "world/text_field.h"

namespace brn::fixtures {

inline constexpr int32_t kGoldenRunners = 8;
inline constexpr int32_t kGoldenFirstHorse = 200;
inline constexpr int32_t kGoldenRecordHorse = kGoldenFirstHorse + 1;

// The game's own pictures, as the program embeds them; BRN_BITMAP_DIR names another
// folder of them (the pictures of a commit, say, while the art is being redrawn).
inline QString GameBitmapFolder() {
    const QString folder = qEnvironmentVariable("BRN_BITMAP_DIR");
    return folder.isEmpty() ? QStringLiteral(BRN_SOURCE_DIR "/resources/bitmaps") : folder;
}

inline std::unique_ptr<Game> MakeGoldenGame() {
    auto game = MakeSmallGame();
    World& world = game->world;
    world.clock.raceNumber = 3;
    const int32_t week = WeekSlot(world);
    PutRace(world, week, 2, {.distance = 2000, .prize = 1500}, "青葉賞");
    PutRace(world, week - 1, 0, {.distance = 1200, .surface = 1}, "若駒ステークス");
    PutRace(world, week - 2, 4, {.distance = 1600, .entryCategory = 1}, "菖蒲特別");
    PutRace(world, week + 2, 2, {.distance = 2400}, "ダービー");

    static constexpr const char* kNames[kGoldenRunners] = {"サクラヒカリ", "ミドリノカゼ", "ハヤテオー",
                                                           "ユメノツバサ", "シンゲキ",     "アオバスター",
                                                           "ゴールドラン", "ホシノミチ"};
    RaceState& race = game->race;
    race.fieldSize = kGoldenRunners;
    race.raceSurface = 0;
    race.raceDistance = 2000;
    race.startPosition = kFinishLine - 2000 * 100;
    race.segmentCode = '3';
    race.playerRunner = 2;
    for (int32_t k = 0; k < kGoldenRunners; ++k) {
        const int32_t slot = kGoldenFirstHorse + k;
        HorseRecord& horse = PutHorse(world, slot, 4 + k % 2, k % 3, kNames[k]);
        horse.totalPrize() = 120 * (k + 1);
        horse.classEarnings() = 40 * k;
        horse.starts() = 3 + k;
        horse.wins() = k / 2;
        horse.sire() = k % kSmallBloodlineCount;
        horse.origin() = k % 3;

        JockeyRecord& jockey = world.jockeys[k];
        jockey.yearPrize() = 35 * (9 - k);
        jockey.yearRides() = 4 * k + 1;
        jockey.yearWins() = k;
        jockey.careerRides() = 150 * k + 7;
        jockey.careerWins() = 21 * k;

        race.field[k] = FieldEntry{slot, (k + 10) % kSmallJockeyCount};  // runner 2 is the player's
        race.runners[k] = RunnerState{};
        race.runners[k].position = race.startPosition;
        race.runners[k].lane = k + 1;
        race.runners[k].weight = 53 + k % 5;
        race.runners[k].gaitPhase = (5 * k) % 12;
        race.raceRating[k] = 1500 + 13 * ((k * 5) % 8);
        race.odds[k] = 1.5 + 1.3 * k;
    }
    race.finishOrder = {5, 2, 0, 7, 1, 3, 6, 4};
    race.finishTick = {1203, 1205, 1211, 1212, 1220, 1224, 1231, 1260};
    race.newRecord = true;

    RaceHistory& history = world.histories[kGoldenRecordHorse];
    history.raceId[0] = MakeRaceId(week - 1, 0);
    history.place[0] = 2;
    history.jockey[0] = 1;
    history.raceId[1] = MakeRaceId(week - 2, 4);
    history.place[1] = 11;
    history.jockey[1] = 4;
    world.horses[kGoldenRecordHorse].plannedWeek() = week + 2;
    world.horses[kGoldenRecordHorse].plannedRace() = 2;
    return game;
}

// Moves the field up the course for `steps` timer steps and calls `frame` after each:
// the runners spread out, some change lanes, the clock runs.
inline void RunGoldenRace(Game& game, int32_t steps, const std::function<void()>& frame) {
    RaceState& race = game.race;
    for (int32_t step = 0; step < steps; ++step) {
        race.raceTick += 10;  // ten times the pace of the timer, to see the clock move
        for (int32_t k = 0; k < race.fieldSize; ++k) {
            RunnerState& runner = race.runners[k];
            runner.position += 150 + 9 * ((k * 3) % kGoldenRunners);
            if (step % 9 == 8 && k % 3 == 0 && runner.lane < 12) ++runner.lane;
        }
        race.segmentCode = step < steps / 2 ? '3' : '4';
        frame();
    }
}

}  // namespace brn::fixtures
