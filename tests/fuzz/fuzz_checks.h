#pragma once
// The properties the file readers must keep for any input, shared by the fuzz targets and
// by the unit test that replays every input the fuzzers ever found: no crash, a refused
// file leaves the world as it was, an accepted file writes back to the same bytes, and an
// accepted saved game can be played on: race days and a year end, without overflow.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "raceday/race_day_ui.h"
#include "raceday/race_sequence.h"
#include "raceday/settlement.h"
#include "raceday/simulation.h"
#include "season/new_game.h"
#include "world/file_access.h"
#include "world/files.h"
#include "world/names_en.h"

namespace brn::fuzz {

enum class Target { JockeyFile, RaceFile, BloodlineFile, SavedGame, SavedGameExact, NameFile };

// What the reader answered an input that kept every property.
enum class Verdict { Accepted, Refused };

inline void PrintTo(Verdict verdict, std::ostream* out) {
    *out << (verdict == Verdict::Accepted ? "accepted" : "refused");
}

inline const char* TargetName(Target target) {
    switch (target) {
        case Target::JockeyFile:
            return "jockey_file";
        case Target::RaceFile:
            return "race_file";
        case Target::BloodlineFile:
            return "bloodline_file";
        case Target::SavedGame:
            return "saved_game";
        case Target::SavedGameExact:
            return "saved_game_exact";
        case Target::NameFile:
            return "name_file";
    }
    return "?";
}

using DecodeFn = bool (*)(std::span<const uint8_t>, World&, std::string*);
using EncodeFn = Bytes (*)(const World&);

// Bytes 12 to 23 of the race file are read and ignored, so they are written back as 0.
inline bool SameExceptIgnored(std::span<const uint8_t> input, const Bytes& written, Target target) {
    if (input.size() != written.size()) return false;
    for (std::size_t i = 0; i < input.size(); ++i) {
        bool ignored = target == Target::RaceFile && i >= 12 && i < 24;
        if (!ignored && input[i] != written[i]) return false;
    }
    return true;
}

// A failed property ends the process loudly, so the fuzzer keeps the input.
inline void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "file reader property broken: %s\n", what);
    std::abort();
}

// The saved games that the exact-length target edits, by name: an input's first byte picks
// one of them, so the byte means the same game and day on every machine, whatever other
// files the folder holds and however often the golden saves are written again. New bases go
// at the end, so that the inputs kept so far keep their meaning.
inline constexpr const char* kBaseSaveNames[] = {"seed1_day0.sv", "seed1_day40.sv", "seed1_day600.sv",
                                                 "seed2_day0.sv", "seed2_day40.sv", "seed2_day600.sv"};

inline std::vector<Bytes> ReadBaseSaves(const std::filesystem::path& folder) {
    std::vector<Bytes> saves;
    for (const char* name : kBaseSaveNames) {
        Bytes bytes = ReadWholeFile(folder / name, kSaveFileSize).value_or(Bytes{});
        if (bytes.size() != kSaveFileSize) {
            std::fprintf(stderr, "base saved game %s is missing or not a saved game\n", name);
            std::abort();
        }
        saves.push_back(std::move(bytes));
    }
    return saves;
}

// A headless race day: the field, the race run to its end and settled, the clock, and the
// year end when that was the year's last race. True when the year ended.
inline bool PlayRaceDay(Game& game) {
    SilentRaceDayUi ui;
    if (OpenRace(game, ui)) {
        // No race of sound figures runs this long (the longest is some 3,000 steps).
        for (int32_t step = 0; !RaceFinished(game.race); ++step) {
            Require(step < 100000, "an accepted saved game runs a race that never ends");
            AdvanceRace(game);
        }
        SettleRace(game);
    }
    if (!CloseRaceDay(game)) return false;
    TurnOverYear(game);
    return true;
}

// Every race from the saved date to the year end, and the year end.
inline void PlayYear(Game& game) {
    for (int32_t race = 0; race <= kWeekSlots * kRaceSlots; ++race)
        if (PlayRaceDay(game)) return;
    Require(false, "a year of race days does not end the year");
}

// A few race days from the saved date, then the year's last race and its year end.
inline void PlayOn(Game& game, int32_t raceDays) {
    game.random.Seed(1);
    for (int32_t day = 0; day < raceDays; ++day)
        if (PlayRaceDay(game)) break;
    World& world = game.world;
    world.clock = GameClock{world.clock.year, 12, world.weeksPerMonth, world.racesPerDay};
    Require(PlayRaceDay(game), "the year's last race does not end the year");
}

