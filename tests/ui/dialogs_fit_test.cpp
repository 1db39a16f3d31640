// The three dialogs at zoom 1 to 4: every control lies inside its dialog, and the longest
// names the game makes (18 bytes) show whole, without elision, in the lists and fields.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QTest>
#include <iterator>

#include "fixtures/small_world.h"
#include "platform/qt/horse_browser_dialog.h"
#include "platform/qt/mount_dialog.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/settings_dialog.h"
#include "platform/qt/view_settings.h"
#include "raceday/mount_offer.h"
#include "shell/settings.h"
#include "ui/window_fixture.h"
#include "world/sjis.h"
#include "world/text_field.h"

namespace brn::testing {
namespace {

// Eighteen bytes each: nine full-width characters, or eighteen half-width ones.
const char* const kLongNames[] = {"サクラサイクロンオ", "ＷＷＷＷＷＷＷＷＷ", "MMMMMMMMMMMMMMMMMM"};

void ExpectControlsInside(QDialog& dialog) {
    for (QWidget* control : dialog.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control->isWindow() || !control->isVisible()) continue;
        EXPECT_TRUE(dialog.rect().contains(control->geometry()))
            << dialog.windowTitle().toStdString() << ": control " << control->objectName().toStdString() << " at ("
            << control->x() << ", " << control->y() << ", " << control->width() << " x " << control->height()
            << ") outside " << dialog.width() << " x " << dialog.height();
    }
}

// A list line is drawn in the list's viewport less the style's text margin on each side;
// a line wider than that is elided (or cut off at the viewport's edge).
void ExpectLinesWhole(QListWidget* list) {
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const QFontMetrics metrics(list->font());
    const int room = list->viewport()->width() - 2 * margin;
    for (int row = 0; row < list->count(); ++row) {
        const QString text = list->item(row)->text();
        EXPECT_EQ(metrics.elidedText(text, Qt::ElideRight, room), text)
            << "row " << row << " (" << text.toStdString() << ") needs " << metrics.horizontalAdvance(text)
            << " pixels, has " << room;
    }
}

// A field shows its text whole when the text fits between its margins and frame.
void ExpectFieldWhole(QLineEdit* field) {
    const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
    const QMargins margins = field->textMargins();
    const int room = field->width() - 2 * frame - margins.left() - margins.right() - 2 * 2;
    EXPECT_LE(field->fontMetrics().horizontalAdvance(field->text()), room) << field->text().toStdString();
}

using DialogFitTest = ZoomedWindowTest;

TEST_P(DialogFitTest, SettingsDialog) {
    CopyText(world().jockeyNames[kPlayerJockey], Sjis("ＡＢ"));
    SettingsDialog dialog(
        SettingsOnOpening(world()), [](const SettingsValues& chosen) { return chosen; }, window.get());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ExpectControlsInside(dialog);
    for (QListWidget* list : dialog.findChildren<QListWidget*>()) ExpectLinesWhole(list);
    for (QLineEdit* field : dialog.findChildren<QLineEdit*>()) ExpectFieldWhole(field);
    // The dialog grows with the zoom.
    EXPECT_GE(dialog.height(), 150 * GetParam() * 9 / 10 / window->devicePixelRatioF());
}

TEST_P(DialogFitTest, HorseBrowserHoldsTheLongestNames) {
    for (int32_t slot = 0; slot < 120; ++slot)
        fixtures::PutHorse(world(), slot, 3, 0, kLongNames[slot % std::size(kLongNames)]);
    HorseBrowserDialog dialog(world(), window.get());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ExpectControlsInside(dialog);
    auto* list = dialog.findChild<QListWidget*>(QString::number(HorseBrowserDialog::HorseList));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 120);
    ExpectLinesWhole(list);
}

TEST_P(DialogFitTest, MountDialogHoldsTheLongestNames) {
    fixtures::PutRace(world(), 20, 3, {.distance = 3600, .surface = 1}, "ジャパンカップ記念");
    fixtures::PutHorse(world(), 11, 4, 0, kLongNames[0]);
    fixtures::PutHorse(world(), 12, 5, 2, kLongNames[1]);
    CopyText(world().jockeyNames[4], Sjis("ＷＷＷ"));
    for (int32_t entry = 0; entry < 3; ++entry) {
        RaceHistory& history = world().histories[12];
        history.raceId[entry] = 2003;
        history.place[entry] = 18;
        history.jockey[entry] = 4;
    }
    game->race.fieldSize = 8;
    game->race.field[2].horse = 11;
    game->race.field[6].horse = 12;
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

INSTANTIATE_TEST_SUITE_P(Zooms, DialogFitTest, ::testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace brn::testing
