#pragma once
// What the player is told when a file cannot be used (UTF-8; shown in message boxes).

#include <string>

#include "world/files.h"
#include "world/translation.h"

namespace brn {

inline constexpr char kDataFileMissingMessage[] = "ゲームファイルが見つかりません。\nゲームを終了します。";
inline constexpr char kNoSaveMessage[] = "セーブデータが見つかりません。\n新規ゲームではじめます。";
inline constexpr char kVersionMessage[] = "バージョンが違うので読み込めません。\n新規ゲームではじめます。";
inline constexpr char kDamagedSaveMessage[] = "セーブデータが壊れているので読み込めません。\n新規ゲームではじめます。";
// The same refusals while a game is in play, which goes on as it was.
inline constexpr char kNoSaveInPlayMessage[] = "セーブデータが見つかりません。\nいまのゲームを続けます。";
inline constexpr char kVersionInPlayMessage[] = "バージョンが違うので読み込めません。\nいまのゲームを続けます。";
inline constexpr char kDamagedSaveInPlayMessage[] =
    "セーブデータが壊れているので読み込めません。\nいまのゲームを続けます。";
inline constexpr char kSaveFailedMessage[] = "ゲームデータを保存できませんでした。";

// The message for a data file that cannot be read at start-up; the program ends after it.
inline std::string DataFileMessage(const FileReport& report, Language language = Language::Japanese) {
    if (report.fault == FileFault::Damaged)
        return Filled(Translated(language, "ゲームファイルが壊れています（%1）。\nゲームを終了します。"),
                      {report.fileName});
    return std::string(Translated(language, kDataFileMissingMessage));
}

// The message for a saved game that cannot be loaded (Japanese: the caller translates it).
// At the title a new game follows it; a game in play goes on as it was.
inline std::string LoadFailureMessage(const FileReport& report, bool gameInPlay = false) {
    switch (report.fault) {
        case FileFault::Missing:
            return gameInPlay ? kNoSaveInPlayMessage : kNoSaveMessage;
        case FileFault::Damaged:
            return gameInPlay ? kDamagedSaveInPlayMessage : kDamagedSaveMessage;
        default:
            return gameInPlay ? kVersionInPlayMessage : kVersionMessage;
    }
}

}  // namespace brn
