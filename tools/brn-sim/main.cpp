// brn-sim: a whole season of the game without a window.

#include <iostream>
#include <string>
#include <vector>

#include "../tool_main.h"
#include "options.h"
#include "simulation.h"

namespace {

int Run(const std::vector<std::string>& args) {
    std::string error;
    auto options = brn::sim::ParseOptions(args, BRN_GAME_DIR, &error);
    if (!options) {
        std::cerr << "brn-sim: " << error << "\n" << brn::sim::kUsage;
        return 2;
    }
    return brn::sim::RunSimulation(*options, std::cout, std::cerr);
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) { return brn::RunTool(argc, argv, Run); }
#else
int main(int argc, char** argv) { return brn::RunTool(argc, argv, Run); }
#endif
