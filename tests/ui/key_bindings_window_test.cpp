// 表示 > キー設定… in the window: a key pressed into a box of the dialog binds it, a key
// another action has is swapped after a question, the menus' keys are refused, 元に戻す
// brings the defaults back; OK keeps the bindings in the INI file, where the next start
// finds them and a damaged entry reads as the defaults. A bound key reaches the game as
// the default key did.

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "platform/qt/help_viewer.h"
#include "platform/qt/key_bindings_dialog.h"
#include "shell/window.h"
#include "ui/modal.h"
#include "ui/scratch_config.h"
#include "ui/window_fixture.h"

namespace brn::testing {
namespace {

class KeyBindingsWindowTest : public FreshSettingsWindowTest {
  protected:
    // Opens the dialog, lets `steps` work in it, then gives OK (or Cancel).
    void InTheDialog(const std::function<void(KeyBindingsDialog&)>& steps, bool ok = true) {
        auto answer = OnNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<KeyBindingsDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            steps(*dialog);
            ClickButton(dialog, ok ? QStringLiteral("OK") : QString::fromUtf8("キャンセル"));
        });
        window->MenuCommand(CommandKeyBindings);
        ASSERT_TRUE(answer->answered());
    }

    // Chooses a box, starts it waiting with Enter and presses a key into it.
    static void PressInto(KeyBindingsDialog& dialog, int row, int column, Qt::Key key) {
        dialog.table()->setCurrentCell(row, column);
        QTest::keyClick(dialog.table(), Qt::Key_Return);
        ASSERT_TRUE(dialog.waiting().has_value());
        QTest::keyClick(dialog.table(), key);
    }
    static QString Cell(KeyBindingsDialog& dialog, int row, int column) {
        return dialog.table()->item(row, column)->text();
    }

    // The race menu's cursor from 2 after a key.
    int32_t CursorAfter(Qt::Key key) {
        ShowScreen(ScreenRaceMenu, 2);
        QTest::keyClick(&view(), key);
        return screen().menuCursor;
    }

