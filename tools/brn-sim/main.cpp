// brn-sim: a whole season of the game without a window.

#include <iostream>
#include <string>
#include <vector>

#include "options.h"
#include "simulation.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = brn::sim::ParseOptions(args, BRN_GAME_DIR, &error);
    if (!options) {
        std::cerr << "brn-sim: " << error << "\n" << brn::sim::kUsage;
        return 2;
    }
    return brn::sim::RunSimulation(*options, std::cout, std::cerr);
}
