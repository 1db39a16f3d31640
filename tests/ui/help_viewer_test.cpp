// The help viewer in both languages: where each language's index lies, a page carried
// across to the other language, both sets embedded in the program with every link
// resolving inside its own set, and the style sheet reaching the English pages too.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include "platform/qt/help_viewer.h"

namespace brn::testing {
namespace {

const QString kJapaneseFolder = QStringLiteral(":/help");
const QString kEnglishFolder = QStringLiteral(":/help/en");

QStringList EmbeddedPages(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

// Every link of the page the viewer shows, resolved against that page.
QList<QUrl> ResolvedLinks(const HelpViewer& viewer) {
    QList<QUrl> links;
    for (QTextBlock block = viewer.document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QString href = it.fragment().charFormat().anchorHref();
            if (!href.isEmpty()) links << viewer.source().resolved(QUrl(href));
        }
    }
    return links;
}

TEST(HelpViewer, EachLanguageHasItsIndex) {
    EXPECT_EQ(HelpIndexFile(Language::Japanese), QStringLiteral("qrc:/help/index.html"));
    EXPECT_EQ(HelpIndexFile(Language::English), QStringLiteral("qrc:/help/en/index.html"));
    EXPECT_EQ(HelpViewer::kIndexPage, HelpIndexFile(Language::Japanese));
}

TEST(HelpViewer, APageCrossesToTheOtherLanguageAtTheSamePlace) {
    struct Case {
        Language language;
        const char* from;
        const char* to;
    };
    const Case cases[] = {
        {Language::English, "qrc:/help/odds.html", "qrc:/help/en/odds.html"},
        {Language::English, "qrc:/help/riding.html#tips", "qrc:/help/en/riding.html#tips"},
        {Language::Japanese, "qrc:/help/en/saving.html", "qrc:/help/saving.html"},
        {Language::English, "qrc:/help/en/keys.html", "qrc:/help/en/keys.html"},
        {Language::Japanese, "qrc:/help/view.html", "qrc:/help/view.html"},
        // Nothing of the help: the language's index.
        {Language::English, "https://example.invalid/index.html", "qrc:/help/en/index.html"},
        {Language::Japanese, "qrc:/bitmaps/BITMAP1.png", "qrc:/help/index.html"},
        {Language::English, "", "qrc:/help/en/index.html"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HelpPageIn(c.language, QUrl(QString::fromLatin1(c.from))), QUrl(QString::fromLatin1(c.to))) << c.from;
}

// The program carries both sets, page for page, and in the viewer every link of a page
// leads to an embedded file of that page's own language.
TEST(HelpViewer, BothSetsAreEmbeddedAndTheirLinksResolveWithinThem) {
    const QStringList pages = EmbeddedPages(kJapaneseFolder);
    EXPECT_GE(pages.size(), 11);
    EXPECT_EQ(pages, EmbeddedPages(kEnglishFolder));
    HelpViewer viewer;
    for (const QString& folder : {kJapaneseFolder, kEnglishFolder}) {
        for (const QString& page : pages) {
            SCOPED_TRACE((folder + "/" + page).toStdString());
            viewer.setSource(QUrl(QStringLiteral("qrc") + folder + "/" + page));
            EXPECT_FALSE(viewer.toPlainText().isEmpty());
            const QList<QUrl> links = ResolvedLinks(viewer);
            if (page != QStringLiteral("index.html")) {
                EXPECT_FALSE(links.isEmpty());
            }
            for (const QUrl& link : links) {
                EXPECT_EQ(link.scheme(), QStringLiteral("qrc")) << link.toString().toStdString();
                EXPECT_TRUE(QFile::exists(':' + link.path())) << link.toString().toStdString();
                EXPECT_EQ(QFileInfo(':' + link.path()).path(), folder) << link.toString().toStdString();
            }
        }
    }
}

// The English pages take the shared style sheet: their headings wear the help's colour.
TEST(HelpViewer, BothLanguagesWearTheStyleSheet) {
    HelpViewer viewer;
    for (Language language : {Language::Japanese, Language::English}) {
        viewer.setSource(QUrl(HelpIndexFile(language)));
        const QTextBlock title = viewer.document()->begin();
        ASSERT_EQ(title.blockFormat().headingLevel(), 1);
        const QTextCharFormat text = title.begin().fragment().charFormat();
        EXPECT_EQ(text.foreground().color(), QColor(0x1c, 0x2a, 0x5c)) << title.text().toStdString();
    }
}

TEST(HelpViewer, OpensAndSwitchesInTheChosenLanguage) {
    HelpViewer viewer;
    viewer.ShowIndex(Language::English);
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(viewer.source(), QUrl(HelpIndexFile(Language::English)));
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Help"));
    EXPECT_EQ(viewer.documentTitle(), QStringLiteral("Brenlatto Help"));

    viewer.setSource(QUrl(QStringLiteral("qrc:/help/en/keys.html")));
    viewer.SetLanguage(Language::Japanese);
    EXPECT_EQ(viewer.source(), QUrl(QStringLiteral("qrc:/help/keys.html")));
    EXPECT_EQ(viewer.windowTitle(), QString::fromUtf8("ヘルプ"));
    EXPECT_EQ(viewer.documentTitle(), QString::fromUtf8("キーとマウスの操作"));

    viewer.ShowIndex(Language::Japanese);
    EXPECT_EQ(viewer.source(), QUrl(HelpViewer::kIndexPage));
    EXPECT_EQ(viewer.documentTitle(), QString::fromUtf8("Brenlatto ヘルプ"));
    viewer.close();
}

}  // namespace
}  // namespace brn::testing
