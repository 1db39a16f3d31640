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
inline constexpr char kUnreadableSaveMessage[] = "セーブデータを読み込めません。\n新規ゲームではじめます。";
// The same refusals while a game is in play, which goes on as it was.
inline constexpr char kNoSaveInPlayMessage[] = "セーブデータが見つかりません。\nいまのゲームを続けます。";
inline constexpr char kVersionInPlayMessage[] = "バージョンが違うので読み込めません。\nいまのゲームを続けます。";
inline constexpr char kDamagedSaveInPlayMessage[] =
    "セーブデータが壊れているので読み込めません。\nいまのゲームを続けます。";
inline constexpr char kUnreadableSaveInPlayMessage[] = "セーブデータを読み込めません。\nいまのゲームを続けます。";
inline constexpr char kSaveFailedMessage[] = "ゲームデータを保存できませんでした。";

// Why a save could not be written, a line to add below kSaveFailedMessage (Japanese: the
// caller translates it).
inline const char* WriteFailureMessage(WriteFailure failure) {
    switch (failure) {
        case WriteFailure::None:
            return "";
        case WriteFailure::DiskFull:
            return "ディスクがいっぱいです。";
        case WriteFailure::ReadOnly:
            return "保存先は読み込み専用です。";
        case WriteFailure::NotAFile:
            return "保存先がふつうのファイルではありません。";
        case WriteFailure::NoPermission:
            return "保存先に書き込む権限がありません。";
        case WriteFailure::FolderSyncFailed:
            return "保存したファイルをディスクに書き終えられませんでした。";
        case WriteFailure::IoError:
            break;
    }
    return "ディスクに書き込めませんでした。";
}

// Why a saved game that is there could not be read, a line to add below the refusal
// (Japanese: the caller translates it).
inline const char* ReadFailureMessage(ReadFailure failure) {
    switch (failure) {
        case ReadFailure::None:
        case ReadFailure::Missing:
            return "";
        case ReadFailure::NoPermission:
            return "ファイルを読む権限がありません。";
        case ReadFailure::NotARegularFile:
            return "ふつうのファイルではありません。";
        case ReadFailure::IoError:
            break;
    }
    return "ディスクから読み込めませんでした。";
}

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
        case FileFault::Unreadable:
            return gameInPlay ? kUnreadableSaveInPlayMessage : kUnreadableSaveMessage;
        case FileFault::Damaged:
            return gameInPlay ? kDamagedSaveInPlayMessage : kDamagedSaveMessage;
        default:
            return gameInPlay ? kVersionInPlayMessage : kVersionMessage;
    }
}

}  // namespace brn
