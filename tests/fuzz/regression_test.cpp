// Replays every input the fuzzers have kept under regressions/<target>/ and the game's own
// files, through the same properties the fuzzers check.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <vector>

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
        baseSaves_ = ReadBaseSaves(BRN_BASE_SAVES_DIR);
        ASSERT_FALSE(baseSaves_.empty()) << "no saved games to edit in " << BRN_BASE_SAVES_DIR;
        checks_ = std::make_unique<ReaderChecks>(*staticWorld, baseSaves_);
    }
    std::vector<Bytes> baseSaves_;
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
    // Any format tag loads, and the file is written back with the game's own.
    checks_->Check(Target::SavedGameExact, Bytes{0, 0, 0, 0, 4, 1, 2, 3, 4});
    // Each base save as it is: accepted.
    for (std::size_t base = 0; base < baseSaves_.size(); ++base) {
        checks_->Check(Target::SavedGameExact, Bytes{static_cast<uint8_t>(base)});
    }
}

// The exact-length target's input: a byte that picks the base save, then edits of an
// offset (three bytes, low first), a count and the bytes.
TEST_F(FileReaderRegression, AnInputEditsTheBaseSaveItPicks) {
    struct Write {
        std::size_t offset;
        Bytes bytes;
    };
    struct Case {
        const char* what;
        Bytes input;
        std::size_t base;
        std::vector<Write> writes;
    };
    const auto bases = static_cast<uint8_t>(baseSaves_.size());
    const std::size_t last = kSaveFileSize - 1;
    static_assert(kSaveFileSize + 5 == 0x029062);
    const Case cases[] = {
        {"no input is the first base as it is", {}, 0, {}},
        {"the first byte picks the base, modulo their number", {static_cast<uint8_t>(bases + 1)}, 1, {}},
        {"an edit writes its bytes at its offset", {2, 0x10, 0x27, 0x00, 2, 0xAA, 0xBB}, 2, {{10000, {0xAA, 0xBB}}}},
        {"edits follow one another", {0, 1, 0, 0, 1, 0xEE, 3, 0, 0, 1, 0xDD}, 0, {{1, {0xEE}}, {3, {0xDD}}}},
        {"an offset is taken modulo the file's length", {0, 0x62, 0x90, 0x02, 1, 0x77}, 0, {{5, {0x77}}}},
        {"an edit past the end of the file is cut there, and the next edit follows its bytes",
         {0, static_cast<uint8_t>(last & 0xFF), static_cast<uint8_t>(last >> 8 & 0xFF),
          static_cast<uint8_t>(last >> 16), 3, 1, 2, 3, 0, 0, 0, 1, 9},
         0,
         {{last, {1}}, {0, {9}}}},
        {"a count beyond the input takes what is left", {0, 4, 0, 0, 200, 7, 8}, 0, {{4, {7, 8}}}},
        {"a header cut short writes nothing", {0, 1, 0, 0}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes expected = baseSaves_[c.base % baseSaves_.size()];
        for (const Write& write : c.writes)
            std::copy(write.bytes.begin(), write.bytes.end(), expected.begin() + write.offset);
        std::span<const uint8_t> edited = checks_->EditedSave(c.input);
        ASSERT_EQ(edited.size(), kSaveFileSize);
        auto [mismatch, _] = std::mismatch(edited.begin(), edited.end(), expected.begin());
        EXPECT_EQ(mismatch, edited.end()) << "first difference at byte " << (mismatch - edited.begin());
    }
}

}  // namespace
}  // namespace brn::fuzz
