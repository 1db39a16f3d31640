#include "simulation.h"

#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "invariants.h"
#include "picture.h"
#include "raceday/race_sequence.h"
#include "raceday/settlement.h"
#include "report.h"
#include "season/new_game.h"
#include "shell/settings.h"
#include "world/file_access.h"
#include "world/file_messages.h"
#include "world/files.h"
#include "world/names_en.h"

namespace brn::sim {
namespace {

// Far beyond the slowest race (3,600 m takes about 3,500 steps): a race still running
// then would never end.
constexpr int32_t kStepLimit = 100000;
constexpr int64_t kProgressEvery = 1000;

// The settings dialog closed with OK, the level of --level chosen and the question
// answered Yes.
void CloseSettings(World& world, const Options& options) {
    SettingsValues chosen = SettingsOnOpening(world);
    // --level counts from 1 and the dialog's entries from 0: level 3 becomes entry 2. Without
    // --level the entry from SettingsOnOpening stands.
    if (options.level) chosen.levelEntry = *options.level - 1;
    ApplySettings(world, chosen);
}

// A saved game must load again and save to the same bytes.
std::optional<std::string> CheckSaveRoundTrip(const World& world) {
    Bytes saved = EncodeSavedGame(world);
    // Decoding writes over a copy of the live world, so whatever it does not set keeps its live
    // value.
    auto reloaded = std::make_unique<World>();
    *reloaded = world;
    std::string detail;
    if (DecodeSavedGame(saved, *reloaded, &detail) != FileFault::None) return "saved game refused: " + detail;
    if (EncodeSavedGame(*reloaded) != saved) return "saved game changed on a second save";
    return std::nullopt;
}

// After the calendar moved on: the year's end when the year's last race has passed.
bool AfterCalendar(Game& game, bool yearEnded, SeasonStats& stats, const Options& options, std::ostream& err) {
    if (!yearEnded) return true;
    // The figures are read first because they belong to the year that TurnOverYear closes; the
    // save check then sees the world after the turnover.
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
    const bool riding = race.playerRunner >= 0 && rider.PressesKeys();
    while (!RaceFinished(race)) {
        if (race.raceTick >= kStepLimit) {
            err << "the race did not finish after " << kStepLimit << " steps\n";
            return false;
        }
        if (riding) rider.RideStep(game, nullptr);
        AdvanceRace(game);
    }
    return true;
}

}  // namespace

bool RunRaceDay(Game& game, SeasonStats& stats, const Options& options, std::ostream& err) {
    Rider passive;
    return RunRaceDay(game, stats, options, passive, err);
}

bool RunRaceDay(Game& game, SeasonStats& stats, const Options& options, Rider& rider, std::ostream& err) {
    rider.RaceDayBeginning();
    RiderRaceDayUi ui(rider);
    if (!OpenRace(game, ui)) {
        stats.RaceCalledOff(game);
    } else {
        if (options.check) {
            if (auto broken = CheckField(game)) {
                err << "invariant broken after building the field: " << *broken << "\n";
                return false;
            }
        }
        stats.RaceStarting(game);
        if (!RunRace(game, rider, err)) return false;
        SettleRace(game);
        stats.RaceSettled(game);
    }
    const bool yearEnded = CloseRaceDay(game);
    return AfterCalendar(game, yearEnded, stats, options, err);
}

namespace {

// The run's race days, checked after each when asked; false when a check fails.
bool RunRaceDays(Game& game, SeasonStats& stats, const Options& options, Rider& rider, std::ostream& err) {
    for (int64_t day = 0; day < options.raceDays; ++day) {
        if (!RunRaceDay(game, stats, options, rider, err)) return false;
        if (options.check) {
            if (auto broken = CheckWorld(game.world)) {
                err << "invariant broken after race day " << day + 1 << ": " << *broken << "\n";
                return false;
            }
        }
        if (!options.quiet && options.raceDays >= 2 * kProgressEvery && (day + 1) % kProgressEvery == 0)
            err << "race day " << day + 1 << " of " << options.raceDays << ", " << game.world.clock.year << "\n";
    }
    return true;
}

// The player's rider: the key script's, else the rider named; written down when asked.
class PlayerRider {
  public:
    explicit PlayerRider(const Options& options) {
        if (options.keys) {
            script_ = std::make_unique<ScriptRider>(*options.keys, options.ridingRule);
        } else {
            named_ = MakeRider(options.rider, options.ridingRule);
        }
        if (options.recordKeys) recording_ = std::make_unique<RecordingRider>(inner());
    }
    Rider& rider() { return recording_ ? *recording_ : inner(); }
    const ScriptRider* script() const { return script_.get(); }
    const RecordingRider* recording() const { return recording_.get(); }

