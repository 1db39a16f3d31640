#pragma once
// The program's command line: the zoom, full screen and race speed for this run, the game
// folder (--game-dir), and
// --help and --version, which answer on the terminal without opening a window. It is read
// before the window system starts, so a machine without a display can still ask for them.

#include <QString>
#include <QStringList>
#include <optional>

#include "world/language.h"

class QCommandLineParser;

namespace brn {

struct CommandLine {
    // Set only by an option: a setting left unset is taken from what the player chose last.
    std::optional<int> zoom;
    bool fullScreen = false;
    std::optional<int> speed;
    std::optional<Language> language;  // --lang ja|en
    // --game-dir: one folder for the data files and the saved game; empty when not given.
    QString gameDir;

    // When set, the program prints `output` (to standard error when `exitCode` is not 0)
    // and ends with `exitCode` without starting the game.
    std::optional<int> exitCode;
    QString output;
};

// Qt's own options (-platform, -style, -reverse and the others every Qt program accepts)
// and the rest, the program's name first, each in the order given.
struct QtAndProgramArguments {
    QStringList qt;
    QStringList program;
};
QtAndProgramArguments SplitQtOptions(const QStringList& arguments);

// The options the program knows; a new option is added here and read in ReadOptions.
// Their descriptions are in `language`.
void AddProgramOptions(QCommandLineParser& parser, Language language);

// `arguments` starts with the program's name, as argv does; Qt's own options are left to
// Qt.
CommandLine ParseCommandLine(const QStringList& arguments);

}  // namespace brn
