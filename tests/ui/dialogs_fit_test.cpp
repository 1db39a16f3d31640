// The window's own parts at zoom 1 to 4 and in full screen: every control lies inside its
// dialog, apart from the others, its check or radio indicator as large as its text; the
// longest names the game makes (18 bytes) show whole, without elision, in the lists and
// fields; every menu shows its title and its items whole.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEngine>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextItem>
#include <QTextLayout>
#include <QTextList>
#include <algorithm>
#include <climits>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "fixtures/game_data_names.h"
#include "fixtures/small_world.h"
#include "platform/qt/help_viewer.h"
#include "platform/qt/horse_browser_dialog.h"
#include "platform/qt/mount_dialog.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/settings_dialog.h"
#include "platform/qt/view_settings.h"
#include "raceday/mount_offer.h"
#include "shell/settings.h"
#include "ui/dialog_fit.h"
#include "ui/window_fixture.h"
#include "world/files.h"
#include "world/horse_name_parts.h"
#include "world/names_en.h"
#include "world/sjis.h"
#include "world/text_field.h"

namespace brn::testing {
namespace {

constexpr Language kLanguages[] = {Language::Japanese, Language::English, Language::ChineseSimplified,
                                   Language::Pseudo};

// The longest names the generator makes (UTF-8): every name of its parts as long as the
// longest, in bytes of the Japanese or in letters of the English the game data spells.
std::vector<std::string> LongestGeneratedNames(Language language) {
    if (language == Language::English) return fixtures::LongestEnglishHorseNames(fixtures::GameDataNames());
    std::vector<std::string> longest;
    std::size_t most = 0;
    for (const HorseNamePart& prefix : kHorseNamePrefixes) {
        for (const HorseNameEnding& suffix : kHorseNameSuffixes) {
            const std::size_t length = std::strlen(prefix.japanese) + std::strlen(suffix.japanese);
            if (length > most) longest.clear(), most = length;
            if (length == most) longest.push_back(std::string(prefix.japanese) + suffix.japanese);
        }
    }
    return longest;
}

// Twenty bytes each: the generator's longest names in both languages, and ten full-width
// characters or twenty half-width ones of the widest letters.
std::vector<std::string> LongNames() {
    std::vector<std::string> names = LongestGeneratedNames(Language::Japanese);
    for (const std::string& name : LongestGeneratedNames(Language::English)) names.push_back(name);
    names.push_back("ＷＷＷＷＷＷＷＷＷＷ");
    names.push_back("MMMMMMMMMMMMMMMMMMMM");
    return names;
}

TEST(LongestNamesTest, TheGeneratorsLongestNamesAreTwentyBytesAndNineteenLetters) {
    const std::vector<std::string> japanese = LongestGeneratedNames(Language::Japanese);
    ASSERT_FALSE(japanese.empty());
    EXPECT_EQ(Cp932FromOwnText(japanese.front()).size(), 20u);
    EXPECT_NE(std::find(japanese.begin(), japanese.end(), "トウショウフォックス"), japanese.end());
    const std::vector<std::string> english = LongestGeneratedNames(Language::English);
    EXPECT_EQ(english, std::vector<std::string>{"マチカネラズベリー"});  // Machikane Raspberry
    for (const std::string& name : LongNames())
        EXPECT_LE(Cp932FromOwnText(name).size(), std::size_t{kWidestNameBytes}) << name;
}

// A paint device that keeps the texts drawn on it: a text a style had to shorten shows
// there shortened (新規…ーム).
class TextRecorder : public QPaintDevice {
  public:
    explicit TextRecorder(QSize size) : size_(size) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    const QStringList& texts() const { return engine_.texts; }

  protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
                return size_.width();
            case PdmHeight:
                return size_.height();
            case PdmWidthMM:
                return size_.width() * 254 / 960;
            case PdmHeightMM:
                return size_.height() * 254 / 960;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 96;
            case PdmDepth:
                return 32;
            case PdmNumColors:
                return INT_MAX;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(devicePixelRatioFScale());
            default:
                return 0;
        }
    }

