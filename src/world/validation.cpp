/*
 * Decides whether the numbers and texts read into a World may be used, and names the first one
 * that may not. CheckJockeyData, CheckRaceData and CheckBloodlineData judge the static tables;
 * CheckSavedGame judges the game part and takes limits such as jockeyCount, weeksPerMonth and
 * racesPerDay from those tables, so they must be loaded before it runs. Inside it the clock comes
 * first, since the helpers that work out how many races, weeks or rating points are possible count
 * from it. A check stops at its first fault, and Fail turns the reason into the false that goes
 * back to the caller.
 */
#include "world/validation.h"

#include <algorithm>
#include <string>

#include "world/race_state.h"
#include "world/world_rules.h"

namespace brn {
namespace {

// Looks at the whole array, not just the slots a count says are in use, so the text of an unused
// slot needs its NUL too.
template <std::size_t N, std::size_t Count>
bool AllHaveNul(const std::array<TextField<N>, Count>& fields) {
    return std::all_of(fields.begin(), fields.end(), [](const TextField<N>& f) { return HasNul(f); });
}

// Both ends count as inside. With high below low nothing passes: a jockeyCount of 0 gives the
// range 0 to -1, which refuses every jockey slot.
bool InRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

// A race a horse can plan: an age rule and a sex rule of the known ones.
bool CanBeEntered(const RaceDefinition& race) {
    const AgeRule age = race.ageRuleCode();
    const SexRule sex = race.sexRuleCode();
    return race.condition() >= 0 && (age == AgeRule::ExactlyTheAge || age == AgeRule::TheAgeOrOlder) &&
           (sex == SexRule::Open || sex == SexRule::FilliesAndMares);
}

// The first value of a race that the game cannot run with, as "name value"; empty when
// there is none. The condition is only compared, never counted with: a race no horse may
// enter is called off when its turn comes.
std::string RaceFault(const RaceDefinition& race) {
    using namespace data_ranges;
    // Called only once a value has failed, so a good race builds no text; a bad one gives, for
    // example, "distance 1700".
    auto field = [](const char* name, int32_t value) { return std::string(name) + " " + std::to_string(value); };
    if (!IsCourseDistance(race.distance())) return field("distance", race.distance());
    if (!IsRaceClass(race.raceClass())) return field("raceClass", race.raceClass());
    if (!kPrize.Holds(race.prize())) return field("prize", race.prize());
    if (!kWeightRule.Holds(race.weightRule())) return field("weightRule", race.weightRule());
    if (!IsOneOf(race.surface(), kSurfaces)) return field("surface", race.surface());
    if (!IsOneOf(race.entryCategory(), kEntryCategories)) return field("entryCategory", race.entryCategory());
    return {};
}

// The detail of a data file's value outside its range: the value, and the range it left.
bool OutOfRange(std::string* detail, const std::string& what, int32_t value, ValueRange range) {
    return Fail(detail, what + " " + std::to_string(value) + " is outside " + std::to_string(range.low) + " to " +
                            std::to_string(range.high));
}

bool IsValidHistoryEntry(const World& world, const RaceHistory& history, int i) {
    // Three times -1 marks an unused entry. With only one or two of them -1 the entry goes on to
    // the ranges below and fails there, since none of those admits -1.
    if (history.raceId[i] == -1 && history.place[i] == -1 && history.jockey[i] == -1) return true;
    int32_t raceId = history.raceId[i];
    // The id is the week slot times 100 plus the race slot, so each half needs its own test: 1211
    // (week slot 12, race slot 11) passes, while 1212 is below the highest id, 4711, yet names
    // race slot 12, which the calendar lacks.
    return raceId >= 0 && InRange(raceId / 100, 0, kWeekSlots - 1) && InRange(raceId % 100, 0, kRaceSlots - 1) &&
           InRange(history.place[i], 1, kMaxRunners) && InRange(history.jockey[i], 0, world.jockeyCount - 1);
}

// A horse that can still race carries figures the race arithmetic works with. A hand-edited
// save could hold numbers no horse reaches in play: a negative start count divides the odds
// by zero, a tiny rating or a huge weight makes strides that never reach the line, a huge
// pace overflows the stride. The ratings keep room for the growth still ahead.
bool IsRunnable(const HorseRecord& horse, int32_t month) {
    // RatingBound counts the months still ahead, so it expects an age from 3 to 7 and a month from
    // 1 to 12. CheckHorse and CheckSavedGame see to both before this runs.
    const ValueRange rating = RatingBound(horse.age(), month);
    for (int band = 0; band < 3; ++band)
        if (!rating.Holds(horse.distanceRating(band))) return false;
    return InRange(horse.runningStyle(), 0, 3) && InRange(horse.distanceType(), 0, 3) &&
           InRange(horse.paceEarly(), 0, 999) && InRange(horse.paceMiddle(), 0, 999) &&
           InRange(horse.paceLate(), 0, 999) && InRange(horse.whipResponse(), 0, 999) &&
           InRange(horse.whipTolerance(), 0, 999) && InRange(horse.formAndDirt(), 0, 9999) &&
           InRange(horse.growth(), 0, save_bounds::kMaxGrowth);
}

// The career counters of every horse, racing or not: a retired horse's prize and wins
// still go into the hall of fame when its band leaves the table.
bool HasCareerInBounds(const World& world, int32_t slot) {
    const HorseRecord& horse = world.horses[slot];
    const int32_t weeks = WeeksRunByBand(world, slot);
    const int32_t prize = weeks * save_bounds::kPrizePerRace;
    // The limits form a chain: starts are held to the weeks, then wins to the starts, so a horse
    // with 3 starts may show at most 3 wins.
    return InRange(horse.starts(), 0, weeks) && InRange(horse.wins(), 0, horse.starts()) &&
           InRange(horse.totalPrize(), 0, prize) && InRange(horse.classEarnings(), 0, prize);
}

bool HasJockeyCountersInBounds(const World& world, const JockeyRecord& jockey) {
    // The clock's own race is not counted, as it is still to be run. At the year's first race this
    // is 0, and yearRides, yearWins and yearPrize must all be 0 with it.
    const int32_t thisYear = RacesRunThisYear(world);
    return InRange(jockey.yearRides(), 0, thisYear) && InRange(jockey.yearWins(), 0, jockey.yearRides()) &&
           InRange(jockey.careerRides(), 0, RacesRunInGame(world)) &&
           InRange(jockey.careerWins(), 0, jockey.careerRides()) &&
           InRange(jockey.yearPrize(), 0, thisYear * save_bounds::kPrizePerRace) &&
           kSaveBounds.jockeySkill.Holds(jockey.skill());
}

bool HasHallInBounds(const World& world) {
    // The range begins at 0 rather than kFirstYear, so a row whose figures are all zero passes. No
    // row may carry a year later than the clock's.
    const ValueRange year{0, world.clock.year};
    for (const HallJockeyRow& row : world.hallJockeys)
        if (!kSaveBounds.hallJockeyPrize.Holds(row.prize()) || !year.Holds(row.year())) return false;
    for (const HallHorseRow& row : world.hallHorses)
        if (!kSaveBounds.hallHorsePrize.Holds(row.totalPrize()) || !kSaveBounds.hallHorseWins.Holds(row.wins()) ||
            !year.Holds(row.foalingYear()))
            return false;
    return true;
}

bool CheckHorse(const World& world, int slot, std::string* detail) {
    const HorseRecord& horse = world.horses[slot];
    // The slot is written into the detail only for a horse that fails: a load checks 600.
    auto fail = [&](const std::string& what) {
        return Fail(detail, "horse slot " + std::to_string(slot) + ": " + what);
    };
    int32_t age = horse.age();
    // Ages 1 and 2 are refused. Whether an active horse's age also fits the band of its slot is
    // left to BrokenWorldRule, at the end of CheckSavedGame.
    if (!(age == -1 || age == 0 || InRange(age, 3, 7))) return fail("age");
    if (!InRange(horse.sex(), 0, 2)) return fail("sex");
    if (InRange(age, 3, 7) && !IsRunnable(horse, world.clock.month)) return fail("racing figures");
    if (!HasCareerInBounds(world, slot)) return fail("career");
    // A week of -1 means no plan, and plannedRace is then not looked at.
    if (horse.plannedWeek() != -1 &&
        !(InRange(horse.plannedWeek(), 0, kWeekSlots - 1) && InRange(horse.plannedRace(), 0, kRaceSlots - 1)))
        return fail("planned race");
    if (horse.sire() < 0 || horse.sireLine() >= kBloodlineSlots) return fail("sire");
    if (!InRange(horse.regularJockey(), 0, world.jockeyCount - 1) ||
        !InRange(horse.secondJockey(), 0, world.jockeyCount - 1))
        return fail("jockey");
    for (int i = 0; i < RaceHistory::kEntries; ++i)
        if (!IsValidHistoryEntry(world, world.histories[slot], i)) return fail("history entry " + std::to_string(i));
    return true;
}

}  // namespace

int32_t RacesRunThisYear(const World& world) {
    const GameClock& clock = world.clock;
    // In month 3, week 2, race 5, with 4 weeks a month and 12 races a day, this is (2 * 4 + 2 - 1)
    // * 12 + 5 - 1 = 112.
    return ((clock.month - 1) * world.weeksPerMonth + clock.week - 1) * world.racesPerDay + clock.raceNumber - 1;
}

int32_t RacesRunInGame(const World& world) {
    // Earlier years count 576 races each, whatever racesPerDay says, so this is an upper limit and
    // not an exact count: 112 races into 1997 it gives 2 * 576 + 112 = 1264.
    return (world.clock.year - kFirstYear) * save_bounds::kRacesPerYear + RacesRunThisYear(world);
}

int32_t WeeksRunByBand(const World& world, int32_t slot) {
    const GameClock& clock = world.clock;
    // The band number is the number of whole seasons behind the horse: slot 250 in month 3, week
    // 2, with 4 weeks a month, gives 2 * 48 + 2 * 4 + 2 = 106. No 1 is taken off the week, since
    // the horse may already have run in it.
    return slot / kBandSize * kWeekSlots + (clock.month - 1) * world.weeksPerMonth + clock.week;
}

ValueRange RatingBound(int32_t age, int32_t month) {
    using namespace save_bounds;
    // The months left until December of the season at age 7. Age 3 in month 1 gives 4 * 12 + 11 =
    // 59, so a rating must lie from 1059 to 4099; age 7 in month 12 gives 0 and leaves the full
    // 1000 to 9999.
    const int32_t monthsAhead = (3 + kRacingSeasons - 1 - age) * 12 + 12 - month;
    return {kRating.low + monthsAhead * kMaxMonthlyFall, kRating.high - monthsAhead * kMaxMonthlyRise};
}

bool IsRaceClass(int32_t raceClass) { return data_ranges::IsOneOf(raceClass, data_ranges::kRaceClasses); }

bool IsCourseDistance(int32_t distance) {
    return std::find(kRaceDistances.begin(), kRaceDistances.end(), distance) != kRaceDistances.end();
}

bool CheckJockeyData(const World& world, std::string* detail) {
    using namespace data_ranges;
    // The count must pass before the loop below uses it as the end of its index into jockeys.
    if (!kJockeyCount.Holds(world.jockeyCount))
        return OutOfRange(detail, "jockeyCount", world.jockeyCount, kJockeyCount);
    for (int slot = 0; slot < world.jockeyCount; ++slot)
        if (!kJockeySkill.Holds(world.jockeys[slot].skill()))
            return OutOfRange(detail, "jockey slot " + std::to_string(slot) + " skill", world.jockeys[slot].skill(),
                              kJockeySkill);
    if (!AllHaveNul(world.jockeyNames)) return Fail(detail, "jockey name without NUL");
    return true;
}

bool CheckRaceData(const World& world, std::string* detail) {
    using namespace data_ranges;
    if (!kWeeksPerMonth.Holds(world.weeksPerMonth))
        return OutOfRange(detail, "weeksPerMonth", world.weeksPerMonth, kWeeksPerMonth);
    if (!kRacesPerDay.Holds(world.racesPerDay))
        return OutOfRange(detail, "racesPerDay", world.racesPerDay, kRacesPerDay);
    for (int w = 0; w < kWeekSlots; ++w) {
        for (int r = 0; r < kRaceSlots; ++r) {
            const RaceDefinition& race = world.calendar[w][r];
            // With racesPerDay 10, race slots 10 and 11 never come up to be run. They are still
            // judged when CanBeEntered says a horse could plan for them, and skipped otherwise.
            bool run = w < world.weeksPerMonth * 12 && r < world.racesPerDay;
            if (!run && !CanBeEntered(race)) continue;
            const std::string fault = RaceFault(race);
            // The id in the message counts from zero: 1304 is week slot 13, race slot 4.
            if (!fault.empty()) return Fail(detail, "race " + std::to_string(MakeRaceId(w, r)) + " " + fault);
        }
    }
    for (const auto& week : world.raceNames)
        if (!AllHaveNul(week)) return Fail(detail, "race name without NUL");
    return true;
}

bool CheckBloodlineData(const World& world, std::string* detail) {
    using namespace data_ranges;
    if (!kBloodlineCount.Holds(world.bloodlineCount))
        return OutOfRange(detail, "bloodlineCount", world.bloodlineCount, kBloodlineCount);
    for (int slot = 0; slot < world.bloodlineCount; ++slot) {
        const auto& factors = world.bloodlines[slot].factors;
        const std::string what = "bloodline slot " + std::to_string(slot) + " factor ";
        // Factor 0 has a range of its own; the factors after it, up to kBloodlineFactorsUsed,
        // share another.
        if (!kOriginKind.Holds(factors[0])) return OutOfRange(detail, what + "0", factors[0], kOriginKind);
        for (int factor = 1; factor < kBloodlineFactorsUsed; ++factor)
            if (!kInheritChance.Holds(factors[factor]))
                return OutOfRange(detail, what + std::to_string(factor), factors[factor], kInheritChance);
    }
    if (!AllHaveNul(world.bloodlineNames)) return Fail(detail, "bloodline name without NUL");
    return true;
}

bool CheckSavedGame(const World& world, std::string* detail) {
    const GameClock& clock = world.clock;
    // Every later step that counts from the clock relies on this. Month 13, the state between the
    // year's last race and the turnover, is refused, and with weeksPerMonth still 0 no week passes
    // at all.
    if (!InRange(clock.month, 1, 12) || !InRange(clock.week, 1, world.weeksPerMonth) ||
        !InRange(clock.raceNumber, 1, world.racesPerDay))
        return Fail(detail, "clock");
    if (!kSaveBounds.year.Holds(clock.year)) return Fail(detail, "year " + std::to_string(clock.year));
    if (!InRange(world.gameLevel, 1, 3)) return Fail(detail, "gameLevel");
    for (int slot = 0; slot < kHorseSlots; ++slot)
        if (!CheckHorse(world, slot, detail)) return false;
    for (int slot = 0; slot < world.jockeyCount; ++slot)
        if (!HasJockeyCountersInBounds(world, world.jockeys[slot]))
            return Fail(detail, "jockey " + std::to_string(slot));
    if (!HasHallInBounds(world)) return Fail(detail, "hall of fame");
    for (int row = 0; row < kRecordRows; ++row) {
        // Row and distance belong together by position: row 0 must say 1000 and row 11 must say
        // 3600, so rows in another order are refused even if each distance is a known one.
        if (world.recordTimes[row].distance() != kRaceDistances[row])
            return Fail(detail, "record time distance " + std::to_string(row));
        if (!kSaveBounds.recordTime.Holds(world.recordTimes[row].time()))
            return Fail(detail, "record time " + std::to_string(world.recordTimes[row].time()));
    }
    for (const LastWeekBlock& block : world.lastWeek)
        if (!InRange(block.count(), 0, kRaceSlots)) return Fail(detail, "last result count");
    bool names = AllHaveNul(world.horseNames) && AllHaveNul(world.recordHolderNames) &&
                 AllHaveNul(world.hallJockeyNames) && AllHaveNul(world.hallHorseNames) &&
                 AllHaveNul(world.jockeyNames) &&
                 std::all_of(world.lastWeekNames.begin(), world.lastWeekNames.end(),
                             [](const auto& slot) { return AllHaveNul(slot); });
    if (!names) return Fail(detail, "text field without NUL");
    // Adds what the tests above leave open, such as an age that does not fit its band or a gap in
    // a history, and passes the text of the broken rule on as the detail.
    if (auto broken = BrokenWorldRule(world)) return Fail(detail, *broken);
    return true;
}

}  // namespace brn
