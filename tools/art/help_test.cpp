// The help document, in both its sets (Japanese in help/, English in help/en/): every page
// the viewer can reach from the index exists, is UTF-8 text the viewer can show, and the
// index leads to every topic a player looks for. The English set holds the same pages
// with the same structure and links, and its links stay among the English pages.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringConverter>
#include <QStringDecoder>
#include <ostream>

// Failures name pages and texts as they read.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

const QString kJapaneseDir = QStringLiteral(BRN_ART_RESOURCES "/help");
const QString kEnglishDir = QStringLiteral(BRN_ART_RESOURCES "/help/en");
// The one file a page may reach outside its own folder: the English pages share the
// Japanese set's style sheet.
const QString kSharedStyle = QStringLiteral("../help.css");

QString ReadPage(const QString& dir, const QString& name) {
    QFile file(dir + "/" + name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray bytes = file.readAll();
    QStringDecoder decoder(QStringConverter::Utf8);
    QString text = decoder.decode(bytes);
    return decoder.hasError() ? QString() : text;
}

QStringList Captures(const QRegularExpression& pattern, const QString& page) {
    QStringList found;
    for (auto match = pattern.globalMatch(page); match.hasNext();) found << match.next().captured(1);
    return found;
}

QStringList Links(const QString& page) {
    static const QRegularExpression href(QStringLiteral("href=\"([^\"#]+)"));
    return Captures(href, page);
}

// Each link names a file of the page's own folder, or (from the English set) the
// shared style sheet: a page never leads out of its language.
bool StaysInItsSet(const QString& dir, const QString& link) {
    if (dir == kEnglishDir && link == kSharedStyle) return true;
    return !link.contains(':') && !link.contains('/') && !link.contains('\\');
}

// Follows the links of one page: each stays in the page's set and names a file there; a
// page not seen before is queued.
void FollowLinks(const QString& dir, const QString& name, const QString& page, QSet<QString>& seen, QStringList& open) {
    for (const QString& link : Links(page)) {
        EXPECT_TRUE(StaysInItsSet(dir, link)) << qPrintable(name) << " leaves its set: " << qPrintable(link);
        EXPECT_TRUE(QFile::exists(dir + "/" + link)) << qPrintable(name) << " -> " << qPrintable(link);
        if (seen.contains(link)) continue;
        seen.insert(link);
        if (link.endsWith(QStringLiteral(".html"))) open << link;
    }
}

// Every file the index leads to, page by page; a page must be UTF-8 with a title.
QSet<QString> ReachedFromTheIndex(const QString& dir) {
    QSet<QString> seen{QStringLiteral("index.html")};
    QStringList open{QStringLiteral("index.html")};
    while (!open.isEmpty()) {
        const QString name = open.takeLast();
        const QString page = ReadPage(dir, name);
        EXPECT_FALSE(page.isEmpty()) << qPrintable(name) << " is missing or not UTF-8";
        EXPECT_TRUE(page.contains(QStringLiteral("<title>"))) << qPrintable(name);
        FollowLinks(dir, name, page, seen, open);
    }
    return seen;
}

QStringList Pages(const QString& dir) {
    return QDir(dir).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

class HelpSet : public ::testing::TestWithParam<QString> {};

TEST_P(HelpSet, EveryPageReachableFromTheIndexExists) {
    const QString dir = GetParam();
    const QSet<QString> seen = ReachedFromTheIndex(dir);
    // No page lies in the folder that the index does not lead to.
    for (const QString& file : QDir(dir).entryList(QDir::Files))
        EXPECT_TRUE(seen.contains(file)) << qPrintable(file) << " cannot be reached from the index";
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpSet, ::testing::Values(kJapaneseDir, kEnglishDir),
                         [](const auto& info) { return info.param == kEnglishDir ? "English" : "Japanese"; });

TEST(Help, IndexCoversEveryTopic) {
    struct Topics {
        QString dir;
        QStringList topics;
    };
    const Topics sets[] = {
        {kJapaneseDir,
         {QStringLiteral("はじめかた"), QStringLiteral("画面"), QStringLiteral("キー"), QStringLiteral("乗りかた"),
          QStringLiteral("クラス"), QStringLiteral("負担重量"), QStringLiteral("オッズ"), QStringLiteral("払戻"),
          QStringLiteral("パスモード"), QStringLiteral("ゲームレベル"), QStringLiteral("保存"),
          QStringLiteral("全画面表示"), QStringLiteral("レース速度"), QStringLiteral("言語"), QStringLiteral("殿堂"),
          QStringLiteral("リプレイ")}},
        {kEnglishDir,
         {"Starting a game", "screens", "Keys", "Riding", "Classes", "weights", "Odds", "payout", "Pass mode",
          "game level", "Saving", "Full Screen", "Race Speed", "Language", "Hall of Fame", "replays"}},
    };
    for (const Topics& set : sets) {
        const QString index = ReadPage(set.dir, QStringLiteral("index.html"));
        for (const QString& topic : set.topics)
            EXPECT_TRUE(index.contains(topic)) << qPrintable(set.dir) << ": " << qPrintable(topic);
    }
}

// The pages quote the game's own words where the player meets them.
TEST(Help, PagesQuoteTheGamesKeysAndMessages) {
    struct Quote {
        const QString& dir;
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
        {kJapaneseDir, "view.html", "<code>--lang ja|en</code>"},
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
        {kEnglishDir, "view.html", "<code>--lang ja|en</code>"},
        {kEnglishDir, "view.html", "View &gt; Language (表示 &gt; 言語)"},
        {kEnglishDir, "view.html", "<strong>日本語</strong> and <strong>English</strong>"},
        {kEnglishDir, "view.html", "<span class=\"key\">F11</span>"},
        {kEnglishDir, "records.html", "Hall of Fame: Jockeys"},
        {kEnglishDir, "records.html", "Hall of Fame: Horses"},
        {kEnglishDir, "records.html", "Course Records"},
        {kEnglishDir, "records.html", "Save Replay"},
    };
    for (const Quote& q : quotes)
        EXPECT_TRUE(ReadPage(q.dir, q.page).contains(QString::fromUtf8(q.text))) << q.page << ": " << q.text;
}

// The two sets hold the same pages: none lost from the Japanese, none only in English.
TEST(Help, BothLanguagesHoldTheSamePages) {
    EXPECT_GE(Pages(kJapaneseDir).size(), 11);
    EXPECT_EQ(Pages(kJapaneseDir), Pages(kEnglishDir));
}

// The English page is built as the Japanese one is: the same headings, paragraphs, tables
// (row by row, cell by cell), lists and marks, in the same order, and the same links.
void ExpectBuiltAlike(const QString& japanese, const QString& english) {
    static const QRegularExpression element(
        QStringLiteral("<(h1|h2|h3|p|table|tr|th|td|ul|ol|li|a|strong|span|code)\\b"));
    EXPECT_EQ(Captures(element, japanese), Captures(element, english));
    QStringList englishLinks = Links(english);
    englishLinks.replaceInStrings(kSharedStyle, QStringLiteral("help.css"));
    EXPECT_EQ(Links(japanese), englishLinks);
    EXPECT_TRUE(english.contains(QStringLiteral("<html lang=\"en\">")));
    EXPECT_TRUE(japanese.contains(QStringLiteral("<html lang=\"ja\">")));
}

TEST(Help, EnglishPagesKeepTheJapaneseStructureAndLinks) {
    for (const QString& name : Pages(kJapaneseDir)) {
        SCOPED_TRACE(name.toStdString());
        const QString english = ReadPage(kEnglishDir, name);
        ASSERT_FALSE(english.isEmpty());
        ExpectBuiltAlike(ReadPage(kJapaneseDir, name), english);
    }
}

// An English page shows Japanese only as a name in brackets beside the English one (or
// as the language switch's own item, 日本語): no sentence is left untranslated.
TEST(Help, EnglishPagesShowJapaneseOnlyInBrackets) {
    static const QRegularExpression japanese(
        QStringLiteral("[\\x{3040}-\\x{30ff}\\x{3400}-\\x{9fff}\\x{ff00}-\\x{ffef}]+"));
    static const QRegularExpression bracketed(QStringLiteral("\\([^()<]*\\)"));
    for (const QString& name : Pages(kEnglishDir)) {
        QString page = ReadPage(kEnglishDir, name);
        page.remove(bracketed).remove(QStringLiteral("<strong>日本語</strong>"));
        const QRegularExpressionMatch left = japanese.match(page);
        EXPECT_FALSE(left.hasMatch()) << qPrintable(name) << ": " << qPrintable(left.captured(0));
    }
}

}  // namespace
