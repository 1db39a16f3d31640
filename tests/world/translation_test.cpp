// The English table: the lookup with its fallback to Japanese, the patterns, the places,
// and the list of every Japanese text of the source that has no English, which must be
// empty. The list is read from the source itself, so a text added anywhere in src/ without
// its English fails here: the C++ and the browser edition's page (its script and markup,
// whose own texts the page looks up in the same table).

#include "world/translation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "world/sjis.h"

namespace brn {
namespace {

struct LookupCase {
    Language language;
    std::string japanese;
    std::string context;
    std::string expected;
};

TEST(TranslationTest, LooksUpTheEnglishAndFallsBackToTheJapanese) {
    const std::vector<LookupCase> cases = {
        {Language::Japanese, "芝", "", "芝"},
        {Language::English, "芝", "", "Turf "},
        {Language::English, "芝", "short", "T "},
        {Language::English, "勝", "jockey list", "wins"},
        {Language::English, "勝", "hall of fame", "Wins"},
        {Language::English, "前走結果", "", "Last run"},
        {Language::English, "前走結果", "button", "Show form"},
        {Language::Japanese, "勝", "hall of fame", "勝"},
        // No entry, an unknown context, a text that only starts like an entry: Japanese.
        {Language::English, "まだ訳のない文", "", "まだ訳のない文"},
        {Language::English, "芝", "no such place", "芝"},
        {Language::English, "芝生", "", "芝生"},
        {Language::English, "", "", ""},
        // Spaces belong to the text.
        {Language::English, "%1位　", "", "%1 "},
        {Language::English, "%1位", "top ten", "%1"},
        {Language::English, "新規ゲーム", "", "New Game"},
        {Language::English, "ゲームファイルが見つかりません。\nゲームを終了します。", "",
         "A game file is missing.\nThe game will close."},
    };
    for (const LookupCase& c : cases) {
        EXPECT_EQ(Translated(c.language, c.japanese, c.context), c.expected) << c.japanese << " [" << c.context << "]";
    }
}

// The screens draw UTF-8 in every language; the message boxes take code page 932, in which
// a character it lacks stands as '?' and never stops the game.
TEST(TranslationTest, TheScreenTextsAreUtf8InEveryLanguage) {
    const ScreenText text("[%1]キーを押すか、左クリックをしてください。");
    EXPECT_EQ(text.In(Language::Japanese), "[%1]キーを押すか、左クリックをしてください。");
    EXPECT_EQ(text.In(Language::English), "Press %1 or click to continue.");
    EXPECT_EQ(text.In(Language::Pseudo), "Pŕéšš %1 ôŕ çļîçķ ŧô çôñŧîñüé.~~~~~~~~~");
    EXPECT_EQ(TranslatedCp932(Language::Pseudo, "[%1]キーを押すか、左クリックをしてください。"),
              "P???? %1 ?? ????? ?? ????????.~~~~~~~~~");
    EXPECT_EQ(TranslatedCp932(Language::English, "単勝　%1番　%2円　"),
              "Win No.%1: %2 (per \x81\x8F"
              "100)");
    EXPECT_EQ(TranslatedCp932(Language::Japanese, "芝"), Cp932FromOwnText("芝"));
}

TEST(TranslationTest, FillsPatterns) {
    EXPECT_EQ(Filled("%1Ｒ ", {"3"}), "3Ｒ ");
    EXPECT_EQ(Filled("R%1 ", {"12"}), "R12 ");
    EXPECT_EQ(Filled("%2/%1 wins", {"12", "3"}), "3/12 wins");
    EXPECT_EQ(Filled("100%% %1", {"sure"}), "100% sure");
    // A value that is not given, a lone % at the end and a value holding %1 stay as they are.
    EXPECT_EQ(Filled("%3 and %", {"a"}), "%3 and %");
    EXPECT_EQ(Filled("%1%2", {"%2", "x"}), "%2x");
}

TEST(TranslationTest, PlacesAreNumbersInJapaneseAndOrdinalsInEnglish) {
    const std::vector<std::pair<int32_t, std::string>> places = {
        {1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {10, "10th"},   {11, "11th"},
        {12, "12th"}, {13, "13th"}, {21, "21st"}, {22, "22nd"}, {111, "111th"}, {0, "0th"}};
    for (const auto& [place, english] : places) {
        EXPECT_EQ(PlaceNumber(Language::English, place), english);
        EXPECT_EQ(PlaceNumber(Language::Japanese, place), std::to_string(place));
    }
}

// English is drawn in one-byte characters, and every message box takes code page 932; the
// one exception is the yen sign, which code page 932 has only full-width.
TEST(TranslationTest, EveryEnglishTextIsAscii) {
    for (const auto& [key, english] : EnglishTable()) {
        std::string letters(english);
        for (std::size_t at = letters.find("￥"); at != std::string::npos; at = letters.find("￥"))
            letters.erase(at, std::strlen("￥"));
        EXPECT_TRUE(std::all_of(letters.begin(), letters.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x80;
        })) << english;
        EXPECT_FALSE(english.empty()) << key;
    }
}

// The pattern's values must all come through in English: a %n lost in translation would
// drop a number or a name.
TEST(TranslationTest, EnglishPatternsKeepEveryValue) {
    for (const auto& [key, english] : EnglishTable()) {
        for (char n = '1'; n <= '9'; ++n) {
            const std::string mark = std::string("%") + n;
            const bool inJapanese = key.find(mark) != std::string_view::npos;
            const bool inEnglish = english.find(mark) != std::string_view::npos;
            EXPECT_EQ(inJapanese, inEnglish) << key << " -> " << english << " (" << mark << ")";
        }
    }
}

// ---- Every Japanese text of the source -------------------------------------------------

struct SourceText {
    std::string file;  // relative to src/
    int line = 0;
    std::string text;  // as written between the quotes, escapes undone
};

// Undoes the escapes the source uses in texts: \n, \\, \" (and \t).
std::string Unescaped(std::string_view quoted) {
    std::string text;
    for (std::size_t i = 0; i < quoted.size(); ++i) {
        if (quoted[i] == '\\' && i + 1 < quoted.size()) {
            const char next = quoted[++i];
            text += next == 'n' ? '\n' : next == 't' ? '\t' : next;
        } else {
            text += quoted[i];
        }
    }
    return text;
}

bool HasJapanese(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// The string literals of one line outside its // comment. Block comments in this source
// hold no quotes.
void CollectLine(const std::string& file, int lineNumber, const std::string& line, std::vector<SourceText>& found) {
    std::size_t at = 0;
    while (at < line.size()) {
        if (line.compare(at, 2, "//") == 0) return;
        if (line[at] == '\'') {  // a character literal, '"' among them
            at = line.find('\'', at + (line[at + 1] == '\\' ? 3 : 2)) + 1;
            if (at == 0) return;
            continue;
        }
        if (line[at] != '"') {
            ++at;
            continue;
        }
        std::size_t end = at + 1;
        while (end < line.size() && line[end] != '"') end += line[end] == '\\' ? 2 : 1;
        const std::string text = Unescaped(std::string_view(line).substr(at + 1, end - at - 1));
        if (HasJapanese(text)) found.push_back({file, lineNumber, text});
        at = end + 1;
    }
}

// The string literals of one line of the page's script ('...', "..." or `...`) outside
// its // comment. The page keeps each of its texts on one line.
void CollectScriptLine(const std::string& file, int lineNumber, const std::string& line,
                       std::vector<SourceText>& found) {
    std::size_t at = 0;
    while (at < line.size()) {
        if (line.compare(at, 2, "//") == 0) return;
        const char quote = line[at];
        if (quote != '\'' && quote != '"' && quote != '`') {
            ++at;
            continue;
        }
        std::size_t end = at + 1;
        while (end < line.size() && line[end] != quote) end += line[end] == '\\' ? 2 : 1;
        const std::string text = Unescaped(std::string_view(line).substr(at + 1, end - at - 1));
        if (HasJapanese(text)) found.push_back({file, lineNumber, text});
        at = end + 1;
    }
}

// The markup's text as the page reads it (textContent): the & escapes undone.
std::string MarkupText(std::string_view markup) {
    static const std::pair<std::string_view, std::string_view> kEscapes[] = {
        {"&gt;", ">"}, {"&lt;", "<"}, {"&quot;", "\""}, {"&amp;", "&"}};
    std::string text;
    for (std::size_t at = 0; at < markup.size();) {
        const auto escape = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                         [&](const auto& e) { return markup.substr(at).starts_with(e.first); });
        if (escape != std::end(kEscapes)) {
            text += escape->second;
            at += escape->first.size();
        } else {
            text += markup[at++];
        }
    }
    return text;
}

// One line of the page's markup: the text between its tags, trimmed, and the quoted
// values of its attributes. The page keeps each of its texts on one line.
void CollectMarkupLine(const std::string& file, int lineNumber, const std::string& line,
                       std::vector<SourceText>& found) {
    const auto keep = [&](std::string_view markup) {
        const std::size_t first = markup.find_first_not_of(" \t");
        if (first == std::string_view::npos) return;
        const std::string text = MarkupText(markup.substr(first, markup.find_last_not_of(" \t") - first + 1));
        if (HasJapanese(text)) found.push_back({file, lineNumber, text});
    };
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t tag = std::min(line.find('<', at), line.size());
        keep(std::string_view(line).substr(at, tag - at));
        const std::size_t close = std::min(line.find('>', tag), line.size());
        for (std::size_t quote = line.find('"', tag); quote < close; quote = line.find('"', quote)) {
            const std::size_t end = std::min(line.find('"', quote + 1), line.size());
            keep(std::string_view(line).substr(quote + 1, end - quote - 1));
            quote = end + 1;
        }
        at = close + 1;
    }
}

using LineCollector = void (*)(const std::string&, int, const std::string&, std::vector<SourceText>&);

// How a file of src/ holds its texts: the C++, and the browser edition's page (not the
// packages its build fetches).
LineCollector CollectorFor(const std::string& file, const std::string& extension) {
    if (extension == ".cpp" || extension == ".h") return CollectLine;
    if (!file.starts_with("platform/web/site/")) return nullptr;
    if (extension == ".js") return CollectScriptLine;
    if (extension == ".html") return CollectMarkupLine;
    return nullptr;
}

std::vector<SourceText> JapaneseTextsOfTheSource() {
    const std::filesystem::path src = std::filesystem::path(BRN_SOURCE_DIR) / "src";
    std::vector<SourceText> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const std::string file = std::filesystem::relative(entry.path(), src).generic_string();
        const LineCollector collect = CollectorFor(file, entry.path().extension().string());
        if (!collect) continue;
        std::ifstream in(entry.path());
        std::string line;
        int lineNumber = 0;
        while (std::getline(in, line)) collect(file, ++lineNumber, line, found);
    }
    return found;
}

