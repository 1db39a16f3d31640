// The help document: every page the viewer can reach from the index exists, is UTF-8
// text the viewer can show, and the index leads to every topic a player looks for.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringConverter>
#include <QStringDecoder>

namespace {

const QString kHelpDir = QStringLiteral(BRN_ART_RESOURCES "/help");

QString ReadPage(const QString& name) {
    QFile file(kHelpDir + "/" + name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray bytes = file.readAll();
    QStringDecoder decoder(QStringConverter::Utf8);
    QString text = decoder.decode(bytes);
    return decoder.hasError() ? QString() : text;
}

QStringList Links(const QString& page) {
    QStringList links;
    static const QRegularExpression href(QStringLiteral("href=\"([^\"#]+)"));
    for (auto match = href.globalMatch(page); match.hasNext();) links << match.next().captured(1);
    return links;
}

// Follows the links of one page: each stays in the help and names a file there; a page
// not seen before is queued.
void FollowLinks(const QString& name, const QString& page, QSet<QString>& seen, QStringList& open) {
    for (const QString& link : Links(page)) {
        EXPECT_FALSE(link.contains(':')) << qPrintable(name) << " leaves the help: " << qPrintable(link);
        EXPECT_TRUE(QFile::exists(kHelpDir + "/" + link)) << qPrintable(name) << " -> " << qPrintable(link);
        if (seen.contains(link)) continue;
        seen.insert(link);
        if (link.endsWith(QStringLiteral(".html"))) open << link;
    }
}

// Every file the index leads to, page by page; a page must be UTF-8 with a title.
QSet<QString> ReachedFromTheIndex() {
    QSet<QString> seen{QStringLiteral("index.html")};
    QStringList open{QStringLiteral("index.html")};
    while (!open.isEmpty()) {
        const QString name = open.takeLast();
        const QString page = ReadPage(name);
        EXPECT_FALSE(page.isEmpty()) << qPrintable(name) << " is missing or not UTF-8";
        EXPECT_TRUE(page.contains(QStringLiteral("<title>"))) << qPrintable(name);
        FollowLinks(name, page, seen, open);
    }
    return seen;
}

TEST(Help, EveryPageReachableFromTheIndexExists) {
    const QSet<QString> seen = ReachedFromTheIndex();
    // No page lies in the folder that the index does not lead to.
    for (const QString& file : QDir(kHelpDir).entryList(QDir::Files))
        EXPECT_TRUE(seen.contains(file)) << qPrintable(file) << " cannot be reached from the index";
}

TEST(Help, IndexCoversEveryTopic) {
    const QString index = ReadPage(QStringLiteral("index.html"));
    const QStringList topics{QStringLiteral("はじめかた"),   QStringLiteral("画面"),   QStringLiteral("キー"),
                             QStringLiteral("乗りかた"),     QStringLiteral("クラス"), QStringLiteral("負担重量"),
                             QStringLiteral("オッズ"),       QStringLiteral("払戻"),   QStringLiteral("パスモード"),
                             QStringLiteral("ゲームレベル"), QStringLiteral("保存"),   QStringLiteral("全画面表示"),
                             QStringLiteral("レース速度"),   QStringLiteral("殿堂"),   QStringLiteral("リプレイ")};
    for (const QString& topic : topics) EXPECT_TRUE(index.contains(topic)) << qPrintable(topic);
}

// The pages quote the game's own words where the player meets them.
TEST(Help, PagesQuoteTheGamesKeysAndMessages) {
    struct Quote {
        const char* page;
        const char* text;
    };
    const Quote quotes[] = {
        {"keys.html", "<span class=\"key\">8</span></td><td>カーソルを上へ</td><td>追う"},
        {"keys.html", "<span class=\"key\">U</span></td><td>―</td><td>内へ"},
        {"saving.html", "レースメニュー以外では、セーブできません。"},
        {"saving.html", "brnv4.sv"},
        {"settings.html", "ただいま計算中！！"},
        {"odds.html", "450 円"},
        {"start.html", "新規ゲーム"},
        {"keys.html", "<span class=\"key\">↑</span></td><td><span class=\"key\">8</span> と同じ"},
        {"keys.html", "<span class=\"key\">Enter</span>・<span class=\"key\">Space</span>"},
        {"view.html", "全画面表示"},
        {"view.html", "<code>--zoom N</code>"},
        {"view.html", "<code>--speed 1|2|4</code>"},
        {"view.html", "<code>--fullscreen</code>"},
        {"view.html", "<span class=\"key\">F11</span>"},
        {"records.html", "殿堂 騎手"},
        {"records.html", "殿堂 馬"},
        {"records.html", "コースレコード"},
        {"records.html", "リプレイを保存"},
    };
    for (const Quote& q : quotes)
        EXPECT_TRUE(ReadPage(q.page).contains(QString::fromUtf8(q.text))) << q.page << ": " << q.text;
}

}  // namespace
