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
        auto staticWorld = std::make_unique<World>();
        ASSERT_EQ(LoadDataFiles(*staticWorld, BRN_GAME_DIR), 0) << "build the game data first";
        checks_ = std::make_unique<ReaderChecks>(*staticWorld);
    }
    std::unique_ptr<ReaderChecks> checks_;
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
            checks_->Check(target, ReadAll(entry.path()));
        }
    }
}

TEST_F(FileReaderRegression, TheGamesOwnFilesKeepEveryProperty) {
    fs::path game = BRN_GAME_DIR;
    checks_->Check(Target::JockeyFile, ReadAll(game / kJockeyFileName));
    checks_->Check(Target::RaceFile, ReadAll(game / kRaceFileName));
    checks_->Check(Target::BloodlineFile, ReadAll(game / kBloodlineFileName));
    Bytes empty = EncodeSavedGame(World{});
    checks_->Check(Target::SavedGame, empty);  // refused: a zero clock
    checks_->Check(Target::SavedGameExact, Bytes{1, 2, 3});
}

}  // namespace
}  // namespace brn::fuzz
