/*
 * Looks for key patterns that gain more ground than sensible riding with the same means. One fixed
 * race is first ridden without keys, and the step at which the player's runner finishes becomes
 * the point where later rides are measured. The search then rides periodic patterns, random ones
 * and single-step changes of the best, and sets each gain against the best evenly spaced use of as
 * many urges and whips. The leaders stay in short ranked lists that go into a report, which can be
 * judged by the riding rule or printed as Markdown tables. Rides start from the same race state
 * and random numbers, so their gains can be compared.
 */
#include "trick_search.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <span>
#include <string_view>
#include <tuple>

#include "raceday/simulation.h"

namespace brn::sim {
namespace {

constexpr int32_t kDistance = 2000;
constexpr int32_t kFieldRunners = 8;
constexpr int32_t kPlayerSkill = 20;  // a new game at level 1
constexpr int32_t kLongestRandomPeriod = 40;
// The honest rider's choices: urges `gap` steps apart, the last one `last` steps before the
// horizon (an urge's surge lasts 16 steps); whips the same way.
using Spacing = TrickRace::Spacing;
constexpr int32_t kHonestUrges = kReserveLimit / kReserveCost;  // from a reserve of 0 down to the floor
// The gaps go from an urge on each step up to 17, one more than a surge lasts, where the surges no
// longer overlap.
constexpr int32_t kUrgeGaps[] = {1, 2, 3, 4, 6, 8, 10, 12, 14, 17};
constexpr int32_t kLastUrges[] = {1, 5, 9, 13, 17};
constexpr int32_t kFreeWhipGaps[] = {8, 12, 16, 24};
// Four whips 24 steps apart with the last at 321 begin 321 + 3 * 24 = 393 steps before the
// horizon.
constexpr int32_t kLastFreeWhips[] = {11, 41, 81, 161, 321};
constexpr int32_t kWhipGaps[] = {1, 2, 4, 8, 12, 16};
constexpr int32_t kLastWhips[] = {1, 11, 21, 41};

// The horses: the player's (runner 0) a middling one; the others of every running style,
// a little either side of it, with jockeys of middling skill.
void SetHorse(World& world, int32_t slot, int32_t pace, int32_t style) {
    HorseRecord& horse = world.horses[slot];
    horse.paceEarly() = pace;
    horse.paceMiddle() = pace;
    horse.paceLate() = pace;
    horse.runningStyle() = style;
    horse.whipResponse() = 10;
    horse.whipTolerance() = 4;
    world.jockeys[slot].skill() = slot == 0 ? kPlayerSkill : 30 + 5 * slot;
}

// A straight 2,000 m course; the player starts wide of the field, in lane 12.
void SetRace(Game& game, int32_t runners) {
    World& world = game.world;
    world.jockeyCount = kFieldRunners;
    // All eight horses are set up even when the player rides alone. Runners 1 to 7 get paces 47 to
    // 53 around the player's 50, and the four styles come round in turn.
    for (int32_t k = 0; k < kFieldRunners; ++k) SetHorse(world, k, k == 0 ? 50 : 46 + k, k % 4);
    RaceState& race = game.race;
    // The reset must come first: it would wipe out the fields set below.
    race = RaceState{};
    race.fieldSize = runners;
    race.raceDistance = kDistance;
    // Positions count hundredths of a metre, so the start lies 200,000 before the finish line.
    race.startPosition = kFinishLine - kDistance * 100;
    std::memset(race.courseLayout.data(), '1', race.courseLayout.size() - 1);
    race.playerRunner = 0;
    for (int32_t k = 0; k < runners; ++k) {
        race.field[k] = FieldEntry{k, k};
        RunnerState& runner = race.runners[k];
        runner.position = race.startPosition;
        // In a field of eight, runners 1 to 7 take lanes 7 down to 1, one each.
        runner.lane = k == 0 ? kMaxPlayerLane : runners - k;
        runner.weight = 54;
        runner.blockedBy = kNotBlocked;
        race.raceRating[k] = 1600;
    }
}

std::string Letters(const std::vector<int>& digits) {
    std::string keys;
    for (int digit : digits) keys += kKeyLetters[digit];
    return keys;
}

// Whether the pattern repeats a shorter one ("8.8." is "8."): it is ridden as that one.
bool RepeatsShorter(const std::string& keys) {
    const std::size_t n = keys.size();
    for (std::size_t period = 1; period < n; ++period) {
        // Only a divisor of the length can be the period of a whole number of repeats. "8.8."
        // fails at period 1 and matches at period 2, where its last two letters equal its first
        // two.
        if (n % period != 0) continue;
        if (keys.compare(period, n - period, keys, 0, n - period) == 0) return true;
    }
    return false;
}

// The best few of the patterns seen so far, by a measure.
class BestPatterns {
  public:
    BestPatterns(std::size_t kept, int32_t (*measure)(const FoundPattern&)) : kept_(kept), measure_(measure) {}

