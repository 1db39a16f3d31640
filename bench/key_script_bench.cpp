// brn-sim over six years of race days: passive, and ridden from a key script (the smart
// rider's keys and mount answers of the same six years, recorded once). A ridden season
// should cost no more than a passive one.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "simulation.h"

namespace {

using namespace brn;

constexpr char kSixYears[] = "3456";  // 576 race days a year
constexpr char kSeed[] = "77";

std::optional<sim::Options> Options(std::vector<std::string> args) {
    args.insert(args.end(), {"--seed", kSeed, "--race-days", kSixYears, "--quiet"});
    std::string error;
    return sim::ParseOptions(args, BRN_GAME_DIR, &error);
}

void RunSeasons(benchmark::State& state, const sim::Options& options) {
    for (auto _ : state) {
        std::ostringstream out, err;
        if (sim::RunSimulation(options, out, err) != 0) state.SkipWithError(err.str().c_str());
        benchmark::DoNotOptimize(out.str());
    }
}

void BM_SixYearsPassive(benchmark::State& state) {
    const std::optional<sim::Options> options = Options({});
    if (!options) {
        state.SkipWithError("bad options");
        return;
    }
    RunSeasons(state, *options);
}
BENCHMARK(BM_SixYearsPassive)->Unit(benchmark::kMillisecond);

// The key script is recorded before the timing starts and read as brn-sim --keys reads it.
void BM_SixYearsFromAKeyScript(benchmark::State& state) {
    const std::filesystem::path script = std::filesystem::temp_directory_path() / "brn-bench-six-years.keys";
    const std::optional<sim::Options> recording = Options({"--rider", "smart", "--record-keys", script.string()});
    std::ostringstream out, err;
    if (!recording || sim::RunSimulation(*recording, out, err) != 0) {
        state.SkipWithError("the smart rider's run failed");
        return;
    }
    const std::optional<sim::Options> options = Options({"--keys", script.string()});
    std::filesystem::remove(script);
    if (!options) {
        state.SkipWithError("the key script was refused");
        return;
    }
    RunSeasons(state, *options);
}
BENCHMARK(BM_SixYearsFromAKeyScript)->Unit(benchmark::kMillisecond);

}  // namespace
