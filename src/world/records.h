#pragma once
// The records of the world tables. Each record keeps the word layout of the saved game
// (a HorseRecord is 31 int32 words, a JockeyRecord 10, ...), so that reading and writing
// the files is a straight copy of the words, while the game reads and writes them
// through the named accessors below. Reserved words have no accessor: nothing reads
// them, they stay 0 in a new record and are carried through save and load.

#include <array>
#include <cstdint>

namespace brn {

// The codes the records keep as plain words; the files keep the words, the game reads
// them through the typed accessors of the records below.
enum class Sex : int32_t { Male = 0, Female = 1, Gelding = 2 };
enum class Surface : int32_t { Turf = 0, Dirt = 1 };

// A horse's origin, the units digit of its origin word.
enum class Origin : int32_t { None = 0, Local = 1, ForeignBred = 2 };

// Who may enter a calendar race, by the horse's record and its class standing.
enum class RaceClass : int32_t {
    Maiden = -2,          // horses without a win
    Debut = -1,           // horses without a start
    NonWinners = 0,       // horses that have started without a win
    WinnersUpTo50 = 1,    // winners of a standing up to 50
    WinnersUpTo90 = 2,    // ... up to 90
    WinnersUpTo150 = 3,   // ... up to 150
    StandingFrom40 = 10,  // horses of a standing of 40 or more
    StandingFrom80 = 15,  // ... 80 or more
    StandingFrom150 = 20,
    StandingFrom300 = 30,
};

// The classes entered by standing, codes 10 and up, are the big races: full fields of
// twelve, no apprentice's claim, and a step up in skill for a young winner.
constexpr bool IsStandingClass(RaceClass raceClass) { return static_cast<int32_t>(raceClass) >= 10; }

// How the weights of a race are set.
enum class WeightRule : int32_t {
    WeightForAge = 0,       // "馬齢"
    WinsAllowance = 1,      // "別定" by wins
    Handicap = 2,           // "ハンデ"
    SetWeightsHeavy = 3,    // "定量", 57 kg up to five years
    SetWeights = 4,         // "定量" by age
    EarningsAllowance = 5,  // "別定" by class earnings
};

// The digits of a race's condition: the age rule (hundreds), the sex rule (tens).
enum class AgeRule : int32_t { ExactlyTheAge = 1, TheAgeOrOlder = 2 };
enum class SexRule : int32_t { Open = 0, FilliesAndMares = 1 };

// Whether foreign-bred horses and geldings may enter: "混合" or "指定".
enum class EntryCategory : int32_t { Mixed = 0, Designated = 1 };

// The age word marks an empty slot with 0 and a retired horse with -1.
inline constexpr int32_t kEmptySlotAge = 0;
inline constexpr int32_t kRetiredAge = -1;

#define BRN_WORD(name, index)                \
    int32_t& name() { return words[index]; } \
    int32_t name() const { return words[index]; }

struct HorseRecord {
    static constexpr int kWords = 31;
    std::array<int32_t, kWords> words{};

    // Strength of the random stride bonus in each third of a race.
    BRN_WORD(paceEarly, 0)
    BRN_WORD(paceMiddle, 1)
    BRN_WORD(paceLate, 2)
    // Base ratings for races up to 1200 m, 1201 to 2400 m and 2401 to 3600 m.
    int32_t& distanceRating(int band) { return words[3 + band]; }
    int32_t distanceRating(int band) const { return words[3 + band]; }
    BRN_WORD(runningStyle, 6)  // 0 front-runner, 1 stalker, 2 closer, 3 deep closer
    BRN_WORD(distanceType, 7)  // 0 to 3: which distances the planning prefers
    BRN_WORD(wins, 8)
    BRN_WORD(totalPrize, 9)  // career prize money, 100,000 yen units
    BRN_WORD(regularJockey, 10)
    BRN_WORD(classEarnings, 11)  // decides classes and weights, 100,000 yen units
    BRN_WORD(plannedWeek, 12)    // week slot of the next planned race, -1 none
    BRN_WORD(plannedRace, 13)    // race slot of the next planned race
    BRN_WORD(sire, 14)           // last two decimal digits: bloodline index (sireLine)
    BRN_WORD(formAndDirt, 17)    // hundreds: formSpread; last two digits: dirtPenalty
    BRN_WORD(origin, 18)         // units: originCode; tens: a flag of the sire line, read by nothing
    BRN_WORD(starts, 21)
    BRN_WORD(growth, 22)
    BRN_WORD(sex, 23)  // 0 male, 1 female, 2 gelding
    BRN_WORD(age, 24)  // 3 to 7; 0 empty slot; -1 retired
    BRN_WORD(whipResponse, 25)
    BRN_WORD(secondJockey, 26)
    BRN_WORD(whipTolerance, 27)

