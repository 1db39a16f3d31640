// The language switch of the 表示 menu: the menus renamed and the picture drawn again at
// once, the choice remembered in the view settings file and never in the saved game;
// --lang for one run and the first start's language from the system's locale.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTest>
#include <fstream>
#include <iterator>

#include "platform/qt/command_line.h"
#include "platform/qt/help_viewer.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/settings_dialog.h"
#include "platform/qt/view_settings.h"
#include "screens/paint.h"
#include "screens/pixel_canvas.h"
#include "shell/settings.h"
#include "ui/modal.h"
#include "ui/scratch_config.h"
#include "ui/window_fixture.h"
#include "world/files.h"

namespace brn::testing {
namespace {

// Reads the whole file in binary mode, so that no line ending is translated and two files can be
// compared byte for byte. A file that cannot be opened gives an empty string, so a caller
// comparing two files must also check that they are not empty.
std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The titles come in the order the menu bar holds them, so comparing two lists also catches a menu
// moved, added or lost.
QStringList MenuTitles(MainWindow& window) {
    QStringList titles;
    for (QAction* popup : window.menuBar()->actions()) titles << popup->text();
    return titles;
}

// Reads the setting from the file by its key, not from the window. With no such key the result is
// an empty string, which equals none of the codes the tests expect.
QString RememberedLanguage() {
    return QSettings(ViewSettingsFile(), QSettings::IniFormat).value(QStringLiteral("view/language")).toString();
}

class LanguageTest : public FreshSettingsWindowTest {
  protected:
    // The item is found by its object name, since its text need not name the language in the same
    // script. trigger() runs directly connected slots before it returns, so a test can check their
    // effect on the next line. A missing item fails the test but leaves only this function: the
    // caller goes on in the old language.
    void Choose(const char* item) {
        QAction* action = window->findChild<QAction*>(item);
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }
};

TEST_F(LanguageTest, TheViewMenuOffersTheTablesLanguagesByTheirOwnNames) {
    const QMenu* languages = window->findChild<QMenu*>(QStringLiteral("languageMenu"));
    ASSERT_NE(languages, nullptr);
    EXPECT_EQ(languages->title(), QString::fromUtf8("言語 / Language"));
    QStringList items;
    for (QAction* item : languages->actions()) items << item->text();
    EXPECT_EQ(items,
              (QStringList{QString::fromUtf8("日本語"), QStringLiteral("English"), QString::fromUtf8("简体中文")}));
    Choose("language_en");
    // The loop appends, so without this the list would hold the names from before the switch as
    // well as those after it.
    items.clear();
    for (QAction* item : languages->actions()) items << item->text();
    EXPECT_EQ(items,
              (QStringList{QString::fromUtf8("日本語"), QStringLiteral("English"), QString::fromUtf8("简体中文")}));
    // Only the title changes with the language; each language keeps its own name, so a player who
    // cannot read the present one still finds theirs.
    EXPECT_EQ(languages->title(), QStringLiteral("Language"));
    EXPECT_TRUE(window->findChild<QAction*>("language_en")->isChecked());
    EXPECT_FALSE(window->findChild<QAction*>("language_ja")->isChecked());
}

TEST_F(LanguageTest, SwitchingRenamesTheMenusAtOnceAndBack) {
    const QStringList japanese = MenuTitles(*window);
    EXPECT_EQ(japanese, (QStringList{QString::fromUtf8("ファイル"), QString::fromUtf8("表示"),
                                     QString::fromUtf8("記録"), QString::fromUtf8("ヘルプ")}));
    Choose("language_en");
    EXPECT_EQ(MenuTitles(*window), (QStringList{"File", "View", "Records", "Help"}));
    // The items are looked up by command or object name, which still finds them once their texts
    // have changed.
    EXPECT_EQ(MenuAction(window->menuBar(), CommandNewGame)->text(), QStringLiteral("New Game"));
    EXPECT_EQ(MenuAction(window->menuBar(), CommandSaveAs)->text(), QStringLiteral("Save As..."));
    EXPECT_EQ(window->findChild<QAction*>("zoom1")->text(), QStringLiteral("Actual Size"));
    EXPECT_EQ(window->findChild<QAction*>("speed4")->text(), QStringLiteral("4x Speed"));
    EXPECT_EQ(window->windowTitle(), QStringFromUtf8(kWindowCaption));  // the caption stays
    Choose("language_ja");
    EXPECT_EQ(MenuTitles(*window), japanese);
    EXPECT_EQ(MenuAction(window->menuBar(), CommandNewGame)->text(), QString::fromUtf8("新規ゲーム"));
}

// The race menu drawn again whole: the window shows what the English screen draws.
TEST_F(LanguageTest, SwitchingDrawsThePictureAgainInTheNewLanguage) {
    const QImage before = view().picture();
    ShowScreen(ScreenJockeyList1);
    // The picture is drawn some time after the screen changes. Without this wait the next line
    // could keep the earlier screen's picture, and the later comparisons would be against the
    // wrong one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view().picture() != before; }, 2000));
    const QImage japanese = view().picture();
    Choose("language_en");
    EXPECT_EQ(game->language, Language::English);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view().picture() != japanese; }, 2000));
    Choose("language_ja");
    // Pixel for pixel the same as before the switch, so nothing of the English picture may remain.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view().picture() == japanese; }, 2000));
}

