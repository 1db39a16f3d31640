/*
 * Turns save summaries and file names into the UTF-8 text the player reads: the rows of the save
 * list, the questions asked before a file is replaced, and the messages after a save. Each text
 * starts as a Japanese string; most are translated and have their numbered places filled here,
 * while the file name complaints go back untranslated. The small helpers for problem, month, date
 * and level feed both the rows and the questions, so a date reads the same in both. Nothing here
 * keeps state or touches a file.
 */
#include "shell/save_list.h"

#include <array>
#include <cstdio>

#include "shell/settings.h"
#include "world/languages.h"
#include "world/names_en.h"
#include "world/sjis.h"
#include "world/translation.h"

namespace brn {
namespace {

// Gives the Japanese reason, which callers still have to translate. DamagedValue leaves the switch
// for the last return, so a value outside the enumeration also reads as damaged data.
std::string_view ProblemText(SaveProblem problem) {
    switch (problem) {
        case SaveProblem::None:
            return "";
        case SaveProblem::Unreadable:
            return "読み込めません";
        case SaveProblem::WrongSize:
            return "ファイルの大きさが違います";
        case SaveProblem::OtherVersion:
            return "バージョンが違います";
        case SaveProblem::DamagedValue:
            break;
    }
    return "データが壊れています";
}

// English names the month, as it writes dates: "3 Jan 2027 14:05", "Jun 1995, week 3".
constexpr std::array<std::string_view, 12> kEnglishMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The range check guards the table index: month 6 reads entry 5, "Jun", while a month of 0 or 13,
// as a damaged save might hold, comes out as plain digits.
std::string MonthText(int32_t month, Language language) {
    if (InLetters(language) && month >= 1 && month <= 12)
        return std::string(kEnglishMonths[static_cast<std::size_t>(month - 1)]);
    return std::to_string(month);
}

// Builds both forms of the day and picks one. std::tm counts years from 1900 and months from 0, so
// tm_year 127 and tm_mon 0 on day 3 give "2027/01/03", or "3 Jan 2027" in letters; the clock
// follows either.
std::string LocalTimeText(int64_t seconds, Language language) {
    const std::tm local = LocalTime(seconds);
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d", local.tm_hour, local.tm_min);
    char day[32];
    std::snprintf(day, sizeof day, "%04d/%02d/%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    const std::string english = std::to_string(local.tm_mday) + " " + MonthText(local.tm_mon + 1, language) + " " +
                                std::to_string(local.tm_year + 1900);
    return (InLetters(language) ? english : std::string(day)) + " " + clock;
}

// The values are passed as year, month, week whatever the language; the numbered places let a
// translation put them in another order.
std::string DateText(const GameClock& clock, Language language) {
    return Filled(Translated(language, "%1年%2月第%3週"),
                  {std::to_string(clock.year), MonthText(clock.month, language), std::to_string(clock.week)});
}

// A level outside 1 to 3 gives an empty cell instead of reading past kLevelNames.
std::string LevelText(int32_t level, Language language) {
    return level >= 1 && level <= 3 ? std::string(Translated(language, kLevelNames[level - 1])) : std::string();
}

// Rows must stay in the order of `saves`, with none skipped: OpenOtherSave uses the chosen row's
// index to pick the file. `game` may be null, and then the name stays as the save holds it.
std::vector<SaveListLine> Lines(const std::vector<SaveSummary>& saves, Language language, const Game* game) {
    std::vector<SaveListLine> lines;
    lines.reserve(saves.size());
    for (const SaveSummary& save : saves) {
        SaveListLine line;
        line.openable = save.valid();
        // A file of the wrong size holds no game to describe.
        const bool described = save.problem != SaveProblem::WrongSize && save.problem != SaveProblem::Unreadable;
        const std::string name = game ? ShownPlayerName(*game, save.playerName) : save.playerName;
        // The order must match kSaveListHeadings. A save of another version or with a damaged
        // value still shows its game beside the reason; an unreadable or wrongly sized one shows
        // only file, time and reason.
        line.columns = {save.fileName,
                        described ? ShownUtf8(name) : "",
                        described ? LevelText(save.gameLevel, language) : "",
                        described ? DateText(save.clock, language) : "",
                        described ? std::to_string(save.wins) : "",
                        LocalTimeText(save.writtenAt, language),
                        std::string(Translated(language, ProblemText(save.problem)))};
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace

std::vector<SaveListLine> SaveListLines(const std::vector<SaveSummary>& saves, Language language) {
    return Lines(saves, language, nullptr);
}

std::vector<SaveListLine> SaveListLines(const std::vector<SaveSummary>& saves, const Game& game) {
    return Lines(saves, game.language, &game);
}

std::string SavedAsMessage(std::string_view fileName, Language language) {
    return Filled(Translated(language, "「%1」に保存しました。"), {fileName});
}

std::string SavedToMessage(std::string_view fileName, Language language) {
    return Filled(Translated(language, "ゲームデータを「%1」に保存しました。"), {fileName});
}

// Reads only the problem, name and clock, because ReplaceQuestionFor also passes a summary of the
// running game in which it sets just the name and clock.
std::string SaveGameText(const SaveSummary& save, Language language) {
    if (save.problem == SaveProblem::WrongSize || save.problem == SaveProblem::Unreadable)
        return std::string(Translated(language, ProblemText(save.problem)));
    return Filled(Translated(language, "%1（%2）"), {ShownUtf8(save.playerName), DateText(save.clock, language)});
}

// `fileGame` and `thisGame` arrive as finished text from SaveGameText, already in the player's
// language, and are only put in place here. The result is still UTF-8; Ask converts it for the
// message box.
std::string ReplaceGameQuestion(std::string_view fileName, bool changed, std::string_view fileGame,
                                std::string_view thisGame, Language language) {
    const std::string_view why = changed ? "「%1」は、このゲームが最後に読み書きしたあとで書き換えられています。"
                                         : "「%1」には、ほかのゲームが保存されています。";
    return Filled(Translated(language, why), {fileName}) + "\n" +
           Filled(Translated(language, "ファイルのゲーム：%1"), {fileGame}) + "\n" +
           Filled(Translated(language, "このゲーム：%1"), {thisGame}) + "\n" +
           std::string(Translated(language, "上書きしますか？"));
}

// SaveAs falls back on this when ReplaceQuestionFor has nothing to ask, so a taken name is
// confirmed even if the file holds this very game.
std::string OverwriteQuestion(std::string_view fileName, Language language) {
    return Filled(Translated(language, "「%1」はもうあります。\n上書きしますか？"), {fileName});
}

std::string RefusedSaveKeptMessage(std::string_view keptName, Language language) {
    return Filled(Translated(language, "読み込めなかったファイルは、同じフォルダに\n「%1」\nとして残しました。"),
                  {keptName});
}

std::string ReplacedSaveKeptMessage(std::string_view keptName, Language language) {
    return Filled(Translated(language, "それまでのセーブは、同じフォルダに\n「%1」\nとして残しました。"), {keptName});
}

// RefusedSaveName leaves the switch for the last return. None gives an empty text, which SaveAs
// never shows because it tests for None first.
std::string_view SaveNameMessage(SaveNameProblem problem) {
    switch (problem) {
        case SaveNameProblem::None:
            return "";
        case SaveNameProblem::Empty:
            return "ファイル名を入れてください。";
        case SaveNameProblem::LeavesTheFolder:
            return "セーブフォルダの外には保存できません。\nファイル名だけを入れてください。";
        case SaveNameProblem::BadCharacter:
            return "ファイル名に使えない文字が入っています。\n（\\ / : * ? \" < > | など）";
        case SaveNameProblem::ReservedName:
            return "その名前はファイル名に使えません。\nほかの名前にしてください。";
        case SaveNameProblem::TrailingDotOrSpace:
            return "ファイル名の最後に「.」や空白は使えません。";
        case SaveNameProblem::TooLong:
            return "ファイル名が長すぎます。";
        case SaveNameProblem::GameSaveName:
            return "その名前はゲームが自分で付けるファイルのためのものです。\nほかの名前にしてください。";
        case SaveNameProblem::RefusedSaveName:
            break;
    }
    return "その名前は読み込めなかったセーブのためのものです。\nほかの名前にしてください。";
}

}  // namespace brn