    // Keeps the list sorted, best first, with no pattern twice and at most kept_ entries. Once the
    // list is full, a pattern that only equals the last entry is turned away, so the earlier find
    // stays.
    void Offer(const FoundPattern& found) {
        if (best_.size() == kept_ && measure_(found) <= measure_(best_.back())) return;
        // The same keys always give the same ride, so a pattern met again brings no new figures.
        for (const FoundPattern& other : best_)
            if (other.keys == found.keys) return;
        // The new pattern goes before the first one it strictly beats, hence after its equals.
        // With three kept at 90, 70 and 50, a new 70 goes in before the 50, which then drops off.
        auto at = std::find_if(best_.begin(), best_.end(),
                               [&](const FoundPattern& other) { return measure_(found) > measure_(other); });
        best_.insert(at, found);
        if (best_.size() > kept_) best_.pop_back();
    }
    const std::vector<FoundPattern>& best() const { return best_; }

  private:
    std::size_t kept_;
    int32_t (*measure_)(const FoundPattern&);
    std::vector<FoundPattern> best_;
};

// One search of one field under one rule. The three lists differ in measure and in what feeds
// them: byHonest_ and byGain_ hear of every ride through Try, periodic_ only of those from
// EveryPattern.
class Search {
  public:
    Search(TrickField field, RidingRule rule, const SearchBudget& budget)
        : race_(field, rule),
          budget_(budget),
          byHonest_(budget.kept, [](const FoundPattern& f) { return f.overHonest(); }),
          periodic_(budget.kept, [](const FoundPattern& f) { return f.overHonest(); }),
          byGain_(budget.kept, [](const FoundPattern& f) { return f.ride.gained; }),
          random_(budget.randomSeed) {
        report_.field = field;
        report_.rule = rule;
        report_.horizon = race_.horizon();
    }

    // The climb has to come last, since it starts from the best that the periodic and random
    // patterns have left in byHonest_.
    SearchReport Run() {
        const bool alone = report_.field == TrickField::Alone;
        const int32_t longest = alone ? budget_.longestPeriod : budget_.longestInField;
        for (int32_t period = 1; period <= longest; ++period) EveryPattern(period);
        report_.periodic = periodic_.best();
        RandomPatterns();
        Climb();
        report_.overHonest = byHonest_.best();
        report_.gained = byGain_.best();
        return report_;
    }

  private:
    FoundPattern Try(const std::string& keys) {
        FoundPattern found;
        found.keys = keys;
        found.ride = race_.Ride(keys);
        // The honest rider gets what the ride really spent, not the number of letters in the
        // pattern, so keys that had no effect do not raise the bar.
        found.honest = race_.HonestGain(found.ride.urges, found.ride.whips);
        ++report_.rides;
        byHonest_.Offer(found);
        byGain_.Offer(found);
        return found;
    }

    // Alone on a straight course a lane is worth nothing, so move in and move out ride as
    // no key and the patterns that differ only there are ridden once.
    void EveryPattern(int32_t period) {
        std::vector<int> digits(static_cast<std::size_t>(period), 0);
        // Taking two off the count drops the last two letters of kKeyLetters, so the lane keys
        // must stay at its end.
        const int letters = static_cast<int>(std::strlen(kKeyLetters)) - (report_.field == TrickField::Alone ? 2 : 0);
        for (;;) {
            const std::string keys = Letters(digits);
            if (!RepeatsShorter(keys)) periodic_.Offer(Try(keys));
            // The digits count up like an odometer with the first place turning fastest, and the
            // loop ends when the carry runs off the last place. Four letters at period 2 make 16
            // patterns, of which the four with equal letters repeat period 1 and are not ridden.
            std::size_t k = 0;
            while (k < digits.size() && ++digits[k] == letters) digits[k++] = 0;
            if (k == digits.size()) return;
        }
    }

