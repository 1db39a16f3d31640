#pragma once
// The texts of the saved games: the lines of ほかのセーブを開く and what the player is told
// when a save is written, refused or kept aside. UTF-8; the messages go through ShownSjis().

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "shell/platform.h"
#include "world/save_folder.h"

namespace brn {

inline constexpr std::array<std::string_view, 7> kSaveListHeadings = {"ファイル", "名前",     "レベル", "日付",
                                                                      "勝利数",   "保存日時", "状態"};

// One line for each save: the file, the player's name, the level, the date of the game,
// the player's wins, when the file was written (local time) and, for a file that cannot
// be opened, why.
std::vector<SaveListLine> SaveListLines(const std::vector<SaveSummary>& saves, Language language = Language::Japanese);
// The same in the game's language, the jockey file's own player's name as the game shows
// it ("Rookie" in English).
std::vector<SaveListLine> SaveListLines(const std::vector<SaveSummary>& saves, const Game& game);

inline constexpr char kNoSavesMessage[] = "セーブがありません。";
inline constexpr char kAutosaveFailedMessage[] = "年末の自動セーブができませんでした。\nゲームはこのまま続きます。";
// A refused file that could not be moved stays under its name; the next save there asks
// before it replaces it.
inline constexpr char kRefusedSaveNotMovedMessage[] =
    "読み込めなかったファイルを移せませんでした。\n次に保存するときは、上書きする前にたずねます。";

// "「name」に保存しました。"
std::string SavedAsMessage(std::string_view fileName, Language language = Language::Japanese);
// What 保存 says: the game and the file it went to.
std::string SavedToMessage(std::string_view fileName, Language language = Language::Japanese);
// The game a save holds, as a question names it: the player and the game's date, or why
// the file holds no game to name.
std::string SaveGameText(const SaveSummary& save, Language language = Language::Japanese);
// The question before a save replaces a file that does not hold what this game last read
// or wrote there: `changed` when this game did read or write it and it has changed since
// (another window saved there), otherwise it holds a game this one never had (another game
// was opened, or a new one begun).
std::string ReplaceGameQuestion(std::string_view fileName, bool changed, std::string_view fileGame,
                                std::string_view thisGame, Language language = Language::Japanese);
// The question before a named save replaces a file of the same name.
std::string OverwriteQuestion(std::string_view fileName, Language language = Language::Japanese);
// Where a refused save was moved: a line added to Load's refusal.
std::string RefusedSaveKeptMessage(std::string_view keptName, Language language = Language::Japanese);
// Where the save that an uploaded one replaced was kept.
std::string ReplacedSaveKeptMessage(std::string_view keptName, Language language = Language::Japanese);
// Why a name typed for a save cannot be used (Japanese: the caller translates it).
std::string_view SaveNameMessage(SaveNameProblem problem);

}  // namespace brn
