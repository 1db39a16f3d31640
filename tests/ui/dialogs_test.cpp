// The three dialogs on the offscreen platform: their controls, each inside its dialog and
// every name shown whole, what OK or the ride button takes over, and that Escape and the
// close box leave them open.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "fixtures/small_world.h"
#include "platform/qt/horse_browser_dialog.h"
#include "platform/qt/mount_dialog.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/settings_dialog.h"
#include "raceday/mount_offer.h"
#include "shell/fake_platform.h"
#include "shell/settings.h"
#include "ui/dialog_fit.h"
#include "world/text_field.h"

namespace brn::testing {
namespace {

// The tests open each dialog on a small made-up game, work its controls with synthetic Qt events
// and check what the dialog then holds in choice(). Controls are reached through ById, which turns
// the number into text and searches for a child whose object name is that decimal string, so the
// name and the widget class must both match. The fixtures build the game first and the dialog
// last, because the dialog fills its controls from the game. The settings tests also record what
// is handed over while the dialog is still open.
template <class Control>
Control* ById(QWidget* dialog, int id) {
    auto* control = dialog->findChild<Control*>(QString::number(id));
    // A miss is recorded but does not stop the test, so a caller that uses the pointer at once
    // relies on the control being there.
    EXPECT_NE(control, nullptr) << "control " << id;
    return control;
}

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

QStringList Lines(QListWidget* list) {
    QStringList lines;
    for (int row = 0; row < list->count(); ++row) lines << list->item(row)->text();
    return lines;
}

// Reads the selection and not the current row, since a Qt list can have a current item with
// nothing selected; -1 means no line is selected.
int SelectedRow(QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

// Escape and the close box must not close a game dialog.
void ExpectStaysOpen(QDialog& dialog) {
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());
    // Rejected is also the result of a dialog that nothing has ended, so this shows that neither
    // attempt counted as OK.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(DialogUnitsTest, TheGameFaceGivesTwoPixelsAUnit) {
    const DialogUnits units = DialogUnits::Of(GameFont());
    EXPECT_EQ(units.baseX, 8);
    EXPECT_EQ(units.baseY, 16);
    // Across, a unit is a quarter of baseX, and down, an eighth of baseY, so both come to two
    // pixels: 55 * 8 / 4 = 110 and 54 * 16 / 8 = 108, with the size doubled in the same way.
    EXPECT_EQ(units.Rect(55, 54, 50, 14), QRect(110, 108, 100, 28));
}

class SettingsDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game = fixtures::MakeSmallGame();
        // The stored level counts from 1 while the list rows count from 0, so level 2 must open as
        // row 1. Pass mode 1 must open with the On button checked.
        game->world.gameLevel = 2;
        game->world.passMode = 1;
        game->world.jockeys[kPlayerJockey].skill() = 33;
        CopyText(game->world.jockeyNames[kPlayerJockey], Cp932FromOwnText("騎手"));
        // The shell's own check before the dialog closes, watched.
        auto beforeClosing = [this](const SettingsValues& chosen) {
            handedOver.push_back(chosen);
            // The dialog is looked up through this when OK is pressed, not when the callback is
            // made, so the callback can be written before the dialog exists.
            openWhenHandedOver = dialog->isVisible();
            return ConfirmLevelChange(world(), chosen, platform);
        };
        dialog = std::make_unique<SettingsDialog>(SettingsOnOpening(world()), beforeClosing, nullptr);
        dialog->show();
    }
    World& world() { return game->world; }

    // Declared before the dialog and so destroyed after it; the callback given to the dialog
    // reaches this game and the platform below.
    std::unique_ptr<Game> game;
    FakePlatform platform;
    std::unique_ptr<SettingsDialog> dialog;
    // Keeps each handover, so a test can tell one call from two by the size.
    std::vector<SettingsValues> handedOver;
    bool openWhenHandedOver = false;
};

