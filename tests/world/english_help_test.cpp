// The English help (resources/help/en) agrees with the English game: it names the menu
// items, the dialogs' labels and buttons, the levels, the buttons drawn on the screens and
// the messages exactly as the game shows them, uses no word the glossary (po/glossary)
// forbids, and holds no Japanese.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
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
    std::string text;
    bool inTag = false;
    for (char c : html) {
        if (c == '<') inTag = true;
        if (!inTag) text += c;
        if (c == '>') {
            inTag = false;
            text += ' ';
        }
    }
    for (const auto& [entity, character] :
         {std::pair<std::string, std::string>{"&gt;", ">"}, {"&lt;", "<"}, {"&amp;", "&"}}) {
        for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at))
            text.replace(at, entity.size(), character);
    }
    std::string collapsed;
    for (char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c))) {
            collapsed += c;
        } else if (collapsed.empty() || collapsed.back() != ' ') {
            collapsed += ' ';
        }
    }
    return collapsed;
}

// Whether the text has the word with no letter just before or after it.
bool HasWholeWord(const std::string& text, const std::string& word) {
    const auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const bool before = at > 0 && isLetter(text[at - 1]);
        const bool after = at + word.size() < text.size() && isLetter(text[at + word.size()]);
        if (!before && !after) return true;
    }
    return false;
}

std::string Trimmed(std::string text) {
    while (!text.empty() && text.front() == ' ') text.erase(text.begin());
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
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
std::string AsQuoted(std::string_view japanese, std::string_view context = {}, std::string_view filled = "…") {
    std::string english(Translated(Language::English, japanese, context));
    for (char& c : english) {
        if (c == '\n') c = ' ';
    }
    return Filled(english, {std::string(filled)});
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
        const std::string opening = "QStringLiteral(\"";
        for (std::size_t at = list.find(opening); at != std::string::npos; at = list.find(opening, at)) {
            at += opening.size();
            buttons.push_back(list.substr(at, list.find('"', at) - at));
        }
    }
    return buttons;
}

TEST(EnglishHelpTest, NamesTheGamesTextsAsTheGameShowsThem) {
    struct Named {
        const char* japanese;
        const char* context = "";
        const char* filled = "…";  // what the help writes for %1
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
        {"ゲームデータを「%1」に保存しました。"},
        {"データが変更されていますが保存せずに終了しますか？"},
        {"ゲームファイルが見つかりません。\nゲームを終了します。"},
        {"バージョンが違うので読み込めません。\n新規ゲームではじめます。"},
        {"出走登録が５頭を満たしませんでした。"},
        {"ゲームレベルが変更されると、騎手レベルが初期化されますが\nよろしいですか？"},
        {"ただいま計算中！！"},
        {"今度のレースで%1号に騎乗します。"},
        {"[%1]キーを押すか、左クリックをしてください。", "", "I"},  // with the default keys
    };
    const std::string help = AllPages();
    for (const Named& text : named) {
        const std::string quoted = AsQuoted(text.japanese, text.context, text.filled);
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
            word = Trimmed(word);
            if (!word.empty()) forbidden.push_back(word);
        }
    }
    ASSERT_FALSE(forbidden.empty());
    for (const Page& page : EnglishPages()) {
        for (const std::string& word : forbidden)
            EXPECT_FALSE(HasWholeWord(page.text, word)) << page.name << " says \"" << word << "\"";
    }
}

// The code points of UTF-8 text.
std::vector<char32_t> CodePoints(const std::string& utf8) {
    std::vector<char32_t> points;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0x3Fu >> (length - 1));
        for (std::size_t k = 1; k < length && at + k < utf8.size(); ++k)
            point = point << 6 | (static_cast<unsigned char>(utf8[at + k]) & 0x3Fu);
        points.push_back(point);
        at += length;
    }
    return points;
}

// No kana, no kanji and no full-width letters: the English reader reads none of them.
TEST(EnglishHelpTest, HoldsNoJapanese) {
    const auto isJapanese = [](char32_t c) {
        return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
    };
    // The language menu names each language in its own words, whatever the game's language.
    const std::vector<std::string> ownNames = {"日本語", "简体中文"};
    for (const Page& page : EnglishPages()) {
        std::string text = page.text;
        for (const std::string& ownName : ownNames)
            for (std::size_t at = text.find(ownName); at != std::string::npos; at = text.find(ownName))
                text.erase(at, ownName.size());
        for (const char32_t c : CodePoints(text))
            EXPECT_FALSE(isJapanese(c)) << page.name << ": U+" << std::hex << static_cast<uint32_t>(c);
    }
}

}  // namespace
}  // namespace brn::testing
