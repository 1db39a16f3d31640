// Golden runs: a new game from a fixed seed, run for a number of race days and saved, must
// give the committed saved game byte for byte, and its season report (brn-sim --json) the
// committed text beside it, which shows a change in a readable diff. After a deliberate
// change of the rules or the data, rewrite them with scripts/update-golden and say why in
// the commit; a test run never writes them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "fixtures/golden_files.h"
#include "golden_fields.h"
#include "simulation.h"
#include "world/files.h"

namespace brn::sim {
namespace {

namespace fs = std::filesystem;
using brn::testing::NoStrayUpdateVariable;
using brn::testing::UpdatingGoldenFiles;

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

void WriteAll(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    ASSERT_TRUE(out.good()) << path;
}

// The report laid out one value a line, two spaces an indent, so that a change shows as a
// readable diff; the same JSON as brn-sim writes, but for the white space.
std::string IndentedJson(std::string_view json) {
    std::string out;
    int depth = 0;
    bool inString = false;
    auto newLine = [&] { out += "\n" + std::string(2 * static_cast<std::size_t>(depth), ' '); };
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            out += c;
            if (c == '\\' && i + 1 < json.size()) {
                out += json[++i];
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            out += c;
            inString = true;
        } else if ((c == '{' || c == '[') && i + 1 < json.size() && (json[i + 1] == '}' || json[i + 1] == ']')) {
            out += c;
            out += json[++i];
        } else if (c == '{' || c == '[') {
            out += c;
            ++depth;
            newLine();
        } else if (c == '}' || c == ']') {
            --depth;
            newLine();
            out += c;
        } else if (c == ',') {
            out += c;
            newLine();
        } else if (c == ':') {
            out += ": ";
        } else if (c != '\n') {
            out += c;
        }
    }
    return out + "\n";
}

std::string RunName(const GoldenRun& run) {
    return "seed" + std::to_string(run.seed) + "_day" + std::to_string(run.raceDays);
}

class GoldenRunTest : public ::testing::Test {
  protected:
    void SetUp() override { fs::create_directories(scratch); }
    void TearDown() override { fs::remove_all(scratch); }

    // The run's saved game and its JSON report.
    std::pair<std::string, std::string> Run(const GoldenRun& run, RidingRule rule) {
        Options options;
        options.ridingRule = rule;
        options.dataDir = BRN_GAME_DIR;
        options.seed = run.seed;
        options.raceDays = run.raceDays;
        options.save = scratch / (RunName(run) + ".sv");
        options.check = true;
        options.quiet = true;
        options.json = true;
        std::ostringstream out, err;
        EXPECT_EQ(RunSimulation(options, out, err), 0) << err.str();
        return {ReadAll(*options.save), out.str()};
    }

    // Compares a file of the run with its golden, or writes the golden when asked by
    // scripts/update-golden.
    void Compare(const std::string& file, const std::string& actual, bool binary,
                 const fs::path& folder = BRN_GOLDEN_DIR) {
        const fs::path golden = folder / file;
        if (UpdatingGoldenFiles()) {
            fs::create_directories(folder);
            WriteAll(golden, actual);
            return;
        }
        ASSERT_TRUE(fs::exists(golden)) << "missing golden file " << file << "; run scripts/update-golden";
        const std::string expected = ReadAll(golden);
        if (binary) {
            EXPECT_EQ(actual.size(), expected.size()) << file;
            EXPECT_TRUE(actual == expected) << file << " first differs in " << FirstDifference(actual, expected);
        } else {
            EXPECT_EQ(actual, expected) << file;
        }
    }

