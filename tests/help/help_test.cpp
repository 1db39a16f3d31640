// The help document, in its sets (Japanese in help/, English in help/en/, Simplified
// Chinese in help/zh-Hans/): every page the viewer can reach from the index exists, is
// UTF-8 text the viewer can show, and the index leads to every topic a player looks for.
// Each translated set holds the same pages with the same structure and links, and its
// links stay among its own pages.
// The pages are plain files of the source tree, read here without Qt, so the test runs on
// every build, with or without the window.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kJapaneseDir = BRN_SOURCE_DIR "/resources/help";
const std::string kEnglishDir = BRN_SOURCE_DIR "/resources/help/en";
const std::string kChineseDir = BRN_SOURCE_DIR "/resources/help/zh-Hans";
// The one file a page may reach outside its own folder: the translated pages share the
// Japanese set's style sheet.
const std::string kSharedStyle = "../help.css";

// The code points of a UTF-8 text, or nothing when it is not UTF-8 (a stray byte, a cut or
// overlong sequence, a surrogate, a value past U+10FFFF).
std::optional<std::u32string> CodePoints(const std::string& bytes) {
    std::u32string points;
    for (size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xe  ? 3
                           : (lead >> 3) == 0x1e ? 4
                                                 : 0;
        if (length == 0 || i + length > bytes.size()) return std::nullopt;
        char32_t point = length == 1 ? lead : lead & (0x7f >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next >> 6) != 0x2) return std::nullopt;
            point = (point << 6) | (next & 0x3f);
        }
        constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < kSmallest[length] || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) return std::nullopt;
        points += point;
        i += length;
    }
    return points;
}

