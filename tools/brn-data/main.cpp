// brn-data: compiles the game's CSV sources into its three data files and turns data
// files back into CSV.

#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "../tool_main.h"
#include "data_files.h"
#include "world/file_access.h"

namespace {

constexpr int kDataFault = 1;
constexpr int kUsageFault = 2;

constexpr std::string_view kUsage =
    "usage: brn-data compile DATA_DIR OUT_DIR\n"
    "         reads DATA_DIR/jockeys.csv, races.csv and bloodlines.csv and writes\n"
    "         OUT_DIR/brnjock4.dat, brnrace4.dat and brnbred4.dat, and brnname4.dat (the\n"
    "         English names, with DATA_DIR/horse_names.csv when there is one) when a\n"
    "         sheet has the englishName column\n"
    "       brn-data decompile DAT_FILE OUT_CSV\n"
    "         turns one data file (told apart by its length) into its CSV source\n"
    "       brn-data decompile GAME_DIR OUT_DIR\n"
    "         turns the three data files of GAME_DIR into the three CSV sources, with\n"
    "         their englishName columns when GAME_DIR has a brnname4.dat, and\n"
    "         horse_names.csv when that file spells the horse-name parts\n"
    "Faults are reported as file:line:column: message; the exit code is then 1\n"
    "(2 for a wrong command line).\n";

int Usage() {
    std::cerr << kUsage;
    return kUsageFault;
}

int Run(const std::vector<std::string>& args) {
    if (args.size() != 3) return Usage();
    const std::string& command = args[0];
    std::filesystem::path from = brn::PathFromUtf8(args[1]);
    std::filesystem::path to = brn::PathFromUtf8(args[2]);
    std::string errors;
    bool done = false;
    if (command == "compile") {
        done = brn::data::CompileFolder(from, to, errors);
    } else if (command == "decompile") {
        done = std::filesystem::is_directory(from) ? brn::data::DecompileFolder(from, to, errors)
                                                   : brn::data::DecompileFile(from, to, errors);
    } else {
        return Usage();
    }
    std::cerr << errors;
    return done ? 0 : kDataFault;
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) { return brn::RunTool(argc, argv, Run); }
#else
int main(int argc, char** argv) { return brn::RunTool(argc, argv, Run); }
#endif
