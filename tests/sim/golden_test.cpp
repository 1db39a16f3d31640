// Golden runs: a new game from a fixed seed, run for a number of race days and saved, must
// give the committed saved game byte for byte, and its season report (brn-sim --json) the
// committed text beside it, which shows a change in a readable diff. After a deliberate
// change of the rules or the data, rewrite them with scripts/update-golden and say why in
// the commit; a test run never writes them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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
    void Compare(const std::string& file, const std::string& actual, bool binary) {
        const fs::path golden = fs::path(BRN_GOLDEN_DIR) / file;
        if (UpdatingGoldenFiles()) {
            fs::create_directories(BRN_GOLDEN_DIR);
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
