#pragma once
// A small but valid world for the file tests: the static data of the three data files and
// a game part that passes every check, with odd bytes in the reserved words and after the
// NULs so that a round trip shows they are carried.

#include <memory>

#include "world/game.h"
#include "world/sjis.h"

namespace brn::testing {

inline void FillStaticData(World& world) {
    world.jockeyCount = 30;
    for (int j = 0; j < world.jockeyCount; ++j) {
        CopyText(world.jockeyNames[j], "J" + std::to_string(j));
        world.jockeys[j].skill() = j % 16;
    }
    world.weeksPerMonth = 4;
    world.racesPerDay = 8;
    world.dataVersion = 7;
    for (int w = 0; w < kWeekSlots; ++w) {
        for (int r = 0; r < world.racesPerDay; ++r) {
            RaceDefinition& race = world.calendar[w][r];
            race.distance() = kRaceDistances[(w + r) % kRecordRows];
            race.condition() = 203;
            race.raceClass() = r < 4 ? -2 : 10;
            race.prize() = 500 + 100 * r;
            race.weightRule() = r % 6;
            race.surface() = r % 2;
            race.entryCategory() = w % 2;
            CopyText(world.raceNames[w][r], Cp932FromOwnText("テスト") + std::to_string(r + 1));
        }
    }
    world.bloodlineCount = 3;
    for (int b = 0; b < world.bloodlineCount; ++b) {
        CopyText(world.bloodlineNames[b], "Line" + std::to_string(b));
        world.bloodlines[b].factors[0] = b;
    }
}

inline void FillGamePart(World& world) {
    world.clock = GameClock{1996, 9, 3, 5};
    world.gameLevel = 2;
    world.passMode = 1;
    world.reservedValue = 500;
    world.weekAdvancedFlag = 1;
    for (int row = 0; row < kRecordRows; ++row) {
        world.recordTimes[row].distance() = kRaceDistances[row];
        world.recordTimes[row].time() = 3000 - row;
        world.recordTimes[row].words[2] = 77 + row;  // reserved
        CopyText(world.recordHolderNames[row], "Holder");
    }
    for (int slot = 0; slot < kHorseSlots; ++slot) {
        HorseRecord& horse = world.horses[slot];
        world.histories[slot].Clear();
        horse.plannedWeek() = -1;
        if (slot % 7 != 0) continue;
        horse.age() = 3 + slot / kBandSize;
        horse.sex() = slot % 3;
        horse.sire() = slot % 3;
        horse.regularJockey() = slot % 30;
        horse.secondJockey() = (slot + 1) % 30;
        horse.plannedWeek() = slot % 48;
        horse.plannedRace() = slot % 8;
        horse.words[15] = -123456;  // reserved words travel with the record
        horse.words[30] = 0x7FFFFFFF;
        for (int band = 0; band < 3; ++band) horse.distanceRating(band) = 1550 + 40 * band + slot % 50;
        horse.paceEarly() = 30;
        horse.paceMiddle() = 30;
        horse.paceLate() = 30;
        horse.starts() = slot % 11;
        horse.wins() = horse.starts() / 3;
        horse.totalPrize() = 40 * (slot % 3);
        RaceHistory& history = world.histories[slot];
        history.raceId[0] = MakeRaceId(slot % 48, 2);
        history.place[0] = 1 + slot % 12;
        history.jockey[0] = slot % 30;
        HorseName& name = world.horseNames[slot];
        name.fill('x');  // bytes after the NUL are part of the field
        CopyText(name, "Horse" + std::to_string(slot));
    }
    world.jockeys[0].words[4] = 99;  // reserved
    CopyText(world.jockeyNames[0], "Me");
    world.hallJockeys[0].prize() = 1234;
    CopyText(world.hallJockeyNames[0], "J1");
    world.hallHorses[0].totalPrize() = 5678;
    CopyText(world.hallHorseNames[0], "Horse7");
    world.lastWeek[2].count() = 5;
    world.lastWeek[2].words[38] = 42;  // reserved words of the block
    for (int place = 0; place < 5; ++place) CopyText(world.lastWeekNames[2][place], "Runner");
}

inline std::unique_ptr<World> MakeValidWorld() {
    auto world = std::make_unique<World>();
    FillStaticData(*world);
    FillGamePart(*world);
    return world;
}

}  // namespace brn::testing
