#pragma once
// The main window as the player sees it: its caption, the drawing area below the menu
// bar and the menu with its command codes. The texts are UTF-8 here; the window turns
// them into what its toolkit shows.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "screens/canvas.h"

namespace brn {

inline constexpr std::string_view kWindowCaption = "Brenlatto for Windows95 ver1.1β１";
// Second line of the version box.
// The version box's first line is the caption under this context; English follows it with
// the program's version (BRN_VERSION, the project's).
inline constexpr std::string_view kVersionContext = "version";
inline constexpr std::string_view kAuthorshipLine = "Copyright (C) The Brenlatto developers";

// Every screen is laid out for this drawing area, in pixels.
inline constexpr int32_t kClientWidth = kPictureWidth;
inline constexpr int32_t kClientHeight = kPictureHeight;

enum Command : int32_t {
    CommandNewGame = 40005,
    CommandLoad = 40006,
    CommandSaveAndQuit = 40008,
    CommandSave = 40009,
    CommandSaveAs = 40010,
    CommandOpenOtherSave = 40011,
    CommandForceQuit = 40015,
    CommandVersion = 40016,
    CommandHelp = 40017,
    // The records menu.
    CommandHallJockeys = 40101,
    CommandHallHorses = 40102,
    CommandRecordTimes = 40103,
    CommandReplay = 40104,
    CommandSaveReplay = 40105,
    // 表示: the zooms 1 to 4, full screen, the race speeds and the languages. The
    // front-end carries them out; the shell says what they choose (shell/menu_model.h).
    CommandZoom1 = 40201,
    CommandZoom2 = 40202,
    CommandZoom3 = 40203,
    CommandZoom4 = 40204,
    CommandFullScreen = 40210,
    CommandRaceSpeed1 = 40221,
    CommandRaceSpeed2 = 40222,
    CommandRaceSpeed4 = 40224,
    // 表示 > 言語 / Language: a command for each row of the table of languages
    // (world/languages.h), CommandLanguageFirst + the row's index.
    CommandLanguageFirst = 40231,
    CommandLanguageJapanese = CommandLanguageFirst,
    CommandLanguageEnglish = 40232,
    // ファイル of a front-end that hands the player files (the browser): the save out and in.
    CommandExportSave = 40301,
    CommandImportSave = 40302,
};

inline constexpr int32_t kSeparator = 0;

struct MenuItem {
    std::string_view text;
    int32_t command;  // kSeparator draws a line
};

struct MenuPopup {
    std::string_view title;
    std::span<const MenuItem> items;
};

inline constexpr std::array<MenuItem, 9> kFileMenu = {{
    {"新規ゲーム", CommandNewGame},
    {"ロード", CommandLoad},
    {"", kSeparator},
    {"強制終了", CommandForceQuit},
    {"保存終了", CommandSaveAndQuit},
    {"保存", CommandSave},
    {"", kSeparator},
    {"名前を付けて保存…", CommandSaveAs},
    {"ほかのセーブを開く…", CommandOpenOtherSave},
}};

inline constexpr std::array<MenuItem, 2> kHelpMenu = {{
    {"バージョン情報", CommandVersion},
    {"ヘ　ル　プ", CommandHelp},
}};

inline constexpr std::array<MenuItem, 6> kRecordsMenu = {{
    {"殿堂 騎手", CommandHallJockeys},
    {"殿堂 馬", CommandHallHorses},
    {"コースレコード", CommandRecordTimes},
    {"", kSeparator},
    {"リプレイ", CommandReplay},
    {"リプレイを保存", CommandSaveReplay},
}};

inline constexpr std::array<MenuPopup, 3> kMainMenu = {{
    {"ファイル", kFileMenu},
    {"記録", kRecordsMenu},
    {"ヘルプ", kHelpMenu},
}};

}  // namespace brn
