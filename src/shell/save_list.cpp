#include "shell/save_list.h"

#include <cstdio>

#include "shell/settings.h"
#include "world/sjis.h"
#include "world/translation.h"

namespace brn {
namespace {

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

std::string LocalTimeText(int64_t seconds) {
    const std::tm local = LocalTime(seconds);
    char text[48];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour, local.tm_min);
    return text;
}

std::string DateText(const GameClock& clock, Language language) {
    return Filled(Translated(language, "%1年%2月第%3週"),
                  {std::to_string(clock.year), std::to_string(clock.month), std::to_string(clock.week)});
}

std::string LevelText(int32_t level, Language language) {
    return level >= 1 && level <= 3 ? std::string(Translated(language, kLevelNames[level - 1])) : std::string();
}

}  // namespace

std::vector<SaveListLine> SaveListLines(const std::vector<SaveSummary>& saves, Language language) {
    std::vector<SaveListLine> lines;
    lines.reserve(saves.size());
    for (const SaveSummary& save : saves) {
        SaveListLine line;
        line.openable = save.valid();
        // A file of the wrong size holds no game to describe.
        const bool described = save.problem != SaveProblem::WrongSize && save.problem != SaveProblem::Unreadable;
        line.columns = {save.fileName,
                        described ? ShownUtf8(save.playerName) : "",
                        described ? LevelText(save.gameLevel, language) : "",
                        described ? DateText(save.clock, language) : "",
                        described ? std::to_string(save.wins) : "",
                        LocalTimeText(save.writtenAt),
                        std::string(Translated(language, ProblemText(save.problem)))};
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string SavedAsMessage(std::string_view fileName, Language language) {
    return Filled(Translated(language, "「%1」に保存しました。"), {fileName});
}

std::string SavedToMessage(std::string_view fileName, Language language) {
    return Filled(Translated(language, "ゲームデータを「%1」に保存しました。"), {fileName});
}

std::string SaveGameText(const SaveSummary& save, Language language) {
    if (save.problem == SaveProblem::WrongSize || save.problem == SaveProblem::Unreadable)
        return std::string(Translated(language, ProblemText(save.problem)));
    return Filled(Translated(language, "%1（%2）"), {ShownUtf8(save.playerName), DateText(save.clock, language)});
}

std::string ReplaceGameQuestion(std::string_view fileName, bool changed, std::string_view fileGame,
                                std::string_view thisGame, Language language) {
    const std::string_view why = changed ? "「%1」は、このゲームが最後に読み書きしたあとで書き換えられています。"
                                         : "「%1」には、ほかのゲームが保存されています。";
    return Filled(Translated(language, why), {fileName}) + "\n" +
           Filled(Translated(language, "ファイルのゲーム：%1"), {fileGame}) + "\n" +
           Filled(Translated(language, "このゲーム：%1"), {thisGame}) + "\n" +
           std::string(Translated(language, "上書きしますか？"));
}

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
