// The resume save a browser tab keeps: written at the race menu after every race day and
// when the window is hidden, never during a race day nor on the desktop, never older than
// the player's own save; what counts as a change; つづきから on the next start.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "season/new_game.h"
#include "shell/resume_save.h"
#include "shell/shell_fixture.h"
#include "shell/window.h"

namespace brn::testing {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives empty Bytes rather than an error, so comparing the result
// with an encoded game also fails when the file is missing.
Bytes ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ResumeSaveTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        game->timeSource = [] { return int64_t{1800000000}; };
        // This call is what turns resume saves on for the fixture's shell; a Shell built without
        // it stands for the desktop.
        shell->KeepResumeSaves();
        StartNewGame(*game);
        ShowScreen(ScreenRaceMenu, 4);
    }

    // A race day from the race menu's race button; `during` runs on its race card.
    template <typename During>
    void RunARaceDay(During during) {
        ShowScreen(ScreenRaceMenu, 4);
        shell->KeyDown(GameKey::I);
        if (screen().screenState == ScreenRaceCard) {
            during();
            // Puts the card and its cursor back after `during`, so that the next key starts the
            // race whatever `during` did to the screen.
            ShowScreen(ScreenRaceCard, 2);
            shell->KeyDown(GameKey::I);
            RunRace();
            ASSERT_EQ(screen().screenState, ScreenRaceResult);
            shell->KeyDown(GameKey::I);
        }
        ASSERT_EQ(screen().screenState, ScreenRaceMenu);
    }
    void RunARaceDay() {
        RunARaceDay([] {});
    }

    fs::path resume() const { return folder / kResumeSaveFileName; }
};

TEST_F(ResumeSaveTest, TheDesktopNeverWritesOne) {
    // Replaces the shell from SetUp, on which KeepResumeSaves was already called, with one that
    // never gets that call.
    shell = std::make_unique<Shell>(*game, platform);
    ASSERT_TRUE(shell->Start(folder));
    StartNewGame(*game);
    RunARaceDay();
    EXPECT_FALSE(shell->KeepGameForLater());
    EXPECT_FALSE(fs::exists(resume()));
}

TEST_F(ResumeSaveTest, EveryRaceDayEndsInTheResumeSaveAndBrnv4IsLeftAlone) {
    // Enters a field so that the day passes through the race card; `sawCard` proves below that the
    // checks inside the lambda really ran.
    EnterField(8);
    bool sawCard = false;
    RunARaceDay([&] {
        sawCard = true;
        EXPECT_TRUE(shell->HasUnkeptChanges()) << "a race day under way would be lost";
        EXPECT_FALSE(shell->KeepGameForLater()) << "nothing is kept in the middle of a race day";
        EXPECT_FALSE(fs::exists(resume()));
    });
    EXPECT_TRUE(sawCard);
    ASSERT_TRUE(fs::exists(resume()));
    EXPECT_EQ(ReadAll(resume()), EncodeSavedGame(world()));
    EXPECT_FALSE(shell->HasUnkeptChanges());
    EXPECT_FALSE(fs::exists(folder / kSaveFileName));
}

TEST_F(ResumeSaveTest, AChangeOnTheRaceMenuIsKeptWhenTheWindowIsHidden) {
    RunARaceDay();
    ASSERT_FALSE(shell->HasUnkeptChanges());
    // Flipping the mode, rather than setting a fixed value, makes the world differ from the resume
    // save whatever the mode was before.
    world().setPassMode(!world().passModeOn());
    EXPECT_TRUE(shell->HasUnkeptChanges());
    EXPECT_TRUE(shell->KeepGameForLater());
    EXPECT_FALSE(shell->HasUnkeptChanges());
    EXPECT_EQ(ReadAll(resume()), EncodeSavedGame(world()));
}

TEST_F(ResumeSaveTest, ThePlayersSaveRefreshesItAndTheNextStartContinuesIt) {
    RunARaceDay();
    world().setPassMode(!world().passModeOn());
    shell->MenuCommand(CommandSave);
    const Bytes saved = EncodeSavedGame(world());
    EXPECT_EQ(ReadAll(folder / kSaveFileName), saved);
    EXPECT_EQ(ReadAll(resume()), saved) << "never older than the player's own save";

    // The second game has a world of its own, so it can equal `saved` only if Continue read the
    // file.
    auto next = fixtures::MakeSmallGame();  // a new window on the same folders
    Shell again(*next, platform);
    ASSERT_TRUE(again.Start(folder));
    again.KeepResumeSaves();
    ASSERT_EQ(again.screen().screenState, ScreenTitle);
    ASSERT_TRUE(again.CanContinue());
    again.Continue();
    EXPECT_EQ(again.screen().screenState, ScreenRaceMenu);
    EXPECT_EQ(EncodeSavedGame(next->world), saved);
    EXPECT_FALSE(again.HasUnkeptChanges());
    // The resume save is still on the disk; leaving the title is what withdraws the offer.
    EXPECT_FALSE(again.CanContinue()) << "only on the title";
}

TEST_F(ResumeSaveTest, ADamagedResumeSaveIsNotOffered) {
    // The file exists, so a refusal here comes from its contents and not from its absence.
    WriteBytes(resume(), Bytes(1000, 0));
    Shell again(*game, platform);
    ASSERT_TRUE(again.Start(folder));
    again.KeepResumeSaves();
    EXPECT_FALSE(again.CanContinue());
}

}  // namespace
}  // namespace brn::testing
