#pragma once
// A small race-day world: fifteen jockeys, one race at the current clock (week slot 20,
// race slot 0 in June) and horses added one by one. Tests either let BuildField make the
// field from the horses' plans or lay a field out by hand with SetField.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "world/game.h"
#include "world/sjis.h"

namespace brn::testing {

inline constexpr int64_t kFixedSeconds = 1000000;

class RaceFixture : public ::testing::Test {
  protected:
    RaceFixture() : game(MakeGame([] { return kFixedSeconds; })) {
        World& w = game->world;
        w.jockeyCount = 15;
        for (int j = 0; j < w.jockeyCount; ++j) {
            CopyText(w.jockeyNames[j], "J" + std::to_string(j));
            w.jockeys[j].skill() = j;
        }
        CopyText(w.jockeyNames[0], "Me");
        w.weeksPerMonth = 4;
        w.racesPerDay = 12;
        w.clock = GameClock{1995, 6, 1, 1};
        w.gameLevel = 3;
        for (int row = 0; row < kRecordRows; ++row) {
            w.recordTimes[row].distance() = kRaceDistances[row];
            w.recordTimes[row].time() = 3000;
        }
        for (int slot = 0; slot < kHorseSlots; ++slot) {
            w.histories[slot].Clear();
            w.horses[slot].plannedWeek() = -1;
            w.horses[slot].plannedRace() = -1;
        }
        SetRace(1600, 10, 1000, 0);
    }

    World& world() { return game->world; }
    RaceState& race() { return game->race; }
    HorseRecord& horse(int32_t slot) { return game->world.horses[slot]; }
    RaceDefinition& currentRace() { return CurrentRace(game->world); }

    void SetRace(int32_t distance, int32_t raceClass, int32_t prize, int32_t weightRule, int32_t surface = 0,
                 int32_t condition = 204) {
        RaceDefinition& def = CurrentRace(game->world);
        def.distance() = distance;
        def.condition() = condition;
        def.raceClass() = raceClass;
        def.prize() = prize;
        def.weightRule() = weightRule;
        def.surface() = surface;
        CopyText(game->world.raceNames[WeekSlot(game->world)][RaceSlot(game->world)], Cp932FromOwnText("東京優駿"));
    }

    // A four-year-old colt of rating 1600 everywhere, planned for the current race.
    HorseRecord& AddHorse(int32_t slot, int32_t regularJockey, int32_t secondJockey) {
        HorseRecord& h = game->world.horses[slot];
        h.age() = 4;
        h.paceEarly() = 50;
        h.paceMiddle() = 50;
        h.paceLate() = 50;
        for (int band = 0; band < 3; ++band) h.distanceRating(band) = 1600;
        h.regularJockey() = regularJockey;
        h.secondJockey() = secondJockey;
        h.whipResponse() = 10;
        h.whipTolerance() = 3;
        h.plannedWeek() = WeekSlot(game->world);
        h.plannedRace() = RaceSlot(game->world);
        CopyText(game->world.horseNames[slot], "Horse" + std::to_string(slot));
        return h;
    }

    // Horses in the given slots with their own jockeys (slot % 14 + 1), all planned here.
    void AddHorses(std::initializer_list<int32_t> slots) {
        for (int32_t slot : slots) AddHorse(slot, slot % 14 + 1, (slot + 1) % 14 + 1);
    }

    // A field laid out by hand: runner k rides horse slots[k] with jockey k + 1, all at the
    // start in lane k + 1 with rating 1600 and weight 55.
    void SetField(std::initializer_list<int32_t> slots) {
        RaceState& r = game->race;
        const RaceDefinition& def = CurrentRace(game->world);
        r.fieldSize = static_cast<int32_t>(slots.size());
        r.raceDistance = def.distance();
        r.raceSurface = def.surface();
        r.startPosition = kFinishLine - r.raceDistance * 100;
        r.playerRunner = -1;
        r.finishedCount = 0;
        r.raceTick = 0;
        int32_t k = 0;
        for (int32_t slot : slots) {
            if (game->world.horses[slot].age() == 0) AddHorse(slot, k + 1, k + 2);
            r.field[k] = FieldEntry{slot, k + 1};
            r.runners[k] = RunnerState{};
            r.runners[k].position = r.startPosition;
            r.runners[k].lane = k + 1;
            r.runners[k].weight = 55;
            r.runners[k].blockedBy = kNotBlocked;
            r.raceRating[k] = 1600;
            r.whipCount[k] = 0;
            r.whipBoost[k] = 0;
            ++k;
        }
    }

    std::unique_ptr<Game> game;
};

}  // namespace brn::testing
