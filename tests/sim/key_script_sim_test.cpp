// brn-sim's key scripts: a rider's recorded keys replay to its saved game, an empty script
// is the passive game, keys where the player does not ride do nothing, and the second
// mount answers a dialog.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "simulation.h"
#include "world/files.h"

namespace brn::sim {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class KeyScriptRunTest : public ::testing::Test {
  protected:
    void SetUp() override { fs::create_directories(scratch); }
    void TearDown() override { fs::remove_all(scratch); }

    struct Outcome {
        std::string saved;
        std::string report;
        KeyCounts counts;
    };

    // brn-sim with these arguments and the scratch folder's save; a script's text goes to
    // keys.txt first when given.
    Outcome Run(std::vector<std::string> args, const std::optional<std::string>& script = std::nullopt) {
        if (script) {
            std::ofstream(scratch / "keys.txt", std::ios::binary) << *script;
            args.insert(args.end(), {"--keys", (scratch / "keys.txt").string()});
        }
        args.insert(args.end(), {"--save", (scratch / "run.sv").string(), "--quiet", "--json"});
        std::string error;
        const std::optional<Options> options = ParseOptions(args, BRN_GAME_DIR, &error);
        EXPECT_TRUE(options) << error;
        if (!options) return {};
        std::ostringstream out, err;
        Outcome outcome;
        EXPECT_EQ(RunSimulation(*options, out, err, &outcome.counts), 0) << err.str();
        outcome.saved = ReadAll(scratch / "run.sv");
        outcome.report = out.str();
        EXPECT_EQ(outcome.saved.size(), kSaveFileSize);
        return outcome;
    }

    fs::path scratch = fs::temp_directory_path() / ("brn-keys-" + std::to_string(::getpid()));
};

// Every rider under either rule: its keys and mount answers, written down and played
// back, give its saved game and report.
TEST_F(KeyScriptRunTest, ARecordedRideReplaysToTheSameSave) {
    for (const char* rider : {"none", "steady", "smart", "fair"}) {
        for (const char* rule : {"original", "new"}) {
            SCOPED_TRACE(std::string(rider) + " under the " + rule + " rule");
            const std::vector<std::string> run = {"--seed",  "7", "--race-days",   "700",
                                                  "--level", "2", "--riding-rule", rule};
            std::vector<std::string> recording = run;
            recording.insert(recording.end(), {"--rider", rider, "--record-keys", (scratch / "recorded.txt").string()});
            const Outcome ridden = Run(recording);
            const std::string script = ReadAll(scratch / "recorded.txt");
            ASSERT_FALSE(script.empty());
            const Outcome replayed = Run(run, script);
            EXPECT_TRUE(replayed.saved == ridden.saved) << "the saved games differ";
            EXPECT_EQ(replayed.report, ridden.report);
            if (std::string(rider) != "none") {
                EXPECT_GT(replayed.counts.pressed, 0);
            }
        }
    }
}

TEST_F(KeyScriptRunTest, AnEmptyScriptIsThePassiveGame) {
    for (const char* days : {"40", "600"}) {
        const std::string golden = ReadAll(fs::path(BRN_GOLDEN_DIR) / (std::string("seed1_day") + days + ".sv"));
        for (const char* script : {"", "# nothing but comments\n\n  \t\n# and blank lines\n"}) {
            SCOPED_TRACE(std::string(days) + " days, script '" + script + "'");
            const Outcome outcome = Run({"--seed", "1", "--race-days", days}, std::string(script));
            EXPECT_TRUE(outcome.saved == golden) << "differs from the golden save";
            EXPECT_EQ(outcome.counts.pressed, 0);
        }
    }
}

// A key acts only in a race the player rides and while it runs: a whip at step 0 of every
// race day acts on the days the player rides, a whip long after every race's end never.
TEST_F(KeyScriptRunTest, KeysActOnlyWhileARaceThePlayerRidesRuns) {
    const std::vector<std::string> run = {"--seed", "1", "--race-days", "600"};
    const std::string passive = ReadAll(fs::path(BRN_GOLDEN_DIR) / "seed1_day600.sv");
    std::string atStart;
    std::string afterTheEnd;
    for (int day = 1; day <= 600; ++day) {
        atStart += std::to_string(day) + " 0 I\n";
        afterTheEnd += std::to_string(day) + " 90000 I\n" + std::to_string(day) + " 90000 8\n";
    }
    const Outcome whipped = Run(run, atStart);
    EXPECT_GT(whipped.counts.pressed, 0);
    EXPECT_LT(whipped.counts.pressed, 600);  // not every day: the player rides some races only
    EXPECT_FALSE(whipped.saved == passive);
    const Outcome late = Run(run, afterTheEnd);
    EXPECT_EQ(late.counts.pressed, 0);
    EXPECT_TRUE(late.saved == passive);
}

// The second mount: on a day with a mount dialog it is taken and changes the game; the
// first, or an answer on a day without a dialog, keeps the passive game.
TEST_F(KeyScriptRunTest, AMountAnswerAnswersThatDaysDialog) {
    const std::vector<std::string> run = {"--seed", "1", "--race-days", "600"};
    const std::string passive = ReadAll(fs::path(BRN_GOLDEN_DIR) / "seed1_day600.sv");
    std::vector<std::string> recording = run;
    recording.insert(recording.end(), {"--record-keys", (scratch / "dialogs.txt").string()});
    Run(recording);
    const std::optional<KeyScript> dialogs = ParseKeyScript(ReadAll(scratch / "dialogs.txt"), nullptr);
    ASSERT_TRUE(dialogs);
    ASSERT_FALSE(dialogs->days.empty()) << "no mount dialog in 600 race days";
    const int64_t day = dialogs->days.begin()->first;
    const std::string dayText = std::to_string(day);

    const Outcome second = Run(run, dayText + " mount 2\n");
    EXPECT_EQ(second.counts.secondMounts, 1);
    EXPECT_FALSE(second.saved == passive);
    EXPECT_TRUE(Run(run, dayText + " mount 1\n").saved == passive);
    // A day without a dialog: its answer waits for none.
    int64_t idleDay = 1;
    while (dialogs->Day(idleDay)) ++idleDay;
    const Outcome idle = Run(run, std::to_string(idleDay) + " mount 2\n");
    EXPECT_EQ(idle.counts.secondMounts, 0);
    EXPECT_TRUE(idle.saved == passive);
}

}  // namespace
}  // namespace brn::sim
