#pragma once
// The world: every table of the racing world, fixed in size and indexed by slot number.
// It is all zero until the data files fill its static part (jockeys, calendar,
// bloodlines) and New game or Load fill the game part.

#include <array>
#include <cstdint>

#include "world/records.h"
#include "world/text_field.h"

namespace brn {

inline constexpr int kHorseSlots = 600;
inline constexpr int kBandSize = 120;  // one age band: slots 120 * b to 120 * b + 119, age 3 + b
inline constexpr int kBands = 5;
inline constexpr int kJockeySlots = 35;
inline constexpr int kWeekSlots = 48;
inline constexpr int kRaceSlots = 12;
inline constexpr int kBloodlineSlots = 50;
inline constexpr int kRecordRows = 12;
inline constexpr int kHallRows = 10;
inline constexpr int kPlayerJockey = 0;  // jockey slot 0 is the player

inline constexpr int32_t kFirstYear = 1995;  // a new game opens in this year

// The twelve race distances, in the order of the record-time rows and the course table.
// A distance no race has been run at keeps this time (5:00.0), beaten by the first race.
inline constexpr int32_t kUnsetRecordTime = 3000;
inline constexpr std::array<int32_t, kRecordRows> kRaceDistances = {1000, 1200, 1400, 1600, 1800, 2000,
                                                                    2200, 2400, 2500, 3000, 3200, 3600};

// The game level of the settings; the saved game keeps it as a word.
enum class GameLevel : int32_t { Beginner = 1, Intermediate = 2, Advanced = 3 };

struct GameClock {
    int32_t year = 0;
    int32_t month = 0;       // 1 to 12; 13 between the year's last race and the turnover
    int32_t week = 0;        // 1 to weeksPerMonth
    int32_t raceNumber = 0;  // 1 to racesPerDay: the next race to be run

    bool operator==(const GameClock&) const = default;
};

struct World {
    // Horses, their names and their last ten races, slot by slot.
    std::array<HorseRecord, kHorseSlots> horses{};
    std::array<HorseName, kHorseSlots> horseNames{};
    std::array<RaceHistory, kHorseSlots> histories{};

    // Jockeys; slot 0 is the player.
    int32_t jockeyCount = 0;
    std::array<JockeyRecord, kJockeySlots> jockeys{};
    std::array<JockeyName, kJockeySlots> jockeyNames{};

    // The race calendar: week slot major, race slot minor.
    int32_t weeksPerMonth = 0;
    int32_t racesPerDay = 0;
    int32_t dataVersion = 0;
    std::array<std::array<RaceDefinition, kRaceSlots>, kWeekSlots> calendar{};
    std::array<std::array<RaceName, kRaceSlots>, kWeekSlots> raceNames{};

    // Sire lines.
    int32_t bloodlineCount = 0;
    std::array<BloodlineRecord, kBloodlineSlots> bloodlines{};
    std::array<BloodlineName, kBloodlineSlots> bloodlineNames{};

    // Clock and settings that belong to the game.
    GameClock clock{};
    int32_t gameLevel = 0;         // a GameLevel: 1 beginner, 2 intermediate, 3 advanced
    int32_t passMode = 0;          // 1: races without the player are finished at once
    int32_t reservedValue = 0;     // saved, read by nothing
    int32_t weekAdvancedFlag = 0;  // saved, read by nothing

    // Course records, the all-time lists and the last result of each race slot.
    std::array<RecordTimeRow, kRecordRows> recordTimes{};
    std::array<HorseName, kRecordRows> recordHolderNames{};
    std::array<HallJockeyRow, kHallRows> hallJockeys{};
    std::array<JockeyName, kHallRows> hallJockeyNames{};
    std::array<HallHorseRow, kHallRows> hallHorses{};
    std::array<HorseName, kHallRows> hallHorseNames{};
    std::array<LastWeekBlock, kRaceSlots> lastWeek{};
    std::array<std::array<HorseName, kRaceSlots>, kRaceSlots> lastWeekNames{};  // [race slot][place]

    GameLevel level() const { return static_cast<GameLevel>(gameLevel); }
    void setLevel(GameLevel level) { gameLevel = static_cast<int32_t>(level); }
    bool passModeOn() const { return passMode == 1; }
    void setPassMode(bool on) { passMode = on ? 1 : 0; }

    // Year-end working tables, not saved.
    std::array<int32_t, kHorseSlots> horseRankOrder{};
    std::array<int32_t, kJockeySlots> jockeyRankOrder{};

    bool operator==(const World&) const = default;
};

// The current week slot (0 to 47) and race slot (0 to 11) of the clock.
inline int32_t WeekSlot(const World& world) {
    return (world.clock.month - 1) * world.weeksPerMonth + world.clock.week - 1;
}
inline int32_t RaceSlot(const World& world) { return world.clock.raceNumber - 1; }
inline int32_t MakeRaceId(int32_t weekSlot, int32_t raceSlot) { return weekSlot * 100 + raceSlot; }
inline int32_t RaceIdWeekSlot(int32_t raceId) { return raceId / 100; }
inline int32_t RaceIdRaceSlot(int32_t raceId) { return raceId % 100; }

// The calendar race the clock points at.
inline RaceDefinition& CurrentRace(World& world) { return world.calendar[WeekSlot(world)][RaceSlot(world)]; }
inline const RaceDefinition& CurrentRace(const World& world) {
    return world.calendar[WeekSlot(world)][RaceSlot(world)];
}
inline const RaceName& CurrentRaceName(const World& world) { return world.raceNames[WeekSlot(world)][RaceSlot(world)]; }

// The calendar race a history entry or plan names.
inline const RaceDefinition& RaceById(const World& world, int32_t raceId) {
    return world.calendar[RaceIdWeekSlot(raceId)][RaceIdRaceSlot(raceId)];
}
inline const RaceName& RaceNameById(const World& world, int32_t raceId) {
    return world.raceNames[RaceIdWeekSlot(raceId)][RaceIdRaceSlot(raceId)];
}

}  // namespace brn
