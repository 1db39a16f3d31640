// po/glossary, the English word for each racing and game term, and po/en.po, which must
// follow it: a text that is one term alone is translated by its word, and no English text
// uses a word the glossary rules out ("Open race" for a mixed race, "yen", "Expert").
// po/glossary.zh-Hans and po/zh-Hans.po the same for Simplified Chinese (a Chinese word
// has no letters around it, so a word ruled out is ruled out anywhere in a text).

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace brn {
namespace {

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + separator.size())
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

struct Term {
    int line = 0;
    std::string japanese;
    std::vector<std::string> english;    // its forms
    std::vector<std::string> forbidden;  // the words not to use for it
};

std::vector<Term> ReadGlossary(const std::string& text, std::vector<std::string>& faults) {
    std::vector<Term> terms;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line.front() == '#') continue;
        const std::vector<std::string> columns = Split(line, "\t");
        if (columns.size() < 2 || columns.size() > 3 || columns[0].empty() || columns[1].empty()) {
            faults.push_back("line " + std::to_string(number) + ": not Japanese<tab>English[<tab>not]");
            continue;
        }
        Term term{number, columns[0], Split(columns[1], " / "), {}};
        if (columns.size() == 3) term.forbidden = Split(columns[2], " | ");
        terms.push_back(term);
    }
    return terms;
}

struct PoEntry {
    std::string context, id, text;
};

// A PO string's content: the quotes taken off, \n, \" and \\ read.
std::string Unquoted(const std::string& quoted) {
    std::string text;
    for (std::size_t i = quoted.find('"') + 1; i + 1 < quoted.size(); ++i) {
        if (quoted[i] == '\\' && i + 2 < quoted.size()) {
            ++i;
            text += quoted[i] == 'n' ? '\n' : quoted[i];
        } else {
            text += quoted[i];
        }
    }
    return text;
}

std::vector<PoEntry> ReadPo(const std::string& text) {
    std::vector<PoEntry> entries;
    PoEntry entry;
    bool hasId = false;
    std::string* current = nullptr;
    std::istringstream in(text);
    std::string line;
    const auto finish = [&] {
        if (!entry.id.empty()) entries.push_back(entry);
        entry = {};
        hasId = false;
    };
    while (std::getline(in, line)) {
        if (line.starts_with("msgctxt ")) {
            if (hasId) finish();
            current = &entry.context;
        } else if (line.starts_with("msgid ")) {
            if (hasId) finish();
            hasId = true;
            current = &entry.id;
        } else if (line.starts_with("msgstr ")) {
            current = &entry.text;
        } else if (!line.starts_with("\"")) {
            current = nullptr;
            continue;
        }
        if (current) *current += Unquoted(line);
    }
    finish();
    return entries;
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// The word as a whole word of the text: no letter or digit joined to either end.
bool HasWord(const std::string& text, const std::string& word) {
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const bool openLeft = at == 0 || !IsWordChar(text[at - 1]) || !IsWordChar(word.front());
        const std::size_t end = at + word.size();
        const bool openRight = end == text.size() || !IsWordChar(text[end]) || !IsWordChar(word.back());
        if (openLeft && openRight) return true;
    }
    return false;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The Japanese without the spaces of its layout, half- and full-width.
std::string Trimmed(std::string text) {
    const std::string fullWidthSpace = "\xE3\x80\x80";
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (const std::string& space : {std::string(" "), fullWidthSpace}) {
            while (text.starts_with(space)) text.erase(0, space.size()), trimmed = true;
            while (text.ends_with(space)) text.erase(text.size() - space.size()), trimmed = true;
        }
    }
    return text;
}

// The term's English, in any of its forms and in any case, is in the text.
bool SaysTerm(const std::string& text, const Term& term) {
    return std::any_of(term.english.begin(), term.english.end(),
                       [&](const std::string& word) { return Lower(text).find(Lower(word)) != std::string::npos; });
}

// What the entry breaks of the term: a word ruled out, or, being the term alone, not its word.
std::string Breach(const PoEntry& entry, const Term& term) {
    for (const std::string& word : term.forbidden)
        if (HasWord(entry.text, word))
            return "\"" + entry.text + "\" (" + entry.id + ") says \"" + word + "\" where the glossary says \"" +
                   term.english.front() + "\" for " + term.japanese;
    if (entry.context.empty() && Trimmed(entry.id) == term.japanese && !SaysTerm(entry.text, term))
        return "\"" + entry.text + "\" for " + entry.id + ", the glossary says \"" + term.english.front() + "\"";
    return {};
}

