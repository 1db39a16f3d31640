// Replays every input the fuzzers have kept under regressions/<target>/ and the game's own
// files, through the same properties the fuzzers check.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "fuzz/fuzz_checks.h"
#include "world/validation.h"

namespace brn::fuzz {
namespace {

namespace fs = std::filesystem;

// Runs kept fuzzer inputs, the game's own files and specially built saves through ReaderChecks as
// ordinary unit tests. The fixture loads the static data and the base saves anew for each test,
// then builds the checks from them. The later tests pin down what the exact-length target rests
// on: the bounds a save is held to, the order of the base saves and the way an input is read as
// edits.
Bytes ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives empty bytes, since its stream ends at once.
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class FileReaderRegression : public ::testing::Test {
  protected:
    void SetUp() override {
        staticWorld_ = std::make_unique<World>();
        ASSERT_EQ(LoadDataFiles(*staticWorld_, BRN_GAME_DIR), 0) << "build the game data first";
        baseSaves_ = ReadBaseSaves(BRN_BASE_SAVES_DIR);
        ASSERT_FALSE(baseSaves_.empty()) << "no saved games to edit in " << BRN_BASE_SAVES_DIR;
        // playEvery stays at its default of 1, and any hash modulo 1 is 0, so every accepted save
        // is also played on. The saves are passed by copy, which leaves baseSaves_ whole for the
        // tests.
        checks_ = std::make_unique<ReaderChecks>(*staticWorld_, baseSaves_);
    }
    std::unique_ptr<World> staticWorld_;
    std::vector<Bytes> baseSaves_;
    std::unique_ptr<ReaderChecks> checks_;
};

// A kept input is named after what the reader must answer it, accepted-... or refused-...;
// every target keeps some, so that a folder emptied by mistake fails here.
std::optional<Verdict> VerdictOfName(const std::string& name) {
    if (name.starts_with("accepted-")) return Verdict::Accepted;
    if (name.starts_with("refused-")) return Verdict::Refused;
    return std::nullopt;
}

TEST_F(FileReaderRegression, KeptInputsKeepEveryPropertyAndTheirVerdict) {
    const Target targets[] = {Target::JockeyFile, Target::RaceFile,       Target::BloodlineFile,
                              Target::SavedGame,  Target::SavedGameExact, Target::NameFile};
    for (Target target : targets) {
        const fs::path folder = fs::path(BRN_REGRESSION_DIR) / TargetName(target);
        SCOPED_TRACE(folder.string());
        int kept = 0;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            const std::string name = entry.path().filename().string();
            SCOPED_TRACE(name);
            const std::optional<Verdict> expected = VerdictOfName(name);
            ASSERT_TRUE(expected.has_value()) << "name a kept input accepted-... or refused-...";
            EXPECT_EQ(checks_->Check(target, ReadAll(entry.path())), *expected);
            ++kept;
        }
        EXPECT_GE(kept, 2) << "too few kept inputs";
    }
}

TEST_F(FileReaderRegression, TheGamesOwnFilesKeepEveryProperty) {
    fs::path game = BRN_GAME_DIR;
    EXPECT_EQ(checks_->Check(Target::JockeyFile, ReadAll(game / kJockeyFileName)), Verdict::Accepted);
    EXPECT_EQ(checks_->Check(Target::RaceFile, ReadAll(game / kRaceFileName)), Verdict::Accepted);
    EXPECT_EQ(checks_->Check(Target::BloodlineFile, ReadAll(game / kBloodlineFileName)), Verdict::Accepted);
    EXPECT_EQ(checks_->Check(Target::NameFile, ReadAll(game / kNameFileName)), Verdict::Accepted);
    Bytes empty = EncodeSavedGame(World{});
    EXPECT_EQ(checks_->Check(Target::SavedGame, empty), Verdict::Refused);  // a zero clock
    // Three bytes pick the second base and edit nothing: it loads as it is.
    EXPECT_EQ(checks_->Check(Target::SavedGameExact, Bytes{1, 2, 3}), Verdict::Accepted);
    // Any format tag loads, and the file is written back with the game's own.
    EXPECT_EQ(checks_->Check(Target::SavedGameExact, Bytes{0, 0, 0, 0, 4, 1, 2, 3, 4}), Verdict::Accepted);
    // Each base save as it is: accepted.
    for (std::size_t base = 0; base < baseSaves_.size(); ++base) {
        EXPECT_EQ(checks_->Check(Target::SavedGameExact, Bytes{static_cast<uint8_t>(base)}), Verdict::Accepted) << base;
    }
}

// Every counter and date of a real save pushed to the end of what play can have brought it
// to by the save's date: the save is still accepted, a whole year of race days and its
// year end on it overflow nothing (the sanitizer build stops at the first signed overflow),
// and the save written then is accepted again. One step further, and it is refused.
void PushToTheBounds(World& w) {
    const SaveBounds& b = kSaveBounds;
    for (int32_t slot = 0; slot < kHorseSlots; ++slot) {
        HorseRecord& horse = w.horses[slot];
        if (horse.IsEmptySlot()) continue;
        const int32_t weeks = WeeksRunByBand(w, slot);
        horse.starts() = horse.wins() = weeks;
        horse.totalPrize() = horse.classEarnings() = weeks * save_bounds::kPrizePerRace;
        if (!horse.IsActive()) continue;
        const ValueRange rating = RatingBound(horse.age(), w.clock.month);
        for (int band = 0; band < 3; ++band) horse.distanceRating(band) = band == 1 ? rating.low : rating.high;
    }
    for (int32_t j = 0; j < w.jockeyCount; ++j) {
        JockeyRecord& jockey = w.jockeys[j];
        jockey.yearRides() = jockey.yearWins() = RacesRunThisYear(w);
        jockey.careerRides() = jockey.careerWins() = RacesRunInGame(w);
        jockey.yearPrize() = RacesRunThisYear(w) * save_bounds::kPrizePerRace;
        jockey.skill() = b.jockeySkill.high;
    }
    for (HallJockeyRow& row : w.hallJockeys) {
        row.prize() = b.hallJockeyPrize.high;
        row.year() = w.clock.year;
    }
    for (HallHorseRow& row : w.hallHorses) {
        row.totalPrize() = b.hallHorsePrize.high;
        row.wins() = b.hallHorseWins.high;
        row.foalingYear() = w.clock.year;
    }

    for (RecordTimeRow& row : w.recordTimes) row.time() = b.recordTime.low;
}

TEST_F(FileReaderRegression, ASaveAtTheEndOfEveryBoundPlaysAYearIntoASaveThatLoadsAndOneBeyondIsRefused) {
    const SaveBounds& b = kSaveBounds;
    struct Beyond {
        const char* what;
        std::function<void(World&)> step;
    };
    const Beyond beyond[] = {
        {"year", [&](World& w) { w.clock.year = b.year.high + 1; }},
        {"year before the first", [&](World& w) { w.clock.year = b.year.low - 1; }},
        {"starts", [&](World& w) { w.horses[7].starts() += 1; }},
        {"prize", [&](World& w) { w.horses[7].totalPrize() += 1; }},
        {"class earnings", [&](World& w) { w.horses[7].classEarnings() += 1; }},
        {"an old horse's starts",
         [&](World& w) {
             for (int32_t slot = kHorseSlots - 1; slot >= 0; --slot) {
                 if (w.horses[slot].IsEmptySlot()) continue;
                 w.horses[slot].starts() += 1;
                 return;
             }
         }},
        {"rating", [&](World& w) { w.horses[7].distanceRating(0) += 1; }},
        {"rating too low", [&](World& w) { w.horses[7].distanceRating(1) -= 1; }},
        {"jockey's rides of the year", [&](World& w) { w.jockeys[5].yearRides() += 1; }},
        {"jockey's wins beyond the rides", [&](World& w) { w.jockeys[5].yearWins() += 1; }},
        {"jockey's career rides", [&](World& w) { w.jockeys[5].careerRides() += 1; }},
        {"jockey's career wins beyond the rides", [&](World& w) { w.jockeys[5].careerWins() += 1; }},
        {"jockey's prize of the year", [&](World& w) { w.jockeys[5].yearPrize() += 1; }},
        {"jockey's skill", [&](World& w) { w.jockeys[5].skill() += 1; }},
        {"hall jockey's prize", [&](World& w) { w.hallJockeys[9].prize() += 1; }},
        {"hall jockey's year", [&](World& w) { w.hallJockeys[9].year() += 1; }},
        {"hall horse's prize", [&](World& w) { w.hallHorses[9].totalPrize() += 1; }},
        {"hall horse's wins", [&](World& w) { w.hallHorses[9].wins() += 1; }},
        {"hall horse's foaling year", [&](World& w) { w.hallHorses[9].foalingYear() += 1; }},
        {"negative hall prize", [&](World& w) { w.hallJockeys[0].prize() = -1; }},
        {"record time of no race", [&](World& w) { w.recordTimes[3].time() = b.recordTime.low - 1; }},
        {"record time beyond the first", [&](World& w) { w.recordTimes[3].time() = b.recordTime.high + 1; }},
        {"record time INT_MIN", [&](World& w) { w.recordTimes[3].time() = INT32_MIN; }},
    };
    for (std::size_t base = 0; base < baseSaves_.size(); ++base) {
        for (int32_t year : {kFirstYear + 1, b.year.high - 1}) {
            SCOPED_TRACE(std::string(kBaseSaveNames[base]) + " in " + std::to_string(year));
            auto world = std::make_unique<World>(*staticWorld_);
            ASSERT_EQ(DecodeSavedGame(baseSaves_[base], *world), FileFault::None);
            ASSERT_FALSE(world->horses[7].IsEmptySlot());
            world->clock.year = year;
            PushToTheBounds(*world);
            const Bytes bounded = EncodeSavedGame(*world);
            auto loaded = std::make_unique<World>(*staticWorld_);
            std::string detail;
            ASSERT_EQ(DecodeSavedGame(bounded, *loaded, &detail), FileFault::None) << detail;
            // A whole year of race days from the saved date, its year end, and the save then.
            auto game = std::make_unique<Game>();
            game->world = *loaded;
            game->random.Seed(static_cast<int32_t>(base));
            PlayYear(*game);
            EXPECT_EQ(game->world.clock.year, year + 1);
            auto rides = [](const World& w) {
                int64_t sum = 0;
                for (const JockeyRecord& jockey : w.jockeys) sum += jockey.careerRides();
                return sum;
            };
            EXPECT_GT(rides(game->world), rides(*loaded)) << "no race was run";
            const Bytes played = EncodeSavedGame(game->world);
            auto reloaded = std::make_unique<World>(*staticWorld_);
            EXPECT_EQ(DecodeSavedGame(played, *reloaded, &detail), FileFault::None) << detail;
            for (const Beyond& c : beyond) {
                SCOPED_TRACE(c.what);
                auto stepped = std::make_unique<World>(*loaded);
                c.step(*stepped);
                auto refused = std::make_unique<World>(*staticWorld_);
                EXPECT_EQ(DecodeSavedGame(EncodeSavedGame(*stepped), *refused), FileFault::Damaged);
            }
        }
    }
}

// Every base loads as it is and is picked by its name's place in kBaseSaveNames.
TEST_F(FileReaderRegression, TheBasesAreTheNamedGoldenSaves) {
    // Fatal, because the loop below indexes the names by the number of saves.
    ASSERT_EQ(baseSaves_.size(), std::size(kBaseSaveNames));
    // The first and sixth names are fixed here because kept inputs pick their base by position: a
    // reordered list would give old inputs another meaning.
    EXPECT_STREQ(kBaseSaveNames[0], "seed1_day0.sv");
    EXPECT_STREQ(kBaseSaveNames[5], "seed2_day600.sv");
    for (std::size_t base = 0; base < baseSaves_.size(); ++base) {
        SCOPED_TRACE(kBaseSaveNames[base]);
        // Compares the whole file on disk with what ReadBaseSaves returned, which proves both
        // content and order.
        EXPECT_EQ(baseSaves_[base], ReadAll(fs::path(BRN_BASE_SAVES_DIR) / kBaseSaveNames[base]));
        auto world = std::make_unique<World>(*staticWorld_);
        EXPECT_EQ(DecodeSavedGame(baseSaves_[base], *world), FileFault::None);
    }
}

// A base that no longer loads would leave the exact-length target fuzzing only the version
// check; the checks refuse to start with one.
TEST_F(FileReaderRegression, ABaseThatDoesNotLoadStopsTheChecksAtStart) {
    std::vector<Bytes> bases = baseSaves_;
    // The third base is damaged, not the first, so the constructor has to look beyond its first
    // save. Flipping a bit changes the byte whatever its value was.
    bases[2][4] ^= 1;  // another data version
    // Require aborts, so the constructor runs in a child process and the test itself goes on.
    EXPECT_DEATH(ReaderChecks(*staticWorld_, bases), "a base saved game does not load");
    // Undoes the first damage, so the next death has only the game level as its cause.
    bases = baseSaves_;
    bases.back()[kSaveFileSize - 12] = 99;  // game level 99
    EXPECT_DEATH(ReaderChecks(*staticWorld_, bases), "a base saved game does not load");
}

// The exact-length target's input: a byte that picks the base save, then edits of an
// offset (three bytes, low first), a count and the bytes.
TEST_F(FileReaderRegression, AnInputEditsTheBaseSaveItPicks) {
    struct Write {
        std::size_t offset;
        Bytes bytes;
    };
    // The writes give the final offset and only the bytes that land, so the expected file is built
    // without repeating the reader's arithmetic.
    struct Case {
        const char* what;
        Bytes input;
        std::size_t base;
        std::vector<Write> writes;
    };
    const auto bases = static_cast<uint8_t>(baseSaves_.size());
    const std::size_t last = kSaveFileSize - 1;
    // Ties the bytes 0x62, 0x90, 0x02 of the modulo case to the file's length: 168,034 modulo
    // 168,029 is 5. If the length changes, this stops the build until that case is worked out
    // again.
    static_assert(kSaveFileSize + 5 == 0x029062);
    // Some cases by their numbers: with six bases, a first byte of 7 picks base 1. Offset bytes
    // 0x10, 0x27, 0x00 make 0x2710, which is 10,000. In the cut edit, three bytes are aimed at the
    // last position: 1 is written, 2 and 3 are dropped but still consumed, and the next header
    // begins after them.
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
        // The span looks into the checks' own buffer, which the next call overwrites, so it is
        // used up within this round.
        std::span<const uint8_t> edited = checks_->EditedSave(c.input);
        // Must come before std::mismatch, which takes no end for the expected bytes and reads as
        // many as the edited file has.
        ASSERT_EQ(edited.size(), kSaveFileSize);
        auto [mismatch, _] = std::mismatch(edited.begin(), edited.end(), expected.begin());
        EXPECT_EQ(mismatch, edited.end()) << "first difference at byte " << (mismatch - edited.begin());
    }
}

}  // namespace
}  // namespace brn::fuzz