TEST_F(LanguageTest, TheChoiceIsRememberedInTheSettingsFileAndNotInTheSavedGame) {
    ShowScreen(ScreenRaceMenu);
    const std::filesystem::path before = folder / "before.sv";
    const std::filesystem::path after = folder / "after.sv";
    ASSERT_EQ(SaveGameFile(world(), before), 0);
    Choose("language_en");
    EXPECT_EQ(RememberedLanguage(), QStringLiteral("en"));
    // Nothing but the language is changed between the two saves, so a differing byte would mean
    // that the choice had reached the saved game.
    ASSERT_EQ(SaveGameFile(world(), after), 0);
    EXPECT_EQ(FileBytes(before), FileBytes(after));
    // Two unreadable files would both read as empty and compare equal; this rules that out.
    EXPECT_FALSE(FileBytes(after).empty());
    Choose("language_ja");
    EXPECT_EQ(RememberedLanguage(), QStringLiteral("ja"));
}

// Dialogs and message boxes take the language as they open: the game's, held once.
TEST_F(LanguageTest, TheWindowsOwnTextsFollowTheChoice) {
    const auto buttonTexts = [this] {
        QStringList texts;
        // The answer must be set up before ShowMessage, which returns only once the box has
        // closed. It clicks a button by the text just read from it, so the box closes in either
        // language.
        const auto answer = OnNextModal([&](QWidget* box) {
            for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) texts << button->text();
            ClickButton(box, texts.value(0));
        });
        window->ShowMessage("確認", "確認メッセージ", MessageButtons::OkCancel, MessageIcon::None);
        // The order of the buttons can differ by platform. Sorted, they compare by code point:
        // "OK" before "キャンセル", but "Cancel" before "OK".
        texts.sort();
        return texts;
    };
    EXPECT_EQ(buttonTexts(), (QStringList{QStringLiteral("OK"), QString::fromUtf8("キャンセル")}));
    Choose("language_en");
    EXPECT_EQ(game->language, Language::English);
    EXPECT_EQ(window->shell().language(), Language::English);
    EXPECT_EQ(buttonTexts(), (QStringList{QStringLiteral("Cancel"), QStringLiteral("OK")}));
    // The dialog is never shown: its title is already set when the constructor returns. The
    // function passed in hands the values back unchanged.
    SettingsDialog dialog(
        SettingsOnOpening(world()), [](const SettingsValues& chosen) { return chosen; }, window.get(),
        window->shell().language());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Game Settings"));
}

// The help opens in the window's language, and a page left open turns into the new
// language's at the same place.
TEST_F(LanguageTest, TheHelpOpensAndStaysInTheChosenLanguage) {
    Choose("language_en");
    MenuAction(window->menuBar(), CommandHelp)->trigger();
    auto* help = window->findChild<HelpViewer*>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->source(), QUrl(HelpIndexFile(Language::English)));
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Help"));
    help->setSource(QUrl(QStringLiteral("qrc:/help/en/keys.html")));
    Choose("language_ja");
    // The same page in the other language: the English pages lie under en/, the Japanese ones
    // directly under help/.
    EXPECT_EQ(help->source(), QUrl(QStringLiteral("qrc:/help/keys.html")));
    EXPECT_EQ(help->windowTitle(), QString::fromUtf8("ヘルプ"));
    MenuAction(window->menuBar(), CommandHelp)->trigger();
    // Giving the command again takes this same viewer from the keys page back to the index; a
    // second viewer would leave this one where it was.
    EXPECT_EQ(help->source(), QUrl(HelpIndexFile(Language::Japanese)));
}

