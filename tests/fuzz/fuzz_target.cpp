// One libFuzzer target per file reader; BRN_FUZZ_TARGET names it at compile time.

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "fuzz/fuzz_checks.h"

namespace {

// Feeds libFuzzer's inputs to one file reader: the static data and base saves are loaded once at
// start, and the checks built from them then serve every input.
std::unique_ptr<brn::fuzz::ReaderChecks> checks;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    auto staticWorld = std::make_unique<brn::World>();
    // The environment variable, when set, overrides the folder compiled in.
    const char* folder = std::getenv("BRN_GAME_DIR");
    brn::FileReport report;
    if (brn::LoadDataFiles(*staticWorld, folder ? folder : BRN_GAME_DIR, &report) != 0) {
        std::fprintf(stderr, "cannot read the game's data files: %s %s\n", report.fileName.c_str(),
                     report.detail.c_str());
        std::abort();
    }
    // The checks keep their own copy of the static world, so the local one may end with this
    // function.
    checks = std::make_unique<brn::fuzz::ReaderChecks>(*staticWorld, brn::fuzz::ReadBaseSaves(BRN_BASE_SAVES_DIR),
                                                       brn::fuzz::ReaderChecks::kFuzzerPlayEvery);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    checks->Check(brn::fuzz::Target::BRN_FUZZ_TARGET, std::span<const uint8_t>(data, size));
    return 0;
}