// Texts whose English waits for the screens that show them to change (none now: the
// amounts have their one money form, the hall of fame its Foaled column, the horse record
// its room for "(FB)" and the result its place for "CR").
const std::set<std::string> kAwaitingTheirScreens = {};

// A glossary and the PO file that follows it, with the checks every language's pair takes.
class GlossaryPair : public ::testing::Test {
  protected:
    GlossaryPair(const std::string& glossaryFile, const std::string& poFile)
        : terms(ReadGlossary(ReadText(glossaryFile), faults)), po(ReadPo(ReadText(poFile))) {}

    // Well formed: every line read, enough terms, each Japanese term once.
    void ExpectOneWordForEachTerm() {
        EXPECT_EQ(faults, std::vector<std::string>{});
        EXPECT_GT(terms.size(), 80u);
        std::set<std::string> japanese;
        for (const Term& term : terms)
            EXPECT_TRUE(japanese.insert(term.japanese).second) << "line " << term.line << ": " << term.japanese;
    }

    // The first word the glossary gives the Japanese term, or "" when it has none.
    std::string WordFor(const std::string& japanese) const {
        auto it = std::find_if(terms.begin(), terms.end(), [&](const Term& t) { return t.japanese == japanese; });
        return it == terms.end() ? std::string() : it->english.front();
    }

    // Every text of the PO file (but those `waiting`) follows every term.
    void ExpectTheTextsUseItsWords(const std::set<std::string>& waiting = {}) {
        ASSERT_GT(po.size(), 150u);
        int32_t oneTermTexts = 0;
        for (const PoEntry& entry : po) {
            if (waiting.contains(entry.id)) continue;
            EXPECT_FALSE(entry.text.empty()) << entry.id << " has no translation";
            for (const Term& term : terms) {
                oneTermTexts += entry.context.empty() && Trimmed(entry.id) == term.japanese;
                EXPECT_EQ(Breach(entry, term), "");
            }
        }
        EXPECT_GT(oneTermTexts, 20);
    }

    std::vector<std::string> faults;
    std::vector<Term> terms;
    std::vector<PoEntry> po;
};

struct Glossary : GlossaryPair {
    Glossary() : GlossaryPair(BRN_SOURCE_DIR "/po/glossary", BRN_SOURCE_DIR "/po/en.po") {}
};

TEST_F(Glossary, GivesOneEnglishWordForEachTerm) {
    ExpectOneWordForEachTerm();
    // Racing's own words.
    EXPECT_EQ(WordFor("混合"), "Mixed");
    EXPECT_EQ(WordFor("オープン"), "Open");
    EXPECT_EQ(WordFor("不成立"), "called off");
    EXPECT_EQ(WordFor("生年"), "Foaled");
    EXPECT_EQ(WordFor("出走"), "starts");
    EXPECT_EQ(WordFor("勝"), "wins");
    EXPECT_EQ(WordFor("賞金"), "purse");
    EXPECT_EQ(WordFor("ハンデ"), "handicap");
    EXPECT_EQ(WordFor("馬齢"), "weight-for-age");
    EXPECT_EQ(WordFor("上級"), "Advanced");
    EXPECT_EQ(WordFor("コースレコード"), WordFor("レコードタイム"));
}

TEST_F(Glossary, TheTranslationsUseItsWords) { ExpectTheTextsUseItsWords(kAwaitingTheirScreens); }

// A text waits only while it still breaks the glossary: one that follows it comes off the list.
TEST_F(Glossary, ATextWaitsOnlyWhileItBreaksTheGlossary) {
    for (const std::string& id : kAwaitingTheirScreens) {
        auto entry = std::find_if(po.begin(), po.end(), [&](const PoEntry& e) { return e.id == id; });
        ASSERT_NE(entry, po.end()) << id << " is not in en.po: take it off kAwaitingTheirScreens";
        EXPECT_TRUE(std::any_of(terms.begin(), terms.end(), [&](const Term& t) { return !Breach(*entry, t).empty(); }))
            << "\"" << entry->text << "\" (" << id << ") follows the glossary: take it off kAwaitingTheirScreens";
    }
}

struct ChineseGlossary : GlossaryPair {
    ChineseGlossary() : GlossaryPair(BRN_SOURCE_DIR "/po/glossary.zh-Hans", BRN_SOURCE_DIR "/po/zh-Hans.po") {}
};

