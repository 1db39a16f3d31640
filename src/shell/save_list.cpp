#include "shell/save_list.h"

#include <cstdio>

#include "shell/settings.h"
#include "world/sjis.h"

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

std::string DateText(const GameClock& clock) {
    return std::to_string(clock.year) + "年" + std::to_string(clock.month) + "月第" + std::to_string(clock.week) + "週";
}

std::string LevelText(int32_t level) {
    return level >= 1 && level <= 3 ? std::string(kLevelNames[level - 1]) : std::string();
}

}  // namespace

std::vector<SaveListLine> SaveListLines(const std::vector<SaveSummary>& saves) {
    std::vector<SaveListLine> lines;
    lines.reserve(saves.size());
    for (const SaveSummary& save : saves) {
        SaveListLine line;
        line.openable = save.valid();
        // A file of the wrong size holds no game to describe.
        const bool described = save.problem != SaveProblem::WrongSize && save.problem != SaveProblem::Unreadable;
        line.columns = {save.fileName,
                        described ? Utf8FromCp932(save.playerName).value_or("?") : "",
                        described ? LevelText(save.gameLevel) : "",
                        described ? DateText(save.clock) : "",
                        described ? std::to_string(save.wins) : "",
                        LocalTimeText(save.writtenAt),
                        std::string(ProblemText(save.problem))};
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string SavedAsMessage(std::string_view fileName) { return "「" + std::string(fileName) + "」に保存しました。"; }

std::string OverwriteQuestion(std::string_view fileName) {
    return "「" + std::string(fileName) + "」はもうあります。\n上書きしますか？";
}

std::string RefusedSaveKeptMessage(std::string_view keptName) {
    return "読み込めなかったファイルは、同じフォルダに\n「" + std::string(keptName) + "」\nとして残しました。";
}

std::string ReplacedSaveKeptMessage(std::string_view keptName) {
    return "それまでのセーブは、同じフォルダに\n「" + std::string(keptName) + "」\nとして残しました。";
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
        case SaveNameProblem::RefusedSaveName:
            break;
    }
    return "その名前は読み込めなかったセーブのためのものです。\nほかの名前にしてください。";
}

}  // namespace brn
