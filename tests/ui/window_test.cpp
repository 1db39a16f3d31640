// The main window on the offscreen platform: its face, real key and mouse events, the
// menu commands and the race timer.

#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <string_view>

#include "platform/qt/help_viewer.h"
#include "platform/qt/message_box.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/settings_dialog.h"
#include "screens/paint.h"
#include "season/new_game.h"
#include "shell/window.h"
#include "ui/modal.h"
#include "ui/window_fixture.h"

namespace brn::testing {
namespace {

// The screen as the screens draw it on a cleared picture.
QImage Painted(Game& game, ScreenContext screen) {
    PixelImage picture(kClientWidth, kClientHeight);
    PixelCanvas canvas(picture, EmbeddedBitmaps(game.language));
    PaintScreen(game, screen, canvas);
    return ImageOf(picture);
}

// A part of a bitmap as the screens copy it.
QImage BitmapPart(Language language, int32_t bitmap, const QRect& part) {
    return ImageOf(EmbeddedBitmaps(language)[static_cast<std::size_t>(bitmap)]).copy(part);
}

// The window draws with the set of pictures of the game's language, at once when the
// language changes: the lettered plates and buttons of the title, the race menu and the
// race card are the English ones in English and the Japanese ones otherwise.
TEST_F(WindowTest, DrawsWithTheBitmapsOfTheGamesLanguage) {
    struct Part {
        ScreenState screen;
        int32_t bitmap;
        QRect source;
        QPoint shownAt;
    };
    const Part parts[] = {
        {ScreenTitle, 0, QRect(27, 341, 330, 42), QPoint(22, 301)},       // how to begin
        {ScreenRaceMenu, 3, QRect(107, 10, 160, 26), QPoint(107, 10)},    // the title plate
        {ScreenRaceMenu, 7, QRect(0, 0, 165, 30), QPoint(105, 120)},      // last week, normal
        {ScreenRaceMenu, 7, QRect(165, 120, 165, 30), QPoint(105, 280)},  // the race, highlighted
        {ScreenRaceCard, 5, QRect(127, 70, 120, 26), QPoint(127, 70)},
        {ScreenRaceCard, 6, QRect(0, 30, 165, 30), QPoint(110, 190)},  // the entries, normal
    };
    for (Language language : {Language::English, Language::Japanese, Language::English}) {
        game->language = language;
        for (const Part& part : parts) {
            SCOPED_TRACE(::testing::Message() << (language == Language::English ? "English" : "Japanese") << ", BITMAP"
                                              << part.bitmap << " at " << part.shownAt.x() << "," << part.shownAt.y());
            ShowScreen(part.screen, part.screen == ScreenRaceMenu ? 4 : 0);
            QCoreApplication::processEvents();
            const QImage shown = view().picture().copy(QRect(part.shownAt, part.source.size()));
            ASSERT_NE(BitmapPart(Language::English, part.bitmap, part.source),
                      BitmapPart(Language::Japanese, part.bitmap, part.source));
            EXPECT_EQ(shown, BitmapPart(language, part.bitmap, part.source));
        }
    }
}

TEST_F(WindowTest, CaptionFixedSizeAndDrawingArea) {
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Brenlatto for Windows95 ver1.1β１"));
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
    // Equal minimum and maximum sizes are what keep the window from being resized.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(view().size(), QSize(374, 356));
    EXPECT_EQ(view().mapTo(window.get(), QPoint(0, 0)), QPoint(0, window->menuBar()->height()));
    // The menu bar and the drawing area fill the height between them, so any further strip, such
    // as a status bar, would fail here.
    EXPECT_EQ(window->height(), window->menuBar()->height() + 356);
}

TEST_F(WindowTest, MenuBarHoldsTheGamesCommandsInOrder) {
    struct Item {
        const char* text;
        int32_t command;  // 0: separator
    };
    // Order matters at both levels, since menus and items are compared by index. The numbers are
    // written out rather than taken from the command constants, so a changed constant shows up
    // here.
    const std::vector<std::pair<const char*, std::vector<Item>>> expected = {
        {"ファイル",
         {{"新規ゲーム", 40005},
          {"ロード", 40006},
          {"", 0},
          {"強制終了", 40015},
          {"保存終了", 40008},
          {"保存", 40009},
          {"", 0},
          {"名前を付けて保存…", 40010},
          {"ほかのセーブを開く…", 40011}}},
        {"記録",
         {{"殿堂 騎手", 40101},
          {"殿堂 馬", 40102},
          {"コースレコード", 40103},
          {"", 0},
          {"リプレイ", 40104},
          {"リプレイを保存", 40105}}},
        {"ヘルプ", {{"バージョン情報", 40016}, {"ヘ　ル　プ", 40017}}},
    };
    // The game's own menus, around the window's 表示 menu (see view_menu_test.cpp):
    // ファイル, 表示, 記録, ヘルプ.
    QList<QAction*> popups = window->menuBar()->actions();
    // Three menus of the game and the window's own make four. Being an assertion, it also keeps
    // the indexing below in range.
    ASSERT_EQ(popups.size(), static_cast<qsizetype>(expected.size()) + 1);
    // Takes 表示 out of this local list, not out of the menu bar, so that the remaining indices 0 to
    // 2 line up with the expected table.
    EXPECT_EQ(popups.takeAt(1)->text(), QString::fromUtf8("表示"));
    for (int p = 0; p < popups.size(); ++p) {
        EXPECT_EQ(popups[p]->text(), QString::fromUtf8(expected[p].first));
        const QList<QAction*> items = popups[p]->menu()->actions();
        ASSERT_EQ(items.size(), static_cast<qsizetype>(expected[p].second.size()));
        for (int i = 0; i < items.size(); ++i) {
            const Item& want = expected[p].second[i];
            EXPECT_EQ(items[i]->isSeparator(), want.command == 0);
            // Separators are compared too: their text must be empty, like the "" in the table.
            EXPECT_EQ(items[i]->text(), QString::fromUtf8(want.text));
            if (want.command != 0) {
                // The command number in the action's data is also what MenuAction searches by, so
                // the other tests depend on it.
                EXPECT_EQ(items[i]->data().toInt(), want.command);
            }
        }
    }
}

TEST_F(WindowTest, MouseMovesHighlightAndClicksPress) {
    // Starts at 4, so that reaching 1 can only come from the mouse.
    ShowScreen(ScreenRaceMenu, 4);
    QTest::mouseMove(&view(), QPoint(200, 175));
    // The move may reach the view later than the call, so the test runs the event loop until the
    // cursor follows.
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen().menuCursor == 1; })) << screen().menuCursor;
    // The right button is tried first at the very point the left one uses next, so the button
    // alone makes the difference.
    QTest::mouseClick(&view(), Qt::RightButton, Qt::NoModifier, QPoint(200, 135));
    EXPECT_EQ(screen().screenState, ScreenRaceMenu);
    QTest::mouseClick(&view(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 135));
    EXPECT_EQ(screen().screenState, ScreenLastWeek1);
    // A point near the corner, away from the menu's items: on this screen such a click leads on to
    // the next one.
    QTest::mouseClick(&view(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 350));
    EXPECT_EQ(screen().screenState, ScreenLastWeek2);
}

