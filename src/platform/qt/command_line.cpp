#include "platform/qt/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include "platform/qt/view_settings.h"
#include "world/languages.h"
#include "world/translation.h"

namespace brn {
namespace {

const QString kZoomOption = QStringLiteral("zoom");
const QString kFullScreenOption = QStringLiteral("fullscreen");
const QString kSpeedOption = QStringLiteral("speed");
const QString kGameDirOption = QStringLiteral("game-dir");
const QString kLangOption = QStringLiteral("lang");

// Starts from a fresh CommandLine, so settings already read from other options are dropped once an
// answer ends the program.
CommandLine Finish(int exitCode, const QString& output) {
    CommandLine line;
    line.exitCode = exitCode;
    line.output = output;
    return line;
}

// A whole number within [low, high] from an option's value.
std::optional<int> NumberIn(const QString& value, int low, int high) {
    // toInt gives 0 for text that is not a whole number, such as "2x", so ok tells a failure from
    // a real 0.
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
        if (!line.language)
            return Finish(2, QStringLiteral("--lang takes a language's code: ") +
                                 QString::fromStdString(LanguageCodeList()) + QLatin1Char('\n'));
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
    // An empty result leaves the argument to the program; a bare "--" is the parser's own mark for
    // the end of options.
    if (!argument.startsWith(QLatin1Char('-')) || argument == QStringLiteral("--")) return {};
    QString name = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
    name = name.section(QLatin1Char('='), 0, 0);
    return kQtOptionsWithValue.contains(name) || kQtFlags.contains(name) ? name : QString();
}

}  // namespace

// For brenlatto -style fusion --zoom 2, qt gets -style and fusion, and program gets brenlatto,
// --zoom and 2.
QtAndProgramArguments SplitQtOptions(const QStringList& arguments) {
    QtAndProgramArguments split;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // The first argument is the program's name and goes to program even if it looks like an
        // option.
        const QString name = i == 0 ? QString() : QtOptionName(argument);
        if (name.isEmpty()) {
            split.program << argument;
            // The value moves along unexamined, so a folder named -style after --game-dir is not
            // mistaken for Qt's option. The form --zoom=2 is a single argument and does not match
            // here.
            if (kProgramOptionsWithValue.contains(argument) && i + 1 < arguments.size())
                split.program << arguments[++i];
            continue;
        }
        split.qt << argument;
        // With -style=fusion the value is already inside, and taking the next argument too would
        // swallow one of the program's.
        const bool valueFollows = kQtOptionsWithValue.contains(name) && !argument.contains(QLatin1Char('='));
        if (valueFollows && i + 1 < arguments.size()) split.qt << arguments[++i];
    }
    return split;
}

void AddProgramOptions(QCommandLineParser& parser, Language language) {
    const auto text = [language](std::string_view japanese) {
        const std::string_view shown = Translated(language, japanese);
        return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
    };
    // Words are parted by blanks, full-width sentences are not.
    const QString sentenceGap = InLetters(language) ? QStringLiteral(" ") : QString();
    parser.setApplicationDescription(
        text("Brenlatto：騎手として競馬のシーズンを戦うゲーム。") + sentenceGap +
        text("ゲームフォルダで始めるとそこで読み書きし、インストール版はプレイヤーのデータフォルダに保存します。"));
    parser.addOption(QCommandLineOption(
        kZoomOption,
        text("ゲームの1画素を N × N の大きさで表示します（1〜4）。N が入らない画面では入る最大の倍率になります。"),
        QStringLiteral("N")));
    parser.addOption(QCommandLineOption(kFullScreenOption, text("全画面表示で始めます。")));
    parser.addOption(QCommandLineOption(
        kSpeedOption, text("レース速度：1 標準（1歩 100 ms）、2（50 ms）、4（25 ms）。"), QStringLiteral("1|2|4")));
    // The languages the menu offers, from the table: "日本語 (ja), English (en)" and "ja|en".
    std::string named;
    std::string codes;
    for (const Language offered : OfferedLanguages()) {
        const LanguageRow& row = RowOf(offered);
        named += (named.empty() ? "" : ", ") + std::string(row.ownName) + " (" + std::string(row.code) + ")";
        codes += (codes.empty() ? "" : "|") + std::string(row.code);
    }
    const std::string langText =
        Filled(Translated(language, "この起動の言語：%1。表示メニューでの選択は記憶されます。"), {named});
    parser.addOption(QCommandLineOption(kLangOption, QString::fromStdString(langText), QString::fromStdString(codes)));
    parser.addOption(QCommandLineOption(
        kGameDirOption, text("データファイルを DIR から読み、セーブデータも DIR に置きます。"), QStringLiteral("DIR")));
}

namespace {

// What Qt writes in every help text, in its own language whatever the game's, by the
// Japanese that po/*.po translate.
constexpr Language kQtOwnLanguage = Language::English;
constexpr std::string_view kQtHelpTexts[] = {
    "使い方：",
    "オプション：",
    "コマンドラインのオプションの説明を表示します。",
    "Qt 固有のオプションも含めて説明を表示します。",
    "バージョン情報を表示します。",
};

// The help with Qt's own lines, too, in `language`.
QString HelpText(const QCommandLineParser& parser, Language language) {
    QString help = parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("brenlatto"));
    for (const std::string_view japanese : kQtHelpTexts) {
        const std::string_view qtWords = Translated(kQtOwnLanguage, japanese);
        const std::string_view shown = Translated(language, japanese);
        if (qtWords == shown) continue;
        help.replace(QString::fromUtf8(qtWords.data(), static_cast<qsizetype>(qtWords.size())),
                     QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size())));
    }
    return help;
}

// The help answers in the language the game would start in.
Language HelpLanguage(const QCommandLineParser& parser) {
    const std::optional<Language> given = LanguageFromCode(parser.value(kLangOption));
    return StartLanguage(given, given ? std::nullopt : LoadViewSettings().language, SystemLanguageName());
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    const QStringList program = SplitQtOptions(arguments).program;
    QCommandLineParser parser;
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    AddProgramOptions(parser, kQtOwnLanguage);
    if (!parser.parse(program)) return Finish(2, parser.errorText() + QStringLiteral("\n"));
    // Without an application object the usage line has no program name of its own.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        const Language language = HelpLanguage(parser);
        QCommandLineParser shown;
        shown.addHelpOption();
        shown.addVersionOption();
        AddProgramOptions(shown, language);
        return Finish(0, HelpText(shown, language));
    }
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
