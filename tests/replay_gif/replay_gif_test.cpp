// The replay's GIF, read back with giflib: the starting picture and one frame per step
// of a 1,000 m race, each a tenth of a second, each equal to the picture the replay
// screen shows at that step; only what changed is stored; zoom 2 doubles every pixel.

#include <gif_lib.h>
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "replay_gif/replay_gif.h"
#include "screens/paint.h"
#include "shell/shell_fixture.h"

namespace brn::testing {
namespace {

PixelImage LoadPng(const std::string& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return {};
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> buffer(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, buffer.data(), 0, nullptr)) return {};
    PixelImage pixels(static_cast<int32_t>(image.width), static_cast<int32_t>(image.height));
    for (std::size_t i = 0; i < pixels.pixels.size(); ++i) {
        pixels.pixels[i] = static_cast<uint32_t>(buffer[3 * i]) << 16 | static_cast<uint32_t>(buffer[3 * i + 1]) << 8 |
                           buffer[3 * i + 2];
    }
    return pixels;
}

const GameBitmaps& Bitmaps() {
    static const GameBitmaps bitmaps = [] {
        GameBitmaps loaded;
        for (std::size_t n = 0; n < loaded.size(); ++n) {
            loaded[n] = LoadPng(BRN_SOURCE_DIR "/resources/bitmaps/BITMAP" + std::to_string(n) + ".png");
        }
        return loaded;
    }();
    return bitmaps;
}

struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};
using GifFile = std::unique_ptr<GifFileType, GifCloser>;

GifFile ReadGif(const std::filesystem::path& file) {
    int error = 0;
    GifFile gif(DGifOpenFileName(file.c_str(), &error));
    if (gif && DGifSlurp(gif.get()) != GIF_OK) gif.reset();
    return gif;
}

// Frame `index` of the file drawn over what the frames before it left.
void Compose(const GifFileType& gif, int index, PixelImage& screen) {
    const SavedImage& frame = gif.SavedImages[index];
    const GifImageDesc& desc = frame.ImageDesc;
    const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif.SColorMap;
    for (int y = 0; y < desc.Height; ++y) {
        for (int x = 0; x < desc.Width; ++x) {
            const GifColorType& colour = map->Colors[frame.RasterBits[y * desc.Width + x]];
            screen.At(desc.Left + x, desc.Top + y) =
                static_cast<uint32_t>(colour.Red) << 16 | static_cast<uint32_t>(colour.Green) << 8 | colour.Blue;
        }
    }
}

class ReplayGifTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        for (const PixelImage& bitmap : Bitmaps()) ASSERT_GT(bitmap.width, 0) << "a bitmap did not load";
    }

    // A race the player rides, run to its result.
    void RunRace(int32_t runners, int32_t distance) {
        EnterField(runners, 0);
        fixtures::PutRace(world(), WeekSlot(world()), RaceSlot(world()),
                          {.distance = distance, .condition = 203, .raceClass = 10, .prize = 1000});
        ShowScreen(ScreenRaceMenu, 4);
        shell->KeyDown(GameKey::I);
        ShowScreen(ScreenRaceCard, 2);
        shell->KeyDown(GameKey::I);
        ASSERT_EQ(screen().screenState, ScreenRaceView);
        while (screen().screenState == ScreenRaceView) {
            if (game->race.raceTick % 29 == 7) shell->KeyDown(GameKey::O);
            if (game->race.raceTick % 17 == 3) shell->KeyDown(GameKey::Eight);
            shell->TimerTick();
        }
        ASSERT_EQ(screen().screenState, ScreenRaceResult);
    }

    std::filesystem::path GifPath() const { return folder / "replay.gif"; }

    // The replay screen's picture, drawn as the window draws it.
    void PaintReplay(PixelImage& window) {
        PixelCanvas canvas(window, Bitmaps());
        PaintScreen(*game, screen(), shell->raceView(), canvas);
    }
};