  private:
    struct Engine : QPaintEngine {
        Engine() : QPaintEngine(AllFeatures) {}  // no emulation: every text comes here
        QStringList texts;
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
        Type type() const override { return User; }
    };
    mutable Engine engine_;
    QSize size_;
};

QStringList TextsDrawn(QWidget* widget) {
    QCoreApplication::processEvents();  // as the player opens it, after the zoom has been chosen
    widget->ensurePolished();
    widget->adjustSize();
    TextRecorder recorder(widget->size());
    widget->render(&recorder);
    return recorder.texts();
}

// Every text of `texts` drawn whole on `widget`: a text comes in runs of one script each
// (新規|ゲーム), and one shortened shows an ellipsis (新規…ーム) beyond those the texts
// have of their own (名前を付けて保存…).
void ExpectDrawnWhole(QWidget* widget, const QStringList& texts) {
    const QStringList drawn = TextsDrawn(widget);
    const QString all = drawn.join(QString());
    const std::string shown = drawn.join(QLatin1Char('|')).toStdString();
    const QChar ellipsis(0x2026);
    EXPECT_EQ(all.count(ellipsis), texts.join(QString()).count(ellipsis)) << "drawn as " << shown;
    for (const QString& text : texts) EXPECT_TRUE(all.contains(text)) << text.toStdString() << " drawn as " << shown;
}

// The menu bar's titles and every item of every menu, as drawn, are their whole texts.
void ExpectMenusWhole(QMenuBar* bar) {
    QStringList titles;
    for (QAction* title : bar->actions()) titles << title->text();
    ExpectDrawnWhole(bar, titles);
    QList<QMenu*> menus;
    for (QAction* title : bar->actions()) menus << title->menu();
    while (!menus.isEmpty()) {
        QMenu* menu = menus.takeFirst();
        emit menu->aboutToShow();  // the items are enabled as the menu opens
        QStringList texts;
        for (QAction* item : menu->actions()) {
            if (item->isSeparator()) continue;
            if (item->menu()) menus << item->menu();
            texts << item->text();
        }
        ExpectDrawnWhole(menu, texts);
    }
}

class DialogFitTest : public ZoomedWindowTest {
  protected:
    // The game in `language`, as the 表示 menu sets it: the window's texts follow.
    void Speak(Language language) { window->shell().SetLanguage(language); }

    // The settings dialog as the window opens it at `zoom`.
    void ExpectSettingsDialogFits(int zoom) {
        CopyText(world().jockeyNames[kPlayerJockey], Cp932FromOwnText("ＡＢ"));
        SettingsDialog dialog(
            SettingsOnOpening(world()), [](const SettingsValues& chosen) { return chosen; }, window.get(),
            game->language);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        ExpectControlsInside(dialog);
        for (QListWidget* list : dialog.findChildren<QListWidget*>()) ExpectLinesWhole(list);
        for (QLineEdit* field : dialog.findChildren<QLineEdit*>()) ExpectFieldWhole(field);
        // The dialog grows with the zoom.
        EXPECT_GE(dialog.height() * window->devicePixelRatioF(), 150 * zoom * 9 / 10);
    }
};

TEST_P(DialogFitTest, SettingsDialog) {
    for (Language language : kLanguages) {
        SCOPED_TRACE(static_cast<int>(language));
        Speak(language);
        ExpectSettingsDialogFits(GetParam());
    }
}

