#pragma once
// The properties the file readers must keep for any input, shared by the fuzz targets and
// by the unit test that replays every input the fuzzers ever found: no crash, a refused
// file leaves the world as it was, and an accepted file writes back to the same bytes.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>

#include "world/files.h"

namespace brn::fuzz {

enum class Target { JockeyFile, RaceFile, BloodlineFile, SavedGame, SavedGameExact };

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
    }
    return "?";
}

// A failed property ends the process loudly, so the fuzzer keeps the input.
inline void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "file reader property broken: %s\n", what);
    std::abort();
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

// Checks inputs against the game's static data. The worlds an input is read into are made
// once and reused from input to input: a fuzzer runs thousands of inputs a second, and
// fresh 200 kB worlds for each would cost more than the checks.
class ReaderChecks {
  public:
    explicit ReaderChecks(const World& staticWorld)
        : staticWorld_(std::make_unique<World>(staticWorld)),
          emptyWorld_(std::make_unique<World>()),
          world_(std::make_unique<World>()),
          again_(std::make_unique<World>()) {}

    void Check(Target target, std::span<const uint8_t> input) {
        switch (target) {
            case Target::SavedGame:
                CheckSavedGame(input);
                break;
            case Target::SavedGameExact:
                CheckSavedGame(ToSaveLength(input));
                break;
            default:
                CheckDataFile(target, input);
                break;
        }
    }

  private:
    // Pads with zeros or cuts the input to the saved game's length, so that mutations
    // reach the checks of the values instead of stopping at the length.
    std::span<const uint8_t> ToSaveLength(std::span<const uint8_t> input) {
        const std::size_t kept = std::min(input.size(), kSaveFileSize);
        padded_.assign(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(kept));
        padded_.resize(kSaveFileSize, 0);
        return padded_;
    }

    void CheckDataFile(Target target, std::span<const uint8_t> input) {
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
            return;
        }
        Bytes written = encode(world);
        Require(SameExceptIgnored(input, written, target), "an accepted data file writes back other bytes");
        *again_ = *emptyWorld_;
        Require(decode(written, *again_, nullptr), "a written data file is refused");
    }

    // The saved game is read against the static data of the game folder. Most inputs are
    // refused; a refused input must leave the world as it was, which is checked on the whole
    // world, so the next input needs no fresh copy of it.
    void CheckSavedGame(std::span<const uint8_t> input) {
        World& world = *world_;
        if (!worldIsStatic_) world = *staticWorld_;
        FileFault fault = DecodeSavedGame(input, world, nullptr);
        if (fault != FileFault::None) {
            Require(world == *staticWorld_, "a refused saved game changed the world");
            worldIsStatic_ = true;
            return;
        }
        worldIsStatic_ = false;
        EncodeSavedGame(world, written_);
        // The format tag is written as 40 whatever was read.
        Require(written_.size() == input.size(), "an accepted saved game has another length");
        Require(std::equal(written_.begin() + 4, written_.end(), input.begin() + 4),
                "an accepted saved game writes back other bytes");
        *again_ = *staticWorld_;
        Require(DecodeSavedGame(written_, *again_, nullptr) == FileFault::None, "a written saved game is refused");
    }

    std::unique_ptr<World> staticWorld_;
    std::unique_ptr<World> emptyWorld_;
    std::unique_ptr<World> world_;
    std::unique_ptr<World> again_;
    bool worldIsStatic_ = false;  // world_ still equals the static world
    Bytes written_;               // what the world read from an input writes back
    Bytes padded_;                // an input brought to the saved game's length
};

}  // namespace brn::fuzz