TEST_F(ChineseGlossary, GivesOneChineseWordForEachTerm) {
    ExpectOneWordForEachTerm();
    // The words of Chinese racing coverage.
    EXPECT_EQ(WordFor("騎手"), "骑师");
    EXPECT_EQ(WordFor("出馬表"), "出马表");
    EXPECT_EQ(WordFor("オッズ"), "赔率");
    EXPECT_EQ(WordFor("賞金"), "奖金");
    EXPECT_EQ(WordFor("芝"), "草地");
    EXPECT_EQ(WordFor("ダート"), "泥地");
    EXPECT_EQ(WordFor("ハンデ"), "让磅");
    EXPECT_EQ(WordFor("単勝"), "独赢");
    EXPECT_EQ(WordFor("騎乗"), "策骑");
    EXPECT_EQ(WordFor("調教師"), "练马师");
    EXPECT_EQ(WordFor("コースレコード"), WordFor("レコードタイム"));
}

TEST_F(ChineseGlossary, TheChineseTextsUseItsWords) { ExpectTheTextsUseItsWords(); }

// The Chinese texts are those of the English: every text the game translates, no other.
TEST_F(ChineseGlossary, EveryEnglishTextHasItsChinese) {
    std::set<std::pair<std::string, std::string>> english, chinese;
    for (const PoEntry& entry : ReadPo(ReadText(BRN_SOURCE_DIR "/po/en.po"))) english.insert({entry.context, entry.id});
    for (const PoEntry& entry : po) chinese.insert({entry.context, entry.id});
    EXPECT_EQ(english, chinese);
}

// Cells of the screens' 16-pixel rows: an ASCII character takes half of one (8 pixels),
// any other character (full-width, as the Japanese, Chinese and the marks are) a whole one.
int32_t HalfCells(const std::string& utf8) {
    int32_t cells = 0;
    for (unsigned char byte : utf8) cells += byte < 0x80 ? 1 : (byte >= 0xC0 ? 2 : 0);
    return cells;
}

// Chinese sits in the Japanese layouts: every text the screens draw (those of the file
// before its menus) takes no more room than the Japanese it replaces.
TEST_F(ChineseGlossary, TheScreensChineseTakesNoMoreRoomThanTheJapanese) {
    const std::string file = ReadText(BRN_SOURCE_DIR "/po/zh-Hans.po");
    const std::size_t menus = file.find("# ---- Menus");
    ASSERT_NE(menus, std::string::npos);
    const std::vector<PoEntry> screens = ReadPo(file.substr(0, menus));
    EXPECT_GT(screens.size(), 50u);
    for (const PoEntry& entry : screens)
        EXPECT_LE(HalfCells(entry.text), HalfCells(entry.id)) << entry.id << " -> " << entry.text;
}

// The checks themselves.
TEST(GlossaryCheck, FindsWholeWordsAndReadsThePoFile) {
    EXPECT_TRUE(HasWord("an Open race", "Open race"));
    EXPECT_FALSE(HasWord("Opened", "Open"));
    EXPECT_TRUE(HasWord("10k yen", "yen"));
    EXPECT_FALSE(HasWord("10k yen", "0k yen"));
    EXPECT_TRUE(HasWord("5100 k yen", "k yen"));
    EXPECT_TRUE(HasWord("Sire: X", "Sire:"));
    const std::vector<PoEntry> entries = ReadPo(
        "msgid \"\"\nmsgstr \"\"\n\"Header\\n\"\n\n# c\nmsgctxt \"short\"\nmsgid \"芝\"\nmsgstr \"T \"\n\n"
        "msgid \"\"\n\"a\"\n\"b\"\nmsgstr \"\"\n\"x\\n\"\n\"\\\"y\\\"\"\n");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].context, "short");
    EXPECT_EQ(entries[0].text, "T ");
    EXPECT_EQ(entries[1].id, "ab");
    EXPECT_EQ(entries[1].text, "x\n\"y\"");
    std::vector<std::string> faults;
    const std::vector<Term> terms =
        ReadGlossary("# x\n\n混合\tMixed\tOpen race | Open\n牡馬\tcolt / horse\nbad\n", faults);
    ASSERT_EQ(terms.size(), 2u);
    EXPECT_EQ(terms[0].forbidden, (std::vector<std::string>{"Open race", "Open"}));
    EXPECT_EQ(terms[1].english, (std::vector<std::string>{"colt", "horse"}));
    EXPECT_EQ(faults, std::vector<std::string>{"line 5: not Japanese<tab>English[<tab>not]"});
    EXPECT_EQ(HalfCells("3岁 1Ｒ"), 7);
}

}  // namespace
}  // namespace brn
