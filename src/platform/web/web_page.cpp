// What the page's script calls in the module: starting the game, the player's input, the
// menu, the race timer's ticks, the picture, the saves moved in and out of the browser,
// and the state the page's tests read.

#include <emscripten.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "platform/web/web_platform.h"
#include "shell/dialog_model.h"
#include "shell/dialog_texts.h"
#include "shell/horse_browser.h"
#include "shell/json.h"
#include "shell/key_bindings.h"
#include "shell/key_labels.h"
#include "shell/menu_model.h"
#include "shell/remembered_settings.h"
#include "shell/save_list.h"
#include "shell/uploaded_save.h"
#include "shell/window.h"
#include "world/file_access.h"
#include "world/file_messages.h"
#include "world/files.h"
#include "world/names_en.h"
#include "world/save_folder.h"
#include "world/sjis.h"
#include "world/text_field.h"
#include "world/translation.h"

namespace {

using namespace brn;

struct WebGame {
    std::unique_ptr<Game> game;
    std::unique_ptr<WebPlatform> platform;
};

WebGame& TheGame() {
    static WebGame web;
    return web;
}

// The picture's bitmaps, both sets, arrive before the game starts, decoded by the browser.
WebBitmaps& PendingBitmaps() {
    static WebBitmaps bitmaps;
    return bitmaps;
}

// A row's folder of pictures or help as the site has it: its own, or its fallback's when the
// site has none of its own (`present`: ",en,zh-Hans,", the build's list).
std::string_view SiteFolder(const LanguageRow& row, std::string_view LanguageRow::*folder, std::string_view present) {
    const std::string_view own = row.*folder;
    if (own.empty() || present.find("," + std::string(own) + ",") != std::string_view::npos) return own;
    return RowOf(row.fallback).*folder;
}

// A language as the page gives it: its row's index in the table (the order of brn_languages).
Language LanguageFromPage(int32_t language) {
    if (language < 0 || static_cast<std::size_t>(language) >= kLanguageCount) return kLanguageTable[0].language;
    return kLanguageTable[static_cast<std::size_t>(language)].language;
}

Shell* TheShell() { return TheGame().platform ? &TheGame().platform->shell() : nullptr; }

const char* Keep(std::string text) {
    static std::string kept;
    kept = std::move(text);
    return kept.c_str();
}

void DialogTexts(JsonText& json, Language language) {
    json.BeginObject();
    const std::pair<const char*, std::string_view> texts[] = {
        {"ok", kOkText},
        {"cancel", kCancelText},
        {"settingsCaption", kSettingsCaption},
        {"playerNameLabel", kPlayerNameLabel},
        {"passModeLabel", kPassModeLabel},
        {"passModeOn", kPassModeOnText},
        {"ridingRuleLabel", kRidingRuleLabel},
        {"gameLevelLabel", kGameLevelLabel},
        {"horseBrowserCaption", kHorseBrowserCaption},
        {"horseListLabel", kHorseListLabel},
        {"ageBandLabel", kAgeBandLabel},
        {"mountCaption", kMountCaption},
        {"mountCandidatesLabel", kMountCandidatesLabel},
        {"mountDetailsLabel", kMountDetailsLabel},
        {"showResults", kShowResultsText},
        {"lastRaceLabel", kLastRaceLabel},
        {"raceBeforeLastLabel", kRaceBeforeLastLabel},
        {"threeRacesBackLabel", kThreeRacesBackLabel},
        {"ride", kRideText},
        {"saveAsCaption", kSaveAsCaption},
        {"openOtherSaveCaption", kOpenOtherSaveCaption},
        {"open", kOpenText},
        {"replaySaving", kReplaySavingText},
        {"replaySaveCaption", kReplaySaveCaption},
        {"exportSave", kExportSaveText},
    };
    for (const auto& [name, text] : texts) json.Key(name).String(Translated(language, text));
    json.EndObject();
}

// The numbers the page passes to the module and reads from it, each under the name the
// page and its tests use: the menu's commands, the screens, the keys, the message boxes'
// answers, and the limits and files the page needs. The page writes none of them itself.
constexpr std::pair<const char*, int32_t> kCommandNumbers[] = {
    {"NewGame", CommandNewGame},
    {"Load", CommandLoad},
    {"SaveAndQuit", CommandSaveAndQuit},
    {"Save", CommandSave},
    {"SaveAs", CommandSaveAs},
    {"OpenOtherSave", CommandOpenOtherSave},
    {"ForceQuit", CommandForceQuit},
    {"Version", CommandVersion},
    {"Help", CommandHelp},
    {"HallJockeys", CommandHallJockeys},
    {"HallHorses", CommandHallHorses},
    {"RecordTimes", CommandRecordTimes},
    {"Replay", CommandReplay},
    {"SaveReplay", CommandSaveReplay},
    {"Zoom1", CommandZoom1},
    {"Zoom2", CommandZoom2},
    {"Zoom3", CommandZoom3},
    {"Zoom4", CommandZoom4},
    {"FullScreen", CommandFullScreen},
    {"FitToScreen", CommandFitToScreen},
    {"RaceSpeed1", CommandRaceSpeed1},
    {"RaceSpeed2", CommandRaceSpeed2},
    {"RaceSpeed4", CommandRaceSpeed4},
    {"LanguageJapanese", CommandLanguageJapanese},
    {"LanguageEnglish", CommandLanguageEnglish},
    {"ExportSave", CommandExportSave},
    {"ImportSave", CommandImportSave},
    {"KeyBindings", CommandKeyBindings},
};

constexpr std::pair<const char*, ScreenState> kScreenNumbers[] = {
    {"Title", ScreenTitle},
    {"RaceMenu", ScreenRaceMenu},
    {"JockeyList1", ScreenJockeyList1},
    {"JockeyList2", ScreenJockeyList2},
    {"JockeyList3", ScreenJockeyList3},
    {"HorseRecord", ScreenHorseRecord},
    {"LastWeek1", ScreenLastWeek1},
    {"LastWeek2", ScreenLastWeek2},
    {"LastWeek3", ScreenLastWeek3},
    {"LastWeek4", ScreenLastWeek4},
    {"LastWeek5", ScreenLastWeek5},
    {"Busy", ScreenBusy},
    {"RaceCard", ScreenRaceCard},
    {"OddsTable", ScreenOddsTable},
    {"PrizeTable", ScreenPrizeTable},
    {"RaceView", ScreenRaceView},
    {"Replay", ScreenReplay},
    {"RaceResult", ScreenRaceResult},
    {"TopHorses", ScreenTopHorses},
    {"TopJockeys", ScreenTopJockeys},
    {"RecordTimes", ScreenRecordTimes},
    {"HallJockeys", ScreenHallJockeys},
    {"HallHorses", ScreenHallHorses},
    {"RecordTimesOnDemand", ScreenRecordTimesOnDemand},
};

constexpr std::pair<const char*, GameKey> kKeyNumbers[] = {
    {"Eight", GameKey::Eight}, {"K", GameKey::K}, {"I", GameKey::I},
    {"U", GameKey::U},         {"O", GameKey::O}, {"R", GameKey::R},
};

constexpr MessageAnswer kMessageAnswers[] = {MessageAnswer::Ok, MessageAnswer::Cancel, MessageAnswer::Yes,
                                             MessageAnswer::No};

template <typename Table>
void NumberObject(JsonText& json, const Table& table) {
    json.BeginObject();
    for (const auto& [name, value] : table) json.Key(name).Number(static_cast<int64_t>(value));
    json.EndObject();
}

std::string NumbersJson() {
    JsonText json;
    json.BeginObject().Key("picture").BeginObject().Key("width").Number(kPictureWidth);
    json.Key("height").Number(kPictureHeight).EndObject();
    json.Key("commands");
    NumberObject(json, kCommandNumbers);
    json.Key("screens");
    NumberObject(json, kScreenNumbers);
    json.Key("keys");
    NumberObject(json, kKeyNumbers);
    json.Key("messageAnswers").BeginObject();
    for (const MessageAnswer answer : kMessageAnswers)
        json.Key(AnswerName(answer)).Number(static_cast<int64_t>(answer));
    json.EndObject();
    // The table of languages (world/languages.h), every row in its order: the codes, and
    // each row's folders of pictures and help.
    json.Key("languages").BeginArray();
    for (const LanguageRow& row : kLanguageTable) json.String(row.code);
    json.EndArray().Key("languageFolders").BeginArray();
    for (const LanguageRow& row : kLanguageTable) {
        json.BeginObject().Key("bitmaps").String(SiteFolder(row, &LanguageRow::bitmapFolder, BRN_SITE_BITMAPS_FOLDERS));
        json.Key("help").String(SiteFolder(row, &LanguageRow::helpFolder, BRN_SITE_HELP_FOLDERS));
        json.Key("fallback").String(RowOf(row.fallback).code).EndObject();
    }
    json.EndArray();
    json.Key("nameBytes").Number(static_cast<int64_t>(kPlayerNameBytes));
    json.Key("maxZoom").Number(kMaxZoom);
    json.Key("raceSpeeds").BeginArray();
    for (const int32_t speed : kRaceSpeeds) json.Number(speed);
    json.EndArray();
    json.Key("bitmaps").Number(static_cast<int64_t>(std::tuple_size_v<GameBitmaps>));
    json.Key("dataFiles").BeginArray();
    for (const char* name : {kJockeyFileName, kRaceFileName, kBloodlineFileName}) json.String(name);
    json.EndArray().Key("nameFile").String(kNameFileName).Key("soundFile").String(kStartSoundFile);
    json.Key("saveFile").String(kSaveFileName).EndObject();
    return json.text();
}

// A notice in a message box; `text` is UTF-8 in the game's language already.
void Tell(std::string_view text) {
    const Language language = TheGame().game->language;
    TheGame().platform->ShowMessage(ShownUnicode(text), std::string(Translated(language, kReplayMessageCaption)),
                                    MessageButtons::Ok, MessageIcon::Exclamation);
}

// The key bindings dialog's bindings while it is open, and those a swap would make.
struct KeyBindingsEdit {
    KeyBindings bindings;
    KeyBindings swapped;
};
KeyBindingsEdit& KeyBindingsDialog() {
    static KeyBindingsEdit edit;
    return edit;
}

// The name of the first key bound to the action that gives a game key.
std::string BoundKeyName(const KeyBindings& bindings, GameKey key, Language language) {
    for (const BoundAction action : kBoundActions) {
        if (GameKeyOfAction(action) != key) continue;
        for (const std::string& code : bindings.Of(action).keys)
            if (!code.empty()) return InputName(code, language);
    }
    return {};
}

Language PageLanguage() { return TheGame().game ? TheGame().game->language : Language::Japanese; }

std::string KeyBindingsJson(std::string_view outcome, const std::optional<DialogModel>& question) {
    JsonText json;
    json.BeginObject().Key("outcome").String(outcome).Key("dialog");
    WriteDialogJson(json, KeyBindingsDialogModel(KeyBindingsDialog().bindings, PageLanguage()));
    json.Key("question");
    if (question) {
        WriteDialogJson(json, *question);
    } else {
        json.Null();
    }
    json.EndObject();
    return json.text();
}

}  // namespace

