// What the page's script calls in the module: starting the game, the player's input, the
// menu, the race timer's ticks, the picture, the saves moved in and out of the browser,
// and the state and timing the page's tests read.

#include <emscripten.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "platform/web/json_text.h"
#include "platform/web/race_timing.h"
#include "platform/web/web_platform.h"
#include "shell/dialog_texts.h"
#include "shell/horse_browser.h"
#include "shell/save_list.h"
#include "shell/window.h"
#include "world/file_access.h"
#include "world/file_messages.h"
#include "world/files.h"
#include "world/save_folder.h"
#include "world/sjis.h"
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

// A language as the page gives it: its row's index in the table (the order of brn_languages).
Language LanguageFromPage(int32_t language) {
    if (language < 0 || static_cast<std::size_t>(language) >= kLanguageCount) return kLanguageTable[0].language;
    return kLanguageTable[static_cast<std::size_t>(language)].language;
}

RaceTiming& LastTiming() {
    static RaceTiming timing;
    return timing;
}

Shell* TheShell() { return TheGame().platform ? &TheGame().platform->shell() : nullptr; }

const char* Keep(std::string text) {
    static std::string kept;
    kept = std::move(text);
    return kept.c_str();
}

void Menus(JsonText& json, Language language) {
    json.BeginArray();
    for (const MenuPopup& popup : kMainMenu) {
        json.BeginObject().Key("title").String(Translated(language, popup.title)).Key("items").BeginArray();
        for (const MenuItem& item : popup.items) {
            json.BeginObject().Key("text").String(Translated(language, item.text));
            json.Key("command").Number(item.command).EndObject();
        }
        json.EndArray().EndObject();
    }
    json.EndArray();
}

void DialogTexts(JsonText& json, Language language) {
    json.BeginObject();
    const std::pair<const char*, std::string_view> texts[] = {
        {"ok", kOkText},
        {"cancel", kCancelText},
        {"yes", kYesText},
        {"no", kNoText},
        {"settingsCaption", kSettingsCaption},
        {"playerNameLabel", kPlayerNameLabel},
        {"passModeLabel", kPassModeLabel},
        {"passModeOn", kPassModeOnText},
        {"passModeOff", kPassModeOffText},
        {"ridingRuleLabel", kRidingRuleLabel},
        {"gameLevelLabel", kGameLevelLabel},
        {"horseBrowserCaption", kHorseBrowserCaption},
        {"horseListLabel", kHorseListLabel},
        {"ageBandLabel", kAgeBandLabel},
        {"mountCaption", kMountCaption},
        {"mountCandidatesLabel", kMountCandidatesLabel},
        {"mountDetailsLabel", kMountDetailsLabel},
        {"lastRaceLabel", kLastRaceLabel},
        {"raceBeforeLastLabel", kRaceBeforeLastLabel},
        {"threeRacesBackLabel", kThreeRacesBackLabel},
        {"ride", kRideText},
        {"saveAsCaption", kSaveAsCaption},
        {"openOtherSaveCaption", kOpenOtherSaveCaption},
        {"open", kOpenText},
        {"replaySaving", kReplaySavingText},
        {"replaySaveCaption", kReplaySaveCaption},
        {"viewMenuTitle", kViewMenuTitle},
        {"fullScreen", kFullScreenText},
        {"raceSpeedMenuTitle", kRaceSpeedMenuTitle},
        {"helpCaption", kHelpCaption},
        {"exportSave", kExportSaveText},
        {"importSave", kImportSaveText},
        {"windowCaption", kWindowCaption},
        {"confirmCaption", kReplayMessageCaption},
        {"languageMenuTitle", kLanguageMenuTitle},
    };
    for (const auto& [name, text] : texts) json.Key(name).String(Translated(language, text));
    json.Key("showResults").String(Translated(language, kShowResultsText, kShowResultsContext));
    json.Key("zooms");
    TranslatedStrings(json, kZoomTexts, language);
    json.Key("bands");
    TranslatedStrings(json, kBandNames, language);
    json.Key("speeds").BeginArray();
    for (const SpeedItem& item : kSpeedItems) {
        json.BeginObject().Key("speed").Number(item.speed);
        json.Key("text").String(Translated(language, item.text)).EndObject();
    }
    // Each offered language by its own name, in every language.
    json.EndArray().Key("languages").BeginArray();
    for (const Language offered : OfferedLanguages()) json.String(RowOf(offered).ownName);
    json.EndArray().EndObject();
}

// A notice in a message box; `text` is UTF-8 in the game's language already.
void Tell(std::string_view text) {
    const Language language = TheGame().game->language;
    TheGame().platform->ShowMessage(Sjis(text), TranslatedSjis(language, kReplayMessageCaption), MessageButtons::Ok,
                                    MessageIcon::Exclamation);
}

}  // namespace

extern "C" {

// The menus, the dialogs' texts and the other texts the page shows, as JSON, in the
// language `language` (0 Japanese, 1 English).
EMSCRIPTEN_KEEPALIVE const char* brn_texts(int32_t language) {
    JsonText json;
    json.BeginObject().Key("menus");
    Menus(json, LanguageFromPage(language));
    json.Key("dialogs");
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
                                       int32_t ridingRule, int32_t language) {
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
    web.platform->shell().SetRidingRule(ridingRule == 1 ? RidingRule::New : RidingRule::Original);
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
// The page tests' key script (?keys=); whether it is played.
EMSCRIPTEN_KEEPALIVE int32_t brn_play_key_script(const char* text) {
    return TheGame().platform && TheGame().platform->PlayKeyScript(text) ? 1 : 0;
}
// Whether a menu item can be given on the present screen, as the desktop's menu shows it.
EMSCRIPTEN_KEEPALIVE int32_t brn_command_enabled(int32_t command) {
    const Shell* shell = TheShell();
    return shell && shell->CommandEnabled(command) ? 1 : 0;
}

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

// The race step's timing: microseconds a step; brn_bench_steps then gives the steps of
// one race.
EMSCRIPTEN_KEEPALIVE double brn_bench_step_race() {
    const RaceTiming timing = TimeWholeRace();
    LastTiming() = timing;
    return timing.microsecondsPerStep;
}
EMSCRIPTEN_KEEPALIVE int32_t brn_bench_steps() { return LastTiming().steps; }

}  // extern "C"
