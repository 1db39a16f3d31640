#pragma once
// A replay's GIF read back with giflib, and its frames laid one over the other as a
// viewer shows them.

#include <gif_lib.h>

#include <filesystem>
#include <memory>

#include "screens/pixel_canvas.h"

namespace brn::testing {

struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};
using GifFile = std::unique_ptr<GifFileType, GifCloser>;

// The whole file; none when it cannot be read.
inline GifFile ReadGif(const std::filesystem::path& file) {
    int error = 0;
    GifFile gif(DGifOpenFileName(file.c_str(), &error));
    if (gif && DGifSlurp(gif.get()) != GIF_OK) gif.reset();
    return gif;
}

// Frame `index` of the file drawn over what the frames before it left.
inline void Compose(const GifFileType& gif, int index, PixelImage& screen) {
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

}  // namespace brn::testing
