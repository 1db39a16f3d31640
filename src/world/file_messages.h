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

// The message for a data file that cannot be read at start-up; the program ends after it.
inline std::string DataFileMessage(const FileReport& report, Language language = Language::Japanese) {
    if (report.fault == FileFault::Damaged)
        return Filled(Translated(language, "ゲームファイルが壊れています（%1）。\nゲームを終了します。"),
                      {report.fileName});
    return std::string(Translated(language, kDataFileMissingMessage));
}

// The message for a saved game that cannot be loaded; a new game follows it (Japanese: the
// caller translates it).
inline std::string LoadFailureMessage(const FileReport& report) {
    switch (report.fault) {
        case FileFault::Missing:
            return kNoSaveMessage;
        case FileFault::Unreadable:
            return kUnreadableSaveMessage;
        case FileFault::Damaged:
            return kDamagedSaveMessage;
        default:
            return kVersionMessage;
    }
}

}  // namespace brn
