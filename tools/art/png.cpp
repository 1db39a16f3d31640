#include "png.h"

#include <QtEndian>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace brn::art {
namespace {

uint32_t Crc32(const QByteArray& bytes) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (char byte : bytes) crc = table[(crc ^ static_cast<uint8_t>(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void AppendBigEndian(QByteArray& out, uint32_t value) {
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

void AppendChunk(QByteArray& out, const char* type, const QByteArray& data) {
    AppendBigEndian(out, static_cast<uint32_t>(data.size()));
    QByteArray typed = QByteArray(type, 4) + data;
    out.append(typed);
    AppendBigEndian(out, Crc32(typed));
}

// A picture with an alpha channel that is not opaque everywhere (an icon) keeps its
// alpha; every other picture is stored opaque.
bool HasTransparency(const QImage& image) {
    if (!image.hasAlphaChannel()) return false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 255) return true;
    return false;
}

// The colour stored for a pixel: opaque pictures drop the alpha byte; in a transparent
// one every fully transparent pixel is the same transparent black.
QRgb Stored(const QImage& image, int x, int y, bool transparent) {
    QRgb rgb = image.pixel(x, y);
    if (!transparent) return rgb | 0xFF000000u;
    return qAlpha(rgb) == 0 ? 0u : rgb;
}

// The palette of the picture, colours in the order they first appear, or nothing when
// there are more than 256.
std::vector<QRgb> Colours(const QImage& image, bool transparent) {
    std::vector<QRgb> colours;
    std::map<QRgb, int> seen;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            QRgb rgb = Stored(image, x, y, transparent);
            if (seen.emplace(rgb, static_cast<int>(colours.size())).second) {
                colours.push_back(rgb);
                if (colours.size() > 256) return {};
            }
        }
    return colours;
}

// The alpha of each palette entry up to the last one that is not opaque.
QByteArray PaletteAlpha(const std::vector<QRgb>& colours) {
    QByteArray alpha;
    for (QRgb rgb : colours) alpha.append(static_cast<char>(qAlpha(rgb)));
    while (!alpha.isEmpty() && static_cast<uint8_t>(alpha.back()) == 255) alpha.chop(1);
    return alpha;
}

}  // namespace

QByteArray EncodePng(const QImage& image) {
    const bool transparent = HasTransparency(image);
    const std::vector<QRgb> colours = Colours(image, transparent);
    const bool indexed = !colours.empty();
    std::map<QRgb, int> index;
    for (size_t i = 0; i < colours.size(); ++i) index[colours[i]] = static_cast<int>(i);

    // Every row starts with filter type 0 (none).
    QByteArray raw;
    for (int y = 0; y < image.height(); ++y) {
        raw.append('\0');
        for (int x = 0; x < image.width(); ++x) {
            QRgb rgb = Stored(image, x, y, transparent);
            if (indexed) {
                raw.append(static_cast<char>(index[rgb]));
            } else {
                raw.append(static_cast<char>(qRed(rgb)));
                raw.append(static_cast<char>(qGreen(rgb)));
                raw.append(static_cast<char>(qBlue(rgb)));
                if (transparent) raw.append(static_cast<char>(qAlpha(rgb)));
            }
        }
    }

    QByteArray header;
    AppendBigEndian(header, static_cast<uint32_t>(image.width()));
    AppendBigEndian(header, static_cast<uint32_t>(image.height()));
    char colourType = 2;  // RGB
    if (indexed) {
        colourType = 3;  // palette
    } else if (transparent) {
        colourType = 6;  // RGBA
    }
    header.append(char(8));  // bit depth
    header.append(colourType);
    header.append(3, '\0');  // deflate, adaptive filters, no interlace

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(png, "IHDR", header);
    if (indexed) {
        QByteArray palette;
        for (QRgb rgb : colours) {
            palette.append(static_cast<char>(qRed(rgb)));
            palette.append(static_cast<char>(qGreen(rgb)));
            palette.append(static_cast<char>(qBlue(rgb)));
        }
        AppendChunk(png, "PLTE", palette);
        if (transparent) AppendChunk(png, "tRNS", PaletteAlpha(colours));
    }
    // qCompress gives a zlib stream behind a four-byte length of its own.
    AppendChunk(png, "IDAT", qCompress(raw, 9).mid(4));
    AppendChunk(png, "IEND", {});
    return png;
}

}  // namespace brn::art
