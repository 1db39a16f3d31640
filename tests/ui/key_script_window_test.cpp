// A key script played in the window: its keys pressed as real key events at the race
// timer's ticks, its mount answers given in the mount dialog, and the game the window
// leaves is the one brn-sim --keys saves.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/qt/mount_dialog.h"
#include "raceday/key_script.h"
#include "shell/window.h"
#include "simulation.h"
#include "ui/before_each_tick.h"
#include "ui/scratch_config.h"
#include "ui/window_fixture.h"
#include "world/files.h"

namespace brn::testing {
namespace {

namespace fs = std::filesystem;

// Three years into the first ridden career, where the player rides the next race, and the
// clock of the run that goes on from there.
constexpr char kStartSave[] = "career_level1_original.sv";
constexpr int64_t kSeed = 50;

// The first race day: a key every 9th step, two at every 45th, the five keys in turn,
// keys long after the race's end, and the second mount if a dialog comes.
std::string ShortScript() {
    std::string script = "# the window's key script\n1 mount 2\n";
    const char letters[] = "UO8KI";
    for (int32_t step = 0; step <= 3000; step += 9) {
        script += "1 " + std::to_string(step) + " " + letters[(step / 9) % 5] + "\n";
        if (step % 45 == 0) script += "1 " + std::to_string(step) + " " + letters[(step / 45 + 2) % 5] + "\n";
    }
    return script;
}

Qt::Key QtKeyOf(RidingKey key) {
    switch (key) {
        case RidingKey::Urge:
            return Qt::Key_8;
        case RidingKey::Restrain:
            return Qt::Key_K;
        case RidingKey::Whip:
            return Qt::Key_I;
        case RidingKey::MoveIn:
            return Qt::Key_U;
        case RidingKey::MoveOut:
            return Qt::Key_O;
    }
    return Qt::Key_unknown;
}

// The day's keys of step k as key presses on the view, when the race timer's event for
// the tick after k arrives and before the window runs it.
class ScriptedKeys : public BeforeEachTick {
  public:
    ScriptedKeys(MainWindow& window, const Game& game, const ScriptedDay* day)
        : BeforeEachTick(window, game), day_(day) {}

    int pressed = 0;

  protected:
    void OnTick(int32_t tick) override {
        if (!day_) return;
        for (const ScriptedPress& press : day_->presses) {
            if (press.step != tick) continue;
            QTest::keyClick(&window().view(), QtKeyOf(press.key));
            ++pressed;
        }
    }

  private:
    const ScriptedDay* day_;
};

// Answers every modal window of a race day as it opens: the mount dialog with the day's
// answers in turn, a message box with its first button.
class ModalAnswers {
  public:
    explicit ModalAnswers(const ScriptedDay* day) : day_(day) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
        poll_.start(10);
    }
    int secondMounts = 0;

  private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        if (auto* mount = qobject_cast<MountDialog*>(modal)) {
            const int32_t answer = day_ && next_ < day_->mounts.size() ? day_->mounts[next_] : 0;
            ++next_;
            auto* list = mount->findChild<QListWidget*>(QString::number(MountDialog::Candidates));
            if (list) list->setCurrentRow(answer);
            if (answer == 1) ++secondMounts;
            QTest::mouseClick(mount->findChild<QPushButton*>(QStringLiteral("1")), Qt::LeftButton);
            return;
        }
        const QList<QPushButton*> buttons = modal->findChildren<QPushButton*>();
        if (!buttons.isEmpty()) QTest::mouseClick(buttons.first(), Qt::LeftButton);
    }

    const ScriptedDay* day_;
    std::size_t next_ = 0;
    QTimer poll_;
};

class KeyScriptWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("brn_window_keys_" + std::to_string(QCoreApplication::applicationPid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (const char* file : {kJockeyFileName, kRaceFileName, kBloodlineFileName})
            fs::copy_file(fs::path(BRN_GAME_DIR) / file, folder / file);
        fs::copy_file(fs::path(BRN_RIDDEN_DIR) / kStartSave, folder / kSaveFileName);
        int64_t next = kSeed;
        game = MakeGame([next]() mutable { return next++; });
        OpenWindow(*game, folder, window);
    }
    void TearDown() override {
        window.reset();
        fs::remove_all(folder);
        ForgetViewSettings();
    }

    // One race day from the race menu's race button to the next race menu, the day's keys
    // at the timer's ticks.
    void PlayRaceDay(const ScriptedDay* day, int* pressed, int* secondMounts) {
        window->shell().screen().menuCursor = 4;
        ScriptedKeys keys(*window, *game, day);
        window->installEventFilter(&keys);
        {
            ModalAnswers answers(day);
            QTest::keyClick(&window->view(), Qt::Key_I);
            *secondMounts += answers.secondMounts;
        }
        if (window->shell().screen().screenState == ScreenRaceCard) {
            window->shell().screen().menuCursor = 2;
            QTest::keyClick(&window->view(), Qt::Key_I);
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return window->shell().screen().screenState == ScreenRaceResult; }, 240000));
            QTest::keyClick(&window->view(), Qt::Key_I);
        }
        window->removeEventFilter(&keys);
        *pressed += keys.pressed;
        ASSERT_EQ(window->shell().screen().screenState, ScreenRaceMenu);
    }

    fs::path folder;
    std::unique_ptr<Game> game;
    std::unique_ptr<MainWindow> window;
};

TEST_F(KeyScriptWindowTest, AKeyScriptPlayedInTheWindowSavesWhatBrnSimSaves) {
    const std::string text = ShortScript();
    const std::optional<KeyScript> script = ParseKeyScript(text, nullptr);
    ASSERT_TRUE(script);
    window->findChild<QAction*>(QStringLiteral("speed4"))->trigger();  // the timer's speed is outside the game
    window->shell().MenuCommand(CommandLoad);
    ASSERT_EQ(window->shell().screen().screenState, ScreenRaceMenu);
    constexpr int64_t kDays = 1;
    int pressed = 0;
    int secondMounts = 0;
    for (int64_t day = 1; day <= kDays; ++day) {
        SCOPED_TRACE(day);
        PlayRaceDay(script->Day(day), &pressed, &secondMounts);
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_GT(pressed, 100);  // the player rode the first day

    std::ofstream(folder / "window.keys", std::ios::binary) << text;
    std::string error;
    const std::optional<sim::Options> options =
        sim::ParseOptions({"--seed", std::to_string(kSeed), "--race-days", std::to_string(kDays), "--load",
                           (fs::path(BRN_RIDDEN_DIR) / kStartSave).string(), "--keys",
                           (folder / "window.keys").string(), "--save", (folder / "sim.sv").string(), "--quiet"},
                          BRN_GAME_DIR, &error);
    ASSERT_TRUE(options) << error;
    std::ostringstream out, err;
    sim::KeyCounts counts;
    ASSERT_EQ(sim::RunSimulation(*options, out, err, &counts), 0) << err.str();
    EXPECT_EQ(counts.pressed, pressed) << "brn-sim pressed as many keys as the window";
    EXPECT_EQ(counts.secondMounts, secondMounts);
    std::ifstream in(folder / "sim.sv", std::ios::binary);
    const Bytes expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(expected.size(), kSaveFileSize);
    EXPECT_TRUE(EncodeSavedGame(game->world) == expected) << "the window's game differs from brn-sim's";
}

}  // namespace
}  // namespace brn::testing
