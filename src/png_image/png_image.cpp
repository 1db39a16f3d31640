/*
 * Converts between PNG files and pictures whose pixels pack red, green and blue into one integer,
 * and finds and loads the numbered bitmaps of a language's set. Reading and writing both go
 * through libpng's simplified interface and a buffer of three bytes a pixel without row padding.
 * BitmapSetFolder gives a folder that ReadGameBitmaps can load, one ReadPng call a picture.
 */
#include "png_image/png_image.h"

#include <png.h>

#include <string>
#include <system_error>
#include <vector>

#include "screens/bitmap_sets.h"

namespace brn {

std::optional<PixelImage> ReadPng(const std::filesystem::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.string().c_str())) return std::nullopt;
    // Set after the header is read, which fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which depends on it.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> buffer(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, buffer.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    PixelImage pixels(static_cast<int32_t>(image.width), static_cast<int32_t>(image.height));
    for (std::size_t i = 0; i < pixels.pixels.size(); ++i) {
        // Bytes 0x12, 0x34, 0x56 become 0x123456.
        pixels.pixels[i] = static_cast<uint32_t>(buffer[3 * i]) << 16 | static_cast<uint32_t>(buffer[3 * i + 1]) << 8 |
                           buffer[3 * i + 2];
    }
    return pixels;
}

bool WritePng(const PixelImage& image, const std::filesystem::path& file) {
    if (image.width <= 0 || image.height <= 0) return false;
    std::vector<png_byte> buffer(image.pixels.size() * 3);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        buffer[3 * i] = static_cast<png_byte>(image.pixels[i] >> 16);
        buffer[3 * i + 1] = static_cast<png_byte>(image.pixels[i] >> 8);
        buffer[3 * i + 2] = static_cast<png_byte>(image.pixels[i]);
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB;
    const bool written = png_image_write_to_file(&png, file.string().c_str(), 0, buffer.data(), 0, nullptr) != 0;
    png_image_free(&png);
    if (!written) {
        // The error_code overload keeps a failed removal from throwing; the caller still gets
        // false.
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    }
    return written;
}

GameBitmaps ReadGameBitmaps(const std::filesystem::path& folder) {
    GameBitmaps bitmaps;
    for (std::size_t n = 0; n < bitmaps.size(); ++n) {
        if (std::optional<PixelImage> picture = ReadPng(folder / ("BITMAP" + std::to_string(n) + ".png"))) {
            bitmaps[n] = std::move(*picture);
        }
    }
    return bitmaps;
}

std::filesystem::path BitmapSetFolder(const std::filesystem::path& bitmaps, Language language) {
    const std::string_view subfolder = BitmapSetSubfolder(language);
    if (subfolder.empty()) return bitmaps;
    // A language whose set is not drawn yet shows its fallback's.
    const Language fallback = RowOf(language).fallback;
    std::error_code absent;
    // BITMAP0.png stands for the whole set, and a failed lookup counts as absent. A language that
    // is its own fallback ends the recursion, even when its folder is missing.
    if (fallback != language && !std::filesystem::exists(bitmaps / subfolder / "BITMAP0.png", absent))
        return BitmapSetFolder(bitmaps, fallback);
    return bitmaps / subfolder;
}

}  // namespace brn
