// Replays every input the fuzzers have kept under regressions/<target>/ and the game's own
// files, through the same properties the fuzzers check.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "fuzz/fuzz_checks.h"

namespace brn::fuzz {
namespace {

namespace fs = std::filesystem;

Bytes ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class FileReaderRegression : public ::testing::Test {
  protected:
    void SetUp() override {
        staticWorld_ = std::make_unique<World>();
        ASSERT_EQ(LoadDataFiles(*staticWorld_, BRN_GAME_DIR), 0) << "build the game data first";
    }
    std::unique_ptr<World> staticWorld_;
};

TEST_F(FileReaderRegression, KeptInputsKeepEveryProperty) {
    const Target targets[] = {Target::JockeyFile, Target::RaceFile, Target::BloodlineFile, Target::SavedGame,
                              Target::SavedGameExact};
    for (Target target : targets) {
        fs::path folder = fs::path(BRN_REGRESSION_DIR) / TargetName(target);
        if (!fs::exists(folder)) continue;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (!entry.is_regular_file() || entry.path().filename() == ".gitkeep") continue;
            SCOPED_TRACE(entry.path().string());
            CheckInput(target, *staticWorld_, ReadAll(entry.path()));
        }
    }
}

TEST_F(FileReaderRegression, TheGamesOwnFilesKeepEveryProperty) {
    fs::path game = BRN_GAME_DIR;
    CheckInput(Target::JockeyFile, *staticWorld_, ReadAll(game / kJockeyFileName));
    CheckInput(Target::RaceFile, *staticWorld_, ReadAll(game / kRaceFileName));
    CheckInput(Target::BloodlineFile, *staticWorld_, ReadAll(game / kBloodlineFileName));
    Bytes empty = EncodeSavedGame(World{});
    CheckInput(Target::SavedGame, *staticWorld_, empty);  // refused: a zero clock
    CheckInput(Target::SavedGameExact, *staticWorld_, Bytes{1, 2, 3});
}

}  // namespace
}  // namespace brn::fuzz
