// Golden screenshots: the main screens of a fixed game as the window shows them (the
// game's picture, from the pictures as Qt decodes them), compared pixel for pixel with
// the pictures kept in golden/, so that any change of layout, art or glyphs shows. The
// picture tests compare the same files with the game's picture drawn without Qt. A test run never writes them:
// golden/README.md tells how to make them again after a change that is meant.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QString>
#include <string>

#include "fixtures/chinese_golden_scenes.h"
#include "fixtures/english_golden_scenes.h"
#include "fixtures/golden_files.h"
#include "platform/qt/qt_canvas.h"
#include "raceday/odds.h"
#include "screens/bitmap_sets.h"
#include "screens/paint.h"
#include "screens_qt/golden_game.h"

namespace brn {
namespace {

const QString kGoldenFolder = QStringLiteral(BRN_SOURCE_DIR "/tests/screens_qt/golden");
const QString kActualFolder = QStringLiteral(BRN_BINARY_DIR "/golden-actual");

class GoldenScreenTest : public ::testing::Test {
  protected:
    GoldenScreenTest() : GoldenScreenTest(fixtures::MakeGoldenGame(), kGoldenFolder) {}
    GoldenScreenTest(std::unique_ptr<Game> scene, QString goldenFolder)
        : game(std::move(scene)), folder(std::move(goldenFolder)), picture(kPictureWidth, kPictureHeight) {}

    // Each language's set of the game's pictures, decoded once.
    static const GameBitmaps& Bitmaps(Language language) {
        static const GameBitmaps japanese = LoadGameBitmaps(fixtures::GameBitmapFolder());
        static const GameBitmaps english = LoadGameBitmaps(
            fixtures::GameBitmapFolder() + "/" + QString::fromUtf8(BitmapSetSubfolder(Language::English).data()));
        static const GameBitmaps chinese =
            LoadGameBitmaps(fixtures::GameBitmapFolder() + "/" +
                            QString::fromUtf8(BitmapSetSubfolder(Language::ChineseSimplified).data()));
        if (language == Language::ChineseSimplified) return chinese;
        return language == Language::English ? english : japanese;
    }

    // The picture starts white, the window's background, cleared at every change of screen.
    void Paint(ScreenState state) {
        screen.screenState = state;
        PixelCanvas canvas(picture, Bitmaps(game->language));
        PaintScreen(*game, screen, raceView, canvas);
        window = ImageOf(picture);
    }

    // Compares the window with <folder>/<name>.png, which the core's picture tests write
    // (tests/picture/golden_picture_test.cpp).
    void ExpectLooksLike(const QString& name) {
        const QString file = folder + "/" + name + ".png";
        if (!testing::NoStrayUpdateVariable()) return;
        const QImage golden(file);
        ASSERT_FALSE(golden.isNull()) << "no golden screenshot " << file.toStdString()
                                      << "; see tests/screens_qt/golden/README.md";
        const QImage expected = golden.convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(expected.size(), window.size());
        int differing = 0;
        for (int y = 0; y < window.height(); ++y) {
            for (int x = 0; x < window.width(); ++x) differing += window.pixel(x, y) != expected.pixel(x, y) ? 1 : 0;
        }
        if (differing != 0) {
            QDir().mkpath(kActualFolder);
            window.save(kActualFolder + "/" + QDir(kGoldenFolder).relativeFilePath(file).replace('/', '_'));
        }
        EXPECT_EQ(differing, 0) << name.toStdString() << ": the picture drawn now is in "
                                << kActualFolder.toStdString();
    }

    std::unique_ptr<Game> game;
    QString folder;
    ScreenContext screen;
    RaceView raceView = OpenRaceView(game->race);
    PixelImage picture;
    QImage window;
};

TEST_F(GoldenScreenTest, Title) {
    Paint(ScreenTitle);
    ExpectLooksLike("title");
}

TEST_F(GoldenScreenTest, RaceMenu) {
    screen.menuCursor = 4;
    Paint(ScreenRaceMenu);
    ExpectLooksLike("race_menu");
}

TEST_F(GoldenScreenTest, JockeyList) {
    Paint(ScreenJockeyList1);
    ExpectLooksLike("jockey_list");
}

TEST_F(GoldenScreenTest, RaceCard) {
    screen.menuCursor = 0;
    Paint(ScreenRaceCard);
    ExpectLooksLike("race_card");
}

TEST_F(GoldenScreenTest, OddsTable) {
    TableOdds(*game);  // as the shell does when the table opens
    Paint(ScreenOddsTable);
    ExpectLooksLike("odds_table");
}

TEST_F(GoldenScreenTest, RaceResult) {
    Paint(ScreenRaceResult);
    ExpectLooksLike("race_result");
}

TEST_F(GoldenScreenTest, HorseRecord) {
    screen.selectedHorse = fixtures::kGoldenRecordHorse;
    Paint(ScreenHorseRecord);
    ExpectLooksLike("horse_record");
}

TEST_F(GoldenScreenTest, RaceViewFirstFrame) {
    Paint(ScreenRaceView);
    ExpectLooksLike("race_view_start");
}

// The first picture, then timer frames drawn over it as the field runs up the course.
TEST_F(GoldenScreenTest, RaceViewLaterFrame) {
    Paint(ScreenRaceView);
    fixtures::RunGoldenRace(*game, 40, [&] {
        raceView.frameFlag = true;
        Paint(ScreenRaceView);
    });
    ExpectLooksLike("race_view_later");
}

// The English game (fixtures/english_golden_scenes.h); golden/en holds its pictures.
class EnglishGoldenScreenTest : public GoldenScreenTest, public ::testing::WithParamInterface<fixtures::EnglishScene> {
  protected:
    EnglishGoldenScreenTest() : GoldenScreenTest(fixtures::MakeEnglishGoldenGame(), kGoldenFolder + "/en") {}
};

TEST_P(EnglishGoldenScreenTest, LooksAsKept) {
    const fixtures::EnglishScene& scene = GetParam();
    fixtures::DrawEnglishScene(scene, *game, screen, raceView, [&] { Paint(scene.state); });
    ExpectLooksLike(QString::fromUtf8(scene.name));
}

INSTANTIATE_TEST_SUITE_P(Scenes, EnglishGoldenScreenTest, ::testing::ValuesIn(fixtures::kEnglishScenes),
                         [](const auto& info) { return std::string(info.param.name); });

// The Simplified Chinese game (fixtures/chinese_golden_scenes.h); golden/zh-Hans holds its
// pictures.
class ChineseGoldenScreenTest : public GoldenScreenTest, public ::testing::WithParamInterface<fixtures::EnglishScene> {
  protected:
    ChineseGoldenScreenTest() : GoldenScreenTest(fixtures::MakeChineseGoldenGame(), kGoldenFolder + "/zh-Hans") {}
};

TEST_P(ChineseGoldenScreenTest, LooksAsKept) {
    const fixtures::EnglishScene& scene = GetParam();
    fixtures::DrawEnglishScene(scene, *game, screen, raceView, [&] { Paint(scene.state); });
    ExpectLooksLike(QString::fromUtf8(scene.name));
}

INSTANTIATE_TEST_SUITE_P(Scenes, ChineseGoldenScreenTest, ::testing::ValuesIn(fixtures::kChineseScenes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brn