// A screen change clears the picture; a repaint that keeps the background draws over
// what is there (the busy screen draws nothing of its own).
TEST_F(WindowTest, RepaintsWithAndWithoutErasing) {
    ShowScreen(ScreenRaceMenu, 1);
    // RequestRepaint is followed by a run of the event loop before the picture is read, here and
    // twice below, so that the paint has taken place.
    QCoreApplication::processEvents();
    const QImage menu = Painted(*game, screen());
    EXPECT_EQ(view().picture(), menu);
    // Proves that the menu differs from a white picture; otherwise the two checks below could not
    // tell keeping from erasing.
    EXPECT_NE(menu.pixel(0, 0), QColor(Qt::white).rgb());  // the menu's picture is embedded

    // The state is set directly because ShowScreen would ask for an erasing repaint.
    screen().screenState = ScreenBusy;
    view().RequestRepaint(Repaint::KeepBackground);
    QCoreApplication::processEvents();
    EXPECT_EQ(view().picture(), menu);

    view().RequestRepaint(Repaint::Erase);
    QCoreApplication::processEvents();
    // QImage's comparison takes the format into account as well as the pixels, so the expected
    // picture has to be made in the view's format.
    QImage white(kClientWidth, kClientHeight, QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(view().picture(), white);
}

TEST_F(WindowTest, VersionCommandShowsTheInformationBox) {
    bool shown = false;
    auto answer = OnNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), QString::fromUtf8("バージョン情報 "));
        EXPECT_EQ(box->text(), QString::fromUtf8(std::string(kWindowCaption) + "\n" + std::string(kAuthorshipLine)));
        EXPECT_EQ(box->icon(), QMessageBox::Information);
        EXPECT_EQ(box->buttons().size(), 1);
        // Set after the assertion, so it stays false when the modal was not a message box.
        shown = true;
        ClickButton(box, "OK");
    });
    MenuAction(window->menuBar(), CommandVersion)->trigger();
    EXPECT_TRUE(shown);
    // Closing the box must not take the main window with it.
    EXPECT_TRUE(window->isVisible());
}

