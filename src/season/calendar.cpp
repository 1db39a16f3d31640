#include "season/calendar.h"

#include <array>
#include <cstdint>
#include <initializer_list>

#include "season/wrapping.h"
#include "world/game_random.h"
#include "world/validation.h"

namespace brn {
namespace {

constexpr int32_t kYearEndMonth = 13;

// A set of new months, 1 to 13 (13 is the year end, which counts as a late month).
constexpr uint32_t Months(std::initializer_list<int32_t> months) {
    uint32_t mask = 0;
    for (int32_t month : months) mask |= 1u << month;
    return mask;
}
constexpr uint32_t MonthsFrom(int32_t first) {
    uint32_t mask = 0;
    for (int32_t month = first; month <= kYearEndMonth; ++month) mask |= 1u << month;
    return mask;
}
constexpr uint32_t MonthsUpTo(int32_t last) {
    uint32_t mask = 0;
    for (int32_t month = 1; month <= last; ++month) mask |= 1u << month;
    return mask;
}

// One rating's change: r * growth / divisor + addend; a divisor of 0 means the addend alone,
// without a draw.
struct GrowthStep {
    int32_t divisor;
    int32_t addend;
};

struct GrowthRow {
    int32_t age;
    uint32_t months;
    std::array<GrowthStep, 3> ratings;  // distanceRating[0], [1], [2]
};

// Young horses improve over their first two seasons, five-year-olds level off and then
// fade towards the end of the year, and the old ones lose a point now and then.
constexpr std::array<GrowthRow, 9> kGrowthTable = {{
    {3, MonthsFrom(7), {{{700000, 3}, {700000, 1}, {600000, 1}}}},
    {4, MonthsUpTo(3), {{{650000, 3}, {755000, 9}, {600000, 5}}}},
    {4, Months({4, 5, 6}), {{{650000, 2}, {820000, 3}, {660000, 8}}}},
    {4, Months({7, 8, 9, 10}), {{{650000, 1}, {900000, 1}, {660000, 4}}}},
    {4, MonthsFrom(11), {{{650000, 1}, {900000, 1}, {660000, 2}}}},
    {5, MonthsUpTo(9), {{{800000, 0}, {1050000, 0}, {805000, 0}}}},
    {5, MonthsFrom(10), {{{550000, -1}, {500000, -1}, {450000, -1}}}},
    {6, Months({2, 4, 6, 9, 12}), {{{580000, -1}, {530000, -1}, {480000, -1}}}},
    {7, Months({4, 8}), {{{0, -1}, {0, -1}, {0, -1}}}},
}};

// A saved game keeps each rating room for the months of growth ahead (save_bounds), taken
// at the most a month can add or take away with the largest growth a save may hold.
constexpr bool WithinTheMonthlyBounds() {
    for (const GrowthRow& row : kGrowthTable) {
        for (const GrowthStep& step : row.ratings) {
            const int64_t drawn =
                step.divisor == 0 ? 0 : int64_t{GameRandom::kRange - 1} * save_bounds::kMaxGrowth / step.divisor;
            if (step.addend + drawn > save_bounds::kMaxMonthlyRise || step.addend < -save_bounds::kMaxMonthlyFall)
                return false;
        }
    }
    return true;
}
static_assert(WithinTheMonthlyBounds());

const GrowthRow* FindGrowthRow(int32_t age, int32_t month) {
    if (month < 0 || month > 31) return nullptr;
    for (const GrowthRow& row : kGrowthTable)
        if (row.age == age && (row.months & (1u << month)) != 0) return &row;
    return nullptr;
}

// The product is taken wide so that a damaged growth value cannot overflow.
int32_t Grown(GameRandom& random, int32_t rating, int32_t growth, const GrowthStep& step) {
    int64_t change = step.addend;
    if (step.divisor != 0) change += int64_t{random.Next()} * growth / step.divisor;
    return WrappingAdd(rating, change);
}

}  // namespace

void AdvanceCalendar(Game& game) {
    World& world = game.world;
    GameClock& clock = world.clock;
    clock.raceNumber += 1;
    if (clock.raceNumber == world.racesPerDay + 1) {
        clock.raceNumber = 1;
        clock.week += 1;
        world.weekAdvancedFlag = 1;
    }
    if (clock.week == world.weeksPerMonth + 1) {
        clock.week = 1;
        clock.month += 1;
        MonthlyGrowth(game, clock.month);
    }
}

void MonthlyGrowth(Game& game, int32_t month) {
    for (HorseRecord& horse : game.world.horses) {
        const GrowthRow* row = FindGrowthRow(horse.age(), month);
        if (row == nullptr) continue;
        for (int band = 0; band < 3; ++band)
            horse.distanceRating(band) =
                Grown(game.random, horse.distanceRating(band), horse.growth(), row->ratings[band]);
    }
}

}  // namespace brn