TEST_P(DialogFitTest, HorseBrowserHoldsTheLongestNames) {
    const std::vector<std::string> names = LongNames();
    for (int32_t slot = 0; slot < 120; ++slot) fixtures::PutHorse(world(), slot, 3, 0, names[slot % names.size()]);
    fixtures::PutGameDataHorseParts(game->names);
    for (Language language : kLanguages) {
        SCOPED_TRACE(static_cast<int>(language));
        Speak(language);
        HorseBrowserDialog dialog(*game, window.get());
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        ExpectControlsInside(dialog);
        auto* list = dialog.findChild<QListWidget*>(QString::number(HorseBrowserDialog::HorseList));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), 120);
        ExpectLinesWhole(list);
    }
}

// The longest race name the data has and the widest the field holds in English, ten
// letters of an English jockey.
TEST_P(DialogFitTest, MountDialogHoldsTheLongestNames) {
    fixtures::PutRace(world(), 20, 3, {.distance = 3600, .surface = 1}, "５歳以上牝馬９００万下");
    game->names.loaded = true;
    CopyText(game->names.races[20][3], std::string(kEnglishRaceNameChars, 'W'));
    CopyText(game->names.jockeys[4], std::string(kEnglishJockeyNameChars, 'W'));
    fixtures::PutHorse(world(), 11, 4, 0, LongestGeneratedNames(Language::Japanese).front());
    fixtures::PutHorse(world(), 12, 5, 2, "ＷＷＷＷＷＷＷＷＷＷ");
    CopyText(world().jockeyNames[4], Cp932FromOwnText("ＷＷＷ"));
    for (int32_t entry = 0; entry < 3; ++entry) {
        RaceHistory& history = world().histories[12];
        history.raceId[entry] = 2003;
        history.place[entry] = 18;
        history.jockey[entry] = 4;
    }
    game->race.fieldSize = 8;
    game->race.field[2].horse = 11;
    game->race.field[6].horse = 12;
    for (Language language : kLanguages) {
        SCOPED_TRACE(static_cast<int>(language));
        Speak(language);
        MountDialog dialog(*game, 2, 6, window.get());
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        auto* candidates = dialog.findChild<QListWidget*>(QString::number(MountDialog::Candidates));
        ASSERT_NE(candidates, nullptr);
        candidates->setCurrentRow(1);
        QTest::mouseClick(dialog.findChild<QWidget*>(QString::number(MountDialog::ShowResults)), Qt::LeftButton);
        ExpectControlsInside(dialog);
        ExpectLinesWhole(candidates);
        for (int id : {MountDialog::LastRace, MountDialog::RaceBeforeLast, MountDialog::ThreeRacesBack}) {
            auto* field = dialog.findChild<QLineEdit*>(QString::number(id));
            ASSERT_NE(field, nullptr);
            ASSERT_FALSE(field->text().isEmpty());
            ExpectFieldWhole(field);
        }
    }
}

// The English names of the game's own data at their longest (the names file beside the
// data files): the race, the jockey.
struct LongestEnglishNames {
    std::string race;
    std::string jockey;
};

LongestEnglishNames LongestDataNames() {
    World data;
    EnglishNames names;
    LongestEnglishNames longest;
    if (LoadDataFiles(data, BRN_GAME_DIR) != 0 || LoadNameFile(data, BRN_GAME_DIR, names) != NameFileOutcome::Loaded)
        return longest;
    for (const auto& week : names.races)
        for (const RaceName& race : week)
            if (Text(race).size() > longest.race.size()) longest.race = Text(race);
    for (const EnglishJockeyName& jockey : names.jockeys)
        if (Text(jockey).size() > longest.jockey.size()) longest.jockey = Text(jockey);
    return longest;
}

