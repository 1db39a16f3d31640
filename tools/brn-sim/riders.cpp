#include "riders.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "raceday/simulation.h"
#include "world/world.h"

namespace brn::sim {
namespace {

constexpr int32_t kStripMetres = 12;  // the strip shows runners less than 12 m away

const HorseRecord& PlayerHorse(const Game& game) {
    return game.world.horses[game.race.field[game.race.playerRunner].horse];
}

// The steady rider: over the last 400 m, one whip as the last one has worn off (a whip
// lasts 12 to 18 steps), never more than the horse takes without tiring.
class SteadyRider : public Rider {
  public:
    static constexpr int32_t kWhipGap = 15;

    using Rider::Rider;

    bool PressesKeys() const override { return true; }

    void RaceStarting(const Game& game) override {
        tolerance_ = PlayerHorse(game).whipTolerance();
        whips_ = 0;
        lastWhip_ = -kWhipGap;
    }

    std::optional<RidingKey> KeyBeforeStep(const RaceSight& view) override {
        if (view.toGo > DistanceToGo(kLastFourHundredPost) || whips_ >= tolerance_ || view.tick - lastWhip_ < kWhipGap)
            return std::nullopt;
        whips_ += 1;
        lastWhip_ = view.tick;
        return RidingKey::Whip;
    }

  private:
    int32_t tolerance_ = 0;
    int32_t whips_ = 0;
    int32_t lastWhip_ = 0;
};

// The smart rider's plan, found by trying variants over three seeds and six years.
// Distances are hundredths of a metre to the line.
// How the smart rider keeps its horse surging.
enum class Rhythm {
    // Under the original rule, a restrain followed at once by an urge: the urge sets the
    // surge afresh, so the restrain costs one step and the pair leaves the reserve as it
    // was. Repeated as the urge wears off, it keeps the horse surging for the whole race.
    Pairs,
    // No rhythm: urges in the final stretch only, each as the last one has worn off. The
    // fair rider, and the smart rider under the new rule, where a restrain takes back the
    // urge and the pair only loses. An urge before the stretch costs 2 reserve, worth
    // about as much over the stretch's 67 steps as the urge gains (16 + 15 + ... + 1 =
    // 136), so nothing pays before it. (Urging in the stretch whenever the gain over the
    // steps left beat the reserve's cost won fewer rides: 22.2 % at level 1 against 26.7 %.)
    StretchOnly,
};

struct SmartPlan {
    Rhythm rhythm = Rhythm::Pairs;
    int32_t rhythmSurge = 11;  // the pair begins when the surge has fallen to this
    // Two restrains before the urge bank 2 reserve for the final stretch, up to this.
    int32_t reserveTarget = 60;
    // Whip k (0-based) once the line is this close. A horse takes two to seven whips
    // without tiring, and each whip beyond costs a little on every later step, so the
    // later whips come late; the first ones come from 360 m out.
    std::array<int32_t, 15> whipAt{36000, 36000, 30000, 24000, 18000, 15000, 12600, 10800,
                                   9000,  7200,  6000,  4800,  3600,  2400,  1200};
    int32_t whipGap = 8;  // steps between whips
    // Lanes: a runner this close ahead in the own lane is about to hold the horse back.
    int32_t closeAhead = 2;  // metres
    // Move in only when the inside lane is empty from one metre behind to the top of the strip.
    int32_t clearAhead = 11;  // metres
};

bool RunnerInLane(const RaceSight& view, int32_t lane, int32_t fromMetres, int32_t toMetres) {
    return std::any_of(view.others.begin(), view.others.end(), [&](const SeenRunner& r) {
        return r.lane == lane && r.metresAhead >= fromMetres && r.metresAhead <= toMetres;
    });
}

class SmartRider : public Rider {
  public:
    SmartRider(Rhythm rhythm, RidingRule rule) : Rider(rule) { plan_.rhythm = rhythm; }

    bool PressesKeys() const override { return true; }

    void RaceStarting(const Game& /*game*/) override {
        reserve_ = 0;
        surge_ = 0;
        whips_ = 0;
        lastWhip_ = -plan_.whipGap;
        urgeNext_ = false;
        restrainsLeft_ = 0;
    }

    std::optional<RidingKey> KeyBeforeStep(const RaceSight& view) override {
        tick_ = view.tick;
        std::optional<RidingKey> key = ChooseKey(view);
        if (key) Track(*key);
        Decay();
        return key;
    }

    int32_t ChooseMount(const World& world, int32_t firstHorse, int32_t secondHorse) override {
        return Form(world, secondHorse) > Form(world, firstHorse) ? 1 : 0;
    }

  private:
    std::optional<RidingKey> ChooseKey(const RaceSight& view) {
        if (restrainsLeft_ > 0) {
            restrainsLeft_ -= 1;
            return RidingKey::Restrain;
        }
        if (urgeNext_) return RidingKey::Urge;
        if (auto lane = LaneKey(view)) return lane;
        if (WhipDue(view)) return RidingKey::Whip;
        return plan_.rhythm == Rhythm::Pairs ? RhythmKey() : StretchUrge(view);
    }

    std::optional<RidingKey> RhythmKey() {
        if (surge_ > plan_.rhythmSurge) return std::nullopt;
        // The pair begins; a second restrain banks reserve while it is wanted.
        urgeNext_ = true;
        restrainsLeft_ = reserve_ + kReserveCost < plan_.reserveTarget ? 1 : 0;
        return RidingKey::Restrain;
    }