    char RandomLetter() { return kKeyLetters[random_() % std::strlen(kKeyLetters)]; }

    void RandomPatterns() {
        // Random periods begin where the full enumeration of a lone ride ends. With a
        // longestPeriod of 4 they run from 5 to 40, so longestPeriod has to stay below
        // kLongestRandomPeriod for the remainder below to have a range.
        const int32_t shortest = budget_.longestPeriod + 1;
        for (int32_t n = 0; n < budget_.randomPatterns; ++n) {
            const auto period = shortest + static_cast<int32_t>(random_() % (kLongestRandomPeriod - shortest + 1));
            std::string keys;
            for (int32_t k = 0; k < period; ++k) keys += RandomLetter();
            Try(keys);
        }
    }

    // From the best pattern over honest riding, written out for the whole race: change one
    // step at a time and keep what gains over honest riding.
    void Climb() {
        if (budget_.climbSteps == 0 || byHonest_.best().empty()) return;
        // This refers into the list that Try changes, so the keys and the score are copied out
        // before the first ride of the climb.
        const FoundPattern& start = byHonest_.best().front();
        std::string keys;
        for (int32_t k = 0; k < race_.horizon(); ++k)
            keys += start.keys[static_cast<std::size_t>(k) % start.keys.size()];
        int32_t score = start.overHonest();
        for (int32_t n = 0; n < budget_.climbSteps; ++n) {
            std::string changed = keys;
            changed[random_() % changed.size()] = RandomLetter();
            const FoundPattern found = Try(changed);
            // Equal scores are accepted too, so the sequence can drift across changes that make no
            // difference and reach better ones beyond them. The score itself never falls.
            if (found.overHonest() >= score) {
                keys = changed;
                score = found.overHonest();
            }
        }
    }

