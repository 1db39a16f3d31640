#pragma once
// The menu bar as data: every menu and item with its command, its text in every
// language, and whether it can be given and is checked now. The shell computes the
// states from the game and from what the front-end says it can do; a front-end builds
// its menus from this and asks again after every change.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/json.h"
#include "world/languages.h"

namespace brn {

class Shell;
class SettingsStore;

// A fixed text (written in Japanese, UTF-8) in every language, indexed by Language.
struct TextInEveryLanguage {
    std::array<std::string, kLanguageCount> texts;

    static TextInEveryLanguage Of(std::string_view japaneseUtf8);
    const std::string& In(Language language) const { return texts[static_cast<std::size_t>(language)]; }
    bool operator==(const TextInEveryLanguage&) const = default;
};

// The choices of 表示 as the front-end shows them now.
struct ViewState {
    int32_t zoom = 1;
    bool fullScreen = false;
    int32_t raceSpeed = 1;

    bool operator==(const ViewState&) const = default;
};

// What the front-end can do at the moment, which the shell cannot know.
struct FrontEndState {
    int32_t largestZoom = 1;  // the largest zoom whose window fits the screen
    bool fullScreen = true;   // whether it can show the picture full screen
    bool downloads = false;   // whether it hands the player files (the save out and in)
    bool dialogOpen = false;  // a dialog or a message box is open: no game command
    bool closed = false;      // the game has ended (a page stays after its window closed)

    bool operator==(const FrontEndState&) const = default;
};

enum class MenuItemKind { Command, Separator, Submenu };

struct MenuItemModel {
    MenuItemKind kind = MenuItemKind::Command;
    int32_t command = 0;  // a Command of shell/window.h; 0 for a separator or a submenu
    // A name for the front-end's element and its tests: "zoom2", "fullScreen", "speed4",
    // "language_en", "languageMenu"; empty for the game's own commands.
    std::string_view name;
    TextInEveryLanguage text;
    bool enabled = true;
    bool checkable = false;
    bool checked = false;
    // One of a choice of several: the exclusive items of one run (up to a separator or the
    // end of the menu) are a radio group. A checkable item that is not exclusive is on or off.
    bool exclusive = false;
    std::string_view shortcut;         // a key that gives it, in Qt's spelling ("F11"), or empty
    std::vector<MenuItemModel> items;  // a submenu's

    bool operator==(const MenuItemModel&) const = default;
};

struct MenuModel {
    std::string_view name;  // "fileMenu", "viewMenu", "recordsMenu", "helpMenu"
    TextInEveryLanguage title;
    std::vector<MenuItemModel> items;

    bool operator==(const MenuModel&) const = default;
};

// ファイル, 表示, 記録, ヘルプ, as they stand now.
std::vector<MenuModel> MenuBar(const Shell& shell, const ViewState& view, const FrontEndState& frontEnd);

// The menu bar for the page: [{name, title: {ja, en}, items: [{kind: "command" |
// "separator" | "submenu", command, name, text: {ja, en}, enabled, checkable, checked,
// shortcut, items, exclusive}]}].
void WriteMenuBarJson(JsonText& json, const std::vector<MenuModel>& menus);
std::string MenuBarJson(const std::vector<MenuModel>& menus);

// The table of languages (world/languages.h) as the browser edition's page reads it before
// the game's module runs, one object a row in the table's order (a language's index is the
// module's number for it): {code, name, offered, bitmaps, help, locales, notLocales,
// fallback}, and the code a first visit takes on a browser of any other language. A
// language whose pictures or pages `present` says the site lacks names its fallback's
// folder instead.
using FolderPresent = std::function<bool(std::string_view kind, std::string_view folder)>;
std::string LanguageTableJson(const FolderPresent& present = {});

// Whether a command is one of 表示's, which the front-end carries out.
bool IsViewCommand(int32_t command);
// The view a command of 表示 chooses; a zoom chosen in full screen leaves full screen,
// so that the choice shows. Nothing for another command or a zoom that does not fit.
std::optional<ViewState> ViewAfterCommand(const ViewState& view, const FrontEndState& frontEnd, int32_t command);
// The language a command of 表示 chooses; nothing for any other command.
std::optional<Language> LanguageOfCommand(int32_t command);
// Remembers what a command of 表示 chose, as the player's choice: the setting it names
// (the zoom, full screen, the speed or the language), and full screen when it changed
// with it. `before` and `after` are the views around the command.
void RememberViewCommand(SettingsStore& store, int32_t command, const ViewState& before, const ViewState& after);

}  // namespace brn
