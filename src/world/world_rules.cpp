/*
 * Walks the world's tables and returns a sentence about the first rule that fails, or nullopt when
 * all hold. CheckHorse takes each slot through age, name and jockeys, then hands over to CheckPlan
 * and CheckHistory; the names and last results outside the horse table follow. The functions only
 * read the world and test an index before using it, so a world that has been through no other
 * check can be passed in.
 */
#include "world/world_rules.h"

#include "world/race_state.h"

namespace brn {
namespace {

std::string Slot(int slot) { return "horse slot " + std::to_string(slot) + ": "; }

bool IsJockey(const World& world, int32_t jockey) { return jockey >= 0 && jockey < world.jockeyCount; }

std::optional<std::string> CheckPlan(const World& world, int slot) {
    const HorseRecord& horse = world.horses[slot];
    if (horse.plannedWeek() == -1) return std::nullopt;
    // Both indexes must be known to lie inside the calendar before the next test reads the slot
    // they name.
    if (horse.plannedWeek() < 0 || horse.plannedWeek() >= kWeekSlots || horse.plannedRace() < 0 ||
        horse.plannedRace() >= kRaceSlots)
        return Slot(slot) + "plan names no calendar slot";
    if (world.calendar[horse.plannedWeek()][horse.plannedRace()].distance() == 0)
        return Slot(slot) + "plan names an empty race slot";
    return std::nullopt;
}

std::optional<std::string> CheckHistory(const World& world, int slot) {
    const RaceHistory& history = world.histories[slot];
    bool empty = false;
    for (int i = 0; i < RaceHistory::kEntries; ++i) {
        bool entryEmpty = history.place[i] == -1;
        // The three fields must be -1 together or not at all. This comes first because the gap
        // test below judges emptiness by the place alone.
        if (entryEmpty != (history.raceId[i] == -1) || entryEmpty != (history.jockey[i] == -1))
            return Slot(slot) + "history entry " + std::to_string(i) + " half empty";
        // Entries fill from the front, and `empty` remembers the one before. With 0 and 1 filled,
        // 2 empty and 3 filled, the gap is reported before entry 3.
        if (empty && !entryEmpty) return Slot(slot) + "history has a gap before entry " + std::to_string(i);
        empty = entryEmpty;
        if (!entryEmpty &&
            (!IsJockey(world, history.jockey[i]) || history.place[i] < 1 || history.place[i] > kMaxRunners))
            return Slot(slot) + "history entry " + std::to_string(i) + " out of range";
    }
    return std::nullopt;
}

std::optional<std::string> CheckHorse(const World& world, int slot) {
    const HorseRecord& horse = world.horses[slot];
    // Slot 250 lies in band 250 / 120 = 2, so an active horse there must be 5 years old.
    if (horse.IsActive() && horse.age() != 3 + slot / kBandSize)
        return Slot(slot) + "age " + std::to_string(horse.age()) + " outside its band";
    // Stands before the return for empty slots, so their names need a NUL as well.
    if (!HasNul(world.horseNames[slot])) return Slot(slot) + "name without NUL";
    if (horse.IsEmptySlot()) return std::nullopt;
    if (!IsJockey(world, horse.regularJockey()) || !IsJockey(world, horse.secondJockey()))
        return Slot(slot) + "jockey slot beyond jockeyCount";
    if (auto broken = CheckPlan(world, slot)) return broken;
    return CheckHistory(world, slot);
}

}  // namespace

std::optional<std::string> BrokenWorldRule(const World& world) {
    for (int slot = 0; slot < kHorseSlots; ++slot)
        if (auto broken = CheckHorse(world, slot)) return broken;
    for (int j = 0; j < kJockeySlots; ++j)
        if (!HasNul(world.jockeyNames[j])) return "jockey " + std::to_string(j) + ": name without NUL";
    for (int row = 0; row < kRecordRows; ++row)
        if (!HasNul(world.recordHolderNames[row])) return "record holder name without NUL";
    for (int r = 0; r < kRaceSlots; ++r) {
        if (world.lastWeek[r].count() < 0 || world.lastWeek[r].count() > kMaxRunners)
            return "last result count out of range";
        for (const HorseName& name : world.lastWeekNames[r])
            if (!HasNul(name)) return "last result name without NUL";
    }
    return std::nullopt;
}

}  // namespace brn