TEST_F(LanguageTest, ShownAsChosenTheRememberedLanguageComesBackAndLangOverridesIt) {
    Choose("language_en");
    // The fixture's window is closed before another takes over the game. From here on `window` is
    // null, so Choose can no longer be used in this test.
    window.reset();
    MainWindow again(*game, QString::fromStdString(folder.string()));
    ASSERT_TRUE(again.Start());
    // Default options carry no language, so the remembered "en" decides.
    again.ShowAsChosen(CommandLine{});
    EXPECT_EQ(game->language, Language::English);
    EXPECT_EQ(again.menuBar()->actions().front()->text(), QStringLiteral("File"));

    MainWindow forJapanese(*game, QString::fromStdString(folder.string()));
    ASSERT_TRUE(forJapanese.Start());
    CommandLine options;
    options.language = Language::Japanese;
    forJapanese.ShowAsChosen(options);
    EXPECT_EQ(game->language, Language::Japanese);
    EXPECT_EQ(forJapanese.menuBar()->actions().front()->text(), QString::fromUtf8("ファイル"));
    EXPECT_EQ(RememberedLanguage(), QStringLiteral("en"));  // --lang is for one run
}

TEST(FirstStartLanguageTest, JapaneseOnlyOnAJapaneseSystem) {
    EXPECT_EQ(FirstStartLanguage(QLocale(QLocale::Japanese, QLocale::Japan)), Language::Japanese);
    EXPECT_EQ(FirstStartLanguage(QLocale(QLocale::English, QLocale::UnitedStates)), Language::English);
    EXPECT_EQ(FirstStartLanguage(QLocale(QLocale::German, QLocale::Germany)), Language::English);
    // The C locale names no real language and falls to English like German does.
    EXPECT_EQ(FirstStartLanguage(QLocale::c()), Language::English);
}

TEST(LangOptionTest, ReadsJaAndEnAndRefusesTheRest) {
    EXPECT_EQ(ParseCommandLine({"brenlatto", "--lang", "en"}).language, Language::English);
    EXPECT_EQ(ParseCommandLine({"brenlatto", "--lang=ja"}).language, Language::Japanese);
    // An absent option stays unset rather than becoming a default, so that the remembered language
    // can still apply.
    EXPECT_FALSE(ParseCommandLine({"brenlatto"}).language.has_value());
    const CommandLine wrong = ParseCommandLine({"brenlatto", "--lang", "de"});
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_EQ(wrong.output, QStringLiteral("--lang takes a language's code: ja, en, zh-Hans or qps\n"));
    // The pseudo-language is taken though never offered, for tests.
    EXPECT_EQ(ParseCommandLine({"brenlatto", "--lang", "qps"}).language, Language::Pseudo);
    EXPECT_EQ(ParseCommandLine({"brenlatto", "--lang", "zh-Hans"}).language, Language::ChineseSimplified);
    const CommandLine help = ParseCommandLine({"brenlatto", "--help"});
    // The help lists three codes and leaves out qps, though the error message above names it.
    EXPECT_TRUE(help.output.contains(QStringLiteral("--lang <ja|en|zh-Hans>"))) << help.output.toStdString();
}

TEST(ViewSettingsLanguageTest, CodesReadBackAndUnknownOnesAreUnset) {
    EXPECT_EQ(LanguageFromCode(LanguageCode(Language::English)), Language::English);
    EXPECT_EQ(LanguageFromCode(LanguageCode(Language::Japanese)), Language::Japanese);
    // Codes are matched by case: "EN" is unknown while "en" is English.
    EXPECT_FALSE(LanguageFromCode(QStringLiteral("EN")).has_value());
    EXPECT_FALSE(LanguageFromCode(QString()).has_value());
    EXPECT_EQ(LanguageFromCode(QStringLiteral("en")), Language::English);
}

}  // namespace
}  // namespace brn::testing