// The mount dialog in English with the longest texts the game's data makes: it says which
// race the choice is for, its button says what it does, every field shows its text whole
// with its label clear of it, and it is no wider than the Japanese dialog (at zoom 2 the
// English one was 1,232 pixels wide, half as wide again).
TEST_P(DialogFitTest, TheEnglishMountDialogFitsItsTextsAndThePicture) {
    const LongestEnglishNames longest = LongestDataNames();
    ASSERT_FALSE(longest.race.empty());
    Speak(Language::English);
    game->names.loaded = true;
    world().clock.raceNumber = 4;
    fixtures::PutRace(world(), WeekSlot(world()), 3, {.distance = 3600, .surface = 1}, "５歳以上牝馬９００万下");
    CopyText(game->names.races[WeekSlot(world())][3], longest.race);
    CopyText(game->names.jockeys[4], longest.jockey);
    fixtures::PutHorse(world(), 11, 7, 2, LongestGeneratedNames(Language::English).front());
    fixtures::PutHorse(world(), 12, 7, 1, LongestGeneratedNames(Language::English).front());
    for (int32_t horse : {11, 12}) {
        world().horses[horse].starts() = 99;
        world().horses[horse].wins() = 99;
        RaceHistory& history = world().histories[horse];
        for (int32_t entry = 0; entry < 3; ++entry) {
            history.raceId[entry] = MakeRaceId(WeekSlot(world()), 3);
            history.place[entry] = 18;
            history.jockey[entry] = 4;
        }
    }
    game->race.fieldSize = 8;
    game->race.field[2].horse = 11;
    game->race.field[6].horse = 12;
    MountDialog dialog(*game, 2, 6, window.get());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Choose Your Mount: R4 " + longest.race);
    auto* showForm = dialog.findChild<QPushButton*>(QString::number(MountDialog::ShowResults));
    ASSERT_NE(showForm, nullptr);
    EXPECT_EQ(showForm->text(), QStringLiteral("Show form"));
    QTest::mouseClick(showForm, Qt::LeftButton);
    ExpectControlsInside(dialog);
    auto* details = dialog.findChild<QLineEdit*>(QString::number(MountDialog::Details));
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->text().toStdString(), "6yo gelding 99 starts, 99 wins");
    ExpectFieldWhole(details);
    // Each past race on two lines: its name, then the course, the jockey and the place.
    const std::pair<int, std::string> lines[] = {
        {MountDialog::LastRace, longest.race},
        {MountDialog::RaceBeforeLast, longest.race},
        {MountDialog::ThreeRacesBack, longest.race},
        {MountDialog::LastRaceRest, "D 3600m " + longest.jockey + " 18th"},
        {MountDialog::RaceBeforeLastRest, "D 3600m " + longest.jockey + " 18th"},
        {MountDialog::ThreeRacesBackRest, "D 3600m " + longest.jockey + " 18th"},
    };
    for (const auto& [id, text] : lines) {
        auto* field = dialog.findChild<QLineEdit*>(QString::number(id));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->text().toStdString(), text);
        ExpectFieldWhole(field);
        // The label on the field's row ends a blank before the field.
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            const bool sameRow = label->geometry().top() <= field->geometry().bottom() &&
                                 field->geometry().top() <= label->geometry().bottom();
            if (!sameRow || label->x() >= field->x()) continue;
            const int textEnd = label->x() + label->fontMetrics().horizontalAdvance(label->text() + QLatin1Char(' '));
            EXPECT_LE(textEnd, field->x()) << label->text().toStdString();
        }
    }
    // No wider than the Japanese dialog, which holds the widest Japanese lines.
    Speak(Language::Japanese);
    MountDialog japanese(*game, 2, 6, window.get());
    japanese.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&japanese));
    EXPECT_LE(dialog.width(), japanese.width());
}

// In English a horse's name is its parts' English: the longest the data's spellings make is
// 19 letters.
void ExpectListHoldsTheLongestEnglishName(QDialog& dialog, int listId, int row) {
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ExpectControlsInside(dialog);
    auto* list = dialog.findChild<QListWidget*>(QString::number(listId));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->item(row)->text(), QStringLiteral("Machikane Raspberry"));
    ExpectLinesWhole(list);
}