    fs::path scratch = fs::temp_directory_path() / ("brn-golden-" + std::to_string(::getpid()));
};

// The golden runs press no key, so the riding rule changes none of their bytes.
TEST_F(GoldenRunTest, SavedGamesAndReportsMatchTheGoldenFilesUnderEitherRidingRule) {
    if (!NoStrayUpdateVariable()) return;
    for (RidingRule rule : {RidingRule::Original, RidingRule::New}) {
        if (rule != RidingRule::Original && UpdatingGoldenFiles()) continue;
        for (const GoldenRun& run : kGoldenRuns) {
            SCOPED_TRACE(RunName(run) + " under the " + RidingRuleName(rule) + " rule");
            const auto [saved, report] = Run(run, rule);
            ASSERT_EQ(saved.size(), kSaveFileSize);
            Compare(RunName(run) + ".sv", saved, true);
            Compare(RunName(run) + ".json", IndentedJson(report), false);
        }
    }
}

// The ridden runs: a key script committed beside its saved game and season report. Three
// years of a career at levels 1 and 3 under either rule, the smart rider's keys recorded;
// and a dense script on the first career's save, a key at every step of every race the
// player rides, with keys past the race's end and on days the player does not ride, and
// the second mount at every dialog.
struct RiddenRun {
    const char* name;  // NAME.keys, NAME.sv and NAME.json in tests/golden/ridden
    int64_t seed;
    int64_t raceDays;
    int32_t level;     // of the new game; 0 for the saved game of the run `load`
    const char* load;  // a ridden run before it, whose saved game this one goes on from
    RidingRule rule;
    bool dense;  // its keys meet level runners, a move kept back and a finished own runner
};

constexpr RiddenRun kRiddenRuns[] = {
    {"career_level1_original", 31, 1728, 1, nullptr, RidingRule::Original, false},
    {"career_level1_new", 31, 1728, 1, nullptr, RidingRule::New, false},
    {"career_level3_original", 33, 1728, 3, nullptr, RidingRule::Original, false},
    {"career_level3_new", 33, 1728, 3, nullptr, RidingRule::New, false},
    {"dense_every_step", 50, 40, 0, "career_level1_original", RidingRule::Original, true},
};

std::vector<std::string> RiddenArguments(const RiddenRun& run, const fs::path& save) {
    const fs::path folder = BRN_RIDDEN_DIR;
    std::vector<std::string> args = {"--seed",        std::to_string(run.seed),
                                     "--race-days",   std::to_string(run.raceDays),
                                     "--riding-rule", RidingRuleName(run.rule),
                                     "--keys",        (folder / (std::string(run.name) + ".keys")).string(),
                                     "--save",        save.string(),
                                     "--check",       "--quiet",
                                     "--json"};
    if (run.load) {
        args.insert(args.end(), {"--load", (folder / (std::string(run.load) + ".sv")).string()});
    } else {
        args.insert(args.end(), {"--level", std::to_string(run.level)});
    }
    return args;
}

TEST_F(GoldenRunTest, RiddenRunsMatchTheirGoldenFiles) {
    if (!NoStrayUpdateVariable()) return;
    for (const RiddenRun& run : kRiddenRuns) {
        SCOPED_TRACE(run.name);
        std::string error;
        const std::optional<Options> options =
            ParseOptions(RiddenArguments(run, scratch / "ridden.sv"), BRN_GAME_DIR, &error);
        ASSERT_TRUE(options) << error;
        std::ostringstream out, err;
        KeyCounts counts;
        ASSERT_EQ(RunSimulation(*options, out, err, &counts), 0) << err.str();
        const std::string saved = ReadAll(*options->save);
        ASSERT_EQ(saved.size(), kSaveFileSize);
        Compare(std::string(run.name) + ".sv", saved, true, BRN_RIDDEN_DIR);
        Compare(std::string(run.name) + ".json", IndentedJson(out.str()), false, BRN_RIDDEN_DIR);
        // The script really rides: its keys act, and its second mounts answer dialogs.
        EXPECT_GT(counts.pressed, 1000);
        EXPECT_GT(counts.secondMounts, 0);
        if (!run.dense) continue;
        EXPECT_GT(counts.besideNeighbour, 0);
        EXPECT_GT(counts.movesHeld, 0);
        EXPECT_GT(counts.besideFinished, 0);
        EXPECT_GT(counts.afterOwnFinish, 0);
    }
}

// A difference is reported by the field and offset where it starts.
TEST(GoldenFieldsTest, ReportsAreKeptOneValueALine) {
    EXPECT_EQ(IndentedJson("{\"a\":[1,2],\"b\":{},\"c\":\"x,{y}\\\"\"}\n"),
              "{\n  \"a\": [\n    1,\n    2\n  ],\n  \"b\": {},\n  \"c\": \"x,{y}\\\"\"\n}\n");
}

TEST(GoldenFieldsTest, NameTheFieldAtAnOffset) {
    const std::pair<std::size_t, std::string> cases[] = {
        {0, "the format tag at offset 0"},
        {7, "the data version at offset 7"},
        {8, "horses[0].words[0] at offset 8"},
        {8 + 124 * 2 + 4 * 24, "horses[2].words[24] at offset 352"},
        {74408 + 40, "histories.place[0].words[0] at offset 74448"},
        {146408 + 23 + 5, "horseNames[1] byte 5 at offset 146436"},
        {161029, "jockeys[0].words[0] at offset 161029"},
        {167997, "clock.raceNumber at offset 167997"},
        {kSaveFileSize - 1, "weekAdvancedFlag at offset " + std::to_string(kSaveFileSize - 1)},
        {kSaveFileSize, "past the end of the saved game at offset " + std::to_string(kSaveFileSize)},
    };
    for (const auto& [offset, name] : cases) EXPECT_EQ(SavedGameFieldAt(offset), name);

    std::string expected(kSaveFileSize, '\0');
    std::string actual = expected;
    EXPECT_EQ(FirstDifference(actual, expected), "");
    actual[161029 + 4 * 6 + 1] = 1;  // the second byte of the player's skill
    actual[167997] = 1;
    EXPECT_EQ(FirstDifference(actual, expected), "jockeys[0].words[6] at offset 161054");
    EXPECT_EQ(FirstDifference(actual.substr(0, 100), expected), "horses[0].words[23] at offset 100");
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
