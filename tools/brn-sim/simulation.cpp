#include "simulation.h"

#include <memory>
#include <optional>
#include <string>

#include "invariants.h"
#include "raceday/field_building.h"
#include "raceday/odds.h"
#include "raceday/settlement.h"
#include "raceday/simulation.h"
#include "report.h"
#include "season/calendar.h"
#include "season/new_game.h"
#include "season/rankings.h"
#include "world/file_access.h"
#include "world/file_messages.h"
#include "world/files.h"

namespace brn::sim {
namespace {

// Far beyond the slowest race (3,600 m takes about 3,500 steps): a race still running
// then would never end.
constexpr int32_t kStepLimit = 100000;
constexpr int64_t kProgressEvery = 1000;

// The settings dialog closed with OK: a level change answered Yes.
void CloseSettings(World& world, const Options& options) {
    if (options.level && *options.level != world.gameLevel) {
        world.gameLevel = *options.level;
        static constexpr int32_t kSkillByLevel[] = {20, 10, 0};
        world.jockeys[kPlayerJockey].skill() = kSkillByLevel[*options.level - 1];
    }
    world.reservedValue = 0;
}

// A saved game must load again and save to the same bytes.
std::optional<std::string> CheckSaveRoundTrip(const World& world) {
    Bytes saved = EncodeSavedGame(world);
    auto reloaded = std::make_unique<World>();
    *reloaded = world;
    std::string detail;
    if (DecodeSavedGame(saved, *reloaded, &detail) != FileFault::None) return "saved game refused: " + detail;
    if (EncodeSavedGame(*reloaded) != saved) return "saved game changed on a second save";
    return std::nullopt;
}

// After the calendar moved on: the year's end when the month is 13.
bool AfterCalendar(Game& game, SeasonStats& stats, const Options& options, std::ostream& err) {
    if (game.world.clock.month != 13) return true;
    ComputeRankings(game.world);
    UpdateHallOfFame(game.world);
    stats.YearEnded(game);
    TurnOverYear(game);
    if (options.check) {
        if (auto broken = CheckSaveRoundTrip(game.world)) {
            err << "invariant broken at the turn of the year: " << *broken << "\n";
            return false;
        }
    }
    return true;
}

// The race view's timer: before each step the rider may press one key, as a player
// between two ticks.
bool RunRace(Game& game, Rider& rider, std::ostream& err) {
    RaceState& race = game.race;
    if (race.playerRunner >= 0) rider.RaceStarting(game);
    while (race.finishedCount < race.fieldSize) {
        if (race.raceTick >= kStepLimit) {
            err << "the race did not finish after " << kStepLimit << " steps\n";
            return false;
        }
        if (race.playerRunner >= 0) RideOneStep(game, rider);
        race.raceTick += 1;
        StepRace(game);
        CheckFinish(game);
    }
    return true;
}

}  // namespace

bool RunRaceDay(Game& game, SeasonStats& stats, const Options& options, std::ostream& err) {
    Rider passive;
    return RunRaceDay(game, stats, options, passive, err);
}

bool RunRaceDay(Game& game, SeasonStats& stats, const Options& options, Rider& rider, std::ostream& err) {
    RiderRaceDayUi ui(rider);
    if (BuildField(game, ui) == 1) {
        stats.RaceCalledOff(game);
    } else {
        if (options.check) {
            if (auto broken = CheckField(game)) {
                err << "invariant broken after building the field: " << *broken << "\n";
                return false;
            }
        }
        ComputeOdds(game);
        stats.RaceStarting(game);
        if (!RunRace(game, rider, err)) return false;
        SettleRace(game);
        stats.RaceSettled(game);
    }
    AdvanceCalendar(game);
    return AfterCalendar(game, stats, options, err);
}

int RunSimulation(const Options& options, std::ostream& out, std::ostream& err) {
    int64_t next = options.seed;
    auto game = MakeGame([next]() mutable { return next++; });
    FileReport report;
    if (LoadDataFiles(game->world, options.dataDir, &report) != 0) {
        err << DataFileMessage(report) << "\n"
            << Utf8FromPath(options.dataDir / PathFromUtf8(report.fileName)) << ": " << report.detail << "\n";
        return 1;
    }
    game->SeedFromClock();
    if (options.load) {
        if (LoadGameFile(game->world, *options.load, &report) != 0) {
            err << LoadFailureMessage(report) << "\n";
            return 1;
        }
    } else {
        StartNewGame(*game);
        CloseSettings(game->world, options);
    }

    SeasonStats stats;
    std::unique_ptr<Rider> rider = MakeRider(options.rider);
    for (int64_t day = 0; day < options.raceDays; ++day) {
        if (!RunRaceDay(*game, stats, options, *rider, err)) return 1;
        if (options.check) {
            if (auto broken = CheckWorld(game->world)) {
                err << "invariant broken after race day " << day + 1 << ": " << *broken << "\n";
                return 1;
            }
        }
        if (!options.quiet && options.raceDays >= 2 * kProgressEvery && (day + 1) % kProgressEvery == 0)
            err << "race day " << day + 1 << " of " << options.raceDays << ", " << game->world.clock.year << "\n";
    }

    if (options.save) {
        if (SaveGameFile(game->world, *options.save, &report) != 0) {
            err << kSaveFailedMessage << "\n";
            return 1;
        }
    }
    if (options.json)
        WriteJsonReport(stats, out);
    else
        WriteTextReport(stats, out);
    return 0;
}

}  // namespace brn::sim
