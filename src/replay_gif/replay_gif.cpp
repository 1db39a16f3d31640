#include "replay_gif/replay_gif.h"

#include <gif_lib.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "screens/canvas.h"
#include "screens/paint.h"
#include "world/file_access.h"

namespace brn {
namespace {

constexpr std::size_t kMaxColours = 256;

using Area = PixelArea;

// A picture's area at the file's zoom. An unchanged picture still keeps its frame, of
// the single pixel at the top left.
Area AtZoom(const Area& area, int32_t zoom) {
    if (area.width == 0) return Area{0, 0, 1, 1};
    return Area{area.left * zoom, area.top * zoom, area.width * zoom, area.height * zoom};
}

// The race pictures use a few dozen colours of the game's art; one table holds them all,
// in the order they first appear, row by row, frame by frame.
class Palette {
  public:
    // The colours of `area` of `image`, which holds no new colour outside it.
    bool Add(const PixelImage& image, const Area& area) {
        uint32_t last = kNoColour;
        for (int32_t y = area.top; y < area.top + area.height; ++y) {
            for (int32_t x = area.left; x < area.left + area.width; ++x) {
                const uint32_t rgb = image.At(x, y);
                if (rgb == last) continue;
                last = rgb;
                if (!Add(rgb)) return false;
            }
        }
        return true;
    }
    GifPixelType IndexOf(uint32_t rgb) const {
        // Neighbouring pixels mostly share a colour.
        if (rgb != lastRgb_) {
            lastRgb_ = rgb;
            lastIndex_ = index_.at(rgb);
        }
        return lastIndex_;
    }

    // A GIF colour table holds a power of two of at least two colours.
    std::vector<GifColorType> Table() const {
        std::size_t count = 2;
        while (count < colours_.size()) count *= 2;
        std::vector<GifColorType> table(count, GifColorType{0, 0, 0});
        std::copy(colours_.begin(), colours_.end(), table.begin());
        return table;
    }

  private:
    bool Add(uint32_t rgb) {
        if (index_.contains(rgb)) return true;
        if (colours_.size() == kMaxColours) return false;
        index_.emplace(rgb, static_cast<GifPixelType>(colours_.size()));
        colours_.push_back(GifColorType{static_cast<GifByteType>(rgb >> 16), static_cast<GifByteType>(rgb >> 8),
                                        static_cast<GifByteType>(rgb)});
        return true;
    }

    std::unordered_map<uint32_t, GifPixelType> index_;
    std::vector<GifColorType> colours_;
    static constexpr uint32_t kNoColour = 0xFFFFFFFFu;  // pictures hold 0xRRGGBB only

    mutable uint32_t lastRgb_ = kNoColour;
    mutable GifPixelType lastIndex_ = 0;
};

int AppendToBytes(GifFileType* gif, const GifByteType* bytes, int length) {
    auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
    out->insert(out->end(), bytes, bytes + length);
    return length;
}

class GifWriter {
  public:
    explicit GifWriter(std::vector<uint8_t>& out) {
        int error = 0;
        gif_ = EGifOpen(&out, AppendToBytes, &error);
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

    // `area` of the zoom 1 `image`, every pixel written as a square of zoom x zoom.
    bool Frame(const PixelImage& image, const Area& area, int32_t zoom, const Palette& palette) {
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSE_DO_NOT;
        control.DelayTime = kReplayFrameDelay;
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType extension[4];
        const std::size_t length = EGifGCBToExtension(&control, extension);
        if (EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) != GIF_OK) return false;
        const Area zoomed = AtZoom(area, zoom);
        if (EGifPutImageDesc(gif_, zoomed.left, zoomed.top, zoomed.width, zoomed.height, false, nullptr) != GIF_OK) {
            return false;
        }
        if (area.width == 0) {
            GifPixelType corner = palette.IndexOf(image.At(0, 0));
            return EGifPutLine(gif_, &corner, 1) == GIF_OK;
        }
        std::vector<GifPixelType> line(static_cast<std::size_t>(zoomed.width));
        for (int32_t y = area.top; y < area.top + area.height; ++y) {
            for (int32_t x = 0; x < area.width; ++x) {
                const GifPixelType index = palette.IndexOf(image.At(area.left + x, y));
                std::fill_n(line.begin() + static_cast<std::ptrdiff_t>(x) * zoom, zoom, index);
            }
            for (int32_t k = 0; k < zoom; ++k) {
                if (EGifPutLine(gif_, line.data(), zoomed.width) != GIF_OK) return false;
            }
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

// Counts the work done, two steps a frame, and asks whether to go on.
class Progress {
  public:
    Progress(const ReplayProgress& report, int32_t frames) : report_(report), total_(2 * frames) {}
    bool Step() {
        ++done_;
        return !report_ || report_(done_, total_);
    }

  private:
    const ReplayProgress& report_;
    int32_t total_;
    int32_t done_ = 0;
};

// Two passes over the pictures at zoom 1: the first finds what each frame changed and
// gathers the colours for the file's one colour table, the second writes the frames,
// enlarging only what changed.
bool WriteFrames(const Game& game, const GameBitmaps& bitmaps, int32_t zoom, std::vector<uint8_t>& out,
                 const ReplayProgress& report) {
    const int32_t frames = game.replay.frameCount();
    Progress progress(report, frames);
    std::vector<Area> areas(static_cast<std::size_t>(frames));
    Palette palette;
    {
        ReplayPictures pictures(game, bitmaps);
        PixelImage previous;
        for (int32_t frame = 0; frame < frames; ++frame) {
            const PixelImage& picture = pictures.Draw(frame);
            const Area area = frame == 0 ? Area{0, 0, picture.width, picture.height} : ChangedArea(previous, picture);
            if (!palette.Add(picture, area) || !progress.Step()) return false;
            areas[static_cast<std::size_t>(frame)] = area;
            previous = picture;
        }
    }
    GifWriter writer(out);
    if (!writer.Begin(kPictureWidth * zoom, kPictureHeight * zoom, palette)) return false;
    ReplayPictures pictures(game, bitmaps);
    for (int32_t frame = 0; frame < frames; ++frame) {
        const PixelImage& picture = pictures.Draw(frame);
        if (!writer.Frame(picture, areas[static_cast<std::size_t>(frame)], zoom, palette) || !progress.Step()) {
            return false;
        }
    }
    return writer.Close();
}

}  // namespace

std::optional<std::vector<uint8_t>> ReplayGifBytes(const Game& game, const GameBitmaps& bitmaps, int32_t zoom,
                                                   const ReplayProgress& progress) {
    if (!game.replay.available() || zoom < 1 || zoom > 2) return std::nullopt;
    std::vector<uint8_t> bytes;
    if (!WriteFrames(game, bitmaps, zoom, bytes, progress)) return std::nullopt;
    return bytes;
}

// The whole file is made in memory first: a stopped or failed GIF never touches the disk,
// and the file layer's atomic write puts it in place, replacing a link of that name
// rather than writing through it.
bool WriteReplayGif(const Game& game, const GameBitmaps& bitmaps, const std::filesystem::path& file, int32_t zoom,
                    const ReplayProgress& progress) {
    const std::optional<std::vector<uint8_t>> bytes = ReplayGifBytes(game, bitmaps, zoom, progress);
    return bytes && WriteFileAtomically(file, *bytes);
}

}  // namespace brn
