/*
 * Carries the settings of one run from the command line to the simulation, with the usage text
 * that main prints after a parse error. An empty optional means the option was not given. Two
 * folders have defaults from outside: ParseOptions puts its caller's default into dataDir before
 * reading the arguments, and main fills an empty bitmapDir afterwards.
 */
#pragma once
// The command line of brn-sim.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "raceday/key_script.h"
#include "riders.h"
#include "screens/screen_state.h"
#include "world/language.h"

namespace brn::sim {

struct Options {
    std::filesystem::path dataDir;
    // Held in 64 bits because the accepted range, 0 to 4294967295, does not fit int32_t. The 0
    // here does not serve as a default: parsing fails without --seed.
    int64_t seed = 0;
    // 0 to 2147483647. A run of 0 days is accepted, but the count has to be given.
    int64_t raceDays = 0;
    std::optional<std::filesystem::path> load;
    // 1 to 3 when set. Being optional, it lets CheckComplete refuse an explicit --level beside
    // --load.
    std::optional<int32_t> level;
    std::optional<std::filesystem::path> save;
    bool json = false;
    bool check = false;
    bool quiet = false;  // no progress lines
    // Stays None when keys is set, as --keys and --rider exclude each other.
    RiderKind rider = RiderKind::None;
    std::optional<std::filesystem::path> picture;  // a screen's picture at the end, as PNG
    ScreenState pictureScreen = ScreenRaceMenu;
    // 1 to 4, checked while parsing; WritePicture does not check it again.
    int32_t pictureZoom = 1;
    std::filesystem::path bitmapDir;                // BITMAP0.png to BITMAP9.png; empty: the program's default
    Language pictureLanguage = Language::Japanese;  // what the picture is drawn in, words and bitmaps
    RidingRule ridingRule = RidingRule::Original;
    // Parsed along with the options, so a bad script ends the program before the simulation
    // starts.
    std::optional<KeyScript> keys;                    // the player's keys and mount answers, read from --keys
    // May be combined with either --rider or --keys.
    std::optional<std::filesystem::path> recordKeys;  // the rider's keys and answers written here as a key script
};

// The limits, names and defaults in this text are written out by hand. They also stand in the
// checks of options.cpp, the initializers above and kScreenNames, so a change to one of those has
// to be carried over here.
inline constexpr char kUsage[] =
    "usage: brn-sim --data DIR --seed S --race-days K [--load FILE] [--level L] [--save FILE] [--json] [--check]\n"
    "               [--rider none|steady|smart|fair | --keys FILE] [--record-keys FILE] [--riding-rule original|new]\n"
    "               [--picture FILE.png [--screen NAME] [--zoom N] [--lang CODE] [--bitmaps DIR]]\n"
    "  --data DIR       folder with brnjock4.dat, brnrace4.dat, brnbred4.dat (default: the installed game data,\n"
    "                   or the built game folder)\n"
    "  --seed S         the clock starts at S seconds and moves on by one at every reading\n"
    "  --race-days K    race days to run (a race day is one race, held or called off)\n"
    "  --load FILE      start from this saved game instead of a new game (not with --level)\n"
    "  --level L        game level 1, 2 or 3 for the new game\n"
    "  --save FILE      save the game at the end, in the saved-game layout\n"
    "  --json           the season report as JSON\n"
    "  --check          check the world's invariants after every race day\n"
    "  --quiet          no progress lines on standard error\n"
    "  --rider NAME     how the player's runner is ridden: none (no key, the first mount; the default),\n"
    "                   steady (whips over the last 400 m), smart (the best riding found) or fair\n"
    "                   (smart without its restrain-then-urge pairs)\n"
    "  --keys FILE      the player's keys and mount answers from a key script (not with --rider): lines\n"
    "                   'DAY STEP KEY' (DAY 1 the run's first race day, STEP the race's step before which\n"
    "                   the key is pressed, KEY one of 8 K I U O) and 'DAY mount N' (N 1 or 2); '#' a comment\n"
    "  --record-keys FILE  write the rider's keys and mount answers as a key script\n"
    "  --riding-rule R  how urge and restrain act on the player's runner: original (the default) or new\n"
    "  --picture FILE   write a screen's picture after the race days as PNG, drawn as the window shows it\n"
    "  --screen NAME    the screen: race-menu (the default), title, jockeys-1 to -3, last-week-1 to -5,\n"
    "                   race-card, odds, prizes, race-view, result (the last race day's race), top-horses,\n"
    "                   top-jockeys, record-times (the year-end pages), hall-jockeys, hall-horses\n"
    "  --zoom N         every pixel as an N x N block, 1 to 4 (default 1)\n"
    "  --lang CODE      the language the picture is drawn in, with that language's set of pictures:\n"
    "                   ja (the default), en, zh-Hans, or the pseudo-language qps\n"
    "  --bitmaps DIR    the game's pictures: BITMAP0.png to BITMAP9.png of the Japanese set, each other\n"
    "                   language's in its subfolder (en, zh-Hans; default: the source tree's\n"
    "                   resources/bitmaps)\n";

// Empty optional and an error message when the arguments are bad.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, const std::filesystem::path& defaultData,
                                    std::string* error);

}  // namespace brn::sim
