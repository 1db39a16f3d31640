// The golden screenshots of tests/screens_qt/golden drawn by the game's own canvas, with
// no Qt in this program: every screen the window shows is the game's picture, pixel for
// pixel, text included. They are this program's: --update-golden (scripts/update-golden)
// writes the pictures drawn now where they differ from the kept ones.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "fixtures/chinese_golden_scenes.h"
#include "fixtures/english_golden_scenes.h"
#include "fixtures/golden_files.h"
#include "fixtures/golden_game.h"
#include "png_image/png_image.h"
#include "raceday/odds.h"
#include "screens/paint.h"
#include "screens/pixel_canvas.h"

namespace brn {
namespace {

// Paints screens of a prepared game into a picture in memory and holds that picture against a kept
// PNG. A test sets what the screen depends on, calls Paint with a screen state, then gives the
// PNG's name to ExpectLooksLike, which compares or, in an update run, rewrites the file. The game,
// screen context, race view and picture belong to the fixture, which GoogleTest builds anew for
// each test, so no drawing carries over. The English and Chinese fixtures swap in their own game
// and take a table of scenes through the same steps.
const std::filesystem::path kGoldenFolder = BRN_SOURCE_DIR "/tests/screens_qt/golden";
const std::filesystem::path kActualFolder = BRN_BINARY_DIR "/golden-picture-actual";

// Each language's set of the game's pictures, read once.
const GameBitmaps& Bitmaps(Language language) {
    // All three sets are read on the first call, whichever language it asks for, because each
    // static is initialised as control passes it.
    static const GameBitmaps japanese = ReadGameBitmaps(fixtures::GameBitmapPath());
    static const GameBitmaps english = ReadGameBitmaps(BitmapSetFolder(fixtures::GameBitmapPath(), Language::English));
    static const GameBitmaps chinese =
        ReadGameBitmaps(BitmapSetFolder(fixtures::GameBitmapPath(), Language::ChineseSimplified));
    if (language == Language::ChineseSimplified) return chinese;
    return language == Language::English ? english : japanese;
}

class GoldenPictureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so an update run cannot
        // store a screen drawn with a picture absent.
        for (const PixelImage& bitmap : Bitmaps(game->language)) ASSERT_GT(bitmap.width, 0) << "a bitmap did not load";
    }

    // Each call puts a new canvas on the same picture without clearing it, so a later paint goes
    // over what the earlier ones left.
    void Paint(ScreenState state) {
        screen.screenState = state;
        PixelCanvas canvas(picture, Bitmaps(game->language));
        PaintScreen(*game, screen, raceView, canvas);
    }

    void ExpectLooksLike(const std::string& name) {
        if (!testing::NoStrayUpdateVariable()) return;
        const std::optional<PixelImage> golden = ReadPng(kGoldenFolder / (name + ".png"));
        // The golden may be absent here: a new name gets its file in its first update run.
        if (testing::UpdatingGoldenFiles()) {
            // A picture that did not change keeps its file, byte for byte.
            if (golden && *golden == picture) return;
            // A name can hold a folder, such as en/, so the folder to create is the file's own
            // parent.
            std::filesystem::create_directories((kGoldenFolder / name).parent_path());
            ASSERT_TRUE(WritePng(picture, kGoldenFolder / (name + ".png"))) << name;
            return;
        }
        // These checks return on failure, before the golden is dereferenced and before the loop
        // indexes both pixel arrays with one count.
        ASSERT_TRUE(golden) << "no golden screenshot " << name;
        ASSERT_EQ(golden->width, picture.width);
        ASSERT_EQ(golden->height, picture.height);
        int differing = 0;
        for (std::size_t i = 0; i < picture.pixels.size(); ++i) differing += picture.pixels[i] != golden->pixels[i];
        if (differing != 0) {
            std::filesystem::create_directories(kActualFolder);
            std::string file = name;
            // Only kActualFolder itself is created, so the name must not lead into a subfolder:
            // en/title is written as en_title.png.
            std::replace(file.begin(), file.end(), '/', '_');
            WritePng(picture, kActualFolder / (file + ".png"));
        }
        EXPECT_EQ(differing, 0) << name << ": the picture drawn now is in " << kActualFolder.string();
    }

