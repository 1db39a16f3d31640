#include "platform/qt/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include "platform/qt/view_settings.h"

namespace brn {
namespace {

const QString kZoomOption = QStringLiteral("zoom");
const QString kFullScreenOption = QStringLiteral("fullscreen");
const QString kSpeedOption = QStringLiteral("speed");
const QString kGameDirOption = QStringLiteral("game-dir");
const QString kLangOption = QStringLiteral("lang");

CommandLine Finish(int exitCode, const QString& output) {
    CommandLine line;
    line.exitCode = exitCode;
    line.output = output;
    return line;
}

// A whole number within [low, high] from an option's value.
std::optional<int> NumberIn(const QString& value, int low, int high) {
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!ok || number < low || number > high) return std::nullopt;
    return number;
}

// The options' values, or the message that says what is wrong with them.
CommandLine ReadOptions(const QCommandLineParser& parser) {
    CommandLine line;
    if (parser.isSet(kZoomOption)) {
        line.zoom = NumberIn(parser.value(kZoomOption), 1, kMaxZoom);
        if (!line.zoom) return Finish(2, QStringLiteral("--zoom takes 1, 2, 3 or 4\n"));
    }
    if (parser.isSet(kSpeedOption)) {
        const std::optional<int> speed = NumberIn(parser.value(kSpeedOption), 1, 4);
        if (!speed || !IsRaceSpeed(*speed)) return Finish(2, QStringLiteral("--speed takes 1, 2 or 4\n"));
        line.speed = speed;
    }
    if (parser.isSet(kLangOption)) {
        line.language = LanguageFromCode(parser.value(kLangOption));
        if (!line.language) return Finish(2, QStringLiteral("--lang takes ja or en\n"));
    }
    line.fullScreen = parser.isSet(kFullScreenOption);
    line.gameDir = parser.value(kGameDirOption);
    return line;
}

// Qt's own options, which every Qt program accepts and QApplication takes out of the
// arguments itself; they take their value as the next argument or after "=". Qt reads
// them with one dash or two.
const QStringList kQtOptionsWithValue = {
    QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"),    QStringLiteral("session"),
    QStringLiteral("display"),         QStringLiteral("geometry"),
    QStringLiteral("style"),           QStringLiteral("stylesheet"),
    QStringLiteral("qmljsdebugger"),
};
// The program's own options that take a value as the next argument, which may begin
// with a dash.
const QStringList kProgramOptionsWithValue = {QStringLiteral("--zoom"), QStringLiteral("--speed"),
                                              QStringLiteral("--lang"), QStringLiteral("--game-dir")};
const QStringList kQtFlags = {QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
                              QStringLiteral("dograb"), QStringLiteral("sync")};

// The option's name without its dashes and value, or nothing for what is not one of Qt's.
QString QtOptionName(const QString& argument) {
    if (!argument.startsWith(QLatin1Char('-')) || argument == QStringLiteral("--")) return {};
    QString name = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
    name = name.section(QLatin1Char('='), 0, 0);
    return kQtOptionsWithValue.contains(name) || kQtFlags.contains(name) ? name : QString();
}

}  // namespace

QtAndProgramArguments SplitQtOptions(const QStringList& arguments) {
    QtAndProgramArguments split;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const QString name = i == 0 ? QString() : QtOptionName(argument);
        if (name.isEmpty()) {
            split.program << argument;
            if (kProgramOptionsWithValue.contains(argument) && i + 1 < arguments.size())
                split.program << arguments[++i];
            continue;
        }
        split.qt << argument;
        const bool valueFollows = kQtOptionsWithValue.contains(name) && !argument.contains(QLatin1Char('='));
        if (valueFollows && i + 1 < arguments.size()) split.qt << arguments[++i];
    }
    return split;
}

void AddProgramOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral(
        "Brenlatto: a horse-racing season game. Started in a game folder (the data files in the "
        "working directory) it reads and saves there; installed, it saves in the player's data folder."));
    parser.addOption(QCommandLineOption(kZoomOption,
                                        QStringLiteral("Shows every game pixel as an N x N block (1 to 4); a screen "
                                                       "too small for N gets the largest zoom that fits."),
                                        QStringLiteral("N")));
    parser.addOption(QCommandLineOption(kFullScreenOption, QStringLiteral("Starts in full screen.")));
    parser.addOption(QCommandLineOption(
        kSpeedOption, QStringLiteral("Race speed: 1 standard (100 ms a step), 2 (50 ms) or 4 (25 ms)."),
        QStringLiteral("1|2|4")));
    parser.addOption(QCommandLineOption(kLangOption,
                                        QStringLiteral("The game in Japanese (ja) or English (en) for this run; the "
                                                       "View menu's choice is remembered."),
                                        QStringLiteral("ja|en")));
    parser.addOption(QCommandLineOption(kGameDirOption,
                                        QStringLiteral("Reads the data files from DIR and keeps the saved game there."),
                                        QStringLiteral("DIR")));
}

CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    AddProgramOptions(parser);
    if (!parser.parse(SplitQtOptions(arguments).program)) return Finish(2, parser.errorText() + QStringLiteral("\n"));
    // Without an application object the usage line has no program name of its own.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all")))
        return Finish(0, parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("brenlatto")));
    if (parser.isSet(version)) {
        return Finish(0, QStringLiteral("brenlatto ") + QStringLiteral(BRN_VERSION) + QStringLiteral("\n"));
    }
    if (!parser.positionalArguments().isEmpty()) {
        return Finish(
            2, QStringLiteral("unexpected argument: ") + parser.positionalArguments().first() + QStringLiteral("\n"));
    }
    return ReadOptions(parser);
}

}  // namespace brn