// Checks inputs against the game's static data. The worlds an input is read into are made
// once and reused from input to input: a fuzzer runs thousands of inputs a second, and
// fresh 200 kB worlds for each would cost more than the checks.
class ReaderChecks {
  public:
    static constexpr int32_t kRaceDaysAfterLoad = 1;

    // baseSaves: real saved games of the static data, which the exact-length target edits.
    // playEvery: an accepted saved game is played on when the hash of its input is a
    // multiple of this. Playing costs some thirty times what reading does under the
    // sanitizers, so the fuzzers play on one input in kFuzzerPlayEvery; the hash makes the
    // choice the same for an input on every run, and the unit tests play on every one.
    static constexpr uint32_t kFuzzerPlayEvery = 512;
    ReaderChecks(const World& staticWorld, std::vector<Bytes> baseSaves, uint32_t playEvery = 1)
        : playEvery_(playEvery),
          baseSaves_(std::move(baseSaves)),
          staticWorld_(std::make_unique<World>(staticWorld)),
          emptyWorld_(std::make_unique<World>()),
          world_(std::make_unique<World>()),
          again_(std::make_unique<World>()),
          game_(std::make_unique<Game>()) {
        // A base that stopped loading would leave the target fuzzing the version check alone.
        Require(!baseSaves_.empty(), "no base saved games to edit");
        for (const Bytes& base : baseSaves_) {
            *again_ = staticWorld;
            Require(DecodeSavedGame(base, *again_, nullptr) == FileFault::None, "a base saved game does not load");
        }
    }

    Verdict Check(Target target, std::span<const uint8_t> input) {
        switch (target) {
            case Target::SavedGame:
                return CheckSavedGame(input);
            case Target::SavedGameExact:
                return CheckSavedGame(EditedSave(input));
            case Target::NameFile:
                return CheckNameFile(input);
            default:
                return CheckDataFile(target, input);
        }
    }

    // The exact-length target reads its input as edits of a real saved game. The first
    // byte picks one of the base saves, in the order of kBaseSaveNames; then each edit is an offset (three bytes, low
    // byte first, taken modulo the file's length), a count, and that many bytes to write there. Every file of the saved
    // game's length is some base with edits, so no file is out of reach; but the inputs stay a few bytes long, where
    // whole saves would have the fuzzer copy 168 kB into freshly mapped memory for each one.
    std::span<const uint8_t> EditedSave(std::span<const uint8_t> input) {
        edited_ = baseSaves_[input.empty() ? 0 : input[0] % baseSaves_.size()];
        std::size_t at = 1;
        while (at + 4 <= input.size()) {
            std::size_t offset =
                (std::size_t{input[at]} | std::size_t{input[at + 1]} << 8 | std::size_t{input[at + 2]} << 16) %
                edited_.size();
            std::size_t count = std::min<std::size_t>(input[at + 3], input.size() - (at + 4));
            at += 4;
            // An edit that runs past the end of the file is cut there.
            std::copy_n(input.begin() + static_cast<std::ptrdiff_t>(at), std::min(count, edited_.size() - offset),
                        edited_.begin() + static_cast<std::ptrdiff_t>(offset));
            at += count;
        }
        return edited_;
    }

  private:
    Verdict CheckDataFile(Target target, std::span<const uint8_t> input) {
        DecodeFn decode = target == Target::JockeyFile ? DecodeJockeyFile
                          : target == Target::RaceFile ? DecodeRaceFile
                                                       : DecodeBloodlineFile;
        EncodeFn encode = target == Target::JockeyFile ? EncodeJockeyFile
                          : target == Target::RaceFile ? EncodeRaceFile
                                                       : EncodeBloodlineFile;
        World& world = *world_;
        world = *emptyWorld_;
        if (!decode(input, world, nullptr)) {
            Require(encode(world) == encode(*emptyWorld_), "a refused data file changed the world");
            return Verdict::Refused;
        }
        Bytes written = encode(world);
        Require(SameExceptIgnored(input, written, target), "an accepted data file writes back other bytes");
        *again_ = *emptyWorld_;
        Require(decode(written, *again_, nullptr), "a written data file is refused");
        return Verdict::Accepted;
    }

