// brn-sim --picture: the screen after the simulated days, drawn by the game's canvas and
// written as PNG at zoom 1 to 4.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "options.h"
#include "picture.h"
#include "png_image/png_image.h"
#include "simulation.h"
#include "world/file_access.h"

namespace brn::sim {
namespace {

// Built from the source folder fixed at compile time, so the tests find the art whatever the
// working folder is.
const std::filesystem::path kBitmaps = BRN_SOURCE_DIR "/resources/bitmaps";

class SimPictureTest : public ::testing::Test {
  protected:
    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // One race day from seed 5, then the picture; its exit code.
    int Run(const std::filesystem::path& file, std::vector<std::string> extra) {
        std::vector<std::string> args = {"--seed",      "5",         "--race-days",    "1", "--quiet", "--picture",
                                         file.string(), "--bitmaps", kBitmaps.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        std::string error;
        const std::optional<Options> options = ParseOptions(args, BRN_GAME_DIR, &error);
        // EXPECT and not ASSERT, because a fatal assertion returns no value and cannot be used in
        // a function returning int; -1 below stands for refused arguments.
        EXPECT_TRUE(options) << error;
        std::ostringstream out;
        return options ? RunSimulation(*options, out, err) : -1;
    }

    // Named after the test: ctest runs the tests side by side, each in a process of its own.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("brn-sim-picture-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::ostringstream err;
};

// The race menu by default, over the menu's own picture; a zoomed picture is the same
// picture in whole blocks.
TEST_F(SimPictureTest, WritesTheRaceMenuAtEveryZoom) {
    ASSERT_EQ(Run(folder / "menu.png", {}), 0) << err.str();
    const std::optional<PixelImage> menu = ReadPng(folder / "menu.png");
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->width, 374);
    ASSERT_EQ(menu->height, 356);
    const std::optional<PixelImage> menuArt = ReadPng(kBitmaps / "BITMAP3.png");
    ASSERT_TRUE(menuArt);
    // The corner pixel must match the art's own, which shows that the art was drawn there.
    EXPECT_EQ(menu->At(0, 0), menuArt->At(0, 0));
    for (int32_t zoom = 2; zoom <= 4; ++zoom) {
        const auto file = folder / ("menu" + std::to_string(zoom) + ".png");
        // Each zoom simulates the day afresh, so the comparison also relies on seed 5 giving the
        // same race day every time. At zoom 4 the 374 by 356 picture becomes 1496 by 1424.
        ASSERT_EQ(Run(file, {"--zoom", std::to_string(zoom)}), 0) << err.str();
        const std::optional<PixelImage> zoomed = ReadPng(file);
        ASSERT_TRUE(zoomed);
        EXPECT_TRUE(*zoomed == Zoomed(*menu, zoom)) << zoom;
    }
}

// Every screen named draws a picture of its own, with text (black) on it.
TEST_F(SimPictureTest, EveryScreenHasItsPicture) {
    std::vector<PixelImage> pictures;
    for (const char* screen : {"race-menu", "race-card", "odds", "result", "top-horses", "top-jockeys", "record-times",
                               "hall-jockeys", "hall-horses"}) {
        SCOPED_TRACE(screen);
        const auto file = folder / (std::string(screen) + ".png");
        ASSERT_EQ(Run(file, {"--screen", screen}), 0) << err.str();
        std::optional<PixelImage> picture = ReadPng(file);
        ASSERT_TRUE(picture);
        EXPECT_NE(std::count(picture->pixels.begin(), picture->pixels.end(), kTextInk), 0);
        // Compared with every earlier picture, not just the last, so two screens that draw alike
        // are caught wherever they stand in the list.
        for (const PixelImage& before : pictures) EXPECT_FALSE(before == *picture);
        // Stored only after the comparison, or the picture would be found equal to itself.
        pictures.push_back(std::move(*picture));
    }
}

// The pseudo-language's texts hold letters code page 932 lacks (Ŧĥé ŕàçé): every screen
// draws them from the glyph table, without a throw, and differs from the English one; a
// language whose pictures are not drawn yet stands on its fallback's (qps on English).
TEST_F(SimPictureTest, ATranslationBeyondCodePage932DrawsEveryScreen) {
    for (const char* screen : {"race-menu", "race-card", "odds", "result", "top-horses", "top-jockeys", "record-times",
                               "hall-jockeys", "hall-horses", "jockeys-1", "last-week-1"}) {
        SCOPED_TRACE(screen);
        const auto pseudo = folder / (std::string(screen) + "-qps.png");
        const auto english = folder / (std::string(screen) + "-en.png");
        ASSERT_EQ(Run(pseudo, {"--screen", screen, "--lang", "qps"}), 0) << err.str();
        ASSERT_EQ(Run(english, {"--screen", screen, "--lang", "en"}), 0) << err.str();
        const std::optional<PixelImage> drawn = ReadPng(pseudo);
        const std::optional<PixelImage> inEnglish = ReadPng(english);
        ASSERT_TRUE(drawn && inEnglish);
        EXPECT_NE(std::count(drawn->pixels.begin(), drawn->pixels.end(), kTextInk), 0);
        EXPECT_FALSE(*drawn == *inEnglish);
    }
    const auto title = folder / "title-qps.png";
    ASSERT_EQ(Run(title, {"--screen", "title", "--lang", "qps"}), 0) << err.str();
    ASSERT_EQ(Run(folder / "title-en.png", {"--screen", "title", "--lang", "en"}), 0) << err.str();
    EXPECT_TRUE(ReadPng(title) == ReadPng(folder / "title-en.png"));
}

// The title screen is its bitmap alone: in Japanese (by default or asked for) it is the
// golden screenshot, in English the English set's title.
TEST_F(SimPictureTest, TheLanguagePicksTheSetOfBitmaps) {
    const std::optional<PixelImage> golden = ReadPng(BRN_SOURCE_DIR "/tests/screens_qt/golden/title.png");
    ASSERT_TRUE(golden);
    std::vector<PixelImage> titles;
    for (std::vector<std::string> lang : {std::vector<std::string>{}, {"--lang", "ja"}, {"--lang", "en"}}) {
        const auto file = folder / ("title" + std::to_string(titles.size()) + ".png");
        lang.insert(lang.begin(), {"--screen", "title"});
        ASSERT_EQ(Run(file, lang), 0) << err.str();
        std::optional<PixelImage> title = ReadPng(file);
        ASSERT_TRUE(title);
        titles.push_back(std::move(*title));
    }
    EXPECT_TRUE(titles[0] == *golden);
    EXPECT_TRUE(titles[1] == *golden);
    const std::optional<PixelImage> english = ReadPng(kBitmaps / "en" / "BITMAP0.png");
    ASSERT_TRUE(english);
    ASSERT_FALSE(titles[2] == *golden);
    int differing = 0;
    for (int32_t y = 0; y < 356; ++y) {
        for (int32_t x = 0; x < 374; ++x) differing += titles[2].At(x, y) != english->At(x + 5, y + 40);
    }
    EXPECT_EQ(differing, 0) << "the title is the English set's, shown from (5, 40)";

    // The race menu in English stands on the English background, its buttons the English ones.
    ASSERT_EQ(Run(folder / "menu-en.png", {"--lang", "en"}), 0) << err.str();
    const std::optional<PixelImage> menu = ReadPng(folder / "menu-en.png");
    const std::optional<PixelImage> buttons = ReadPng(kBitmaps / "en" / "BITMAP7.png");
    ASSERT_TRUE(menu && buttons);
    differing = 0;
    for (int32_t y = 0; y < 30; ++y) {
        for (int32_t x = 0; x < 165; ++x) differing += menu->At(105 + x, 160 + y) != buttons->At(x, 30 + y);
    }
    EXPECT_EQ(differing, 0) << "the jockey list's button is the English set's";
}

TEST_F(SimPictureTest, MissingPicturesOrAnUnwritableFileFail) {
    EXPECT_EQ(Run(folder / "no-such-folder" / "p.png", {}), 1);
    EXPECT_NE(err.str().find("cannot be written"), std::string::npos) << err.str();
    err.str("");
    std::vector<std::string> args = {"--seed",      "5",
                                     "--race-days", "0",
                                     "--picture",   (folder / "p.png").string(),
                                     "--bitmaps",   (folder / "none").string()};
    std::string error;
    const std::optional<Options> options = ParseOptions(args, BRN_GAME_DIR, &error);
    ASSERT_TRUE(options);
    std::ostringstream out;
    EXPECT_EQ(RunSimulation(*options, out, err), 1);
    EXPECT_NE(err.str().find("BITMAP0.png: cannot be read"), std::string::npos) << err.str();
    EXPECT_FALSE(std::filesystem::exists(folder / "p.png"));

    // An English picture wants the English set, in the folder's subfolder en.
    err.str("");
    std::filesystem::create_directories(folder / "japanese-only");
    for (int n = 0; n < 10; ++n) {
        const std::string name = "BITMAP" + std::to_string(n) + ".png";
        std::filesystem::copy_file(kBitmaps / name, folder / "japanese-only" / name);
    }
    EXPECT_EQ(Run(folder / "p.png", {"--bitmaps", (folder / "japanese-only").string()}), 0) << err.str();
    std::filesystem::remove(folder / "p.png");
    EXPECT_EQ(Run(folder / "p.png", {"--bitmaps", (folder / "japanese-only").string(), "--lang", "en"}), 1);
    const std::string missing = Utf8FromPath(folder / "japanese-only" / "en" / "BITMAP0.png") + ": cannot be read";
    EXPECT_NE(err.str().find(missing), std::string::npos) << err.str();
    EXPECT_FALSE(std::filesystem::exists(folder / "p.png"));
}

}  // namespace
}  // namespace brn::sim