    std::unique_ptr<Game> game = fixtures::MakeGoldenGame();
    ScreenContext screen;
    // Must stay declared below game, since members are initialised in the order of their
    // declaration.
    RaceView raceView = OpenRaceView(game->race);
    PixelImage picture{kPictureWidth, kPictureHeight};  // white, as the window is cleared
};

TEST_F(GoldenPictureTest, Title) {
    Paint(ScreenTitle);
    ExpectLooksLike("title");
}

TEST_F(GoldenPictureTest, RaceMenu) {
    screen.menuCursor = 4;
    Paint(ScreenRaceMenu);
    ExpectLooksLike("race_menu");
}

TEST_F(GoldenPictureTest, JockeyList) {
    Paint(ScreenJockeyList1);
    ExpectLooksLike("jockey_list");
}

TEST_F(GoldenPictureTest, RaceCard) {
    screen.menuCursor = 0;
    Paint(ScreenRaceCard);
    ExpectLooksLike("race_card");
}

TEST_F(GoldenPictureTest, OddsTable) {
    TableOdds(*game);
    Paint(ScreenOddsTable);
    ExpectLooksLike("odds_table");
}

TEST_F(GoldenPictureTest, RaceResult) {
    Paint(ScreenRaceResult);
    ExpectLooksLike("race_result");
}

TEST_F(GoldenPictureTest, HorseRecord) {
    screen.selectedHorse = fixtures::kGoldenRecordHorse;
    Paint(ScreenHorseRecord);
    ExpectLooksLike("horse_record");
}

TEST_F(GoldenPictureTest, RaceViewFirstFrame) {
    Paint(ScreenRaceView);
    ExpectLooksLike("race_view_start");
}

TEST_F(GoldenPictureTest, RaceViewLaterFrame) {
    Paint(ScreenRaceView);
    // Only the picture left after the last callback is compared.
    fixtures::RunGoldenRace(*game, 40, [&] {
        raceView.frameFlag = true;
        Paint(ScreenRaceView);
    });
    ExpectLooksLike("race_view_later");
}

// The English game, against golden/en.
class EnglishGoldenPictureTest : public GoldenPictureTest,
                                 public ::testing::WithParamInterface<fixtures::EnglishScene> {
  protected:
    // The base has already opened a view on the race of its own game, so the view is opened again
    // once the game is replaced. SetUp runs after the constructor and therefore checks the bitmaps
    // of the new game's language.
    EnglishGoldenPictureTest() {
        game = fixtures::MakeEnglishGoldenGame();
        raceView = OpenRaceView(game->race);
    }
};

TEST_P(EnglishGoldenPictureTest, LooksAsKept) {
    const fixtures::EnglishScene& scene = GetParam();
    fixtures::DrawEnglishScene(scene, *game, screen, raceView, [&] { Paint(scene.state); });
    ExpectLooksLike(std::string("en/") + scene.name);
}

// The scene's name ends both the test's name and the file's, so it must be unique in its table and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, EnglishGoldenPictureTest, ::testing::ValuesIn(fixtures::kEnglishScenes),
                         [](const auto& info) { return std::string(info.param.name); });

// The Simplified Chinese game, against golden/zh-Hans.
class ChineseGoldenPictureTest : public GoldenPictureTest,
                                 public ::testing::WithParamInterface<fixtures::EnglishScene> {
  protected:
    ChineseGoldenPictureTest() {
        game = fixtures::MakeChineseGoldenGame();
        raceView = OpenRaceView(game->race);
    }
};

TEST_P(ChineseGoldenPictureTest, LooksAsKept) {
    const fixtures::EnglishScene& scene = GetParam();
    // Chinese scenes share the English scenes' type and drawing function; the game, the table and
    // the golden folder differ.
    fixtures::DrawEnglishScene(scene, *game, screen, raceView, [&] { Paint(scene.state); });
    ExpectLooksLike(std::string("zh-Hans/") + scene.name);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ChineseGoldenPictureTest, ::testing::ValuesIn(fixtures::kChineseScenes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brn
