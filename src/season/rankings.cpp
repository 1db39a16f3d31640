#include "season/rankings.h"

#include <array>
#include <cstdint>
#include <span>
#include <utility>

namespace brn {
namespace {

constexpr int32_t kOldestBandStart = kHorseSlots - kBandSize;

// The year-end sort: passes of neighbour swaps, the larger key first, until a pass swaps
// nothing. Rows with equal keys never swap, so they keep the order they came in; that is
// what lets the hall's own rows stay ahead of a newcomer with the same prize.
template <typename Row, typename Key>
void ExchangeSort(std::span<Row> rows, Key key) {
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
            if (key(rows[i]) < key(rows[i + 1])) {
                std::swap(rows[i], rows[i + 1]);
                swapped = true;
            }
        }
    }
}

struct JockeyCandidate {
    int32_t prize = 0;
    int32_t year = 0;
    JockeyName name{};
};

struct HorseCandidate {
    HallHorseRow row{};
    HorseName name{};
};

// A horse of the departing band as the hall remembers it. A retired horse has no age any
// more; it counts from the year its band was bred.
HorseCandidate DepartingHorse(const World& world, int32_t slot) {
    HorseCandidate candidate;
    const HorseRecord& horse = world.horses[slot];
    if (horse.age() == 0) return candidate;
    int32_t ageAtYearEnd = horse.IsRetired() ? 3 + slot / kBandSize : horse.age();
    candidate.row.totalPrize() = horse.totalPrize();
    candidate.row.wins() = horse.wins();
    candidate.row.foalingYear() = world.clock.year - ageAtYearEnd + 1;
    CopyText(candidate.name, Text(world.horseNames[slot]));
    return candidate;
}

void UpdateHallJockeys(World& world) {
    std::array<JockeyCandidate, kHallRows + kJockeySlots> list{};
    std::size_t count = 0;
    for (int32_t row = 0; row < kHallRows; ++row)
        list[count++] = {world.hallJockeys[row].prize(), world.hallJockeys[row].year(), world.hallJockeyNames[row]};
    for (int32_t slot = 0; slot < world.jockeyCount; ++slot)
        list[count++] = {world.jockeys[slot].yearPrize(), world.clock.year, world.jockeyNames[slot]};
    ExchangeSort(std::span(list.data(), count), [](const JockeyCandidate& c) { return c.prize; });

    // The third word of each row is the hall's own and stays where it is.
    for (int32_t row = 0; row < kHallRows; ++row) {
        world.hallJockeys[row].prize() = list[row].prize;
        world.hallJockeys[row].year() = list[row].year;
        CopyText(world.hallJockeyNames[row], Text(list[row].name));
    }
}

void UpdateHallHorses(World& world) {
    std::array<HorseCandidate, kHallRows + kBandSize> list{};
    std::size_t count = 0;
    for (int32_t row = 0; row < kHallRows; ++row) list[count++] = {world.hallHorses[row], world.hallHorseNames[row]};
    for (int32_t slot = kOldestBandStart; slot < kHorseSlots; ++slot) list[count++] = DepartingHorse(world, slot);
    ExchangeSort(std::span(list.data(), count), [](const HorseCandidate& c) { return c.row.totalPrize(); });

    for (int32_t row = 0; row < kHallRows; ++row) {
        world.hallHorses[row] = list[row].row;
        CopyText(world.hallHorseNames[row], Text(list[row].name));
    }
}

}  // namespace

void ComputeRankings(World& world) {
    for (int32_t slot = 0; slot < kHorseSlots; ++slot) world.horseRankOrder[slot] = slot;
    ExchangeSort(std::span(world.horseRankOrder.data(), world.horseRankOrder.size()),
                 [&world](int32_t slot) { return world.horses[slot].totalPrize(); });

    const std::size_t jockeys = static_cast<std::size_t>(world.jockeyCount);
    for (std::size_t slot = 0; slot < jockeys; ++slot) world.jockeyRankOrder[slot] = static_cast<int32_t>(slot);
    ExchangeSort(std::span(world.jockeyRankOrder.data(), jockeys),
                 [&world](int32_t slot) { return world.jockeys[slot].yearPrize(); });
}

void UpdateHallOfFame(World& world) {
    UpdateHallJockeys(world);
    UpdateHallHorses(world);
}

}  // namespace brn
