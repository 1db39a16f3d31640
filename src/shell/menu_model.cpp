/*
 * Turns the game's and the front-end's states into a menu bar model, writes that model as JSON,
 * and interprets the view commands that come back. MenuBar gathers the items through small
 * builders, which fix the text in every language and the enabled and checked states at that
 * moment. A chosen command goes to ViewAfterCommand or LanguageOfCommand, and RememberViewCommand
 * then stores the choice from the views before and after it. The models are snapshots, so they
 * have to be built again after a change.
 */
#include "shell/menu_model.h"

#include "shell/dialog_texts.h"
#include "shell/remembered_settings.h"
#include "shell/shell.h"
#include "shell/window.h"
#include "world/translation.h"

namespace brn {
namespace {

// Position k stands for zoom k + 1 in the commands, the names and kZoomTexts alike, so the three
// must keep the same order.
constexpr std::array<int32_t, kMaxZoom> kZoomCommands = {CommandZoom1, CommandZoom2, CommandZoom3, CommandZoom4};
// These follow the order of kSpeedItems, because one index picks the command, the name, the text
// and the speed.
constexpr std::array<int32_t, 3> kSpeedCommands = {CommandRaceSpeed1, CommandRaceSpeed2, CommandRaceSpeed4};
constexpr std::array<std::string_view, kMaxZoom> kZoomNames = {"zoom1", "zoom2", "zoom3", "zoom4"};
constexpr std::array<std::string_view, 3> kSpeedNames = {"speed1", "speed2", "speed4"};
static_assert(kZoomTexts.size() == kMaxZoom);
static_assert(kSpeedItems.size() == kRaceSpeeds.size());

// A language's command: the table's row after CommandLanguageFirst.
int32_t LanguageCommand(Language language) {
    return CommandLanguageFirst + static_cast<int32_t>(LanguageIndex(language));
}
std::optional<Language> LanguageOfItem(int32_t command) {
    const int32_t index = command - CommandLanguageFirst;
    // The sign is tested before the cast, as a negative index would become a huge unsigned number.
    // The command just before CommandLanguageFirst gives -1 and so no language.
    if (index < 0 || static_cast<std::size_t>(index) >= kLanguageCount) return std::nullopt;
    return kLanguageTable[static_cast<std::size_t>(index)].language;
}
// "language_ja", "language_zh-Hans": the item's name, made once.
std::string_view LanguageItemName(Language language) {
    // Item models keep only a view of their name, so these composed strings have to be static to
    // outlive them.
    static const std::array<std::string, kLanguageCount> names = [] {
        std::array<std::string, kLanguageCount> made;
        for (std::size_t n = 0; n < kLanguageCount; ++n) made[n] = "language_" + std::string(kLanguageTable[n].code);
        return made;
    }();
    return names[LanguageIndex(language)];
}

// The same text in every language: a language by its own name.
TextInEveryLanguage Untranslated(std::string_view text) {
    TextInEveryLanguage same;
    for (std::string& each : same.texts) each = std::string(text);
    return same;
}

// The command stays 0 and the text empty; the kind alone marks the line.
MenuItemModel Separator() {
    MenuItemModel item;
    item.kind = MenuItemKind::Separator;
    return item;
}

// The name is kept as a view: pass a literal or a string that outlives the model. The text is
// moved in and owned.
MenuItemModel Item(int32_t command, std::string_view name, TextInEveryLanguage text, bool enabled) {
    MenuItemModel item;
    item.command = command;
    item.name = name;
    item.text = std::move(text);
    item.enabled = enabled;
    return item;
}

// Checked is computed by the caller for each item; nothing here makes sure that just one item of a
// group has it.
MenuItemModel Radio(int32_t command, std::string_view name, TextInEveryLanguage text, bool enabled, bool checked) {
    MenuItemModel item = Item(command, name, std::move(text), enabled);
    item.checkable = true;
    item.checked = checked;
    item.exclusive = true;
    return item;
}

// A submenu stays enabled even after the game has ended; its items are disabled instead, so it can
// still be opened.
MenuItemModel Submenu(std::string_view name, std::string_view japaneseTitle, std::vector<MenuItemModel> items) {
    MenuItemModel item;
    item.kind = MenuItemKind::Submenu;
    item.name = name;
    item.text = TextInEveryLanguage::Of(japaneseTitle);
    item.items = std::move(items);
    return item;
}

// The game's own items of one of its menus; nothing of them can be given while a dialog
// is open or after the game ended.
std::vector<MenuItemModel> GameItems(std::span<const MenuItem> items, const Shell& shell,
                                     const FrontEndState& frontEnd) {
    std::vector<MenuItemModel> models;
    for (const MenuItem& item : items) {
        // Separators are handled first, so the shell is not asked about a command that is none.
        if (item.command == kSeparator) {
            models.push_back(Separator());
            continue;
        }
        // The shell is asked last, and only when no dialog is open and the game has not ended.
        const bool enabled = !frontEnd.dialogOpen && !frontEnd.closed && shell.CommandEnabled(item.command);
        models.push_back(Item(item.command, {}, TextInEveryLanguage::Of(item.text), enabled));
    }
    return models;
}

std::vector<MenuItemModel> FileItems(const Shell& shell, const FrontEndState& frontEnd) {
    std::vector<MenuItemModel> items = GameItems(kFileMenu, shell, frontEnd);
    // Without downloads the menu ends with the game's own items, with no separator left hanging
    // after them.
    if (!frontEnd.downloads) return items;
    // The save as a file, out as 保存 would write it and in as ロード reads it.
    const bool usable = !frontEnd.dialogOpen && !frontEnd.closed;
    items.push_back(Separator());
    // The export has no state of its own in the shell: it can be given just when CommandSave can,
    // and the import below follows CommandLoad.
    items.push_back(Item(CommandExportSave, "exportSave", TextInEveryLanguage::Of(kExportSaveText),
                         usable && shell.CommandEnabled(CommandSave)));
    items.push_back(Item(CommandImportSave, "importSave", TextInEveryLanguage::Of(kImportSaveText),
                         usable && shell.CommandEnabled(CommandLoad)));
    return items;
}

std::vector<MenuItemModel> ViewItems(const Shell& shell, const ViewState& view, const FrontEndState& frontEnd) {
    // An open dialog does not matter here, unlike for the game's items: zoom, speed and language
    // can still be chosen over it.
    const bool usable = !frontEnd.closed;
    std::vector<MenuItemModel> items;
    for (int32_t zoom = 1; zoom <= kMaxZoom; ++zoom) {
        const auto k = static_cast<std::size_t>(zoom - 1);
        // With a largest zoom of 2, zooms 1 and 2 are enabled and 3 and 4 are not. The check mark
        // follows the view alone, so a zoom that no longer fits can be checked and disabled at
        // once.
        items.push_back(Radio(kZoomCommands[k], kZoomNames[k], TextInEveryLanguage::Of(kZoomTexts[k]),
                              usable && zoom <= frontEnd.largestZoom, zoom == view.zoom));
    }
    items.push_back(Separator());
    // Two flags of the same name meet here: the front-end's says whether full screen is possible,
    // the view's whether it is on.
    MenuItemModel fullScreen =
        Item(CommandFullScreen, "fullScreen", TextInEveryLanguage::Of(kFullScreenText), usable && frontEnd.fullScreen);
    // Checkable but not exclusive, so it switches on and off by itself and joins no radio group.
    fullScreen.checkable = true;
    fullScreen.checked = view.fullScreen;
    fullScreen.shortcut = "F11";
    items.push_back(std::move(fullScreen));
    // Ends the run of items before the submenus. The speeds and the languages each form a radio
    // group inside their own submenu.
    items.push_back(Separator());
    std::vector<MenuItemModel> speeds;
    for (std::size_t k = 0; k < kSpeedItems.size(); ++k) {
        speeds.push_back(Radio(kSpeedCommands[k], kSpeedNames[k], TextInEveryLanguage::Of(kSpeedItems[k].text), usable,
                               kSpeedItems[k].speed == view.raceSpeed));
    }
    items.push_back(Submenu("speedMenu", kRaceSpeedMenuTitle, std::move(speeds)));
    std::vector<MenuItemModel> languages;
    // Only offered languages get an item, though LanguageOfItem accepts the command of any row in
    // the table.
    for (const Language language : OfferedLanguages()) {
        // A language is shown by its own name whatever the current one is, so players can find
        // theirs in a menu they cannot read. The current language comes from the shell, not from
        // the view.
        languages.push_back(Radio(LanguageCommand(language), LanguageItemName(language),
                                  Untranslated(RowOf(language).ownName), usable, language == shell.language()));
    }
    items.push_back(Submenu("languageMenu", kLanguageMenuTitle, std::move(languages)));
    return items;
}

MenuModel Menu(std::string_view name, std::string_view japaneseTitle, std::vector<MenuItemModel> items) {
    return MenuModel{name, TextInEveryLanguage::Of(japaneseTitle), std::move(items)};
}

// Index 0 is a valid find, so callers test whether there is a result, not its value.
template <std::size_t N>
std::optional<std::size_t> IndexOf(const std::array<int32_t, N>& commands, int32_t command) {
    for (std::size_t k = 0; k < N; ++k) {
        if (commands[k] == command) return k;
    }
    return std::nullopt;
}

std::string_view KindName(MenuItemKind kind) {
    switch (kind) {
        case MenuItemKind::Separator:
            return "separator";
        case MenuItemKind::Submenu:
            return "submenu";
        case MenuItemKind::Command:
            // Command leaves the switch and shares the return below, which also serves a value
            // outside the enum.
            break;
    }
    return "command";
}

// Writes one member per row of the table, keyed by language code, including languages that are not
// offered.
void WriteText(JsonText& json, const TextInEveryLanguage& text) {
    json.BeginObject();
    for (const LanguageRow& row : kLanguageTable) json.Key(row.code).String(text.In(row.language));
    json.EndObject();
}

void WriteItems(JsonText& json, const std::vector<MenuItemModel>& items) {
    json.BeginArray();
    for (const MenuItemModel& item : items) {
        json.BeginObject().Key("kind").String(KindName(item.kind)).Key("command").Number(item.command);
        json.Key("name").String(item.name).Key("text");
        WriteText(json, item.text);
        json.Key("enabled").Bool(item.enabled).Key("checkable").Bool(item.checkable);
        json.Key("checked").Bool(item.checked).Key("shortcut").String(item.shortcut).Key("items");
        // Calls itself for a submenu's items; any other item writes an empty array here, so each
        // object has the same members whatever its kind.
        WriteItems(json, item.items);
        json.Key("exclusive").Bool(item.exclusive).EndObject();
    }
    json.EndArray();
}

}  // namespace

// The Japanese text is itself the key to its translations. Texts are stored by LanguageIndex and
// read in In by the enum's value, so the two numberings must agree.
TextInEveryLanguage TextInEveryLanguage::Of(std::string_view japaneseUtf8) {
    TextInEveryLanguage text;
    for (const LanguageRow& row : kLanguageTable)
        text.texts[LanguageIndex(row.language)] = std::string(Translated(row.language, japaneseUtf8));
    return text;
}

std::vector<MenuModel> MenuBar(const Shell& shell, const ViewState& view, const FrontEndState& frontEnd) {
    // The entries of kMainMenu are taken by position below, so a menu added or removed there has
    // to stop the build here.
    static_assert(kMainMenu.size() == 3);
    std::vector<MenuModel> menus;
    menus.push_back(Menu("fileMenu", kMainMenu[0].title, FileItems(shell, frontEnd)));
    // The view menu is not in kMainMenu; it is put in between that table's first and second
    // entries.
    menus.push_back(Menu("viewMenu", kViewMenuTitle, ViewItems(shell, view, frontEnd)));
    menus.push_back(Menu("recordsMenu", kMainMenu[1].title, GameItems(kMainMenu[1].items, shell, frontEnd)));
    menus.push_back(Menu("helpMenu", kMainMenu[2].title, GameItems(kMainMenu[2].items, shell, frontEnd)));
    return menus;
}

void WriteMenuBarJson(JsonText& json, const std::vector<MenuModel>& menus) {
    json.BeginArray();
    for (const MenuModel& menu : menus) {
        json.BeginObject().Key("name").String(menu.name).Key("title");
        WriteText(json, menu.title);
        json.Key("items");
        WriteItems(json, menu.items);
        json.EndObject();
    }
    json.EndArray();
}

std::string LanguageTableJson(const FolderPresent& present) {
    // The row's folder of a kind, or its fallback's when the site lacks it.
    const auto folder = [&present](const LanguageRow& row, std::string_view kind) {
        const auto of = [kind](const LanguageRow& each) {
            // Any kind other than "bitmaps" is taken as the help pages.
            return kind == "bitmaps" ? each.bitmapFolder : each.helpFolder;
        };
        // An empty `present` has to be ruled out first, since calling an empty std::function
        // throws. A row with no folder name returns the empty name without asking.
        if (!present || of(row).empty() || present(kind, of(row))) return of(row);
        // One step only: the fallback's folder is named without asking `present` about it.
        return of(RowOf(row.fallback));
    };
    JsonText json;
    json.BeginObject().Key("rows").BeginArray();
    // Empty entries are left out, so a list holding nothing else becomes an empty array.
    const auto words = [&json](std::span<const std::string_view> list) {
        json.BeginArray();
        for (const std::string_view word : list)
            if (!word.empty()) json.String(word);
        json.EndArray();
    };
    // Rows that are not offered are written too, with "offered" false; leaving them out would
    // shift the index of the rows after them.
    for (const LanguageRow& row : kLanguageTable) {
        json.BeginObject().Key("code").String(row.code).Key("name").String(row.ownName);
        json.Key("offered").Bool(row.offered).Key("bitmaps").String(folder(row, "bitmaps"));
        json.Key("help").String(folder(row, "help")).Key("locales");
        words(row.locales);
        json.Key("notLocales");
        words(row.notLocales);
        json.Key("fallback").String(RowOf(row.fallback).code).EndObject();
    }
    json.EndArray().Key("otherSystems").String(RowOf(kLanguageForOtherSystems).code).EndObject();
    return json.text();
}

std::string MenuBarJson(const std::vector<MenuModel>& menus) {
    JsonText json;
    WriteMenuBarJson(json, menus);
    return json.text();
}

bool IsViewCommand(int32_t command) {
    // A found index counts as true even when it is 0, because the optional is tested for having a
    // value. Language commands count as view commands although they change no ViewState.
    return command == CommandFullScreen || IndexOf(kZoomCommands, command) || IndexOf(kSpeedCommands, command) ||
           LanguageOfItem(command).has_value();
}

std::optional<ViewState> ViewAfterCommand(const ViewState& view, const FrontEndState& frontEnd, int32_t command) {
    // Once the game has ended no command changes the view, matching the disabled items of
    // ViewItems.
    if (frontEnd.closed) return std::nullopt;
    ViewState after = view;
    if (const std::optional<std::size_t> zoom = IndexOf(kZoomCommands, command)) {
        // The third zoom command has index 2 and gives zoom 3; with a largest zoom of 2 it is
        // turned down and the caller's view stays as it was.
        after.zoom = static_cast<int32_t>(*zoom) + 1;
        if (after.zoom > frontEnd.largestZoom) return std::nullopt;
        // In full screen the picture takes the largest zoom the screen holds: a zoom
        // chosen there leaves full screen, so that the choice shows.
        after.fullScreen = false;
        return after;
    }
    // A new speed leaves zoom and full screen alone, so it can be chosen in full screen without
    // leaving it.
    if (const std::optional<std::size_t> speed = IndexOf(kSpeedCommands, command)) {
        after.raceSpeed = kSpeedItems[*speed].speed;
        return after;
    }
    // The same command enters and leaves full screen, and does neither where the front-end cannot
    // show it.
    if (command == CommandFullScreen && frontEnd.fullScreen) {
        after.fullScreen = !view.fullScreen;
        return after;
    }
    // Language commands end here as well, so the caller has to ask LanguageOfCommand about those.
    return std::nullopt;
}

std::optional<Language> LanguageOfCommand(int32_t command) { return LanguageOfItem(command); }

void RememberViewCommand(SettingsStore& store, int32_t command, const ViewState& before, const ViewState& after) {
    // A language is no part of ViewState, so it is stored and the function returns without
    // comparing the views.
    if (const std::optional<Language> language = LanguageOfCommand(command)) {
        WriteSetting(store, SettingId::Language, static_cast<int32_t>(*language));
        return;
    }
    // Stores the value from the resulting view, not the index of the command.
    if (IndexOf(kZoomCommands, command)) WriteSetting(store, SettingId::Zoom, after.zoom);
    if (IndexOf(kSpeedCommands, command)) WriteSetting(store, SettingId::RaceSpeed, after.raceSpeed);
    // Choosing zoom 2 in full screen stores both zoom 2 and full screen 0; without the second, the
    // next start would read the old full screen setting. Choosing a zoom in a window leaves that
    // setting untouched.
    if (command == CommandFullScreen || before.fullScreen != after.fullScreen)
        WriteSetting(store, SettingId::FullScreen, after.fullScreen ? 1 : 0);
}

}  // namespace brn