TEST_F(SettingsDialogTest, OpensWithTheCurrentSettings) {
    EXPECT_EQ(dialog->windowTitle(), Q("ゲーム設定"));
    ExpectControlsInside(*dialog);
    auto* levels = ById<QListWidget>(dialog.get(), SettingsDialog::LevelList);
    EXPECT_EQ(Lines(levels), (QStringList{Q("初級"), Q("中級"), Q("上級")}));
    EXPECT_EQ(SelectedRow(levels), 1);
    ExpectLinesWhole(levels);
    EXPECT_TRUE(ById<QRadioButton>(dialog.get(), SettingsDialog::PassModeOn)->isChecked());
    EXPECT_FALSE(ById<QRadioButton>(dialog.get(), SettingsDialog::PassModeOff)->isChecked());
    EXPECT_EQ(ById<QRadioButton>(dialog.get(), SettingsDialog::PassModeOn)->text(), Q("Ｏｎ"));
    EXPECT_EQ(ById<QLineEdit>(dialog.get(), SettingsDialog::NameField)->text(), Q("騎手"));
    ExpectFieldWhole(ById<QLineEdit>(dialog.get(), SettingsDialog::NameField));
    // OK has the plain number 1, as does the confirming button of the other two dialogs.
    auto* ok = ById<QPushButton>(dialog.get(), 1);
    EXPECT_TRUE(ok->isDefault());
    // The labels come back in the order the dialog holds them, so the comparison fixes that order
    // along with the words.
    QStringList labels;
    for (QLabel* label : dialog->findChildren<QLabel*>()) labels << label->text();
    EXPECT_EQ(labels, (QStringList{Q("騎手名"), Q("パスモード"), Q("騎乗ルール"), Q("ゲームレベル")}));
    // The riding rule below pass mode, the original rule shown, as the shell opened it.
    auto* rules = ById<QComboBox>(dialog.get(), SettingsDialog::RidingRuleList);
    ASSERT_EQ(rules->count(), 2);
    EXPECT_EQ(rules->itemText(0), Q("原作"));
    EXPECT_EQ(rules->itemText(1), Q("新ルール"));
    EXPECT_EQ(rules->currentIndex(), 0);
    EXPECT_EQ(rules->x(), ById<QRadioButton>(dialog.get(), SettingsDialog::PassModeOff)->x());
    // bottom() is the last pixel row inside the button, so a greater y means that the two do not
    // overlap.
    EXPECT_GT(rules->y(), ById<QRadioButton>(dialog.get(), SettingsDialog::PassModeOff)->geometry().bottom());
    ExpectStaysOpen(*dialog);
}

// OK hands the name, pass mode and level over to the shell while the dialog is open, so
// the level question comes over the dialog, and closes with the shell's answer. The world
// is the shell's to change. The name comes over as the game keeps it, five bytes.
TEST_F(SettingsDialogTest, OkHandsOverWhatThePlayerSetBeforeClosing) {
    // Each full-width letter takes two bytes in code page 932. The first two fill four of the five
    // bytes, and the third would need a fifth and a sixth, so only ＡＢ is expected below.
    ById<QLineEdit>(dialog.get(), SettingsDialog::NameField)->setText(Q("ＡＢＣ"));
    QTest::mouseClick(ById<QRadioButton>(dialog.get(), SettingsDialog::PassModeOff), Qt::LeftButton);
    ById<QComboBox>(dialog.get(), SettingsDialog::RidingRuleList)->setCurrentIndex(1);
    auto* levels = ById<QListWidget>(dialog.get(), SettingsDialog::LevelList);
    // List rows are drawn on the viewport, and visualItemRect gives its coordinates, so the click
    // is sent there and not to the list itself.
    QTest::mouseClick(levels->viewport(), Qt::LeftButton, Qt::NoModifier,
                      levels->visualItemRect(levels->item(0)).center());
    // The answer must be waiting before OK is clicked, because the level question is asked and
    // answered inside that click.
    platform.answers = {MessageAnswer::No};
    EXPECT_FALSE(dialog->choice().has_value());
    QTest::mouseClick(ById<QPushButton>(dialog.get(), 1), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    ASSERT_EQ(handedOver.size(), 1u);
    // The handover carries the row the player picked, 0, before the question is answered. After
    // No, choice() below has -1 in that place, which stands for no change of level.
    EXPECT_EQ(handedOver[0], (SettingsValues{0, Cp932FromOwnText("ＡＢ"), false, RidingRule::New}));
    EXPECT_TRUE(openWhenHandedOver);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].buttons, MessageButtons::YesNo);
    // No keeps the level; the riding rule goes with the rest.
    EXPECT_EQ(dialog->choice(), (SettingsValues{-1, Cp932FromOwnText("ＡＢ"), false, RidingRule::New}));
    EXPECT_EQ(Text(world().jockeyNames[kPlayerJockey]), Cp932FromOwnText("騎手"));
    EXPECT_EQ(world().gameLevel, 2);
}