extern "C" {

// The numbers the page uses, as JSON (NumbersJson above).
EMSCRIPTEN_KEEPALIVE const char* brn_numbers() { return Keep(NumbersJson()); }

// The dialogs' texts and the other texts the page shows, as JSON, in the
// language `language` (0 Japanese, 1 English).
EMSCRIPTEN_KEEPALIVE const char* brn_texts(int32_t language) {
    JsonText json;
    json.BeginObject().Key("dialogs");
    DialogTexts(json, LanguageFromPage(language));
    json.EndObject();
    return Keep(json.text());
}

// One of the game's pictures, BITMAPn of the set of `language`, as RGBA rows (the alpha
// is left out).
EMSCRIPTEN_KEEPALIVE void brn_set_bitmap(int32_t language, int32_t n, int32_t width, int32_t height,
                                         const uint8_t* rgba) {
    GameBitmaps& set = PendingBitmaps().Of(LanguageFromPage(language));
    if (n < 0 || n >= static_cast<int32_t>(set.size())) return;
    PixelImage image(width, height);
    for (std::size_t k = 0; k < image.pixels.size(); ++k) {
        const uint8_t* p = rgba + 4 * k;
        image.pixels[k] = (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
    }
    set[static_cast<std::size_t>(n)] = std::move(image);
}

// Starts the game on the data folder and the save folder. With a seed the game's clock
// starts there and counts up by one at each reading (the page's tests); else it is the
// system's. The game is shown in `language` (0 Japanese, 1 English). Whether the game runs.
EMSCRIPTEN_KEEPALIVE int32_t brn_start(const char* dataFolder, const char* saveFolder, int32_t useSeed, double seed,
                                       int32_t language) {
    WebGame& web = TheGame();
    if (useSeed) {
        auto next = static_cast<int64_t>(seed);
        web.game = MakeGame([next]() mutable { return next++; });
    } else {
        web.game = MakeGame();
    }
    web.platform = std::make_unique<WebPlatform>(*web.game);
    web.platform->bitmaps() = PendingBitmaps();
    web.game->language = LanguageFromPage(language);
    web.platform->shell().SetRidingRule(ReadRememberedSettings(PageSettingsStore()).ridingRule);
    // The player's keys, as the page's storage remembers them.
    web.platform->shell().SetKeyBindings(ReadKeyBindings(PageSettingsStore()));
    web.platform->shell().KeepResumeSaves();  // a tab closes without a word to the game
    SyncFoldersToBrowser();
    return web.platform->shell().Start(dataFolder, saveFolder) ? 1 : 0;
}

// 表示 > 言語: the picture is drawn again whole in `language`; the dialogs take it as they
// next open. The saved game does not hold it.
EMSCRIPTEN_KEEPALIVE void brn_set_language(int32_t language) {
    if (Shell* shell = TheShell()) shell->SetLanguage(LanguageFromPage(language));
}

EMSCRIPTEN_KEEPALIVE void brn_key(int32_t key) {
    if (Shell* shell = TheShell(); shell && key >= 0 && key <= static_cast<int32_t>(GameKey::R))
        shell->KeyDown(static_cast<GameKey>(key));
}
// A key by its place (KeyboardEvent.code): what the player's bindings make of it, 0 to 4
// the game keys' actions, 5 the pause, 6 R's replay, -1 a key the game does not listen to.
EMSCRIPTEN_KEEPALIVE int32_t brn_input_action(const char* code) {
    const Shell* shell = TheShell();
    if (!shell) return -1;
    if (std::string_view(code) == "KeyR") return static_cast<int32_t>(kBoundActionCount);
    const std::optional<BoundAction> action = ActionOfInput(shell->keyBindings(), code);
    return action ? static_cast<int32_t>(*action) : -1;
}
// The key reaches the game as the game key it stands for, as on the desktop.
EMSCRIPTEN_KEEPALIVE int32_t brn_input(const char* code) {
    Shell* shell = TheShell();
    return shell && shell->InputDown(code) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void brn_mouse_move(int32_t x, int32_t y) {
    if (Shell* shell = TheShell()) shell->MouseMove(x, y);
}
EMSCRIPTEN_KEEPALIVE void brn_click(int32_t x, int32_t y) {
    if (Shell* shell = TheShell()) shell->LeftClick(x, y);
}
EMSCRIPTEN_KEEPALIVE void brn_menu(int32_t command) {
    if (Shell* shell = TheShell()) shell->MenuCommand(command);
}
EMSCRIPTEN_KEEPALIVE void brn_tick() {
    if (Shell* shell = TheShell()) {
        TheGame().platform->PressScriptedKeys();
        shell->TimerTick();
    }
}
// The tab is hidden or closing: the game kept in the resume save when the shell's rules
// say so. Whether the resume save holds the game now.
EMSCRIPTEN_KEEPALIVE int32_t brn_keep_for_later() {
    Shell* shell = TheShell();
    return shell && shell->KeepGameForLater() ? 1 : 0;
}
// Whether closing the tab now would lose something of the game.
EMSCRIPTEN_KEEPALIVE int32_t brn_unkept_changes() {
    const Shell* shell = TheShell();
    return shell && shell->HasUnkeptChanges() ? 1 : 0;
}
// The touch keys' words on the screen shown, in the game's language: [{key, text, name (the
// key the player's bindings give it)}] for the keys that do something there.
EMSCRIPTEN_KEEPALIVE const char* brn_key_labels() {
    JsonText json;
    json.BeginArray();
    if (const Shell* shell = TheShell()) {
        for (const KeyLabel& label : TouchKeyLabels(shell->screen().screenState)) {
            json.BeginObject().Key("key").Number(static_cast<int64_t>(label.key));
            json.Key("text").String(Translated(shell->language(), label.text));
            json.Key("name").String(BoundKeyName(shell->keyBindings(), label.key, shell->language())).EndObject();
        }
    }
    json.EndArray();
    return Keep(json.text());
}
// The player plays by touch (1) or not (0): the screens' footer follows.
EMSCRIPTEN_KEEPALIVE void brn_set_touch_forms(int32_t touch) {
    if (TheGame().platform) TheGame().platform->SetTouchForms(touch != 0);
}
// On the title: whether つづきから can be offered, and つづきから itself.
EMSCRIPTEN_KEEPALIVE int32_t brn_can_continue() {
    const Shell* shell = TheShell();
    return shell && shell->CanContinue() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void brn_continue() {
    if (Shell* shell = TheShell()) shell->Continue();
}
// The page tests' key script (?keys=); whether it is played.
EMSCRIPTEN_KEEPALIVE int32_t brn_play_key_script(const char* text) {
    return TheGame().platform && TheGame().platform->PlayKeyScript(text) ? 1 : 0;
}
// The menu bar as it stands (shell/menu_model.h), as JSON: the page's 表示 as it shows
// it now (`zoom`, `fullScreen`, `speed`), what it can do (`largestZoom`, `canFullScreen`),
// and whether a dialog is open or the game has ended. Before the game starts, the menu of
// the title screen.
EMSCRIPTEN_KEEPALIVE const char* brn_menu_bar(int32_t zoom, int32_t fullScreen, int32_t speed, int32_t largestZoom,
                                              int32_t canFullScreen, int32_t dialogOpen, int32_t closed,
                                              int32_t fitToScreen) {
    const ViewState view{zoom, fullScreen != 0, speed, fitToScreen != 0};
    const FrontEndState frontEnd{.largestZoom = largestZoom,
                                 .fullScreen = canFullScreen != 0,
                                 .downloads = true,
                                 .dialogOpen = dialogOpen != 0,
                                 .closed = closed != 0,
                                 .keyBindings = true,
                                 .fitToScreen = true};
    if (const Shell* shell = TheShell()) return Keep(MenuBarJson(MenuBar(*shell, view, frontEnd)));
    static const std::unique_ptr<Game> title = MakeGame();
    static WebPlatform platform(*title);
    return Keep(MenuBarJson(MenuBar(platform.shell(), view, frontEnd)));
}

// A command of 表示, which the page carries out: {view: {zoom, fullScreen, speed} or null,
// language: "ja" | "en" | null}, the choice remembered in the page's storage; both null
// for any other command.
EMSCRIPTEN_KEEPALIVE const char* brn_view_command(int32_t command, int32_t zoom, int32_t fullScreen, int32_t speed,
                                                  int32_t largestZoom, int32_t canFullScreen, int32_t fitToScreen) {
    const ViewState before{zoom, fullScreen != 0, speed, fitToScreen != 0};
    const FrontEndState frontEnd{.largestZoom = largestZoom,
                                 .fullScreen = canFullScreen != 0,
                                 .downloads = true,
                                 .keyBindings = true,
                                 .fitToScreen = true};
    const std::optional<ViewState> after = ViewAfterCommand(before, frontEnd, command);
    const std::optional<Language> language = LanguageOfCommand(command);
    PageSettingsStore store;
    if (after || language) RememberViewCommand(store, command, before, after.value_or(before));
    JsonText json;
    json.BeginObject().Key("view");
    if (after) {
        json.BeginObject().Key("zoom").Number(after->zoom).Key("fullScreen").Bool(after->fullScreen);
        json.Key("speed").Number(after->raceSpeed).Key("fitToScreen").Bool(after->fitToScreen).EndObject();
    } else {
        json.Null();
    }
    json.Key("language");
    if (language) {
        json.String(LanguageCode(*language));
    } else {
        json.Null();
    }
    json.EndObject();
    return Keep(json.text());
}

// What the page remembers for the player, read through the settings' schema: {zoom (null
// before the first choice), fullScreen, speed, interval (the race timer's, in ms),
// storageNoticeSeen, language: the one this visit starts in, from `given` (the address's
// ?lang=), else the last chosen, else the browser's `system` language}.
EMSCRIPTEN_KEEPALIVE const char* brn_remembered(const char* given, const char* system) {
    const RememberedSettings remembered = ReadRememberedSettings(PageSettingsStore());
    JsonText json;
    json.BeginObject().Key("zoom");
    if (remembered.zoom) {
        json.Number(*remembered.zoom);
    } else {
        json.Null();
    }
    json.Key("fullScreen").Bool(remembered.fullScreen).Key("speed").Number(remembered.raceSpeed);
    json.Key("storageNoticeSeen").Bool(remembered.storageNoticeSeen).Key("fitToScreen");
    if (remembered.fitToScreen) {
        json.Bool(*remembered.fitToScreen);
    } else {
        json.Null();
    }
    const Language language = StartLanguage(LanguageFromCode(given), remembered.language, system);
    json.Key("language").String(LanguageCode(language)).EndObject();
    return Keep(json.text());
}

// The race timer's interval at `speed`, in ms.
EMSCRIPTEN_KEEPALIVE int32_t brn_race_interval(int32_t speed) { return RaceIntervalMilliseconds(speed); }

// Remembers that the player closed the notice about the browser's storage; full screen as
// the page left it (the browser's own way out of full screen).
EMSCRIPTEN_KEEPALIVE void brn_remember(int32_t storageNoticeSeen, int32_t fullScreen) {
    PageSettingsStore store;
    if (storageNoticeSeen) WriteSetting(store, SettingId::StorageNoticeSeen, 1);
    if (fullScreen >= 0) WriteSetting(store, SettingId::FullScreen, fullScreen);
}

// The player's name as the game keeps it of what was typed (UTF-8): the field shows that.
EMSCRIPTEN_KEEPALIVE const char* brn_kept_name(const char* typed) { return Keep(KeepPlayerName(typed).utf8); }

// The picture's RGBA bytes when something was drawn since the last call, else null.
EMSCRIPTEN_KEEPALIVE const uint8_t* brn_paint(int32_t shownZoom) {
    WebPlatform* platform = TheGame().platform.get();
    if (!platform) return nullptr;
    platform->SetShownZoom(shownZoom);
    return platform->Paint() ? platform->rgba() : nullptr;
}

EMSCRIPTEN_KEEPALIVE const char* brn_state() {
    JsonText json;
    json.BeginObject();
    if (const Shell* shell = TheShell()) {
        const RaceState& race = TheGame().game->race;
        json.Key("screen").Number(static_cast<int64_t>(shell->screen().screenState));
        json.Key("cursor").Number(shell->screen().menuCursor);
        json.Key("yearEnds").Number(shell->yearEndsSeen());
        json.Key("raceTick").Number(race.raceTick);
        json.Key("playerRunner").Number(race.playerRunner);
        json.Key("fieldSize").Number(race.fieldSize);
        json.Key("player");
        if (race.playerRunner >= 0 && race.playerRunner < race.fieldSize) {
            const auto runner = static_cast<std::size_t>(race.playerRunner);
            const RunnerState& state = race.runners[runner];
            json.BeginObject().Key("lane").Number(state.lane).Key("position").Number(state.position);
            json.Key("surge").Number(state.surge).Key("reserve").Number(state.reserve);
            json.Key("whipCount").Number(race.whipCount[runner]).EndObject();
        } else {
            json.Null();
        }
    }
    json.EndObject();
    return Keep(json.text());
}

// セーブを書き出す: the game as 保存 would write it, where 保存 can be given; its bytes
// are written to `file` for the page to hand to the player. Whether there is a file.
EMSCRIPTEN_KEEPALIVE int32_t brn_export_save(const char* file) {
    Shell* shell = TheShell();
    if (!shell) return 0;
    const std::optional<Bytes> bytes = shell->SaveBytes();
    if (!bytes) return 0;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    return out.good() ? 1 : 0;
}

// セーブを読み込む: the uploaded file, checked by the game's own reader. A file Load would
// refuse is refused with Load's message and the game goes on untouched. A good one
// becomes brnv4.sv, the save there before it kept aside under a name of its own, and is
// loaded as ロード does.
EMSCRIPTEN_KEEPALIVE int32_t brn_import_save(const char* uploaded) {
    Shell* shell = TheShell();
    if (!shell) return 0;
    const Bytes bytes = ReadWholeFile(uploaded, kSaveFileSize).value_or(Bytes());
    if (!IsSaveOfThisGame(bytes)) {
        Tell(Translated(TheGame().game->language, kNotASaveMessage));
        return 0;
    }
    FileReport report;
    report.fault = CheckSavedGameBytes(bytes, TheGame().game->world);
    if (report.fault != FileFault::None) {
        // The table has Load's whole message: its first line is cut from the translation.
        const std::string japanese = LoadFailureMessage(report);
        const std::string_view message = Translated(TheGame().game->language, japanese);
        Tell(message.substr(0, message.find('\n')));
        return 0;
    }
    return shell->TakeUploadedSave(bytes) ? 1 : 0;
}

// A help page's HTML with its key table naming the player's keys, in the game's language.
EMSCRIPTEN_KEEPALIVE const char* brn_help_with_keys(const char* html) {
    const Shell* shell = TheShell();
    return Keep(HelpWithKeys(html, shell ? shell->keyBindings() : DefaultKeyBindings(), PageLanguage()));
}

// ---- 表示 > キー設定… ---------------------------------------------------------------------
// The dialog works on bindings of its own until OK gives them to the game and the page's
// storage; Cancel leaves the game's as they were.
EMSCRIPTEN_KEEPALIVE const char* brn_key_bindings_open() {
    const Shell* shell = TheShell();
    KeyBindingsDialog() = {shell ? shell->keyBindings() : ReadKeyBindings(PageSettingsStore()), {}};
    return Keep(KeyBindingsJson("bound", std::nullopt));
}
// A key (or button) pressed for the dialog's cell: {outcome: "bound" | "unchanged" | "swap"
// | "refused", dialog, question (the swap's, or the refusal's box)}.
EMSCRIPTEN_KEEPALIVE const char* brn_key_bindings_press(int32_t row, int32_t column, const char* code) {
    KeyBindingsEdit& edit = KeyBindingsDialog();
    const std::optional<BindingPlace> place = PlaceOfCell(row, column);
    if (!place) return Keep(KeyBindingsJson("unchanged", std::nullopt));
    const BindResult result = BindInput(edit.bindings, *place, code);
    const Language language = PageLanguage();
    switch (result.outcome) {
        case BindOutcome::Bound:
            edit.bindings = result.after;
            return Keep(KeyBindingsJson("bound", std::nullopt));
        case BindOutcome::Unchanged:
            return Keep(KeyBindingsJson("unchanged", std::nullopt));
        case BindOutcome::Swap:
            edit.swapped = result.after;
            return Keep(KeyBindingsJson("swap", SwapQuestionModel(result, code, language)));
        case BindOutcome::Refused:
            break;
    }
    return Keep(KeyBindingsJson("refused", RefusalModel(result.refusal, code, language)));
}
// The player agreed to the swap the last press asked about.
EMSCRIPTEN_KEEPALIVE const char* brn_key_bindings_swap() {
    KeyBindingsEdit& edit = KeyBindingsDialog();
    edit.bindings = edit.swapped;
    return Keep(KeyBindingsJson("bound", std::nullopt));
}
EMSCRIPTEN_KEEPALIVE const char* brn_key_bindings_defaults() {
    KeyBindingsDialog().bindings = DefaultKeyBindings();
    return Keep(KeyBindingsJson("bound", std::nullopt));
}
// OK: the game listens to the new keys, and the page's storage remembers them.
EMSCRIPTEN_KEEPALIVE void brn_key_bindings_ok() {
    const KeyBindings& bindings = KeyBindingsDialog().bindings;
    PageSettingsStore store;
    WriteKeyBindings(store, bindings);
    if (Shell* shell = TheShell()) shell->SetKeyBindings(bindings);
}

}  // extern "C"
