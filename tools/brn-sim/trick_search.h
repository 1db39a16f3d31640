#pragma once
// The search for key patterns that win: a fixed horse in a straight 2,000 m race, alone
// and in a field of eight, ridden with every periodic pattern of keys up to a length and
// with random longer sequences. Each ride is measured against the ride without a key and
// against the best honest use of as many urges and whips, pressed only over the closing
// steps of the race. A riding rule that a trick cannot beat leaves no pattern far
// ahead of honest riding.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "raceday/riding_keys.h"
#include "world/game.h"

namespace brn::sim {

// One letter a step, as the game's keys are written: '8' urge, 'K' restrain, 'I' whip,
// 'U' move in, 'O' move out, '.' no key.
inline constexpr char kKeyLetters[] = ".8KIUO";  // the lane keys last
char KeyLetter(const std::optional<RidingKey>& key);
std::optional<RidingKey> KeyOfLetter(char letter);

enum class TrickField { Alone, Field };
const char* TrickFieldName(TrickField field);

// What a ride did by the step at which the keyless ride finishes.
struct TrickRide {
    int32_t gained = 0;  // hundredths of a metre ahead of the keyless ride
    int32_t urges = 0;   // urges that took reserve
    int32_t whips = 0;
};

// The search's race, set up once; every ride starts from the same state and draws the
// same numbers.
class TrickRace {
  public:
    struct Spacing {
        int32_t gap = 1;   // steps between two keys
        int32_t last = 1;  // steps from the last key to the horizon
    };

    TrickRace(TrickField field, RidingRule rule);

    // `keys` pressed one letter before each step, repeated when the race outlasts them.
    TrickRide Ride(const std::string& keys);
    // The best honest riding with at most as many urges (and no more than the 30 a reserve
    // of 0 allows) and whips: the urges evenly spaced, the whips too, as late as pays
    // best, and no restrain (a ride's restrains bank reserve at a cost of their own). At
    // least the keyless ride's 0. Remembered once worked out.
    int32_t HonestGain(int32_t urges, int32_t whips);
    // Steps the keyless ride takes to the line: every ride is measured at this step.
    int32_t horizon() const { return horizon_; }

  private:
    // Keys by step (up to two in one step: the honest urge and whip may fall together).
    using Schedule = std::vector<std::string>;
    int32_t RideKeys(const std::function<std::string_view(int32_t)>& keysAt, TrickRide* ride);
    struct HonestPlan {
        Spacing urge;
        Spacing freeWhip{16, 41};  // the whips the horse takes without tiring
        Spacing lateWhip;          // the others
    };
    int32_t HonestWith(int32_t urges, const HonestPlan& plan, int32_t whips);
    // The best spacing of exactly so many urges and whips.
    int32_t HonestSpaced(int32_t urges, int32_t whips);

    std::unique_ptr<Game> game_;
    RaceState start_{};
    GameRandom random_{};
    RidingRule rule_;
    int32_t horizon_ = 0;
    int32_t keylessPosition_ = 0;
    int32_t whipTolerance_ = 0;
    std::map<std::pair<int32_t, int32_t>, int32_t> honest_;
    std::map<std::pair<int32_t, int32_t>, int32_t> spaced_;
};

struct FoundPattern {
    std::string keys;
    TrickRide ride;
    int32_t honest = 0;  // the honest riding's gain with the same urges and whips
    int32_t overHonest() const { return ride.gained - honest; }
};

struct SearchBudget {
    int32_t longestPeriod = 8;   // every pattern of 1 to this many steps
    int32_t longestInField = 8;  // the same in the field, where a ride costs about four times as much
    int32_t randomPatterns = 0;  // random periodic patterns of 9 to 40 steps
    int32_t climbSteps = 0;      // single-step changes tried on the best whole-race sequence
    uint32_t randomSeed = 1;
    std::size_t kept = 5;  // best patterns reported
};

struct SearchReport {
    TrickField field = TrickField::Alone;
    RidingRule rule = RidingRule::Original;
    int64_t rides = 0;
    int32_t horizon = 0;
    std::vector<FoundPattern> periodic;    // the best patterns of up to the longest period, by lead
    std::vector<FoundPattern> overHonest;  // the best of all, by their lead over honest riding
    std::vector<FoundPattern> gained;      // the best of all, by distance gained
};

// Every pattern of up to 4 steps and a few hundred random ones: cheap enough for a test.
SearchBudget QuickBudget();

SearchReport SearchTricks(TrickField field, RidingRule rule, const SearchBudget& budget);

// Under the new rule no pattern may beat honest riding by more than this (hundredths of a
// metre: one metre in 2,000 m, less than a tenth of a second). Under the original rule the
// pair must beat it by at least kPairLead.
inline constexpr int32_t kHonestMargin = 100;
inline constexpr int32_t kPairLead = 300;

// "held: ..." when the report is what the rule promises, else "FAILED: ..." and why.
std::string JudgeSearch(const SearchReport& report);

// The report as a Markdown section.
void PrintSearchReport(const SearchReport& report, std::ostream& out);

}  // namespace brn::sim
