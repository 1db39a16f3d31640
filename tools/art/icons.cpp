// The game's icon for the desktop's menu: a bay racehorse's head with a white blaze and a
// red bridle, looking out of a turf-green badge. The 16 and 24 pixel masters are drawn
// pixel by pixel; the larger sizes are whole-number enlargements of a master, every pixel
// a square block, so the icon stays pixel art at every size.

#include "artwork.h"
#include "palette.h"
#include "pixels.h"

#include <vector>

namespace brn::art {
namespace {

// Letters of the masters; '.' is transparent.
const Palette kIconPalette{{'k', kInk},       {'g', kTurf},     {'G', kTurfLight}, {'b', kBay.base}, {'s', kBay.shade},
                           {'l', kBay.light}, {'m', kBay.mane}, {'w', kWhite},     {'W', kRail},     {'r', kRed}};

// clang-format off
const std::vector<const char*> kMaster16{
    "..kkkkkkkkkkkk..",
    ".kGGGGGGkGGkGGk.",
    "kGGGGGGkbkkbkGGk",
    "kgggggkbbbbbmkgk",
    "kggggkbwbbbbbmkk",
    "kGGGkbwbkbbbbmkk",
    "kGGkbwbbbbbbbbmk",
    "kggkbwbbbbbbbbmk",
    "kgkbwbbbbbbbbbmk",
    "kkbwbbrrbbbbbbmk",
    "kbbbbrbbbbbbbbmk",
    "kkbsrbbkkbbbbbmk",
    "kgkssskkbbbbbbmk",
    "kggkkkgkbbbbbbbk",
    ".kGGGGGkbbbbbbk.",
    "..kkkkkkkkkkkk..",
};

const std::vector<const char*> kMaster24{
    "...kkkkkkkkkkkkkkkkkk...",
    "..kGGGGGGGGGGkGGGkGGGk..",
    ".kGGGGGGGGGGkbkGkbkGGGk.",
    "kggggggggggkbbbkbbkggggk",
    "kggggggggggkblbbbbmkgggk",
    "kGGGGGGGGGkbblbbbbmmkGGk",
    "kGGGGGGGGkbbwwbbbbbmmkGk",
    "kggggggggkbwwbbbbbbbmkgk",
    "kgggggggkbbwbbkkbbbbmmkk",
    "kGGGGGGkbbwwbkWkbbbbbmkk",
    "kGGGGGkbbwwbbbkbbbbbbbmk",
    "kgggggkbwwbbbbbbbbbbbbmk",
    "kggggkbbwbbbbbbbbbbbbbmk",
    "kGGGkbbwwbbbbbbbsbbbbbmk",
    "kGGkbbwwbbbrrbbbsbbbbbmk",
    "kggkbwwbbrrbbbbsbbbbbbmk",
    "kgkbbbbrrbbbbbsbbbbbbbmk",
    "kksssrrbbbbkbbbbbbbbbbmk",
    "kksksssbbbbkbbbbbbbbbbmk",
    "kgksssssskkkbbbbbbbbbbmk",
    "kggkkkkkkgkbbbbbbbbbbbbk",
    ".kGGGGGGGGkbbbbbbbbbbbk.",
    "..kGGGGGGGkbbbbbbbbbbk..",
    "...kkkkkkkkkkkkkkkkkk...",
};
// clang-format on

QImage DrawMaster(const std::vector<const char*>& rows) {
    const int size = static_cast<int>(rows.size());
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    DrawRows(image, 0, 0, rows, kIconPalette);
    return image;
}

}  // namespace

QImage EnlargeIcon(const QImage& master, int factor) {
    QImage large(master.width() * factor, master.height() * factor, QImage::Format_ARGB32);
    for (int y = 0; y < large.height(); ++y)
        for (int x = 0; x < large.width(); ++x) large.setPixel(x, y, master.pixel(x / factor, y / factor));
    return large;
}

std::array<QImage, kIconCount> DrawIcons() {
    const QImage drawn16 = DrawMaster(kMaster16);
    const QImage drawn24 = DrawMaster(kMaster24);
    std::array<QImage, kIconCount> icons;
    for (int i = 0; i < kIconCount; ++i) {
        const int size = kIconSizes[i];
        const QImage& master = size % 24 == 0 ? drawn24 : drawn16;
        icons[i] = size == master.width() ? master : EnlargeIcon(master, size / master.width());
    }
    return icons;
}

}  // namespace brn::art