    void Restart() {
        window.reset();
        const QString gameFolder = QString::fromStdString(folder.string());
        window = std::make_unique<MainWindow>(*game, GameFolders{gameFolder, gameFolder});
        ASSERT_TRUE(window->Start());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    static QString Remembered(const char* key) {
        return QSettings(ViewSettingsFile(), QSettings::IniFormat).value(QString::fromLatin1(key)).toString();
    }
};

TEST_F(KeyBindingsWindowTest, UrgeOnWMovesTheCursorAndEightNoLonger) {
    ASSERT_EQ(CursorAfter(Qt::Key_8), 1);
    InTheDialog([](KeyBindingsDialog& dialog) {
        EXPECT_EQ(Cell(dialog, 0, kFirstPlaceColumn), QStringLiteral("8"));
        PressInto(dialog, 0, kFirstPlaceColumn, Qt::Key_W);
        EXPECT_EQ(Cell(dialog, 0, kFirstPlaceColumn), QStringLiteral("W"));
        EXPECT_FALSE(dialog.waiting().has_value());
    });
    EXPECT_EQ(CursorAfter(Qt::Key_W), 1);
    EXPECT_EQ(CursorAfter(Qt::Key_8), 2);
    EXPECT_EQ(CursorAfter(Qt::Key_Up), 1);  // the stand-in stays
    EXPECT_EQ(Remembered("keys/urge"), QStringLiteral("KeyW ArrowUp - PadUp -"));
    // In a race W urges: the race view's cap says W now (the game names it).
    EXPECT_EQ(game->keyLabels.caps[0], "W");
    // Cancel leaves them as they were.
    InTheDialog([](KeyBindingsDialog& dialog) { PressInto(dialog, 0, kFirstPlaceColumn, Qt::Key_Q); }, false);
    EXPECT_EQ(CursorAfter(Qt::Key_W), 1);
    EXPECT_EQ(CursorAfter(Qt::Key_Q), 2);
}

// The help's key table follows the bindings, an open page at once.
TEST_F(KeyBindingsWindowTest, TheHelpsKeyTableNamesTheBoundKey) {
    window->MenuCommand(CommandHelp);
    auto* help = window->findChild<HelpViewer*>();
    ASSERT_NE(help, nullptr);
    help->setSource(QUrl(QStringLiteral("qrc:/help/keys.html")));
    const auto firstCell = [help] {
        const QString text = help->toPlainText();
        const int table = text.indexOf(QString::fromUtf8("一覧画面"));
        return text.mid(table, 40);
    };
    EXPECT_TRUE(firstCell().contains(QStringLiteral("\n8\n"))) << firstCell().toStdString();
    InTheDialog([](KeyBindingsDialog& dialog) { PressInto(dialog, 0, kFirstPlaceColumn, Qt::Key_W); });
    EXPECT_TRUE(firstCell().contains(QStringLiteral("\nW\n"))) << firstCell().toStdString();
    EXPECT_FALSE(firstCell().contains(QStringLiteral("\n8\n")));
}

TEST_F(KeyBindingsWindowTest, AKeyAnotherActionHasIsSwappedAfterTheQuestion) {
    InTheDialog([](KeyBindingsDialog& dialog) {
        // No keeps them.
        {
            auto no = OnNextModal([](QWidget* box) { ClickButton(box, QString::fromUtf8("いいえ")); }, &dialog);
            PressInto(dialog, 0, kFirstPlaceColumn, Qt::Key_K);
        }
        EXPECT_EQ(Cell(dialog, 0, kFirstPlaceColumn), QStringLiteral("8"));
        EXPECT_EQ(Cell(dialog, 1, kFirstPlaceColumn), QStringLiteral("K"));
        QString asked;
        {
            auto yes = OnNextModal(
                [&asked](QWidget* box) {
                    asked = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
                    ClickButton(box, QString::fromUtf8("はい"));
                },
                &dialog);
            PressInto(dialog, 0, kFirstPlaceColumn, Qt::Key_K);
        }
        EXPECT_TRUE(asked.startsWith(QString::fromUtf8("K は「K」"))) << asked.toStdString();
        EXPECT_EQ(Cell(dialog, 0, kFirstPlaceColumn), QStringLiteral("K"));
        EXPECT_EQ(Cell(dialog, 1, kFirstPlaceColumn), QStringLiteral("8"));
    });
    EXPECT_EQ(CursorAfter(Qt::Key_K), 1);
    EXPECT_EQ(CursorAfter(Qt::Key_8), 3);
}

TEST_F(KeyBindingsWindowTest, TheMenusKeysAreRefusedAndEscStopsTheWaiting) {
    InTheDialog([](KeyBindingsDialog& dialog) {
        for (const Qt::Key key : {Qt::Key_F10, Qt::Key_F11, Qt::Key_Alt}) {
            QString told;
            {
                auto ok = OnNextModal(
                    [&told](QWidget* box) {
                        told = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
                        ClickButton(box, QStringLiteral("OK"));
                    },
                    &dialog);
                PressInto(dialog, 2, kFirstPlaceColumn, key);
            }
            EXPECT_TRUE(told.contains(QString::fromUtf8("メニューに使うキー"))) << told.toStdString();
            EXPECT_EQ(Cell(dialog, 2, kFirstPlaceColumn), QStringLiteral("I"));
        }
        // Esc while a box waits: the box as it was, nothing asked.
        PressInto(dialog, 2, kFirstPlaceColumn, Qt::Key_Escape);
        EXPECT_FALSE(dialog.waiting().has_value());
        EXPECT_EQ(Cell(dialog, 2, kFirstPlaceColumn), QStringLiteral("I"));
        EXPECT_TRUE(dialog.isVisible());
    });
    EXPECT_EQ(window->shell().keyBindings(), DefaultKeyBindings());
}

TEST_F(KeyBindingsWindowTest, DefaultsBringTheKeysBack) {
    InTheDialog([](KeyBindingsDialog& dialog) { PressInto(dialog, 0, kFirstPlaceColumn, Qt::Key_W); });
    ASSERT_EQ(CursorAfter(Qt::Key_8), 2);
    InTheDialog([](KeyBindingsDialog& dialog) {
        ClickButton(&dialog, QString::fromUtf8("元に戻す"));
        EXPECT_EQ(Cell(dialog, 0, kFirstPlaceColumn), QStringLiteral("8"));
        EXPECT_EQ(dialog.bindings(), DefaultKeyBindings());
    });
    EXPECT_EQ(CursorAfter(Qt::Key_8), 1);
    EXPECT_EQ(CursorAfter(Qt::Key_W), 2);
    EXPECT_EQ(Remembered("keys/urge"), QStringLiteral("Digit8 ArrowUp - PadUp -"));
    EXPECT_EQ(game->keyLabels, KeyLabels{});
}

TEST_F(KeyBindingsWindowTest, TheBindingsSurviveARestart) {
    InTheDialog([](KeyBindingsDialog& dialog) { PressInto(dialog, 0, kFirstPlaceColumn, Qt::Key_W); });
    Restart();
    EXPECT_EQ(CursorAfter(Qt::Key_W), 1);
    EXPECT_EQ(CursorAfter(Qt::Key_8), 2);
}

TEST_F(KeyBindingsWindowTest, ADamagedEntryReadsAsTheDefaults) {
    for (const char* urge : {"KeyW KeyW - - -", "Escape ArrowUp - PadUp -", "KeyW", "\xff"}) {
        SCOPED_TRACE(urge);
        ASSERT_TRUE(WriteViewSettingsFile(QByteArray("[keys]\nurge=") + urge + "\n"));
        Restart();
        EXPECT_EQ(window->shell().keyBindings(), DefaultKeyBindings());
        EXPECT_EQ(CursorAfter(Qt::Key_8), 1);
        EXPECT_EQ(CursorAfter(Qt::Key_W), 2);
    }
    // A good entry beside it is kept.
    ASSERT_TRUE(WriteViewSettingsFile("[keys]\nurge=KeyW ArrowUp - PadUp -\n"));
    Restart();
    ASSERT_TRUE(QTest::qWaitFor([&] { return CursorAfter(Qt::Key_W) == 1; }));
}

}  // namespace
}  // namespace brn::testing