// What the source writes in Japanese that is not a fixed text of the game: names (they
// have a translation of their own), the caption that stays as it is in both languages, and
// texts only measured, never shown.
bool NotAFixedText(const SourceText& text) {
    // The parts of the horses' names and the kana they are romanised from.
    if (text.file == "world/horse_name_parts.h" || text.file == "world/romanisation.cpp") return true;
    // Each language's own name, the same in every language.
    if (text.file == "world/languages.h") return true;
    // The labels printed on the keys.
    if (text.file == "shell/key_names.cpp") return true;
    static const std::set<std::string> kept = {
        "Brenlatto for Windows95 ver1.1β１",  // the window's caption
        " ダ3600m ＷＷＷ 18位",
        " ダ3600m WWWWWW 18位",  // the widest past race, measured
        "日本語",                // the language's own name, in either
        "￥",                    // the sign before an amount of money
    };
    return kept.count(text.text) > 0;
}

bool InTheTable(std::string_view japanese) {
    for (const auto& [key, english] : EnglishTable()) {
        const std::size_t split = key.find('\x04');
        const std::string_view text = split == std::string_view::npos ? key : key.substr(split + 1);
        if (text == japanese) return true;
    }
    return false;
}

TEST(TranslationTest, TheSourceScanFindsTextsAndSkipsComments) {
    std::vector<SourceText> found;
    CollectLine("a.cpp", 1, R"(f("芝", '"', "x\"ダ\n"); // "勝")", found);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].text, "芝");
    EXPECT_EQ(found[1].text, "x\"ダ\n");
    EXPECT_FALSE(InTheTable("まだ訳のない文"));
}

TEST(TranslationTest, ThePageScanFindsTheScriptsAndTheMarkupsTexts) {
    std::vector<SourceText> found;
    CollectScriptLine("app.js", 1, R"(say('芝', "x"); f(`ダ\n`, '\u26a0'); // '勝')", found);
    CollectMarkupLine("index.html", 2, R"(<p data-say> 芝 &gt; ダ </p><b title="勝">x</b> <i>&times;</i>)", found);
    std::vector<std::string> texts;
    for (const SourceText& text : found) texts.push_back(text.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"芝", "ダ\n", "芝 > ダ", "勝"}));
    // The page's script and markup are scanned, the script that serves it is not.
    EXPECT_EQ(CollectorFor("platform/web/site/app.js", ".js"), &CollectScriptLine);
    EXPECT_EQ(CollectorFor("platform/web/site/index.html", ".html"), &CollectMarkupLine);
    EXPECT_EQ(CollectorFor("platform/web/serve.py", ".py"), nullptr);
    const std::vector<SourceText> source = JapaneseTextsOfTheSource();
    EXPECT_TRUE(std::any_of(source.begin(), source.end(), [](const SourceText& text) {
        return text.file == "platform/web/site/index.html" && text.text == "もう一度遊ぶ";
    }));
    EXPECT_TRUE(std::any_of(source.begin(), source.end(), [](const SourceText& text) {
        return text.file == "platform/web/site/app.js" && text.text == "ゲームを始められませんでした: %1";
    }));
}

TEST(TranslationTest, EveryJapaneseTextOfTheSourceHasItsEnglish) {
    const std::vector<SourceText> texts = JapaneseTextsOfTheSource();
    ASSERT_GT(texts.size(), 150u);  // the scan found the source
    std::vector<std::string> untranslated;
    for (const SourceText& text : texts) {
        if (!NotAFixedText(text) && !InTheTable(text.text)) {
            untranslated.push_back(text.file + ":" + std::to_string(text.line) + ": " + text.text);
        }
    }
    EXPECT_EQ(untranslated, std::vector<std::string>{});
}

// A translation whose Japanese is no longer in the source is left over from an old text.
TEST(TranslationTest, EveryEntryOfTheTableIsATextOfTheSource) {
    std::set<std::string> source;
    for (const SourceText& text : JapaneseTextsOfTheSource()) source.insert(text.text);
    std::vector<std::string> unused;
    for (const auto& [key, english] : EnglishTable()) {
        const std::size_t split = key.find('\x04');
        const std::string text(split == std::string_view::npos ? key : key.substr(split + 1));
        if (source.count(text) == 0) unused.push_back(text);
    }
    EXPECT_EQ(unused, std::vector<std::string>{});
}

}  // namespace
}  // namespace brn