    // The English names are read against the static data of the game folder; what is
    // accepted writes back to the same bytes, and every name the game can ask for is shown.
    Verdict CheckNameFile(std::span<const uint8_t> input) {
        static_assert(std::is_trivially_copyable_v<EnglishNames>);
        EnglishNames& names = game_->names;
        names = EnglishNames{};
        CopyText(names.jockeys[1], "Before");
        const EnglishNames before = names;
        if (!DecodeNameFile(input, *staticWorld_, names, nullptr)) {
            Require(std::memcmp(&names, &before, sizeof names) == 0, "a refused name file changed the names");
            return Verdict::Refused;
        }
        const Bytes written = EncodeNameFile(*staticWorld_, names);
        Require(written.size() == input.size() && std::equal(written.begin(), written.end(), input.begin()),
                "an accepted name file writes back other bytes");
        game_->world = *staticWorld_;
        game_->language = Language::English;
        for (int32_t slot = 0; slot < kJockeySlots; ++slot)
            Require(!ContainsNul(ShownJockeyName(*game_, slot)), "jockey");
        for (int32_t week = 0; week < kWeekSlots; ++week)
            for (int32_t race = 0; race < kRaceSlots; ++race)
                Require(!ContainsNul(ShownRaceName(*game_, week, race)), "race");
        for (int32_t slot = 0; slot < kBloodlineSlots; ++slot)
            Require(!ContainsNul(ShownBloodlineName(*game_, slot)), "bloodline");
        // Every name of the parts fits the narrowest name field.
        for (const std::string& prefix : HorseNamePrefixesCp932())
            for (const std::string& suffix : HorseNameSuffixesCp932()) {
                const std::string shown = ShownHorseName(*game_, prefix + suffix);
                Require(!ContainsNul(shown) && shown.size() <= kEnglishHorseNameChars, "horse name");
            }
        return Verdict::Accepted;
    }

    static bool ContainsNul(const std::string& text) { return text.find('\0') != std::string::npos; }

    // The saved game is read against the static data of the game folder. Most inputs are
    // refused; a refused input must leave the world as it was, which is checked on the whole
    // world, so the next input needs no fresh copy of it.
    Verdict CheckSavedGame(std::span<const uint8_t> input) {
        World& world = *world_;
        if (!worldIsStatic_) world = *staticWorld_;
        FileFault fault = DecodeSavedGame(input, world, nullptr);
        if (fault != FileFault::None) {
            Require(IsStatic(world), "a refused saved game changed the world");
            worldIsStatic_ = true;
            return Verdict::Refused;
        }
        worldIsStatic_ = false;
        CheckWriteBack(input);
        // The game plays on from what it accepted.
        if (InputHash(input) % playEvery_ == 0) {
            game_->world = world;
            PlayOn(*game_, kRaceDaysAfterLoad);
            // The game saved then loads again.
            std::string detail;
            if (CheckSavedGameBytes(EncodeSavedGame(game_->world), *staticWorld_, &detail) != FileFault::None)
                std::fprintf(stderr, "refused after play: %s\n", detail.c_str());
            Require(detail.empty(), "a saved game played on from an accepted one is refused");
        }
        return Verdict::Accepted;
    }

    // The standard library's hash of the bytes: it is not instrumented for coverage, where
    // a loop of our own over a whole 168 kB save would be traced byte by byte.
    static std::size_t InputHash(std::span<const uint8_t> input) {
        return std::hash<std::string_view>{}(
            std::string_view(reinterpret_cast<const char*>(input.data()), input.size()));
    }

    void CheckWriteBack(std::span<const uint8_t> input) {
        EncodeSavedGame(*world_, written_);
        // The format tag is written as 40 whatever was read.
        Require(written_.size() == input.size(), "an accepted saved game has another length");
        // memcmp, not a loop the coverage instrumentation would trace byte by byte.
        Require(std::memcmp(written_.data() + 4, input.data() + 4, input.size() - 4) == 0,
                "an accepted saved game writes back other bytes");
        // Only the format tag can differ. Where it does not, the written file is the input
        // that was just accepted, and reading it again would prove nothing new.
        if (std::equal(written_.begin(), written_.begin() + 4, input.begin())) return;
        *again_ = *staticWorld_;
        Require(DecodeSavedGame(written_, *again_, nullptr) == FileFault::None, "a written saved game is refused");
    }

    // Whether a world still equals the static one. Its bytes are compared first, in one
    // cheap sweep; only where they differ (in padding, say) do the values decide.
    bool IsStatic(const World& world) const {
        static_assert(std::is_trivially_copyable_v<World>);
        return std::memcmp(&world, staticWorld_.get(), sizeof(World)) == 0 || world == *staticWorld_;
    }

    uint32_t playEvery_;
    std::vector<Bytes> baseSaves_;
    std::unique_ptr<World> staticWorld_;
    std::unique_ptr<World> emptyWorld_;
    std::unique_ptr<World> world_;
    std::unique_ptr<World> again_;
    std::unique_ptr<Game> game_;  // plays on from an accepted save
    bool worldIsStatic_ = false;  // world_ still equals the static world
    Bytes written_;               // what the world read from an input writes back
    Bytes edited_;                // a base save with an input's edits
};

}  // namespace brn::fuzz