    int32_t formSpread() const { return formAndDirt() / 100; }
    int32_t dirtPenalty() const { return formAndDirt() % 100; }
    void setFormAndDirt(int32_t spread, int32_t penalty) { formAndDirt() = penalty + spread * 100; }
    int32_t sireLine() const { return sire() % 100; }  // the BloodlineTable slot
    Origin originCode() const { return static_cast<Origin>(origin() % 10); }
    Sex sexCode() const { return static_cast<Sex>(sex()); }
    void setSex(Sex code) { sex() = static_cast<int32_t>(code); }
    bool IsEmptySlot() const { return age() == kEmptySlotAge; }
    bool IsRetired() const { return age() == kRetiredAge; }
    // A horse that races, plans and ages: neither an empty slot nor retired.
    bool IsActive() const { return !IsEmptySlot() && !IsRetired(); }

    bool operator==(const HorseRecord&) const = default;
};

// A horse's last ten races, index 0 the newest; -1 in all three arrays marks an empty entry.
struct RaceHistory {
    static constexpr int kEntries = 10;
    std::array<int32_t, kEntries> raceId{};
    std::array<int32_t, kEntries> place{};
    std::array<int32_t, kEntries> jockey{};

    void Clear() {
        raceId.fill(-1);
        place.fill(-1);
        jockey.fill(-1);
    }

    bool operator==(const RaceHistory&) const = default;
};

struct JockeyRecord {
    static constexpr int kWords = 10;
    std::array<int32_t, kWords> words{};

    BRN_WORD(yearWins, 0)
    BRN_WORD(yearRides, 1)
    BRN_WORD(careerWins, 2)
    BRN_WORD(careerRides, 3)
    BRN_WORD(yearPrize, 5)  // 100,000 yen units
    BRN_WORD(skill, 6)      // riding skill; the screens call it the jockey level

    bool operator==(const JockeyRecord&) const = default;
};

struct RaceDefinition {
    static constexpr int kWords = 8;
    std::array<int32_t, kWords> words{};

    BRN_WORD(distance, 0)       // metres
    BRN_WORD(condition, 1)      // hundreds: age rule; tens: fillies only; units: the age
    BRN_WORD(raceClass, 2)      // -1 debut, -2 maiden, 0, 1, 2, 3, 10, 15, 20, 30
    BRN_WORD(prize, 3)          // purse, 10,000 yen units
    BRN_WORD(weightRule, 4)     // 0 to 5
    BRN_WORD(surface, 6)        // 0 turf, 1 dirt
    BRN_WORD(entryCategory, 7)  // 0 mixed, 1 designated

    Surface surfaceCode() const { return static_cast<Surface>(surface()); }
    RaceClass raceClassCode() const { return static_cast<RaceClass>(raceClass()); }
    WeightRule weightRuleCode() const { return static_cast<WeightRule>(weightRule()); }
    EntryCategory entryCategoryCode() const { return static_cast<EntryCategory>(entryCategory()); }
    // The three digits of the condition.
    int32_t ageRule() const { return condition() / 100; }
    int32_t sexRule() const { return condition() / 10 % 10; }
    int32_t conditionAge() const { return condition() % 10; }
    AgeRule ageRuleCode() const { return static_cast<AgeRule>(ageRule()); }
    SexRule sexRuleCode() const { return static_cast<SexRule>(sexRule()); }

    bool operator==(const RaceDefinition&) const = default;
};

struct BloodlineRecord {
    static constexpr int kWords = 20;
    std::array<int32_t, kWords> factors{};

    bool operator==(const BloodlineRecord&) const = default;
};

struct RecordTimeRow {
    static constexpr int kWords = 3;
    std::array<int32_t, kWords> words{};

    BRN_WORD(distance, 0)
    BRN_WORD(time, 1)  // race steps of 0.1 s

    bool operator==(const RecordTimeRow&) const = default;
};

struct HallJockeyRow {
    static constexpr int kWords = 3;
    std::array<int32_t, kWords> words{};

    BRN_WORD(prize, 0)
    BRN_WORD(year, 1)

    bool operator==(const HallJockeyRow&) const = default;
};

struct HallHorseRow {
    static constexpr int kWords = 3;
    std::array<int32_t, kWords> words{};

    BRN_WORD(totalPrize, 0)
    BRN_WORD(wins, 1)
    BRN_WORD(foalingYear, 2)

    bool operator==(const HallHorseRow&) const = default;
};

// One block per race slot; only the first word is used: the runner count of the last
// race run in that slot (0 while the slot has no result).
struct LastWeekBlock {
    static constexpr int kWords = 39;
    std::array<int32_t, kWords> words{};

    BRN_WORD(count, 0)

    bool operator==(const LastWeekBlock&) const = default;
};

#undef BRN_WORD

}  // namespace brn
