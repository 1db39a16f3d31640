// The window's side of the saves: 名前を付けて保存 opens a file dialog in the save folder
// that shows the saves, and ほかのセーブを開く a list of them with the lines that cannot be
// opened greyed and their reason shown.

#include <gtest/gtest.h>

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <filesystem>
#include <memory>

#include "platform/qt/save_list_dialog.h"
#include "season/new_game.h"
#include "shell/window.h"
#include "ui/modal.h"
#include "ui/window_fixture.h"
#include "world/files.h"

namespace brn::testing {
namespace {

// Types the file's name into the dialog's name field and takes it, as a player does with
// the dialog's own button. (selectFile leaves that field as it is while it has the focus,
// which it has whenever the window is active, and the button then opens the folder.) A
// dialog that stays open is closed, so that the test fails instead of waiting for ever.
void AcceptChosenFile(QFileDialog* dialog, const QString& file) {
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(file);
    static_cast<QDialog*>(dialog)->accept();
    if (!dialog->isVisible()) return;
    ADD_FAILURE() << "the file dialog did not take " << file.toStdString();
    static_cast<QDialog*>(dialog)->done(QDialog::Rejected);
}

// Closes the confirmation that follows a save.
std::function<void(QWidget*)> ConfirmBox(QString* text) {
    // The closure keeps only the pointer, so the caller's string must outlive the ModalAnswer that
    // runs it. Both callers hold the string as a local of the test.
    return [text](QWidget* box) {
        auto* message = qobject_cast<QMessageBox*>(box);
        // ASSERT_NE returns from this closure alone, not from the test. The modal is then left
        // open, and ModalAnswer::Poll closes it when it is a QDialog.
        ASSERT_NE(message, nullptr);
        *text = message->text();
        // The text is copied out first, because the click closes the box.
        ClickButton(box, "OK");
    };
}

TEST_F(WindowTest, SaveAsAsksInTheSaveFolderAndWritesTheNamedSave) {
    StartNewGame(*game);
    ShowScreen(ScreenRaceMenu);
    std::unique_ptr<ModalAnswer> confirmation;
    QString confirmed;
    auto answer = OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(QDir(dialog->directory()).canonicalPath(),
                  QDir(QString::fromStdString(folder.string())).canonicalPath());
        EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("セーブ (*.sv)")});
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        confirmation = OnNextModal(ConfirmBox(&confirmed), dialog);  // never the file dialog itself
        AcceptChosenFile(dialog, QStringLiteral("second"));
    });
    MenuAction(window->menuBar(), CommandSaveAs)->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return confirmation && confirmation->answered(); }, 30000));
    EXPECT_EQ(confirmed, QStringLiteral("「second.sv」に保存しました。"));
    const std::filesystem::path file = folder / "second.sv";
    ASSERT_TRUE(std::filesystem::exists(file));
    World reloaded = world();
    ASSERT_EQ(LoadGameFile(reloaded, file), 0);
    EXPECT_EQ(EncodeSavedGame(reloaded), EncodeSavedGame(world()));
}

// A file picked outside the save folder comes back as its path, which the game refuses.
TEST_F(WindowTest, SaveAsOutsideTheSaveFolderIsRefused) {
    StartNewGame(*game);
    ShowScreen(ScreenRaceMenu);
    const std::filesystem::path elsewhere = folder / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    std::unique_ptr<ModalAnswer> refusal;
    QString refused;
    auto answer = OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        refusal = OnNextModal(ConfirmBox(&refused), dialog);  // never the file dialog itself
        dialog->setDirectory(QString::fromStdString(elsewhere.string()));
        AcceptChosenFile(dialog, QString::fromStdString((elsewhere / "x.sv").string()));
    });
    MenuAction(window->menuBar(), CommandSaveAs)->trigger();
    // Qt's own file dialog reads the folders it shows: on a busy machine that takes seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return refusal && refusal->answered(); }, 30000));
    EXPECT_TRUE(refused.startsWith(QStringLiteral("セーブフォルダの外には保存できません。"))) << refused.toStdString();
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere));
}

TEST_F(WindowTest, TheSaveListGreysWhatCannotBeOpenedAndOpensTheChosenSave) {
    StartNewGame(*game);
    // The year marks the save: the file is encoded at 1998 and the running game then moved to
    // 1995, so finding 1998 at the end shows that the file was loaded.
    world().clock.year = 1998;
    const Bytes kept = EncodeSavedGame(world());
    WriteBytes(folder / "kept.sv", kept);
    // Ten zero bytes make a file of the wrong size, which is the reason expected in its line
    // below.
    WriteBytes(folder / "short.sv", Bytes(10, 0));
    world().clock.year = 1995;
    ShowScreen(ScreenRaceMenu);
    auto answer = OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<SaveListDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        QTreeWidget* table = dialog->table();
        ASSERT_EQ(table->topLevelItemCount(), 2);
        ASSERT_EQ(table->columnCount(), 7);
        EXPECT_EQ(table->headerItem()->text(6), QStringLiteral("状態"));
        // findItems looks in column 0, and value(0) gives null for an empty result, so a missing
        // line is caught by the assertion below instead of an index out of range.
        QTreeWidgetItem* good = table->findItems(QStringLiteral("kept.sv"), Qt::MatchExactly).value(0);
        QTreeWidgetItem* bad = table->findItems(QStringLiteral("short.sv"), Qt::MatchExactly).value(0);
        ASSERT_TRUE(good && bad);
        EXPECT_EQ(good->text(3), QStringLiteral("1998年6月第1週"));
        EXPECT_EQ(bad->text(6), QStringLiteral("ファイルの大きさが違います"));
        EXPECT_FALSE(bad->flags() & Qt::ItemIsEnabled);
        EXPECT_TRUE(good->flags() & Qt::ItemIsEnabled);
        // With no line chosen there is nothing to open; the button comes on only once the good
        // line is current.
        EXPECT_FALSE(dialog->openButton()->isEnabled());
        table->setCurrentItem(good);
        EXPECT_TRUE(dialog->openButton()->isEnabled());
        QTest::mouseClick(dialog->openButton(), Qt::LeftButton);
    });
    MenuAction(window->menuBar(), CommandOpenOtherSave)->trigger();
    EXPECT_EQ(world().clock.year, 1998);
    // Equal bytes show that the whole saved state came back, not just the year.
    EXPECT_EQ(EncodeSavedGame(world()), kept);
    EXPECT_EQ(screen().screenState, ScreenRaceMenu);
}

}  // namespace
}  // namespace brn::testing
