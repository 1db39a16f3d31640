#pragma once
// A shell on a small world: twelve jockeys, three sire lines, a starter calendar and a
// game folder holding the three data files written from that world. The clock reads
// June 1995, week 1, race 1 (week slot 20, race slot 0); the time source is fixed, so
// every race day repeats exactly.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "fixtures/small_world.h"
#include "shell/fake_platform.h"
#include "shell/shell.h"
#include "shell/window.h"
#include "world/files.h"

namespace brn::testing {

inline void WriteBytes(const std::filesystem::path& file, const Bytes& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A folder of its own for each test, with the data files of the given world.
inline std::filesystem::path MakeGameFolder(const World& world) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "brn_shell_" + std::to_string(::getpid()) + "_" + test->test_suite_name() + "_" + test->name();
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    std::filesystem::path folder = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    WriteBytes(folder / kJockeyFileName, EncodeJockeyFile(world));
    WriteBytes(folder / kRaceFileName, EncodeRaceFile(world));
    WriteBytes(folder / kBloodlineFileName, EncodeBloodlineFile(world));
    return folder;
}

// The data files hold a race in every slot of the day; the slots the starter calendar
// leaves free become races no horse can enter, which are called off when their turn comes.
inline void CloseEmptyRaceSlots(World& world) {
    for (int32_t week = 0; week < kWeekSlots; ++week) {
        for (int32_t race = 0; race < kRaceSlots; ++race) {
            if (world.calendar[week][race].distance() != 0) continue;
            fixtures::PutRace(world, week, race, {.distance = 1200, .condition = 0, .prize = 0}, "閉鎖");
        }
    }
}

// count horses planned on the clock's race, an open race of 1000 m for twelve runners;
// the player is the regular jockey of the horse in slot playerHorse.
inline void EnterTestField(World& world, int32_t count, int32_t playerHorse = -1) {
    int32_t weekSlot = WeekSlot(world);
    int32_t raceSlot = RaceSlot(world);
    fixtures::PutRace(world, weekSlot, raceSlot, {.distance = 1000, .condition = 203, .raceClass = 10, .prize = 1000});
    for (int32_t slot = 0; slot < count; ++slot) {
        HorseRecord& horse = fixtures::PutHorse(world, slot, 4, 0, "テスト" + std::to_string(slot));
        for (int band = 0; band < 3; ++band) horse.distanceRating(band) = 1600;
        horse.paceEarly() = 50;
        horse.paceMiddle() = 50;
        horse.paceLate() = 50;
        horse.growth() = 30;
        horse.whipResponse() = 10;
        horse.whipTolerance() = 5;
        horse.sire() = slot % fixtures::kSmallBloodlineCount;
        horse.regularJockey() = slot == playerHorse ? kPlayerJockey : 1 + slot % (fixtures::kSmallJockeyCount - 1);
        horse.secondJockey() = 1 + (slot + 5) % (fixtures::kSmallJockeyCount - 1);
        horse.plannedWeek() = weekSlot;
        horse.plannedRace() = raceSlot;
    }
}

// A game folder of the small world's data files, for a test that starts the game.
inline std::unique_ptr<Game> MakeShellGame(std::filesystem::path* folder) {
    auto game = fixtures::MakeSmallGame();
    fixtures::PutStarterCalendar(game->world);
    CloseEmptyRaceSlots(game->world);
    *folder = MakeGameFolder(game->world);
    return game;
}

class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game = MakeShellGame(&folder);
        shell = std::make_unique<Shell>(*game, platform);
        ASSERT_TRUE(shell->Start(folder));
        platform.Forget();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    ScreenContext& screen() { return shell->screen(); }
    World& world() { return game->world; }

    void ShowScreen(ScreenState state, int32_t cursor = 0) {
        screen().screenState = state;
        screen().menuCursor = cursor;
    }

    void EnterField(int32_t count, int32_t playerHorse = -1) { EnterTestField(world(), count, playerHorse); }

    // Runs timer ticks until the race is over (or a safe number of them has passed).
    int32_t RunRace() {
        int32_t ticks = 0;
        while (screen().screenState == ScreenRaceView && ticks < 20000) {
            shell->TimerTick();
            ++ticks;
        }
        return ticks;
    }

    // A race day from the race menu's race button, back to the race menu; `during` runs on
    // the race card of a day the player rides.
    template <typename During>
    void RunARaceDay(During during) {
        ShowScreen(ScreenRaceMenu, 4);
        shell->KeyDown(GameKey::I);
        if (screen().screenState == ScreenRaceCard) {
            during();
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

    std::unique_ptr<Game> game;
    std::filesystem::path folder;
    FakePlatform platform;
    std::unique_ptr<Shell> shell;
};

// Installed, the data files come from one folder and the saved game lives in the player's
// own folder, made on the first save; nothing is written beside the data.
class SeparateFoldersTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        saveFolder = folder / "player" / "brenlatto";
        separate = std::make_unique<Shell>(*game, platform);
        ASSERT_TRUE(separate->Start(folder, saveFolder));
        platform.Forget();
    }
    void SaveOnTheRaceMenu() {
        separate->screen().screenState = ScreenRaceMenu;
        separate->MenuCommand(CommandSaveAndQuit);
    }

    std::filesystem::path saveFolder;
    std::unique_ptr<Shell> separate;
};

}  // namespace brn::testing
