// Golden runs: a new game from a fixed seed, run for a number of race days and saved, must
// give the committed saved game byte for byte. After a deliberate change of the rules or
// the data, regenerate them with scripts/update-golden-saves and say why in the commit.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "simulation.h"
#include "world/files.h"

namespace brn::sim {
namespace {

namespace fs = std::filesystem;

struct GoldenRun {
    int64_t seed;
    int64_t raceDays;
};

// A new game, a little more than a month of race days, and a little more than a year of race
// days: a new game starts in June, so 600 passes the first turnover and runs into the next year.
constexpr GoldenRun kGoldenRuns[] = {{1, 0}, {1, 40}, {1, 600}, {2, 0}, {2, 40}, {2, 600}};

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(GoldenRuns, SavedGamesMatchByteForByte) {
    bool update = std::getenv("BRN_UPDATE_GOLDEN") != nullptr;
    fs::path scratch = fs::temp_directory_path() / ("brn-golden-" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    for (const GoldenRun& run : kGoldenRuns) {
        std::string name = "seed" + std::to_string(run.seed) + "_day" + std::to_string(run.raceDays) + ".sv";
        SCOPED_TRACE(name);
        Options options;
        options.dataDir = BRN_GAME_DIR;
        options.seed = run.seed;
        options.raceDays = run.raceDays;
        options.save = scratch / name;
        options.check = true;
        options.quiet = true;
        std::ostringstream out, err;
        ASSERT_EQ(RunSimulation(options, out, err), 0) << err.str();
        fs::path golden = fs::path(BRN_GOLDEN_DIR) / name;
        if (update) {
            fs::create_directories(BRN_GOLDEN_DIR);
            fs::copy_file(scratch / name, golden, fs::copy_options::overwrite_existing);
        }
        ASSERT_TRUE(fs::exists(golden)) << "missing golden file; run scripts/update-golden-saves";
        std::string expected = ReadAll(golden);
        std::string actual = ReadAll(scratch / name);
        ASSERT_EQ(actual.size(), kSaveFileSize);
        EXPECT_TRUE(actual == expected) << "the run no longer gives the committed saved game";
    }
    fs::remove_all(scratch);
}

TEST(GoldenRuns, ALoadedGameGoesOnAsTheUninterruptedRun) {
    fs::path scratch = fs::temp_directory_path() / ("brn-resume-" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    auto run = [&](int64_t seed, int64_t days, std::optional<fs::path> load, fs::path save) {
        Options options;
        options.dataDir = BRN_GAME_DIR;
        options.seed = seed;
        options.raceDays = days;
        options.load = load;
        options.save = save;
        options.quiet = true;
        std::ostringstream out, err;
        EXPECT_EQ(RunSimulation(options, out, err), 0) << err.str();
    };
    // Every race day reseeds from the clock (one reading per race day after the start-up
    // reading), so a game saved and loaded goes on exactly as before when the clock reads
    // the same: the saved game holds everything the next race days depend on.
    run(5, 30, std::nullopt, scratch / "half.sv");
    run(5 + 30, 30, scratch / "half.sv", scratch / "resumed.sv");
    run(5, 60, std::nullopt, scratch / "whole.sv");
    EXPECT_EQ(ReadAll(scratch / "resumed.sv").size(), kSaveFileSize);
    EXPECT_TRUE(ReadAll(scratch / "resumed.sv") == ReadAll(scratch / "whole.sv"));
    fs::remove_all(scratch);
}

TEST(GoldenRuns, ReportShowsTheYear) {
    Options options;
    options.dataDir = BRN_GAME_DIR;
    options.seed = 3;
    options.raceDays = 20;
    options.quiet = true;
    std::ostringstream out, err;
    ASSERT_EQ(RunSimulation(options, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("== 1995"), std::string::npos) << out.str();
    options.json = true;
    std::ostringstream json;
    ASSERT_EQ(RunSimulation(options, json, err), 0);
    EXPECT_EQ(json.str().rfind("{\"years\":[{\"year\":1995", 0), 0u) << json.str();
}

}  // namespace
}  // namespace brn::sim