    // Without the pairs: an urge as the last one wears off, in the final stretch only, where
    // the reserve it spends is missed for the few steps left.
    std::optional<RidingKey> StretchUrge(const RaceSight& view) const {
        if (view.toGo > DistanceToGo(kFinalStretchStart) || surge_ > 0 || reserve_ <= -kReserveLimit)
            return std::nullopt;
        return RidingKey::Urge;
    }

    std::optional<RidingKey> LaneKey(const RaceSight& view) const {
        if (!RunnerInLane(view, view.lane, 1, plan_.closeAhead)) {
            const bool insideClear =
                view.lane > 1 && !view.blockedInside && !RunnerInLane(view, view.lane - 1, -1, plan_.clearAhead);
            return insideClear ? std::optional(RidingKey::MoveIn) : std::nullopt;
        }
        if (view.lane > 1 && !view.blockedInside && !RunnerInLane(view, view.lane - 1, 0, plan_.clearAhead))
            return RidingKey::MoveIn;
        if (view.lane < kMaxPlayerLane && !view.blockedOutside &&
            !RunnerInLane(view, view.lane + 1, 0, plan_.closeAhead))
            return RidingKey::MoveOut;
        return std::nullopt;
    }

    bool WhipDue(const RaceSight& view) const {
        return whips_ < static_cast<int32_t>(plan_.whipAt.size()) && view.toGo <= plan_.whipAt[whips_] &&
               view.tick - lastWhip_ >= plan_.whipGap;
    }

    // The rider's own count of what its keys did.
    void Track(RidingKey key) {
        switch (key) {
            case RidingKey::Urge:
                urgeNext_ = false;
                if (reserve_ > -kReserveLimit) {
                    surge_ = UrgedSurge(surge_, rule());
                    reserve_ -= kReserveCost;
                }
                break;
            case RidingKey::Restrain:
                if (reserve_ < kReserveLimit) {
                    surge_ = RestrainedSurge(surge_, rule());
                    reserve_ += kReserveCost;
                }
                break;
            case RidingKey::Whip:
                whips_ += 1;
                lastWhip_ = tick_;
                break;
            default:
                break;
        }
    }

    void Decay() {
        if (surge_ > 0) surge_ -= 1;
        if (surge_ < 0) surge_ += 1;
    }

    // A horse's form as the mount dialog shows it: its last three places, and wins per start.
    static double Form(const World& world, int32_t horse) {
        const RaceHistory& history = world.histories[horse];
        double places = 0;
        int counted = 0;
        for (int entry = 0; entry < 3 && history.place[entry] > 0; ++entry, ++counted) places += history.place[entry];
        const double meanPlace = counted ? places / counted : 6.0;
        const HorseRecord& record = world.horses[horse];
        const double winRate = static_cast<double>(record.wins()) / (record.starts() + 1);
        return winRate * 10.0 - meanPlace;
    }

    SmartPlan plan_;
    int32_t reserve_ = 0;
    int32_t surge_ = 0;
    int32_t whips_ = 0;
    int32_t lastWhip_ = 0;
    int32_t tick_ = 0;
    bool urgeNext_ = false;
    int32_t restrainsLeft_ = 0;
};

}  // namespace

std::optional<RiderKind> RiderKindFromName(std::string_view name) {
    if (name == "none") return RiderKind::None;
    if (name == "steady") return RiderKind::Steady;
    if (name == "smart") return RiderKind::Smart;
    if (name == "fair") return RiderKind::Fair;
    return std::nullopt;
}

const char* RiderKindName(RiderKind kind) {
    switch (kind) {
        case RiderKind::Steady:
            return "steady";
        case RiderKind::Smart:
            return "smart";
        case RiderKind::Fair:
            return "fair";
        default:
            return "none";
    }
}

RaceSight SeeRace(const Game& game) {
    const RaceState& race = game.race;
    const RunnerState& own = race.runners[race.playerRunner];
    RaceSight view;
    view.tick = race.raceTick;
    view.toGo = DistanceToGo(own.position);
    view.lane = own.lane;
    for (int32_t j = 0; j < race.fieldSize; ++j) {
        if (j == race.playerRunner) continue;
        const RunnerState& other = race.runners[j];
        const int32_t metresAhead = (other.position - own.position) / 100;
        if (std::abs(metresAhead) >= kStripMetres) continue;
        view.others.push_back({metresAhead, other.lane});
        if (metresAhead != 0) continue;
        if (own.lane == other.lane + 1) {
            view.blockedInside = true;
        } else if (own.lane == other.lane - 1) {
            view.blockedOutside = true;
        }
    }
    return view;
}

void Rider::RideStep(Game& game, std::vector<RidingKey>* pressed) {
    const std::optional<RidingKey> key = KeyBeforeStep(SeeRace(game));
    if (!key) return;
    PressRidingKey(game, *key, rule());
    if (pressed) pressed->push_back(*key);
}

std::unique_ptr<Rider> MakeRider(RiderKind kind, RidingRule rule) {
    switch (kind) {
        case RiderKind::Steady:
            return std::make_unique<SteadyRider>(rule);
        case RiderKind::Smart:
            return std::make_unique<SmartRider>(rule == RidingRule::New ? Rhythm::StretchOnly : Rhythm::Pairs, rule);
        case RiderKind::Fair:
            return std::make_unique<SmartRider>(Rhythm::StretchOnly, rule);
        default:
            return std::make_unique<Rider>(rule);
    }
}

}  // namespace brn::sim