  private:
    Rider& inner() { return script_ ? static_cast<Rider&>(*script_) : *named_; }

    std::unique_ptr<ScriptRider> script_;
    std::unique_ptr<Rider> named_;
    std::unique_ptr<RecordingRider> recording_;
};

// What a key script's keys met, for the tester who wonders whether they acted at all.
void WriteKeyCounts(const KeyCounts& counts, std::ostream& err) {
    err << "keys: " << counts.pressed << " acted, " << counts.besideNeighbour << " beside a level runner ("
        << counts.besideFinished << " of them past the line), " << counts.movesHeld << " moves kept back by one, "
        << counts.afterOwnFinish << " after the player's runner finished; " << counts.secondMounts
        << " second mounts taken\n";
}

// The rider's keys and answers as a key script that replays the run.
bool WriteRecordedKeys(const Options& options, const KeyScript& script, std::ostream& err) {
    std::string heading =
        "brn-sim --seed " + std::to_string(options.seed) + " --race-days " + std::to_string(options.raceDays);
    if (options.level) heading += " --level " + std::to_string(*options.level);
    if (options.load) heading += " --load " + Utf8FromPath(*options.load);
    heading += std::string(" --riding-rule ") + RidingRuleName(options.ridingRule) + "\n" +
               (options.keys ? std::string("keys of a key script")
                             : std::string("keys of the rider ") + RiderKindName(options.rider));
    std::ofstream out(*options.recordKeys, std::ios::binary | std::ios::trunc);
    out << KeyScriptText(script, heading);
    out.close();
    if (out.fail()) {
        err << "brn-sim: cannot write " << Utf8FromPath(*options.recordKeys) << "\n";
        return false;
    }
    return true;
}

// The saved game of --load, or a new game: false, with the player's message and the file's
// fault on err, when the save is refused.
bool OpenGame(Game& game, const Options& options, std::ostream& err) {
    if (!options.load) {
        StartNewGame(game);
        CloseSettings(game.world, options);
        return true;
    }
    FileReport report;
    if (LoadGameFile(game.world, *options.load, &report) == 0) return true;
    err << LoadFailureMessage(report) << "\n";
    if (!report.detail.empty()) err << Utf8FromPath(*options.load) << ": " << report.detail << "\n";
    return false;
}

}  // namespace

int RunSimulation(const Options& options, std::ostream& out, std::ostream& err, KeyCounts* keyCounts) {
    int64_t next = options.seed;
    auto game = MakeGame([next]() mutable { return next++; });
    FileReport report;
    if (LoadDataFiles(game->world, options.dataDir, &report) != 0) {
        err << DataFileMessage(report) << "\n"
            << Utf8FromPath(options.dataDir / PathFromUtf8(report.fileName)) << ": " << report.detail << "\n";
        return 1;
    }
    // The English names are optional, for the English pictures; the season is the same without.
    std::string namesDetail;
    if (LoadNameFile(game->world, options.dataDir, game->names, &namesDetail) == NameFileOutcome::Refused)
        err << kNameFileName << ": " << namesDetail << "; the names are shown in Japanese\n";
    game->SeedFromClock();
    if (!OpenGame(*game, options, err)) return 1;

    SeasonStats stats;
    PlayerRider player(options);
    const bool ran = RunRaceDays(*game, stats, options, player.rider(), err);
    if (const ScriptRider* script = player.script()) {
        if (keyCounts) *keyCounts = script->counts();
        if (!options.quiet) WriteKeyCounts(script->counts(), err);
    }
    if (player.recording() && !WriteRecordedKeys(options, player.recording()->script(), err)) return 1;
    if (!ran) return 1;

    if (options.save) {
        if (SaveGameFile(game->world, *options.save, &report) != 0) {
            err << kSaveFailedMessage << "\n" << Utf8FromPath(*options.save) << ": " << report.detail << "\n";
            return 1;
        }
    }
    if (options.picture && !WritePicture(*game, options.pictureScreen, options.pictureZoom, options.pictureLanguage,
                                         options.bitmapDir, *options.picture, err)) {
        return 1;
    }
    if (options.json)
        WriteJsonReport(stats, out);
    else
        WriteTextReport(stats, out);
    return 0;
}

}  // namespace brn::sim