TEST_F(WindowTest, HelpCommandOpensTheIndexPage) {
    // The viewer is not modal: the command returns with it open, so no OnNextModal is needed.
    MenuAction(window->menuBar(), CommandHelp)->trigger();
    // Found as a child of the main window, so the viewer must keep that parent.
    auto* help = window->findChild<HelpViewer*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->source(), QUrl(HelpViewer::kIndexPage));
    // An index page that failed to load would leave the right source but no text.
    EXPECT_FALSE(help->toPlainText().isEmpty());
}

TEST_F(WindowTest, ForceQuitOnAFreshGameClosesTheWindow) {
    // No answer is prepared, because a fresh game is expected to close without a question.
    MenuAction(window->menuBar(), CommandForceQuit)->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); })) << "the window is still open";
}

TEST_F(WindowTest, SaveAndQuitOnTheRaceMenuSavesAndCloses) {
    ShowScreen(ScreenRaceMenu);
    auto answer = OnNextModal([](QWidget* box) {
        EXPECT_EQ(box->windowTitle(), QString::fromUtf8("保存終了"));
        ClickButton(box, "OK");
    });
    MenuAction(window->menuBar(), CommandSaveAndQuit)->trigger();
    // Checked without waiting: the save must be written by the time the command returns, while the
    // closing of the window may follow later.
    EXPECT_TRUE(std::filesystem::exists(folder / kSaveFileName));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); })) << "the window is still open";
}

struct BoxCase {
    MessageButtons buttons;
    MessageIcon icon;
    QMessageBox::Icon qtIcon;
    // The labels from first button to last, in the same order as the answers the test lists.
    std::vector<const char*> texts;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of BoxCase.
void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << "buttons " << static_cast<int>(c.buttons) << " icon " << static_cast<int>(c.icon);
}

class MessageBoxTest : public WindowTest, public ::testing::WithParamInterface<BoxCase> {};

// Every button answers for itself; Escape gives the last button's answer.
TEST_P(MessageBoxTest, ButtonsIconsAndAnswers) {
    const BoxCase c = GetParam();
    // Ordered like the labels of the case, so that one index serves both. Any kind other than Ok
    // and OkCancel is taken as YesNo.
    const std::vector<MessageAnswer> answers =
        c.buttons == MessageButtons::Ok ? std::vector<MessageAnswer>{MessageAnswer::Ok}
                                        : (c.buttons == MessageButtons::OkCancel
                                               ? std::vector<MessageAnswer>{MessageAnswer::Ok, MessageAnswer::Cancel}
                                               : std::vector<MessageAnswer>{MessageAnswer::Yes, MessageAnswer::No});
    // Runs one round more than there are buttons: with two buttons, rounds 0 and 1 click them and
    // round 2 presses Escape.
    for (std::size_t pressed = 0; pressed <= c.texts.size(); ++pressed) {
        // A ModalAnswer serves one window only, so each round makes a new one. It goes out of
        // scope before the loop variable it refers to changes.
        auto reply = OnNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), QString::fromUtf8("確認メッセージ "));
            EXPECT_EQ(box->text(), QString::fromUtf8("一行目\n二行目"));
            EXPECT_EQ(box->icon(), c.qtIcon);
            EXPECT_EQ(box->buttons().size(), static_cast<qsizetype>(c.texts.size()));
            if (pressed < c.texts.size()) {
                ClickButton(box, QString::fromUtf8(c.texts[pressed]));
            } else {
                QTest::keyClick(box, Qt::Key_Escape);
            }
        });
        const MessageAnswer answer =
            ShowMessageBox(window.get(), Sjis("一行目\n二行目"), Sjis("確認メッセージ "), c.buttons, c.icon);
        // The index stops at the last answer for the Escape round: with OkCancel, min(2, 1) gives
        // Cancel, and with Ok alone min(1, 0) gives Ok.
        EXPECT_EQ(answer, answers[std::min(pressed, answers.size() - 1)]) << pressed;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, MessageBoxTest,
    ::testing::Values(BoxCase{MessageButtons::Ok, MessageIcon::Exclamation, QMessageBox::Warning, {"OK"}},
                      BoxCase{
                          MessageButtons::OkCancel, MessageIcon::Question, QMessageBox::Question, {"OK", "キャンセル"}},
                      BoxCase{MessageButtons::YesNo, MessageIcon::None, QMessageBox::NoIcon, {"はい", "いいえ"}},
                      BoxCase{MessageButtons::Ok, MessageIcon::Information, QMessageBox::Information, {"OK"}}));

