// The records menu in the window: its items follow the screen the shell shows, none can
// be given while a message box is open, and an enabled item opens its screen.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#ifdef BRN_HAVE_REPLAY_GIF
#include <gif_lib.h>

#include "replay_gif/gif_frames.h"
#include "replay_gif/replay_gif.h"
#endif

#include "shell/records.h"
#include "shell/window.h"
#include "ui/modal.h"
#include "ui/window_fixture.h"
#include "world/sjis.h"

namespace brn::testing {
namespace {

TEST_F(WindowTest, RecordsItemsFollowTheScreenAndAreOffWhileABoxIsOpen) {
    QAction* hall = MenuAction(window->menuBar(), CommandHallJockeys);
    QAction* replay = MenuAction(window->menuBar(), CommandReplay);
    ASSERT_NE(hall, nullptr);
    ASSERT_NE(replay, nullptr);

    ShowScreen(ScreenTitle);
    window->UpdateMenuItems();
    EXPECT_FALSE(hall->isEnabled());
    ShowScreen(ScreenRaceMenu);
    window->UpdateMenuItems();
    EXPECT_TRUE(hall->isEnabled());
    EXPECT_FALSE(replay->isEnabled());  // no race has been run
    EXPECT_TRUE(MenuAction(window->menuBar(), CommandHelp)->isEnabled());

    bool answered = false;
    bool enabledWhileOpen = true;
    const auto answer = OnNextModal([&](QWidget* box) {
        window->UpdateMenuItems();
        enabledWhileOpen = hall->isEnabled();
        answered = true;
        box->close();
    });
    window->ShowMessage("確認", "確認メッセージ", MessageButtons::Ok, MessageIcon::None);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(enabledWhileOpen);

    window->UpdateMenuItems();
    ASSERT_TRUE(hall->isEnabled());
    hall->trigger();
    EXPECT_EQ(screen().screenState, ScreenHallJockeys);
}

#ifdef BRN_HAVE_REPLAY_GIF
// 記録 > リプレイを保存 in the window: the file is written aside, under a progress box
// that can stop it, and a message says where it went.
class ReplayExportTest : public WindowTest {
  protected:
    // A race of six the player does not ride, its steps given at once, left on its result.
    void RunRaceToResult() {
        EnterTestField(world(), 6);
        ShowScreen(ScreenRaceMenu, 4);
        window->shell().KeyDown(GameKey::I);
        window->shell().KeyDown(GameKey::I);
        ASSERT_EQ(screen().screenState, ScreenRaceView);
        window->StopRaceTimer();
        while (screen().screenState == ScreenRaceView) window->shell().TimerTick();
        ASSERT_TRUE(game->replay.available());
    }
    std::filesystem::path ReplayFile() const {
        return folder / ReplayFileName(game->replay, Text(game->world.jockeyNames[kPlayerJockey]));
    }

    // Gives the save command through the menu; `onProgress` sees the progress box as it
    // shows, and the message box after it is read and closed. Returns its text, if any.
    std::optional<QString> SaveReplay(const std::function<void(QProgressDialog*)>& onProgress) {
        window->UpdateMenuItems();
        QAction* save = MenuAction(window->menuBar(), CommandSaveReplay);
        EXPECT_TRUE(save && save->isEnabled());
        if (!save) return std::nullopt;
        std::optional<QString> said;
        bool progressSeen = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* progress = qobject_cast<QProgressDialog*>(modal); progress && !progressSeen) {
                progressSeen = true;
                onProgress(progress);
            } else if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->isVisible()) {
                said = box->text();
                box->done(QMessageBox::Ok);
            }
        });
        poll.start(0);
        save->trigger();
        EXPECT_TRUE(progressSeen);
        return said;
    }
};