TEST_F(ReplayGifTest, EveryFrameIsThatStepsReplayedPicture) {
    RunRace(8, 1000);
    const int32_t frames = game->replay.frameCount();
    ASSERT_EQ(frames, game->race.raceTick + 1);
    ASSERT_TRUE(WriteReplayGif(*game, Bitmaps(), GifPath(), 1));
    const GifFile gif = ReadGif(GifPath());
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->SWidth, 374);
    EXPECT_EQ(gif->SHeight, 356);
    ASSERT_EQ(gif->ImageCount, frames);

    shell->KeyDown(GameKey::R);
    ASSERT_EQ(screen().screenState, ScreenReplay);
    PixelImage window(374, 356);
    PixelImage fromFile(374, 356, 0);
    int32_t partial = 0;
    for (int32_t frame = 0; frame < frames; ++frame) {
        if (frame > 0) shell->TimerTick();
        ASSERT_EQ(screen().replayFrame, frame);
        PaintReplay(window);
        Compose(*gif, frame, fromFile);
        ASSERT_TRUE(fromFile == window) << "frame " << frame;

        GraphicsControlBlock control{};
        ASSERT_EQ(DGifSavedExtensionToGCB(gif.get(), frame, &control), GIF_OK);
        EXPECT_EQ(control.DelayTime, 10);
        EXPECT_EQ(control.DisposalMode, DISPOSE_DO_NOT);
        const GifImageDesc& desc = gif->SavedImages[frame].ImageDesc;
        if (frame == 0) {
            EXPECT_EQ(desc.Width * desc.Height, 374 * 356);
        } else if (desc.Width * desc.Height < 374 * 356 / 2) {
            ++partial;
        }
    }
    // A step moves the runners, the clock and the posts; the frame and most of the
    // track stay, and the file keeps only the rest.
    EXPECT_GT(partial, frames * 9 / 10);
}

TEST_F(ReplayGifTest, AtZoomTwoEveryPixelIsASquareOfFour) {
    RunRace(6, 1000);
    ASSERT_TRUE(WriteReplayGif(*game, Bitmaps(), GifPath(), 2));
    const GifFile gif = ReadGif(GifPath());
    ASSERT_TRUE(gif);
    ASSERT_EQ(gif->SWidth, 748);
    ASSERT_EQ(gif->SHeight, 712);
    ASSERT_EQ(gif->ImageCount, game->replay.frameCount());
    ReplayPictures pictures(*game, Bitmaps());
    PixelImage fromFile(748, 712, 0);
    for (int32_t frame = 0; frame < gif->ImageCount; ++frame) {
        Compose(*gif, frame, fromFile);
        const PixelImage& picture = pictures.Draw(frame);
        if (frame == 0 || frame == gif->ImageCount - 1) {
            ASSERT_TRUE(fromFile == Zoomed(picture, 2)) << "frame " << frame;
        }
    }
}

TEST_F(ReplayGifTest, NothingIsWrittenWithoutAReplayOrWhereNoFileCanBe) {
    EXPECT_FALSE(WriteReplayGif(*game, Bitmaps(), GifPath(), 1));
    EXPECT_FALSE(std::filesystem::exists(GifPath()));
    RunRace(5, 1000);
    EXPECT_FALSE(WriteReplayGif(*game, Bitmaps(), folder / "no such folder" / "replay.gif", 1));
    EXPECT_FALSE(WriteReplayGif(*game, Bitmaps(), GifPath(), 3));
    EXPECT_FALSE(std::filesystem::exists(GifPath()));
}

// The size of the file for the longest race of the calendar, with a full field.
TEST_F(ReplayGifTest, TheLongestRacesFileSize) {
    RunRace(12, 3600);
    ASSERT_TRUE(WriteReplayGif(*game, Bitmaps(), GifPath(), 1));
    const auto bytes = std::filesystem::file_size(GifPath());
    std::cout << "GIF of a 3600 m race of 12 runners: " << game->replay.frameCount() << " frames, " << bytes
              << " bytes\n";
    RecordProperty("GifBytes", static_cast<int>(bytes));
    const GifFile gif = ReadGif(GifPath());
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->ImageCount, game->replay.frameCount());
}

}  // namespace
}  // namespace brn::testing