// A message whose bytes are not all code page 932 (a name from a damaged file) still shows,
// with a stand-in where a character could not be read.
TEST_F(WindowTest, AMessageWithBytesThatAreNoCharacterStillShows) {
    QString shown;
    auto answer = OnNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        shown = box->text();
        ClickButton(box, "OK");
    });
    ShowMessageBox(window.get(), Sjis("名前：") + "\x82", Sjis("確認メッセージ "), MessageButtons::Ok,
                   MessageIcon::None);  // a lead byte that ends the text
    ASSERT_TRUE(answer->answered());
    EXPECT_EQ(shown, QString::fromUtf8("名前：?"));
}

class RaceWindowTest : public WindowTest {
  protected:
    // A race of six the player does not ride, started from the race menu by keys.
    void StartRace() {
        EnterTestField(world(), 6);
        // Item 4 of the race menu is the one that leads to the race.
        ShowScreen(ScreenRaceMenu, 4);
        QTest::keyClick(&view(), Qt::Key_I);
        ASSERT_EQ(screen().screenState, ScreenRaceCard);
        QTest::keyClick(&view(), Qt::Key_I);
        ASSERT_EQ(screen().screenState, ScreenRaceView);
        ASSERT_TRUE(window->raceTimerRunning());
    }
    // Brings every runner to a few metres before the line, so the timer finishes the race
    // within a few ticks.
    void NearTheFinish() {
        // Positions count hundredths of a metre, as the 13000 for 130 m in speed_test.cpp shows,
        // so this is 4,790 m on the track's scale.
        for (int32_t k = 0; k < game->race.fieldSize; ++k) game->race.runners[k].position = 479000;
    }
};

TEST_F(RaceWindowTest, TimerRunsTheRaceToTheResult) {
    StartRace();
    ASSERT_TRUE(QTest::qWaitFor([&] { return game->race.raceTick >= 2; })) << game->race.raceTick;
    NearTheFinish();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen().screenState == ScreenRaceResult; }, 30000))
        << "screen " << static_cast<int32_t>(screen().screenState);
    EXPECT_FALSE(window->raceTimerRunning());
    EXPECT_EQ(game->race.finishedCount, 6);
    EXPECT_EQ(world().lastWeek[0].count(), 6);
    EXPECT_TRUE(QTest::qWaitFor([&] { return view().picture() == Painted(*game, screen()); }))
        << "the window does not show the result screen as the screens draw it";

    // Confirming the result by a click brings the next race menu.
    QTest::mouseClick(&view(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(screen().screenState, ScreenRaceMenu);
    EXPECT_EQ(world().clock.raceNumber, 2);
}

// The race goes on while a message box is open over it.
TEST_F(RaceWindowTest, TimerTicksWhileAMessageBoxIsOpen) {
    StartRace();
    // Stays 0 if the answer never runs, and the check after the command then fails.
    int32_t ticksWhileOpen = 0;
    auto answer = OnNextModal([&](QWidget* box) {
        const int32_t before = game->race.raceTick;
        // Waiting here runs an event loop inside the box's own, which lets the race timer fire
        // while the box stays up. The box is closed only after that.
        EXPECT_TRUE(QTest::qWaitFor([&] { return game->race.raceTick >= before + 3; }));
        ticksWhileOpen = game->race.raceTick - before;
        ClickButton(box, "OK");
    });
    MenuAction(window->menuBar(), CommandSaveAndQuit)->trigger();  // refused during a race
    EXPECT_GE(ticksWhileOpen, 3);
    EXPECT_EQ(screen().screenState, ScreenRaceView);
    EXPECT_TRUE(window->raceTimerRunning());
}

// When the race steps before the window has painted the opened race (a window not yet
// exposed, a slow paint at 4x), the picture still shows the whole track, not steps over
// a white picture.
TEST_F(RaceWindowTest, TwoStepsBeforeTheFirstPaintStillShowTheTrack) {
    EnterTestField(world(), 6);
    ShowScreen(ScreenRaceMenu, 4);
    QCoreApplication::processEvents();
    // No event is handled from here on until the paint.
    window->shell().KeyDown(GameKey::I);
    window->shell().KeyDown(GameKey::I);
    ASSERT_EQ(screen().screenState, ScreenRaceView);
    window->StopRaceTimer();
    window->shell().TimerTick();
    window->shell().TimerTick();
    ASSERT_EQ(game->race.raceTick, 2);

    RaceView drawnWhole = window->shell().raceView();
    drawnWhole.frameFlag = false;
    drawnWhole.erased = false;
    PixelImage whole(kClientWidth, kClientHeight);
    PixelCanvas canvas(whole, EmbeddedBitmaps(game->language));
    PaintScreen(*game, screen(), drawnWhole, canvas);
    QCoreApplication::processEvents();
    EXPECT_EQ(view().picture(), ImageOf(whole));
}

// The settings dialog's level question stands on the dialog, never behind it: its owner
// is the dialog.
TEST_F(WindowTest, TheLevelQuestionStandsOnTheSettingsDialog) {
    world().gameLevel = 2;
    QWidget* settings = nullptr;
    QWidget* questionOwner = nullptr;
    std::unique_ptr<ModalAnswer> question;
    const auto dialog = OnNextModal([&](QWidget* modal) {
        settings = modal;
        auto* levels = modal->findChild<QListWidget*>(QString::number(SettingsDialog::LevelList));
        ASSERT_NE(levels, nullptr);
        levels->setCurrentRow(0);
        question = OnNextModal(
            [&](QWidget* box) {
                questionOwner = box->parentWidget();
                ClickButton(box, QString::fromUtf8("いいえ"));
            },
            modal);
        ClickButton(modal, QStringLiteral("OK"));
    });
    ShowScreen(ScreenRaceMenu, 3);
    window->shell().KeyDown(GameKey::I);
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(question && question->answered());
    EXPECT_EQ(questionOwner, settings);
    EXPECT_EQ(world().gameLevel, 2);
}

// Answers every message box with OK for as long as it lives and counts them, so that a
// question too many is counted, not waited on.
class EveryBoxAnswered {
  public:
    EveryBoxAnswered() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            ++count_;
            ClickButton(box, "OK");
        });
        timer_.start();
    }
    int32_t count() const { return count_; }

  private:
    QTimer timer_;
    int32_t count_ = 0;
};

