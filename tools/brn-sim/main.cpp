// brn-sim: a whole season of the game without a window.

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "../tool_main.h"
#include "options.h"
#include "simulation.h"

namespace {

// Installed, the data files are the game's, in share/games/brenlatto beside the tools'
// folder; in the build tree (or where the program cannot find itself) they are the built
// game folder.
std::filesystem::path DefaultData() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path installed = program.parent_path() / BRN_DATA_FROM_TOOLS;
        if (std::filesystem::is_directory(installed, error)) return installed.lexically_normal();
    }
    return BRN_GAME_DIR;
}

int Run(const std::vector<std::string>& args) {
    std::string error;
    auto options = brn::sim::ParseOptions(args, DefaultData(), &error);
    if (!options) {
        std::cerr << "brn-sim: " << error << "\n" << brn::sim::kUsage;
        return 2;
    }
    if (options->bitmapDir.empty()) options->bitmapDir = BRN_BITMAP_DIR;
    return brn::sim::RunSimulation(*options, std::cout, std::cerr);
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) { return brn::RunTool(argc, argv, Run); }
#else
int main(int argc, char** argv) { return brn::RunTool(argc, argv, Run); }
#endif
