// brn-data: compiles the game's CSV sources into its three data files and turns data
// files back into CSV.

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../tool_main.h"
#include "data_files.h"
#include "shell/menu_model.h"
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
    "       brn-data languages OUT_JS [RESOURCES_DIR]\n"
    "         writes the table of languages as the browser edition's page reads it; a\n"
    "         language whose pictures or help RESOURCES_DIR lacks takes its fallback's\n"
    "Faults are reported as file:line:column: message; the exit code is then 1\n"
    "(2 for a wrong command line).\n";

int Usage() {
    std::cerr << kUsage;
    return kUsageFault;
}

// The page's script of the table of languages: window.brenlattoLanguages = {...}.
int WriteLanguages(const std::filesystem::path& file, const std::optional<std::filesystem::path>& resources) {
    // Stays as constructed when no resources folder is given, so no folder is looked up on disk.
    brn::FolderPresent present;
    if (resources) {
        present = [&resources](std::string_view kind, std::string_view folder) {
            // A folder counts as present only when its marker file exists: BITMAP0.png for the
            // kind "bitmaps", index.html for any other kind. The error_code overload makes a
            // failed lookup answer false instead of throwing.
            const std::filesystem::path in = *resources / kind / folder;
            std::error_code absent;
            return std::filesystem::exists(in / (kind == "bitmaps" ? "BITMAP0.png" : "index.html"), absent);
        };
    }
    const std::string text = "// Made by brn-data languages from src/world/languages.h.\nwindow.brenlattoLanguages = " +
                             brn::LanguageTableJson(present) + ";\n";
    if (!brn::WriteFileAtomically(file, brn::Bytes(text.begin(), text.end()))) {
        std::cerr << "brn-data: " << brn::Utf8FromPath(file) << ": cannot be written\n";
        return kDataFault;
    }
    return 0;
}

int Run(const std::vector<std::string>& args) {
    // Tested before the general count check, because this command also accepts two arguments while
    // the others need exactly three.
    if ((args.size() == 2 || args.size() == 3) && args[0] == "languages") {
        return WriteLanguages(brn::PathFromUtf8(args[1]),
                              args.size() == 3 ? std::optional(brn::PathFromUtf8(args[2])) : std::nullopt);
    }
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
    // Printed whatever the outcome; the exit code depends on done alone, not on whether there was
    // any text.
    std::cerr << errors;
    return done ? 0 : kDataFault;
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) { return brn::RunTool(argc, argv, Run); }
#else
int main(int argc, char** argv) { return brn::RunTool(argc, argv, Run); }
#endif