// Tab goes down the controls as they stand: the name, pass mode, the riding rule below it,
// the level list and OK.
TEST_F(SettingsDialogTest, FocusFollowsTheControlsDownward) {
    const QList<QWidget*> controls = {
        ById<QLineEdit>(dialog.get(), SettingsDialog::NameField),
        ById<QRadioButton>(dialog.get(), SettingsDialog::PassModeOn),
        ById<QRadioButton>(dialog.get(), SettingsDialog::PassModeOff),
        ById<QComboBox>(dialog.get(), SettingsDialog::RidingRuleList),
        ById<QListWidget>(dialog.get(), SettingsDialog::LevelList),
        ById<QPushButton>(dialog.get(), 1),
    };
    QList<QWidget*> chain;
    QWidget* next = controls.front();
    // The focus chain is a ring that may also pass through labels and inner widgets, so whatever
    // is not in the list is skipped. The walk ends when all the controls are found; the 50 steps
    // stop it when one is missing from the ring.
    for (int step = 0; step < 50 && chain.size() < controls.size(); ++step, next = next->nextInFocusChain())
        if (controls.contains(next) && !chain.contains(next)) chain << next;
    EXPECT_EQ(chain, controls);
}

// Enter presses the default OK; characters the game cannot write are left out.
TEST_F(SettingsDialogTest, EnterConfirmsAndUntypableCharactersAreDropped) {
    // The first character lies outside the basic plane and takes two QChars, a surrogate pair;
    // both must go, leaving just Ab.
    ById<QLineEdit>(dialog.get(), SettingsDialog::NameField)->setText(QString::fromUtf8("\U0001F40EAb"));
    QTest::keyClick(ById<QLineEdit>(dialog.get(), SettingsDialog::NameField), Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(platform.messages.empty());
    // The level was not touched, so it comes back as row 1 with no question asked, and not as the
    // -1 that follows a refused change.
    EXPECT_EQ(dialog->choice(), (SettingsValues{1, "Ab", true}));
}

// The name field holds what the game keeps: 5 bytes of code page 932, never half a
// character, nothing the game cannot write. A whole word committed by an input method is
// cut where the game would cut it; typed key by key, a character that does not fit is
// refused and a shorter one may still follow. OK hands over exactly what the field shows.
TEST_F(SettingsDialogTest, TheNameFieldHoldsNoMoreThanTheGameKeeps) {
    struct Case {
        const char* committed;  // by the input method, at once
        const char* typed;      // then key by key
        const char* shown;
    };
    // In the first row 武田 takes four bytes and テ would make six, so the text is cut there and the
    // later ABC is not pulled forward. In the fifth row the same word is followed by single keys:
    // テ, ス and ト are each refused, A fits as the fifth byte, and B and C are refused. Half-width
    // kana take one byte each, so five of them fit.
    const Case cases[] = {
        {"武田テストABC", "", "武田"}, {"", "ABCDEFG", "ABCDE"},       {"ABCD武", "", "ABCD"},
        {"AB武田", "", "AB武"},        {"武田", "テストABC", "武田A"}, {"\U0001F40E武", "ABCD", "武ABC"},
        {"ｱｲｳｴｵｶ", "", "ｱｲｳｴｵ"},
    };
    auto* name = ById<QLineEdit>(dialog.get(), SettingsDialog::NameField);
    // Sends the text as one finished input method commit, which the field receives as a single
    // insertion; setText would take another path into the field.
    const auto commit = [name](const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(name, &event);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.committed + std::string(" + ") + c.typed);
        name->clear();
        commit(Q(c.committed));
        // Goes one QChar at a time, so the typed column can hold only characters that fit in one,
        // with no surrogate pairs.
        for (QChar typed : Q(c.typed)) commit(typed);
        EXPECT_EQ(name->text(), Q(c.shown));
        EXPECT_EQ(name->cursorPosition(), name->text().size());
    }
    // The field still holds the last row of the table, so OK must hand over those five kana.
    QTest::keyClick(name, Qt::Key_Return);
    ASSERT_EQ(handedOver.size(), 1u);
    EXPECT_EQ(handedOver[0].playerName, Cp932FromOwnText("ｱｲｳｴｵ"));
}

class HorseBrowserDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game = fixtures::MakeSmallGame();
        // Each age band covers 120 slots: the three-year-olds 0 to 119 and the five-year-olds 240
        // to 359. Slot 5 is left out to give a gap inside a band, and slots 120 to 239 are not
        // filled here, which leaves the four-year-olds empty.
        for (int32_t slot = 0; slot < 120; ++slot) {
            if (slot != 5) fixtures::PutHorse(game->world, slot, 3, 0, "サン" + std::to_string(slot));
        }
        for (int32_t slot = 240; slot < 360; ++slot) {
            fixtures::PutHorse(game->world, slot, 5, 0, "ゴ" + std::to_string(slot));
        }
        dialog = std::make_unique<HorseBrowserDialog>(*game, nullptr);
        dialog->show();
    }
    // Bands count from 0 for the three-year-olds to 4 for the seven-year-olds, and their buttons
    // are numbered in a row from FirstBandButton.
    QRadioButton* Band(int band) {
        return ById<QRadioButton>(dialog.get(), HorseBrowserDialog::FirstBandButton + band);
    }
    QListWidget* List() { return ById<QListWidget>(dialog.get(), HorseBrowserDialog::HorseList); }

    std::unique_ptr<Game> game;
    std::unique_ptr<HorseBrowserDialog> dialog;
};

TEST_F(HorseBrowserDialogTest, OpensOnTheThreeYearOldsWithNoLineSelected) {
    EXPECT_EQ(dialog->windowTitle(), Q("競走馬情報表示"));
    ExpectControlsInside(*dialog);
    EXPECT_TRUE(Band(0)->isChecked());
    // The age buttons down the left, youngest first, the list right of them.
    const QStringList bandTexts{Q("３歳馬"), Q("４歳馬"), Q("５歳馬"), Q("６歳馬"), Q("７歳馬")};
    for (int band = 0; band < 5; ++band) {
        EXPECT_EQ(Band(band)->text(), bandTexts[band]);
        EXPECT_EQ(Band(band)->x(), Band(0)->x());
        if (band > 0) {
            EXPECT_GT(Band(band)->y(), Band(band - 1)->geometry().bottom());
        }
        EXPECT_LT(Band(band)->geometry().right(), List()->x());
    }
    ASSERT_EQ(List()->count(), 120);
    ExpectLinesWhole(List());
    EXPECT_EQ(List()->item(4)->text(), Q("サン4"));
    // The empty slot keeps a blank line, so that row and slot number stay in step for the lines
    // after it.
    EXPECT_EQ(List()->item(5)->text(), QString());
    EXPECT_EQ(SelectedRow(List()), -1);
    ExpectStaysOpen(*dialog);
}

TEST_F(HorseBrowserDialogTest, ABandButtonShowsItsHorsesAndOkShowsTheRecord) {
    QTest::mouseClick(Band(2), Qt::LeftButton);
    ASSERT_EQ(List()->count(), 120);
    EXPECT_EQ(List()->item(0)->text(), Q("ゴ240"));
    // Clicking a band button selects the first line, unlike opening the dialog, which selects
    // none.
    EXPECT_EQ(SelectedRow(List()), 0);
    QTest::mouseClick(Band(1), Qt::LeftButton);
    // A band without horses gives an empty list, not 120 blank lines.
    EXPECT_EQ(List()->count(), 0);
    QTest::mouseClick(Band(2), Qt::LeftButton);
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      List()->visualItemRect(List()->item(3)).center());
    EXPECT_FALSE(dialog->choice().has_value());
    QTest::mouseClick(ById<QPushButton>(dialog.get(), 1), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    // The choice is the band and the row within it, so {2, 3} is the horse put in slot 2 * 120 + 3
    // = 243.
    EXPECT_EQ(dialog->choice(), (HorseBrowserChoice{2, 3}));
}

// Clicking the three-year-olds' button again lists every slot and selects the first line.
TEST_F(HorseBrowserDialogTest, ThreeYearOldsAgainSelectTheFirstLine) {
    // Moves to another band first, because the three-year-olds' button is already checked when the
    // dialog opens.
    QTest::mouseClick(Band(4), Qt::LeftButton);
    QTest::mouseClick(Band(0), Qt::LeftButton);
    EXPECT_EQ(List()->count(), 120);
    EXPECT_EQ(SelectedRow(List()), 0);
    QTest::keyClick(List(), Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->choice(), (HorseBrowserChoice{0, 0}));
}

class MountDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game = fixtures::MakeSmallGame();
        fixtures::PutRace(game->world, 20, 3, {.distance = 1800, .surface = 1}, "ダート特別");
        fixtures::PutHorse(game->world, 11, 4, 0, "イチバン");
        fixtures::PutHorse(game->world, 12, 5, 2, "ニバン");
        game->world.horses[12].starts() = 7;
        game->world.horses[12].wins() = 2;
        // Just the newest entry of the history is filled, so one result field should get text and
        // the two for older races should stay empty.
        RaceHistory& history = game->world.histories[12];
        history.raceId[0] = 2003;
        history.place[0] = 3;
        history.jockey[0] = 4;
        game->race.fieldSize = 8;
        game->race.field[2].horse = 11;
        game->race.field[6].horse = 12;
        // The 2 and 6 are places in the race field, holding horses 11 and 12, and the candidates
        // are listed in that order.
        dialog = std::make_unique<MountDialog>(*game, 2, 6, nullptr);
        dialog->show();
    }
    QLineEdit* Field(int id) { return ById<QLineEdit>(dialog.get(), id); }
    QListWidget* List() { return ById<QListWidget>(dialog.get(), MountDialog::Candidates); }
    QString Shown(const std::string& utf8) { return QString::fromUtf8(utf8); }

    std::unique_ptr<Game> game;
    std::unique_ptr<MountDialog> dialog;
};

TEST_F(MountDialogTest, OpensOnTheFirstCandidateWithEmptyFields) {
    EXPECT_EQ(dialog->windowTitle(), Q("騎乗馬選択"));
    ExpectControlsInside(*dialog);
    EXPECT_EQ(Lines(List()), (QStringList{Q("イチバン"), Q("ニバン")}));
    ExpectLinesWhole(List());
    EXPECT_EQ(SelectedRow(List()), 0);
    for (int id : {1001, 1000, 1018, 1019}) {
        EXPECT_TRUE(Field(id)->text().isEmpty()) << id;
        EXPECT_TRUE(Field(id)->isReadOnly()) << id;
    }
    EXPECT_EQ(ById<QPushButton>(dialog.get(), 1)->text(), Q("騎乗"));
    // The results button is the default here, not the ride button, so the button that Enter stands
    // for is the one that leaves the dialog open.
    EXPECT_TRUE(ById<QPushButton>(dialog.get(), MountDialog::ShowResults)->isDefault());
    ExpectStaysOpen(*dialog);
}

TEST_F(MountDialogTest, ResultsButtonShowsTheSelectedHorse) {
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      List()->visualItemRect(List()->item(1)).center());
    QTest::mouseClick(ById<QPushButton>(dialog.get(), MountDialog::ShowResults), Qt::LeftButton);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Field(MountDialog::Details)->text(), Shown(MountDetailsText(*game, 12)));
    // The line above compares with the game's own text; this one fixes the wording itself, with
    // age 5, 7 starts and 2 wins from the set-up and the padding at the end.
    EXPECT_EQ(Field(MountDialog::Details)->text(), Q("5歳騙馬 7戦2勝          "));
    EXPECT_EQ(Field(MountDialog::LastRace)->text(), Shown(MountResultText(*game, 12, 0)));
    EXPECT_FALSE(Field(MountDialog::LastRace)->text().isEmpty());
    EXPECT_TRUE(Field(MountDialog::RaceBeforeLast)->text().isEmpty());
    EXPECT_TRUE(Field(MountDialog::ThreeRacesBack)->text().isEmpty());
    ExpectFieldWhole(Field(MountDialog::LastRace));

    QTest::mouseClick(ById<QPushButton>(dialog.get(), 1), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    // The choice is the row among the candidates, 1 for the second, and neither the horse number
    // 12 nor the field place 6.
    EXPECT_EQ(dialog->choice(), 1);
}

TEST_F(MountDialogTest, RidingWithoutLookingKeepsTheFirstCandidate) {
    QTest::mouseClick(ById<QPushButton>(dialog.get(), 1), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    // The first line is selected from the start, so riding at once gives row 0 and not an empty
    // choice.
    EXPECT_EQ(dialog->choice(), 0);
}

}  // namespace
}  // namespace brn::testing
