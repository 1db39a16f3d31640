#pragma once
// The texts of the window's own parts around the game's picture: the dialogs' captions,
// labels and buttons, the message boxes' buttons, the 表示 menu and the replay's export.
// UTF-8; every front-end shows them as they are.

#include <array>
#include <string_view>

#include "world/languages.h"

namespace brn {

// Buttons of the dialogs and the message boxes.
inline constexpr std::string_view kOkText = "OK";
inline constexpr std::string_view kCancelText = "キャンセル";
inline constexpr std::string_view kYesText = "はい";
inline constexpr std::string_view kNoText = "いいえ";

// The settings dialog.
inline constexpr std::string_view kSettingsCaption = "ゲーム設定";
inline constexpr std::string_view kPlayerNameLabel = "騎手名";
inline constexpr std::string_view kPassModeLabel = "パスモード";
inline constexpr std::string_view kPassModeOnText = "Ｏｎ";
inline constexpr std::string_view kPassModeOffText = "Ｏｆｆ";
inline constexpr std::string_view kRidingRuleLabel = "騎乗ルール";
inline constexpr std::string_view kGameLevelLabel = "ゲームレベル";

// The horse browser.
inline constexpr std::string_view kHorseBrowserCaption = "競走馬情報表示";
inline constexpr std::string_view kHorseListLabel = "競走馬一覧";
inline constexpr std::string_view kAgeBandLabel = "馬齢指定";

// The mount dialog.
inline constexpr std::string_view kMountCaption = "騎乗馬選択";
inline constexpr std::string_view kMountCandidatesLabel = "騎乗対象馬";
inline constexpr std::string_view kMountDetailsLabel = "馬詳細";
// The button shares its Japanese with the label beside it; English names it for what it
// does, under this context.
inline constexpr std::string_view kShowResultsText = "前走結果";
inline constexpr std::string_view kShowResultsContext = "button";
inline constexpr std::string_view kLastRaceLabel = "前走結果";
inline constexpr std::string_view kRaceBeforeLastLabel = "前々走";
inline constexpr std::string_view kThreeRacesBackLabel = "３走前";
inline constexpr std::string_view kRideText = "騎乗";

// 名前を付けて保存 and ほかのセーブを開く.
inline constexpr std::string_view kSaveAsCaption = "名前を付けて保存";
inline constexpr std::string_view kSaveFileFilter = "セーブ (*.sv)";
inline constexpr std::string_view kOpenOtherSaveCaption = "ほかのセーブを開く";
inline constexpr std::string_view kOpenText = "開く";

// The replay's export.
inline constexpr std::string_view kReplaySavingText = "リプレイを保存しています…";
inline constexpr std::string_view kReplaySaveCaption = "リプレイを保存";
inline constexpr std::string_view kReplaySavedMessage = "リプレイを保存しました。";
inline constexpr std::string_view kReplayNotSavedMessage = "リプレイを保存できませんでした。";
inline constexpr std::string_view kReplayMessageCaption = "確認メッセージ";

// The 表示 menu: the zooms 1 to 4, full screen and the race speeds.
inline constexpr std::string_view kViewMenuTitle = "表示";
inline constexpr std::array<std::string_view, 4> kZoomTexts = {"等倍", "2倍", "3倍", "4倍"};
inline constexpr std::string_view kFullScreenText = "全画面表示";
inline constexpr std::string_view kRaceSpeedMenuTitle = "レース速度";
struct SpeedItem {
    int speed;
    std::string_view text;
};
inline constexpr std::array<SpeedItem, 3> kSpeedItems = {{{1, "標準"}, {2, "2倍速"}, {4, "4倍速"}}};
// The language items of 表示: each offered row of world/languages.h by its own name, the
// same in every language.
inline constexpr std::string_view kLanguageMenuTitle = "言語 / Language";

// The browser edition's own items of ファイル: the save as a file, out and in.
inline constexpr std::string_view kExportSaveText = "セーブを書き出す";
inline constexpr std::string_view kImportSaveText = "セーブを読み込む…";

// The help viewer's caption.
inline constexpr std::string_view kHelpCaption = "ヘルプ";

}  // namespace brn