// A page's text, or empty when it is missing or not UTF-8.
std::string ReadPage(const std::string& dir, const std::string& name) {
    std::ifstream file(fs::path(dir) / name, std::ios::binary);
    if (!file) return {};
    std::ostringstream bytes;
    bytes << file.rdbuf();
    std::string text = bytes.str();
    return CodePoints(text) ? text : std::string();
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Every link target of a page (href="…", up to a # or the closing quote), in order.
std::vector<std::string> Links(const std::string& page) {
    static const std::string kHref = "href=\"";
    std::vector<std::string> found;
    for (size_t at = page.find(kHref); at != std::string::npos; at = page.find(kHref, at + 1)) {
        const size_t start = at + kHref.size();
        const size_t end = page.find_first_of("\"#", start);
        if (end != std::string::npos && end > start) found.push_back(page.substr(start, end - start));
    }
    return found;
}

bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The elements that give a page its structure, by name, in the order the page opens them.
std::vector<std::string> StructureElements(const std::string& page) {
    static const std::set<std::string> kNames{"h1", "h2", "h3", "p", "table",  "tr",   "th",  "td",
                                              "ul", "ol", "li", "a", "strong", "span", "code"};
    std::vector<std::string> found;
    for (size_t at = page.find('<'); at != std::string::npos; at = page.find('<', at + 1)) {
        size_t end = at + 1;
        while (end < page.size() && IsWordCharacter(page[end])) ++end;
        const std::string name = page.substr(at + 1, end - at - 1);
        if (kNames.contains(name)) found.push_back(name);
    }
    return found;
}

// The text without its bracketed asides: each "(" up to the next ")" with no "(" or "<"
// between them goes.
std::string WithoutBrackets(const std::string& text) {
    std::string kept;
    size_t from = 0;
    for (size_t open = text.find('('); open != std::string::npos; open = text.find('(', open + 1)) {
        if (open < from) continue;
        const size_t next = text.find_first_of("()<", open + 1);
        if (next == std::string::npos || text[next] != ')') continue;
        kept += text.substr(from, open - from);
        from = next + 1;
    }
    return kept + text.substr(from);
}

// Each link names a file of the page's own folder, or (from a translated set) the
// shared style sheet: a page never leads out of its language.
bool StaysInItsSet(const std::string& dir, const std::string& link) {
    if (dir != kJapaneseDir && link == kSharedStyle) return true;
    return !Contains(link, ":") && !Contains(link, "/") && !Contains(link, "\\");
}

// Follows the links of one page: each stays in the page's set and names a file there; a
// page not seen before is queued.
void FollowLinks(const std::string& dir, const std::string& name, const std::string& page, std::set<std::string>& seen,
                 std::vector<std::string>& open) {
    for (const std::string& link : Links(page)) {
        EXPECT_TRUE(StaysInItsSet(dir, link)) << name << " leaves its set: " << link;
        EXPECT_TRUE(fs::exists(fs::path(dir) / link)) << name << " -> " << link;
        if (!seen.insert(link).second) continue;
        if (link.ends_with(".html")) open.push_back(link);
    }
}

// Every file the index leads to, page by page; a page must be UTF-8 with a title.
std::set<std::string> ReachedFromTheIndex(const std::string& dir) {
    std::set<std::string> seen{"index.html"};
    std::vector<std::string> open{"index.html"};
    while (!open.empty()) {
        const std::string name = open.back();
        open.pop_back();
        const std::string page = ReadPage(dir, name);
        EXPECT_FALSE(page.empty()) << name << " is missing or not UTF-8";
        EXPECT_TRUE(Contains(page, "<title>")) << name;
        FollowLinks(dir, name, page, seen, open);
    }
    return seen;
}

// The files of a folder (no subfolders, no hidden files) whose names end in `suffix`, sorted.
std::vector<std::string> Files(const std::string& dir, const std::string& suffix = "") {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && !name.starts_with('.') && name.ends_with(suffix)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> Pages(const std::string& dir) { return Files(dir, ".html"); }

class HelpSet : public ::testing::TestWithParam<std::string> {};

TEST_P(HelpSet, EveryPageReachableFromTheIndexExists) {
    const std::string dir = GetParam();
    const std::set<std::string> seen = ReachedFromTheIndex(dir);
    // No page lies in the folder that the index does not lead to.
    for (const std::string& file : Files(dir))
        EXPECT_TRUE(seen.contains(file)) << file << " cannot be reached from the index";
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpSet, ::testing::Values(kJapaneseDir, kEnglishDir, kChineseDir),
                         [](const auto& info) {
                             return info.param == kEnglishDir   ? "English"
                                    : info.param == kChineseDir ? "SimplifiedChinese"
                                                                : "Japanese";
                         });

TEST(Help, IndexCoversEveryTopic) {
    struct Topics {
        std::string dir;
        std::vector<std::string> topics;
    };
    const Topics sets[] = {
        {kJapaneseDir,
         {"はじめかた", "画面", "キー", "乗りかた", "クラス", "負担重量", "オッズ", "払戻", "パスモード",
          "ゲームレベル", "保存", "全画面表示", "レース速度", "言語", "殿堂", "リプレイ"}},
        {kEnglishDir,
         {"Starting a game", "screens", "Keys", "Riding", "Classes", "weights", "Odds", "payout", "Pass mode",
          "game level", "Saving", "Full Screen", "Race Speed", "Language", "Hall of Fame", "replays"}},
        {kChineseDir,
         {"开始游戏", "画面", "按键", "策骑", "级别", "负磅", "赔率", "派彩", "跳过模式", "游戏级别", "保存",
          "全屏显示", "赛事速度", "语言", "名人堂", "回放"}},
    };
    for (const Topics& set : sets) {
        const std::string index = ReadPage(set.dir, "index.html");
        for (const std::string& topic : set.topics) EXPECT_TRUE(Contains(index, topic)) << set.dir << ": " << topic;
    }
}

// The pages quote the game's own words where the player meets them.
TEST(Help, PagesQuoteTheGamesKeysAndMessages) {
    struct Quote {
        const std::string& dir;
        const char* page;
        const char* text;
    };
    const Quote quotes[] = {
        {kJapaneseDir, "keys.html",
         "<span class=\"key\" data-key=\"urge 0\">8</span></td><td>カーソルを上へ</td><td>追う"},
        {kJapaneseDir, "keys.html", "<span class=\"key\" data-key=\"moveIn 0\">U</span></td><td>―</td><td>内へ"},
        {kJapaneseDir, "saving.html", "レースメニュー以外では、セーブできません。"},
        {kJapaneseDir, "saving.html", "brnv4.sv"},
        {kJapaneseDir, "settings.html", "ただいま計算中！！"},
        {kJapaneseDir, "odds.html", "450 円"},
        {kJapaneseDir, "start.html", "新規ゲーム"},
        {kJapaneseDir, "keys.html",
         "<span class=\"key\" data-key=\"urge 1\">↑</span></td><td><span class=\"key\" data-key=\"urge 0\">8</span> "
         "と同じ"},
        {kJapaneseDir, "keys.html",
         "<span class=\"key\" data-key=\"whip 1\">Enter</span>・<span class=\"key\" data-key=\"whip 2\">Space</span>"},
        {kJapaneseDir, "view.html", "全画面表示"},
        {kJapaneseDir, "view.html", "<code>--zoom N</code>"},
        {kJapaneseDir, "view.html", "<code>--speed 1|2|4</code>"},
        {kJapaneseDir, "view.html", "<code>--fullscreen</code>"},
        {kJapaneseDir, "view.html", "<code>--lang ja|en|zh-Hans</code>"},
        {kJapaneseDir, "view.html", "<strong>日本語</strong>、<strong>English</strong>、簡体字中国語（简体中文）"},
        {kJapaneseDir, "view.html", "「表示」の「言語」"},
        {kJapaneseDir, "view.html", "<span class=\"key\">F11</span>"},
        {kJapaneseDir, "records.html", "殿堂 騎手"},
        {kJapaneseDir, "records.html", "殿堂 馬"},
        {kJapaneseDir, "records.html", "コースレコード"},
        {kJapaneseDir, "records.html", "リプレイを保存"},
        {kEnglishDir, "keys.html", "<span class=\"key\" data-key=\"urge 0\">8</span></td><td>Cursor up</td><td>Push"},
        {kEnglishDir, "keys.html", "<span class=\"key\" data-key=\"moveIn 0\">U</span></td><td>―</td><td>Move in"},
        {kEnglishDir, "keys.html",
         "<span class=\"key\" data-key=\"urge 1\">↑</span></td><td>Same as <span class=\"key\" data-key=\"urge "
         "0\">8</span>"},
        {kEnglishDir, "saving.html", "brnv4.sv"},
        {kEnglishDir, "saving.html", "Save and Quit"},
        {kEnglishDir, "odds.html", "¥450"},
        {kEnglishDir, "start.html", "File &gt; New Game"},
        {kEnglishDir, "view.html", "<code>--zoom N</code>"},
        {kEnglishDir, "view.html", "<code>--speed 1|2|4</code>"},
        {kEnglishDir, "view.html", "<code>--fullscreen</code>"},
        {kEnglishDir, "view.html", "<code>--lang ja|en|zh-Hans</code>"},
        {kEnglishDir, "view.html", "View &gt; Language offers"},
        {kEnglishDir, "view.html",
         "<strong>日本語</strong>, <strong>English</strong> and Simplified Chinese (简体中文)"},
        {kEnglishDir, "view.html", "<span class=\"key\">F11</span>"},
        {kEnglishDir, "records.html", "Hall of Fame: Jockeys"},
        {kEnglishDir, "records.html", "Hall of Fame: Horses"},
        {kEnglishDir, "records.html", "Course Records"},
        {kEnglishDir, "records.html", "Save Replay"},
        {kChineseDir, "keys.html", "<span class=\"key\" data-key=\"urge 0\">8</span></td><td>光标上移</td><td>催策"},
        {kChineseDir, "keys.html", "<span class=\"key\" data-key=\"pause 0\">P</span>"},
        {kChineseDir, "browser.html", "“催策”“控缰”“鞭策”“内移”“外移”"},
        {kChineseDir, "keys.html", "<span class=\"key\" data-key=\"moveIn 0\">U</span></td><td>―</td><td>内移"},
        {kChineseDir, "saving.html", "只能在赛事菜单画面保存。"},
        {kChineseDir, "saving.html", "brnv4.sv"},
        {kChineseDir, "settings.html", "正在计算中！！"},
        {kChineseDir, "odds.html", "独赢　5号　450円"},
        {kChineseDir, "start.html", "文件 &gt; 新游戏"},
        {kChineseDir, "view.html", "<code>--zoom N</code>"},
        {kChineseDir, "view.html", "<code>--lang ja|en|zh-Hans</code>"},
        {kChineseDir, "view.html", "<strong>日本語</strong>、<strong>English</strong>和简体中文"},
        {kChineseDir, "view.html", "<span class=\"key\">F11</span>"},
        {kChineseDir, "records.html", "名人堂：骑师"},
        {kChineseDir, "records.html", "赛道纪录"},
        {kChineseDir, "records.html", "保存回放"},
        {kChineseDir, "classes.html", "3岁以上"},
    };
    for (const Quote& q : quotes) EXPECT_TRUE(Contains(ReadPage(q.dir, q.page), q.text)) << q.page << ": " << q.text;
}

// The sets hold the same pages: none lost from the Japanese, none only in a translation.
TEST(Help, BothLanguagesHoldTheSamePages) {
    EXPECT_GE(Pages(kJapaneseDir).size(), 11U);
    EXPECT_EQ(Pages(kJapaneseDir), Pages(kEnglishDir));
    EXPECT_EQ(Pages(kJapaneseDir), Pages(kChineseDir));
}

// A translated page is built as the Japanese one is: the same headings, paragraphs, tables
// (row by row, cell by cell), lists and marks, in the same order, and the same links.
void ExpectBuiltAlike(const std::string& japanese, const std::string& translated, const std::string& languageTag) {
    EXPECT_EQ(StructureElements(japanese), StructureElements(translated));
    std::vector<std::string> translatedLinks = Links(translated);
    std::replace(translatedLinks.begin(), translatedLinks.end(), kSharedStyle, std::string("help.css"));
    EXPECT_EQ(Links(japanese), translatedLinks);
    EXPECT_TRUE(Contains(translated, "<html lang=\"" + languageTag + "\">"));
    EXPECT_TRUE(Contains(japanese, "<html lang=\"ja\">"));
}

TEST(Help, EnglishPagesKeepTheJapaneseStructureAndLinks) {
    for (const std::string& name : Pages(kJapaneseDir)) {
        SCOPED_TRACE(name);
        const std::string english = ReadPage(kEnglishDir, name);
        ASSERT_FALSE(english.empty());
        ExpectBuiltAlike(ReadPage(kJapaneseDir, name), english, "en");
    }
}

TEST(Help, ChinesePagesKeepTheJapaneseStructureAndLinks) {
    for (const std::string& name : Pages(kJapaneseDir)) {
        SCOPED_TRACE(name);
        const std::string chinese = ReadPage(kChineseDir, name);
        ASSERT_FALSE(chinese.empty());
        ExpectBuiltAlike(ReadPage(kJapaneseDir, name), chinese, "zh-Hans");
    }
}

// A Chinese page has no kana: every sentence is in Chinese (the language switch's own
// item 日本語 and kanji are shared by both languages, so only kana tell Japanese apart).
TEST(Help, ChinesePagesShowNoKana) {
    for (const std::string& name : Pages(kChineseDir)) {
        const std::u32string points = CodePoints(ReadPage(kChineseDir, name)).value_or(U"");
        const auto kana = std::find_if(points.begin(), points.end(),
                                       [](char32_t point) { return point >= 0x3040 && point <= 0x30ff; });
        EXPECT_TRUE(kana == points.end()) << name << " has kana at " << (kana - points.begin());
    }
}

// Hiragana and katakana, the CJK ideographs and the full-width forms.
bool IsJapanese(char32_t point) {
    return (point >= 0x3040 && point <= 0x30ff) || (point >= 0x3400 && point <= 0x9fff) ||
           (point >= 0xff00 && point <= 0xffef);
}

// The first run of Japanese characters of a text, as UTF-8, or empty.
std::string FirstJapanese(const std::string& text) {
    const std::u32string points = CodePoints(text).value_or(U"");
    const auto first = std::find_if(points.begin(), points.end(), IsJapanese);
    const auto end = std::find_if_not(first, points.end(), IsJapanese);
    std::string found;
    for (auto point = first; point != end; ++point) {
        const char32_t p = *point;
        if (p < 0x10000) {
            found += static_cast<char>(0xe0 | (p >> 12));
        } else {
            found += static_cast<char>(0xf0 | (p >> 18));
            found += static_cast<char>(0x80 | ((p >> 12) & 0x3f));
        }
        found += static_cast<char>(0x80 | ((p >> 6) & 0x3f));
        found += static_cast<char>(0x80 | (p & 0x3f));
    }
    return found;
}

// An English page shows Japanese only as a name in brackets beside the English one (or
// as the language switch's own item, 日本語): no sentence is left untranslated.
TEST(Help, EnglishPagesShowJapaneseOnlyInBrackets) {
    const std::string languageItem = "<strong>日本語</strong>";
    for (const std::string& name : Pages(kEnglishDir)) {
        std::string page = WithoutBrackets(ReadPage(kEnglishDir, name));
        for (size_t at; (at = page.find(languageItem)) != std::string::npos;) page.erase(at, languageItem.size());
        const std::string left = FirstJapanese(page);
        EXPECT_TRUE(left.empty()) << name << ": " << left;
    }
}

// The checks above stand on the reader: it refuses what is not UTF-8, finds Japanese only
// where it is, and takes a page's links, elements and brackets as they are written.
TEST(Help, TheReaderTellsUtf8AndJapanese) {
    EXPECT_EQ(Links(R"(<a href="a.html#top">x</a><a href="#here"><link href="../help.css">)"),
              (std::vector<std::string>{"a.html", "../help.css"}));
    EXPECT_EQ(StructureElements("<p>x</p><pre><tr><th x><a href><abbr><h2>"),
              (std::vector<std::string>{"p", "tr", "th", "a", "h2"}));
    EXPECT_EQ(WithoutBrackets("Keys (キー), ((x)) and (a <b>) (open"), "Keys , () and (a <b>) (open");
    EXPECT_TRUE(CodePoints("ascii, ¥450, 日本語, 🐎"));
    for (const char* bad : {"\xff", "\xe6\x97", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "a\x80"})
        EXPECT_FALSE(CodePoints(bad)) << bad;
    EXPECT_EQ(FirstJapanese("Keys (キー) and more"), "キー");
    EXPECT_EQ(FirstJapanese("Save ＡＢ"), "ＡＢ");
    EXPECT_EQ(FirstJapanese("Horse racing, ¥450"), "");
}

}  // namespace
