// The English help (resources/help/en) agrees with the English game: it names the menu
// items, the dialogs' labels and buttons, the levels, the buttons drawn on the screens and
// the messages exactly as the game shows them, uses no word the glossary (po/glossary)
// forbids, and holds no Japanese.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "world/translation.h"

namespace brn::testing {
namespace {

const std::filesystem::path kSource = BRN_SOURCE_DIR;

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A page as the reader reads it: no tags, the entities undone, every run of blanks one space.
std::string Readable(const std::string& html) {
    std::string text = std::regex_replace(html, std::regex("<[^>]*>"), " ");
    for (const auto& [entity, character] :
         {std::pair<std::string, std::string>{"&gt;", ">"}, {"&lt;", "<"}, {"&amp;", "&"}}) {
        for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at))
            text.replace(at, entity.size(), character);
    }
    return std::regex_replace(text, std::regex("\\s+"), " ");
}

struct Page {
    std::string name;
    std::string text;
};

std::vector<Page> EnglishPages() {
    std::vector<Page> pages;
    for (const auto& entry : std::filesystem::directory_iterator(kSource / "resources/help/en")) {
        if (entry.path().extension() == ".html")
            pages.push_back({entry.path().filename().string(), Readable(ReadText(entry.path()))});
    }
    return pages;
}

std::string AllPages() {
    std::string all;
    for (const Page& page : EnglishPages()) all += page.text + " ";
    return all;
}

// The English of a game text as the help quotes it: a message's lines run on as one, and a
// value the game fills in is written "…".
std::string AsQuoted(std::string_view japanese, std::string_view context = {}) {
    std::string english(Translated(Language::English, japanese, context));
    for (char& c : english) {
        if (c == '\n') c = ' ';
    }
    return Filled(english, {"…"});
}

// The buttons and captions drawn into the English pictures (tools/art/words.cpp).
std::vector<std::string> DrawnButtons() {
    const std::string words = ReadText(kSource / "tools/art/words.cpp");
    const std::size_t english = words.find("kEnglish");
    std::vector<std::string> buttons;
    for (const char* field : {".menuButtons", ".cardButtons", ".keyActions"}) {
        const std::size_t start = words.find(field, english);
        const std::size_t end = words.find('}', start);
        const std::string list = words.substr(start, end - start);
        const std::regex literal("QStringLiteral\\(\"([^\"]+)\"\\)");
        for (auto it = std::sregex_iterator(list.begin(), list.end(), literal); it != std::sregex_iterator(); ++it)
            buttons.push_back((*it)[1]);
    }
    return buttons;
}

TEST(EnglishHelpTest, NamesTheGamesTextsAsTheGameShowsThem) {
    struct Named {
        const char* japanese;
        const char* context = "";
    };
    const Named named[] = {
        // Menus.
        {"ファイル"},
        {"新規ゲーム"},
        {"ロード"},
        {"保存"},
        {"名前を付けて保存…"},
        {"ほかのセーブを開く…"},
        {"保存終了"},
        {"強制終了"},
        {"記録"},
        {"殿堂 騎手"},
        {"殿堂 馬"},
        {"コースレコード"},
        {"リプレイ"},
        {"リプレイを保存"},
        {"表示"},
        {"等倍"},
        {"全画面表示"},
        {"レース速度"},
        {"ヘルプ"},
        {"バージョン情報"},
        // Dialogs, their labels, buttons and levels.
        {"ゲーム設定"},
        {"パスモード"},
        {"騎乗ルール"},
        {"ゲームレベル"},
        {"原作"},
        {"新ルール"},
        {"初級"},
        {"中級"},
        {"上級"},
        {"競走馬情報表示"},
        {"騎乗馬選択"},
        {"前走結果", "button"},
        {"騎乗"},
        {"ほかのセーブを開く"},
        {"開く"},
        {"状態"},
        // Screens.
        {"Ｒ"},
        {"あなたの騎手レベル　"},
        // Messages.
        {"ゲームデータを保存して終了しますか？"},
        {"レースメニュー以外では、セーブできません。"},
        {"ゲームデータを保存できませんでした。"},
        {"ゲームデータを保存しました。"},
        {"データが変更されていますが保存せずに終了しますか？"},
        {"ゲームファイルが見つかりません。\nゲームを終了します。"},
        {"バージョンが違うので読み込めません。\n新規ゲームではじめます。"},
        {"出走登録が５頭を満たしませんでした。"},
        {"ゲームレベルが変更されると、騎手レベルが初期化されますが\nよろしいですか？"},
        {"ただいま計算中！！"},
        {"今度のレースで%1号に騎乗します。"},
        {"[Ｉ]キーを押すか、左クリックをしてください。"},
    };
    const std::string help = AllPages();
    for (const Named& text : named) {
        const std::string quoted = AsQuoted(text.japanese, text.context);
        EXPECT_NE(help.find(quoted), std::string::npos)
            << "the help never says \"" << quoted << "\" (" << text.japanese << ")";
    }
    for (const std::string& button : DrawnButtons())
        EXPECT_NE(help.find(button), std::string::npos) << "the help never names the button " << button;
}

// The third column of po/glossary: the words that stand for a term in no English text.
TEST(EnglishHelpTest, UsesNoWordTheGlossaryForbids) {
    std::istringstream glossary(ReadText(kSource / "po/glossary"));
    std::vector<std::string> forbidden;
    for (std::string line; std::getline(glossary, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t first = line.find('\t');
        const std::size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
        if (second == std::string::npos) continue;
        std::istringstream words(line.substr(second + 1));
        for (std::string word; std::getline(words, word, '|');) {
            word = std::regex_replace(word, std::regex("^ +| +$"), "");
            if (!word.empty()) forbidden.push_back(word);
        }
    }
    ASSERT_FALSE(forbidden.empty());
    for (const Page& page : EnglishPages()) {
        for (const std::string& word : forbidden) {
            const std::string escaped = std::regex_replace(word, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
            EXPECT_FALSE(std::regex_search(page.text, std::regex("(^|[^A-Za-z])" + escaped + "($|[^A-Za-z])")))
                << page.name << " says \"" << word << "\"";
        }
    }
}

// No kana, no kanji and no full-width letters: the English reader reads none of them.
TEST(EnglishHelpTest, HoldsNoJapanese) {
    const std::regex japanese(
        "\xE3[\x80-\x83][\x80-\xBF]|[\xE4-\xE9][\x80-\xBF][\x80-\xBF]|\xEF[\xBC-\xBF][\x80-\xBF]");
    for (const Page& page : EnglishPages()) {
        std::smatch found;
        // The language menu names Japanese by its own name, 日本語, in either language.
        const std::string text = std::regex_replace(page.text, std::regex("日本語"), "");
        EXPECT_FALSE(std::regex_search(text, found, japanese))
            << page.name << ": "
            << text.substr(static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, found.position() - 30)), 60);
    }
}

}  // namespace
}  // namespace brn::testing