    TrickRace race_;
    SearchBudget budget_;
    BestPatterns byHonest_;
    BestPatterns periodic_;
    BestPatterns byGain_;
    std::minstd_rand random_;
    SearchReport report_;
};

// A whole-race sequence is shown by its first steps and its count of each key.
std::string Shown(const std::string& keys) {
    // Random patterns have at most 40 letters and so are shown whole; it is the sequences of the
    // climb, one letter per step, that get shortened.
    if (keys.size() <= 40) return "`" + keys + "`";
    std::string shown = "`" + keys.substr(0, 24) + "...` (" + std::to_string(keys.size()) + " steps:";
    // The count starts at the second letter because the first stands for no key.
    for (const char* letter = kKeyLetters + 1; *letter; ++letter)
        shown += " " + std::string(1, *letter) + " " + std::to_string(std::count(keys.begin(), keys.end(), *letter));
    return shown + ")";
}

}  // namespace

char KeyLetter(const std::optional<RidingKey>& key) {
    if (!key) return '.';
    switch (*key) {
        case RidingKey::Urge:
            return '8';
        case RidingKey::Restrain:
            return 'K';
        case RidingKey::Whip:
            return 'I';
        case RidingKey::MoveIn:
            return 'U';
        case RidingKey::MoveOut:
            return 'O';
    }
    return '?';
}

// The inverse of KeyLetter for the five keys. Any other character, '.' included, presses nothing.
std::optional<RidingKey> KeyOfLetter(char letter) {
    switch (letter) {
        case '8':
            return RidingKey::Urge;
        case 'K':
            return RidingKey::Restrain;
        case 'I':
            return RidingKey::Whip;
        case 'U':
            return RidingKey::MoveIn;
        case 'O':
            return RidingKey::MoveOut;
        default:
            return std::nullopt;
    }
}

const char* TrickFieldName(TrickField field) { return field == TrickField::Alone ? "alone" : "in a field of eight"; }

TrickRace::TrickRace(TrickField field, RidingRule rule) : game_(MakeGame([] { return int64_t{0}; })), rule_(rule) {
    SetRace(*game_, field == TrickField::Alone ? 1 : kFieldRunners);
    // The start and the seeded generator are kept as copies, and RideKeys puts both back before
    // each ride. A change to the race set-up must come before this line to reach the rides.
    start_ = game_->race;
    random_.Seed(20251216u);
    whipTolerance_ = game_->world.horses[0].whipTolerance();
    // The keyless ride sets the step at which every ride is measured.
    game_->random = random_;
    RaceState& race = game_->race;
    const RunnerState& own = race.runners[0];
    while (!own.finished) {
        race.raceTick += 1;
        StepRace(*game_);
        CheckFinish(*game_);
    }
    horizon_ = race.raceTick;
    keylessPosition_ = own.position;
}

// Rides the race from the start with the keys that keysAt names for each step, and returns how far
// the runner is ahead of the keyless ride, negative when behind. The ride runs exactly horizon_
// steps with no finish check, so a runner that passes the line early is still compared at the same
// moment.
int32_t TrickRace::RideKeys(const std::function<std::string_view(int32_t)>& keysAt, TrickRide* ride) {
    game_->race = start_;
    game_->random = random_;
    RaceState& race = game_->race;
    const RunnerState& own = race.runners[0];
    int32_t urges = 0;
    for (int32_t tick = 0; tick < horizon_; ++tick) {
        for (char letter : keysAt(tick)) {
            const int32_t reserve = own.reserve;
            if (auto key = KeyOfLetter(letter)) PressRidingKey(*game_, *key, rule_);
            // An urge is recognised by the fall in reserve across the key press, before the step
            // can change it, so one that spends nothing is not counted.
            if (own.reserve < reserve) ++urges;
        }
        race.raceTick += 1;
        StepRace(*game_);
    }
    if (ride) {
        ride->urges = urges;
        ride->whips = race.whipCount[0];
    }
    return own.position - keylessPosition_;
}

// The pattern starts over when it runs out: with "K8." the key at tick 4 is letter 4 % 3 = 1, the
// '8'. It must not be empty.
TrickRide TrickRace::Ride(const std::string& keys) {
    TrickRide ride;
    const std::string_view letters = keys;
    ride.gained = RideKeys(
        [letters](int32_t tick) { return letters.substr(static_cast<std::size_t>(tick) % letters.size(), 1); }, &ride);
    return ride;
}

// The urges and whips spaced as given, ending before the horizon; zero when they do not
// fit. The whips the horse takes without tiring come first, spaced on their own; the rest
// come late, where over-whipping costs least.
int32_t TrickRace::HonestWith(int32_t urges, const HonestPlan& plan, int32_t whips) {
    Schedule schedule(static_cast<std::size_t>(horizon_));
    auto place = [&](int32_t count, Spacing spacing, char letter) {
        for (int32_t n = 0; n < count; ++n) {
            // A spacing.last of 1 is the final step before the horizon. With a gap of 8 and a last
            // of 11, three keys fall 11, 19 and 27 steps before it.
            const int32_t tick = horizon_ - spacing.last - n * spacing.gap;
            if (tick < 0) return false;
            schedule[static_cast<std::size_t>(tick)] += letter;
        }
        return true;
    };
    // With a tolerance of 4, six whips split into four placed by freeWhip and two by lateWhip.
    const int32_t freeWhips = std::min(whips, whipTolerance_);
    if (!place(urges, plan.urge, '8') || !place(freeWhips, plan.freeWhip, 'I') ||
        !place(whips - freeWhips, plan.lateWhip, 'I'))
        return 0;
    // The views point into schedule, which therefore has to be captured by reference and outlive
    // the ride.
    return RideKeys([&schedule](int32_t tick) { return std::string_view(schedule[static_cast<std::size_t>(tick)]); },
                    nullptr);
}

// An honest rider may leave urges and whips unused: the best of a few smaller counts too
// (the final stretch has room for only a few urges that pay).
int32_t TrickRace::HonestGain(int32_t urges, int32_t whips) {
    // The cap comes before the lookup, so all patterns that spend more share one entry. Urges
    // beyond what a reserve of 0 pays for earn the honest rider nothing, and a pattern that finds
    // more shows a lead.
    urges = std::min(urges, kHonestUrges);
    const auto key = std::make_pair(urges, whips);
    if (auto known = honest_.find(key); known != honest_.end()) return known->second;
    // Starting at 0 means honest riding never counts as worse than pressing no key.
    int32_t best = 0;
    for (int32_t u : {0, 1, 2, 3, 4, 6, 8, urges}) {
        // Counts above the allowance are skipped, and repeated pairs, as when whips is within the
        // tolerance, are answered from the cache in HonestSpaced.
        for (int32_t w : {0, std::min(whips, whipTolerance_), whips})
            if (u <= urges) best = std::max(best, HonestSpaced(u, w));
    }
    honest_.emplace(key, best);
    return best;
}

// Each spacing of the plan is chosen in turn, the best for the others, until none changes.
int32_t TrickRace::HonestSpaced(int32_t urges, int32_t whips) {
    const auto key = std::make_pair(urges, whips);
    if (auto known = spaced_.find(key); known != spaced_.end()) return known->second;
    HonestPlan plan;
    int32_t best = HonestWith(urges, plan, whips);
    auto tryEach = [&](Spacing HonestPlan::*part, std::span<const int32_t> gaps, std::span<const int32_t> lasts) {
        bool changed = false;
        for (int32_t gap : gaps) {
            for (int32_t last : lasts) {
                HonestPlan trial = plan;
                trial.*part = Spacing{gap, last};
                const int32_t gain = HonestWith(urges, trial, whips);
                // Only a strictly better gain replaces the plan. That makes the outer loop end,
                // since the gain must rise each time and there are finitely many spacings to try.
                if (gain > best) std::tie(best, plan, changed) = std::tuple(gain, trial, true);
            }
        }
        return changed;
    };
    for (bool changed = true; changed;) {
        changed = tryEach(&HonestPlan::urge, kUrgeGaps, kLastUrges);
        // A spacing with no whips to place cannot change the ride, so it is skipped to save rides.
        // The |= keeps a change found earlier in the round, which calls for another round.
        if (whips > 0) changed |= tryEach(&HonestPlan::freeWhip, kFreeWhipGaps, kLastFreeWhips);
        if (whips > whipTolerance_) changed |= tryEach(&HonestPlan::lateWhip, kWhipGaps, kLastWhips);
    }
    spaced_.emplace(key, best);
    return best;
}

// Budget fields not set here keep their defaults.
SearchBudget QuickBudget() {
    SearchBudget budget;
    budget.longestPeriod = 4;
    budget.longestInField = 4;
    budget.randomPatterns = 300;
    budget.climbSteps = 300;
    return budget;
}

// The verdict rests on the front entry of overHonest alone. Under the new rule a lead equal to the
// margin still holds; under the other rule the leader must contain the pair and lead by at least
// kPairLead.
std::string JudgeSearch(const SearchReport& report) {
    if (report.overHonest.empty()) return "FAILED: nothing was ridden";
    const FoundPattern& best = report.overHonest.front();
    const std::string lead = Shown(best.keys) + " leads honest riding by " + std::to_string(best.overHonest());
    if (report.rule == RidingRule::New) {
        if (best.overHonest() > kHonestMargin)
            return "FAILED: " + lead + ", more than the margin of " + std::to_string(kHonestMargin);
        return "held: the best pattern, " + lead + ", within the margin of " + std::to_string(kHonestMargin);
    }
    // A periodic pattern can hold the pair across its seam: "8.K" repeated reads "8.K8.K", so a
    // final K followed by a leading 8 counts as well.
    const bool pair =
        best.keys.find("K8") != std::string::npos || (best.keys.back() == 'K' && best.keys.front() == '8');
    if (!pair || best.overHonest() < kPairLead)
        return "FAILED: the restrain-then-urge pair is not the clear winner: " + lead;
    return "held: the restrain-then-urge pair wins, " + lead;
}

SearchReport SearchTricks(TrickField field, RidingRule rule, const SearchBudget& budget) {
    return Search(field, rule, budget).Run();
}

void PrintSearchReport(const SearchReport& report, std::ostream& out) {
    out << "### " << RidingRuleName(report.rule) << ", " << TrickFieldName(report.field) << "\n\n"
        << report.rides << " rides, each measured at step " << report.horizon
        << " (the keyless ride's finish); distances in hundredths of a metre.\n\n";
    auto table = [&out](const char* title, const std::vector<FoundPattern>& found) {
        out << title << "\n\n| pattern | gained | urges spent | whips | honest riding | over honest |\n"
            << "|---|---|---|---|---|---|\n";
        for (const FoundPattern& f : found) {
            const std::string shown = Shown(f.keys);
            out << "| " << shown << " | " << f.ride.gained << " | " << f.ride.urges << " | " << f.ride.whips << " | "
                << f.honest << " | " << f.overHonest() << " |\n";
        }
        out << "\n";
    };
    table("Best periodic patterns, over honest riding:", report.periodic);
    table("Best of all (periodic, random and changed sequences), over honest riding:", report.overHonest);
    table("Best gain:", report.gained);
}

}  // namespace brn::sim
