#include "replay_gif/replay_gif.h"

#include <gif_lib.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "screens/paint.h"
#include "shell/window.h"

namespace brn {
namespace {

constexpr std::size_t kMaxColours = 256;

struct Area {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// The smallest rectangle holding every pixel in which two pictures of one size differ;
// a single pixel when they are equal, since every step keeps its frame.
Area ChangedArea(const PixelImage& before, const PixelImage& after) {
    int32_t left = after.width, top = after.height, right = -1, bottom = -1;
    for (int32_t y = 0; y < after.height; ++y) {
        for (int32_t x = 0; x < after.width; ++x) {
            if (before.At(x, y) == after.At(x, y)) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return Area{0, 0, 1, 1};
    return Area{left, top, right - left + 1, bottom - top + 1};
}

// The race pictures use a few dozen colours of the game's art; one table holds them all.
class Palette {
  public:
    bool Add(const PixelImage& image) {
        for (uint32_t rgb : image.pixels) {
            if (index_.contains(rgb)) continue;
            if (colours_.size() == kMaxColours) return false;
            index_.emplace(rgb, static_cast<GifPixelType>(colours_.size()));
            colours_.push_back(GifColorType{static_cast<GifByteType>(rgb >> 16), static_cast<GifByteType>(rgb >> 8),
                                            static_cast<GifByteType>(rgb)});
        }
        return true;
    }
    GifPixelType IndexOf(uint32_t rgb) const { return index_.at(rgb); }

    // A GIF colour table holds a power of two of at least two colours.
    std::vector<GifColorType> Table() const {
        std::size_t count = 2;
        while (count < colours_.size()) count *= 2;
        std::vector<GifColorType> table(count, GifColorType{0, 0, 0});
        std::copy(colours_.begin(), colours_.end(), table.begin());
        return table;
    }

  private:
    std::unordered_map<uint32_t, GifPixelType> index_;
    std::vector<GifColorType> colours_;
};

int WriteToStream(GifFileType* gif, const GifByteType* bytes, int length) {
    auto* out = static_cast<std::ofstream*>(gif->UserData);
    out->write(reinterpret_cast<const char*>(bytes), length);
    return out->good() ? length : 0;
}

class GifWriter {
  public:
    explicit GifWriter(std::ofstream& out) {
        int error = 0;
        gif_ = EGifOpen(&out, WriteToStream, &error);
        if (gif_) EGifSetGifVersion(gif_, true);
    }
    ~GifWriter() { Close(); }
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;

    bool Begin(int32_t width, int32_t height, const Palette& palette) {
        if (!gif_) return false;
        std::vector<GifColorType> table = palette.Table();
        ColorMapObject* map = GifMakeMapObject(static_cast<int>(table.size()), table.data());
        if (!map) return false;
        const bool ok = EGifPutScreenDesc(gif_, width, height, 8, 0, map) == GIF_OK;
        GifFreeMapObject(map);
        return ok;
    }

    bool Frame(const PixelImage& image, const Area& area, const Palette& palette) {
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSE_DO_NOT;
        control.DelayTime = kReplayFrameDelay;
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType extension[4];
        const std::size_t length = EGifGCBToExtension(&control, extension);
        if (EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) != GIF_OK) return false;
        if (EGifPutImageDesc(gif_, area.left, area.top, area.width, area.height, false, nullptr) != GIF_OK) {
            return false;
        }
        std::vector<GifPixelType> line(static_cast<std::size_t>(area.width));
        for (int32_t y = area.top; y < area.top + area.height; ++y) {
            for (int32_t x = 0; x < area.width; ++x) {
                line[static_cast<std::size_t>(x)] = palette.IndexOf(image.At(area.left + x, y));
            }
            if (EGifPutLine(gif_, line.data(), area.width) != GIF_OK) return false;
        }
        return true;
    }

    bool Close() {
        if (!gif_) return false;
        int error = 0;
        const bool ok = EGifCloseFile(gif_, &error) == GIF_OK;
        gif_ = nullptr;
        return ok;
    }

  private:
    GifFileType* gif_ = nullptr;
};

// Hands every frame's picture, at the export's zoom, to `visit`; stops at false.
bool ForEachFrame(const Game& game, const GameBitmaps& bitmaps, int32_t zoom,
                  const std::function<bool(int32_t, const PixelImage&)>& visit) {
    ReplayPictures pictures(game, bitmaps);
    for (int32_t frame = 0; frame < game.replay.frameCount(); ++frame) {
        if (!visit(frame, Zoomed(pictures.Draw(frame), zoom))) return false;
    }
    return true;
}

// Two passes over the pictures: the first gathers the colours for the file's one colour
// table, the second writes the frames.
bool WriteFrames(const Game& game, const GameBitmaps& bitmaps, int32_t zoom, std::ofstream& out) {
    Palette palette;
    int32_t width = 0;
    int32_t height = 0;
    const bool fits = ForEachFrame(game, bitmaps, zoom, [&](int32_t, const PixelImage& picture) {
        width = picture.width;
        height = picture.height;
        return palette.Add(picture);
    });
    if (!fits) return false;

    GifWriter writer(out);
    if (!writer.Begin(width, height, palette)) return false;
    PixelImage previous;
    const bool written = ForEachFrame(game, bitmaps, zoom, [&](int32_t frame, const PixelImage& picture) {
        const Area area = frame == 0 ? Area{0, 0, picture.width, picture.height} : ChangedArea(previous, picture);
        previous = picture;
        return writer.Frame(picture, area, palette);
    });
    return writer.Close() && written;
}

}  // namespace

ReplayPictures::ReplayPictures(const Game& game, const GameBitmaps& bitmaps)
    : game_(game), bitmaps_(bitmaps), view_(OpenReplayView(game.replay)), picture_(kClientWidth, kClientHeight) {
    screen_.screenState = ScreenReplay;
}

const PixelImage& ReplayPictures::Draw(int32_t frame) {
    screen_.replayFrame = frame;
    view_.frameFlag = frame != 0;
    PixelCanvas canvas(picture_, bitmaps_);
    PaintScreen(game_, screen_, view_, canvas);
    return picture_;
}

bool WriteReplayGif(const Game& game, const GameBitmaps& bitmaps, const std::filesystem::path& file, int32_t zoom) {
    if (!game.replay.available() || zoom < 1 || zoom > 2) return false;
    bool ok = false;
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        ok = WriteFrames(game, bitmaps, zoom, out);
        out.close();
        ok = ok && !out.fail();
    }
    if (!ok) {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    }
    return ok;
}

}  // namespace brn