TEST_F(ReplayExportTest, TheResultScreensSaveWritesTheGifAndSaysWhere) {
    RunRaceToResult();
    for (int zoom : {1, 2}) {
        SCOPED_TRACE(zoom);
        window->SetZoom(zoom);
        std::filesystem::remove(ReplayFile());
        bool paintedMeanwhile = false;
        const std::optional<QString> said = SaveReplay([&](QProgressDialog* progress) {
            EXPECT_EQ(progress->windowModality(), Qt::WindowModal);
            // The window still paints while the box is up.
            const QImage before = view().picture();
            ShowScreen(ScreenRaceMenu);
            QCoreApplication::processEvents();
            paintedMeanwhile = view().picture() != before;
            ShowScreen(ScreenRaceResult);
        });
        EXPECT_TRUE(paintedMeanwhile);
        const QString path = QDir::toNativeSeparators(QString::fromStdString(ReplayFile().string()));
        ASSERT_TRUE(said.has_value());
        EXPECT_EQ(*said, QString::fromUtf8("リプレイを保存しました。\n") + path);

        int error = 0;
        GifFileType* gif = DGifOpenFileName(ReplayFile().c_str(), &error);
        ASSERT_NE(gif, nullptr) << error;
        EXPECT_EQ(DGifSlurp(gif), GIF_OK);
        EXPECT_EQ(gif->SWidth, kClientWidth * zoom);
        EXPECT_EQ(gif->SHeight, kClientHeight * zoom);
        EXPECT_EQ(gif->ImageCount, game->replay.frameCount());
        DGifCloseFile(gif, &error);
    }
    EXPECT_EQ(screen().screenState, ScreenRaceResult);
    window->SetZoom(1);
}

// The file is drawn with the pictures of the game's language: in English its first
// picture (the race-view frame beside the starting gate) is the English set's.
TEST_F(ReplayExportTest, TheGifIsDrawnWithTheBitmapsOfTheGamesLanguage) {
    RunRaceToResult();
    for (Language language : {Language::English, Language::Japanese}) {
        SCOPED_TRACE(language == Language::English ? "English" : "Japanese");
        game->language = language;
        std::filesystem::remove(ReplayFile());
        ASSERT_TRUE(SaveReplay([](QProgressDialog*) {}).has_value());
        const GifFile gif = ReadGif(ReplayFile());
        ASSERT_TRUE(gif);
        PixelImage first(kClientWidth, kClientHeight, 0);
        Compose(*gif, 0, first);
        ReplayPictures english(*game, EmbeddedBitmaps(Language::English));
        ReplayPictures japanese(*game, EmbeddedBitmaps(Language::Japanese));
        ASSERT_FALSE(english.Draw(0) == japanese.Draw(0));
        EXPECT_TRUE(first == (language == Language::English ? english : japanese).Draw(0));
    }
}

// A file of that name is replaced only when the player says so: the question names the
// file; Cancel leaves it as it was and makes no GIF, OK writes the GIF in its place.
TEST_F(ReplayExportTest, AFileOfThatNameIsReplacedOnlyWhenThePlayerSaysSo) {
    RunRaceToResult();
    const std::string earlier = "an earlier replay";
    std::ofstream(ReplayFile(), std::ios::binary) << earlier;
    auto contents = [this] {
        std::ifstream in(ReplayFile(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    for (const QMessageBox::StandardButton answer : {QMessageBox::Cancel, QMessageBox::Ok}) {
        SCOPED_TRACE(answer == QMessageBox::Ok ? "OK" : "Cancel");
        window->UpdateMenuItems();
        QAction* save = MenuAction(window->menuBar(), CommandSaveReplay);
        ASSERT_TRUE(save && save->isEnabled());
        QString asked;
        bool askedFirst = false;
        bool progressSeen = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (qobject_cast<QProgressDialog*>(modal)) progressSeen = true;
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box || !box->isVisible() || box->buttons().isEmpty()) return;
            const bool first = asked.isEmpty();
            if (first) {
                asked = box->text();
                askedFirst = box->icon() == QMessageBox::Question;
            }
            QAbstractButton* button = box->button(first && askedFirst ? answer : QMessageBox::Ok);
            (button ? button : box->buttons().first())->click();
        });
        poll.start(0);
        save->trigger();
        poll.stop();
        EXPECT_TRUE(askedFirst) << asked.toStdString();
        EXPECT_TRUE(asked.contains(QString::fromStdString(ReplayFile().filename().string()))) << asked.toStdString();
        EXPECT_EQ(progressSeen, answer == QMessageBox::Ok);
        if (answer == QMessageBox::Cancel) {
            EXPECT_EQ(contents(), earlier);
        } else {
            EXPECT_EQ(contents().substr(0, 6), "GIF89a");
        }
    }
}

// Cancel in the progress box stops the writing: no file, not even a part of one, and no message.
TEST_F(ReplayExportTest, CancelLeavesNoFileAndSaysNothing) {
    RunRaceToResult();
    const std::optional<QString> said =
        SaveReplay([](QProgressDialog* progress) { ClickButton(progress, QString::fromUtf8("キャンセル")); });
    EXPECT_FALSE(said.has_value());
    EXPECT_FALSE(std::filesystem::exists(ReplayFile()));
    EXPECT_EQ(screen().screenState, ScreenRaceResult);
}
#endif

}  // namespace
}  // namespace brn::testing