TEST_P(DialogFitTest, HorseListsHoldTheLongestEnglishNames) {
    game->language = Language::English;
    fixtures::PutGameDataHorseParts(game->names);
    for (int32_t slot = 0; slot < 120; ++slot)
        fixtures::PutHorse(world(), slot, 3, 0, LongestGeneratedNames(Language::English).front());
    HorseBrowserDialog browser(*game, window.get());
    ExpectListHoldsTheLongestEnglishName(browser, HorseBrowserDialog::HorseList, 0);
    game->race.fieldSize = 8;
    game->race.field[2].horse = 11;
    game->race.field[6].horse = 12;
    MountDialog mount(*game, 2, 6, window.get());
    ExpectListHoldsTheLongestEnglishName(mount, MountDialog::Candidates, 1);
}

// The page the viewer shows: its title on one line, and every list's numbers within the
// page, right of its left edge; a page that must have lists has some.
void ExpectHelpPageWhole(HelpViewer& help, bool mustHaveLists) {
    QCoreApplication::processEvents();
    QTextDocument* document = help.document();
    int lists = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // The viewer lays a long page out as it is scrolled to: lay out up to this block.
        document->documentLayout()->blockBoundingRect(block);
        ASSERT_GT(block.layout()->lineCount(), 0) << block.text().toStdString();
        if (block.blockFormat().headingLevel() == 1) {
            EXPECT_EQ(block.layout()->lineCount(), 1) << block.text().toStdString();
        }
        QTextList* list = block.textList();
        if (!list) continue;
        ++lists;
        // The number stands left of where the item's text starts.
        const qreal textLeft = block.layout()->position().x() + block.layout()->lineAt(0).x();
        const QFontMetrics metrics(block.charFormat().font());
        EXPECT_GE(textLeft, metrics.horizontalAdvance(list->itemText(block)))
            << block.text().toStdString() << " number " << list->itemText(block).toStdString();
    }
    if (mustHaveLists) {
        EXPECT_GT(lists, 0);
    }
}

// Every page of the help, in either language: its title on one line, and every list's
// numbers within the page, right of its left edge.
TEST_P(DialogFitTest, HelpPagesShowTheirTitlesAndListNumbersWhole) {
    HelpViewer help(window.get());
    help.ShowIndex();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    const QStringList pages = QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")}, QDir::Files);
    ASSERT_GE(pages.size(), 11);
    for (const Language language : {Language::Japanese, Language::English}) {
        for (const QString& page : pages) {
            const QUrl url = HelpPageIn(language, QUrl(QStringLiteral("qrc:/help/") + page));
            SCOPED_TRACE(url.toString().toStdString());
            help.setSource(url);
            ExpectHelpPageWhole(help, page == QStringLiteral("index.html"));
        }
    }
}

TEST_P(DialogFitTest, MenusShowEveryItemWhole) { ExpectMenusWhole(window->menuBar()); }

// In full screen the menu bar and the dialogs take the zoom the picture has there,
// whatever the window's zoom was, and show whole at it; back in the window, the window's.
TEST_P(DialogFitTest, FullScreenMenusAndDialogsTakeThePicturesZoom) {
    window->SetFullScreen(true);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return window->isFullScreen() && view().height() > window->screen()->geometry().height() / 2; }, 5000));
    QCoreApplication::processEvents();
    const int zoom = view().shownZoom();
    EXPECT_EQ(window->interfaceZoom(), zoom);
    EXPECT_GE(zoom, 3);  // the large screen holds more than the window's 1 and 2
    const int fontHeight = QFontMetrics(window->menuBar()->font()).height();
    EXPECT_GE(fontHeight * window->devicePixelRatioF(), 16 * zoom * 9 / 10);
    ExpectMenusWhole(window->menuBar());
    ExpectSettingsDialogFits(zoom);

    window->SetFullScreen(false);
    EXPECT_EQ(window->interfaceZoom(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Zooms, DialogFitTest, ::testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace brn::testing