// The close box (as the system menu and Alt+F4) asks what 強制終了 asks once a race day
// has run: Cancel keeps the window and its race running, OK closes it. Nothing is saved.
TEST_F(RaceWindowTest, TheCloseBoxAsksBeforeARaceDayIsLost) {
    StartRace();
    ASSERT_EQ(window->shell().dataChangedFlag(), 1);
    for (const char* button : {"キャンセル", "OK"}) {
        SCOPED_TRACE(button);
        QString title;
        QString text;
        int32_t ticksWhileOpen = 0;
        auto answer = OnNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            text = box->text();
            const int32_t before = game->race.raceTick;
            EXPECT_TRUE(QTest::qWaitFor([&] { return game->race.raceTick >= before + 2; }));
            ticksWhileOpen = game->race.raceTick - before;
            ClickButton(box, QString::fromUtf8(button));
        });
        window->close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return answer->answered(); }, 10000)) << "the close box asked nothing";
        EXPECT_EQ(title, QString::fromUtf8("強制終了"));
        EXPECT_EQ(text, QString::fromUtf8("データが変更されていますが保存せずに終了しますか？"));
        EXPECT_GE(ticksWhileOpen, 2) << "the race stood still behind the question";
        if (std::string_view(button) == "OK") {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); })) << "the window is still open";
        } else {
            QTest::qWait(50);
            ASSERT_TRUE(window->isVisible()) << "Cancel closed the window";
            EXPECT_TRUE(window->raceTimerRunning());
            EXPECT_EQ(screen().screenState, ScreenRaceView);
        }
    }
    EXPECT_FALSE(std::filesystem::exists(folder / kSaveFileName));
}

// Before a race day, and after 強制終了 has asked, the close box closes without a question.
TEST_F(WindowTest, TheCloseBoxAsksNothingWhileNothingIsLost) {
    StartNewGame(*game);
    ShowScreen(ScreenRaceMenu);
    ASSERT_EQ(window->shell().dataChangedFlag(), 0);
    EveryBoxAnswered questions;
    window->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); })) << "the window is still open";
    EXPECT_EQ(questions.count(), 0);
}

// 強制終了's question is the window's one question: the close it then asks for is not asked
// about again. Every box is answered OK, so that a second one is counted, not waited on.
TEST_F(RaceWindowTest, ForceQuitAsksOnceAndTheWindowCloses) {
    StartRace();
    EveryBoxAnswered questions;
    MenuAction(window->menuBar(), CommandForceQuit)->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 10000)) << "the window is still open";
    EXPECT_EQ(questions.count(), 1);
}

}  // namespace
}  // namespace brn::testing
