// The replay's GIF, read back with giflib: the starting picture and one frame per step
// of a 1,000 m race, each a tenth of a second, each equal to the picture the replay
// screen shows at that step; only what changed is stored; zoom 2 doubles every pixel.

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "replay_gif/game_pictures.h"
#include "replay_gif/gif_frames.h"
#include "replay_gif/replay_gif.h"
#include "screens/paint.h"
#include "world/file_access.h"

namespace brn::testing {
namespace {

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
        ASSERT_TRUE(fromFile == Zoomed(pictures.Draw(frame), 2)) << "frame " << frame;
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

// The GIF reaches its name whole or not at all: an earlier file of that name stays as it
// was when the disk fills up or the writing is stopped, and no temporary file is left; a
// link of that name is refused, and what it leads to is never written.
TEST_F(ReplayGifTest, AFailedGifLeavesTheEarlierFileAndALinkIsNeverFollowed) {
    RunRace(5, 1000);
    const std::string earlier = "an earlier replay";
    auto putEarlier = [&] {
        std::filesystem::remove(GifPath());
        std::ofstream(GifPath(), std::ios::binary) << earlier;
    };
    auto contents = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::optional<std::vector<uint8_t>> bytes = ReplayGifBytes(*game, Bitmaps(), 1);
    ASSERT_TRUE(bytes);
    for (std::size_t limit : {std::size_t{0}, std::size_t{1}, bytes->size() / 2, bytes->size() - 1}) {
        SCOPED_TRACE(limit);
        putEarlier();
        const ScopedWriteLimit full(limit);
        EXPECT_FALSE(WriteReplayGif(*game, Bitmaps(), GifPath(), 1));
        EXPECT_EQ(contents(GifPath()), earlier);
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
        }
    }
    putEarlier();
    EXPECT_FALSE(WriteReplayGif(*game, Bitmaps(), GifPath(), 1, [](int32_t, int32_t) { return false; }));
    EXPECT_EQ(contents(GifPath()), earlier);

    const std::filesystem::path outside = folder / "outside";
    std::filesystem::create_directories(outside);
    const std::filesystem::path target = outside / "target.gif";
    std::ofstream(target, std::ios::binary) << earlier;
    std::filesystem::remove(GifPath());
    std::filesystem::create_symlink(target, GifPath());
    EXPECT_FALSE(WriteReplayGif(*game, Bitmaps(), GifPath(), 1));
    EXPECT_TRUE(std::filesystem::is_symlink(GifPath()));
    EXPECT_EQ(contents(target), earlier);

    std::filesystem::remove(GifPath());
    putEarlier();
    ASSERT_TRUE(WriteReplayGif(*game, Bitmaps(), GifPath(), 1));
    const std::string written = contents(GifPath());
    EXPECT_TRUE(std::vector<uint8_t>(written.begin(), written.end()) == *bytes);
}

// What a file shows, frame by frame: each frame's place and its pixels' colours, as
// giflib decodes them, in one FNV-1a digest.
uint64_t DecodedFramesDigest(const GifFileType& gif) {
    uint64_t digest = 14695981039346656037ull;
    auto add = [&digest](uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) {
            digest ^= (value >> shift) & 0xFFu;
            digest *= 1099511628211ull;
        }
    };
    for (int index = 0; index < gif.ImageCount; ++index) {
        const SavedImage& frame = gif.SavedImages[index];
        const GifImageDesc& desc = frame.ImageDesc;
        const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif.SColorMap;
        for (int value : {desc.Left, desc.Top, desc.Width, desc.Height}) add(static_cast<uint32_t>(value));
        for (int i = 0; i < desc.Width * desc.Height; ++i) {
            const GifColorType& colour = map->Colors[frame.RasterBits[i]];
            add(static_cast<uint32_t>(colour.Red) << 16 | static_cast<uint32_t>(colour.Green) << 8 | colour.Blue);
        }
    }
    return digest;
}

// The writer that enlarges only what changed writes the frames the one before it wrote,
// which enlarged and compared every whole frame: their digests, taken from its files.
TEST(ReplayGifFramesTest, TheLongestRaceShowsWhatItShowedBefore) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "brn_replay_gif_frames.gif";
    auto game = fixtures::MakeSmallGame();
    fixtures::PutStarterCalendar(game->world);
    RunReplayedRace(*game, 12, 3600);
    ASSERT_GT(game->replay.frameCount(), 100);
    struct Case {
        int32_t zoom;
        uint64_t digest;
    };
    for (const Case& c : {Case{1, 0x0db41ce490ef60ccull}, Case{2, 0xffedd91f54040e7eull}}) {
        ASSERT_TRUE(WriteReplayGif(*game, Bitmaps(), file, c.zoom));
        const GifFile gif = ReadGif(file);
        ASSERT_TRUE(gif);
        EXPECT_EQ(gif->ImageCount, game->replay.frameCount());
        EXPECT_EQ(DecodedFramesDigest(*gif), c.digest)
            << "zoom " << c.zoom << std::hex << " digest 0x" << DecodedFramesDigest(*gif);
    }
    std::filesystem::remove(file);
}

// The writer tells how far it is, two steps a frame, and stops when told to: then no
// file is left, not even a part of one.
TEST_F(ReplayGifTest, ProgressIsToldAndStoppingLeavesNoFile) {
    RunRace(8, 1000);
    const int32_t frames = game->replay.frameCount();
    std::vector<int32_t> done;
    ASSERT_TRUE(WriteReplayGif(*game, Bitmaps(), GifPath(), 2, [&](int32_t step, int32_t total) {
        EXPECT_EQ(total, 2 * frames);
        done.push_back(step);
        return true;
    }));
    ASSERT_EQ(done.size(), static_cast<std::size_t>(2 * frames));
    for (std::size_t k = 0; k < done.size(); ++k) ASSERT_EQ(done[k], static_cast<int32_t>(k) + 1);

    for (int32_t stopAt : {1, frames, frames + 1, 2 * frames}) {
        SCOPED_TRACE(stopAt);
        std::filesystem::remove(GifPath());
        EXPECT_FALSE(
            WriteReplayGif(*game, Bitmaps(), GifPath(), 2, [&](int32_t step, int32_t) { return step < stopAt; }));
        EXPECT_FALSE(std::filesystem::exists(GifPath()));
    }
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
