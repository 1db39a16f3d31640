/*
 * Supplies the fixed set of colours that the panel and tile drawing code picks from, as
 * compile-time constants plus two small colour groups. Each value is laid out as 0xAARRGGBB with
 * full alpha, which is also what an RGB32 image reports for its pixels, so exact comparisons work.
 * Being inline, the constants can sit in a header that several source files include.
 */
#pragma once
// The game's colours: a bright mid-90s palette of turf, dirt, white rails, navy panels
// and gold buttons.

#include <QRgb>

namespace brn::art {

inline constexpr QRgb kBlack = 0xFF000000;
inline constexpr QRgb kWhite = 0xFFFFFFFF;
inline constexpr QRgb kInk = 0xFF1A1008;  // outlines: a warm near-black

inline constexpr QRgb kTurf = 0xFF3C9C3C;
inline constexpr QRgb kTurfLight = 0xFF54B04C;  // mowing stripe
inline constexpr QRgb kTurfDark = 0xFF2C7C30;   // tufts
// Edges the runners and shades posts and rails on turf tiles; kDirtShadow does the same on dirt.
inline constexpr QRgb kTurfShadow = 0xFF246428;

inline constexpr QRgb kDirt = 0xFFB47C44;
inline constexpr QRgb kDirtLight = 0xFFC8925A;
inline constexpr QRgb kDirtDark = 0xFF94622E;  // grit and harrow lines
inline constexpr QRgb kDirtShadow = 0xFF7A4E24;

inline constexpr QRgb kRail = 0xFFF8F8F0;
inline constexpr QRgb kRailShade = 0xFFB8C0C0;
inline constexpr QRgb kSteel = 0xFFD0D4D0;
inline constexpr QRgb kSteelDark = 0xFF707870;
inline constexpr QRgb kGateGreen = 0xFF30885C;
inline constexpr QRgb kGateGreenLight = 0xFF58B080;

inline constexpr QRgb kRed = 0xFFD82828;
inline constexpr QRgb kRedDark = 0xFF901414;
inline constexpr QRgb kYellow = 0xFFF8D838;
inline constexpr QRgb kBlue = 0xFF2850C8;
inline constexpr QRgb kBlueDark = 0xFF182C80;

// In the race frame kNavy fills the panel, kNavyLight dots its lattice and kNavyDark backs the
// title plate.
inline constexpr QRgb kNavy = 0xFF1C2A5C;
inline constexpr QRgb kNavyDark = 0xFF101838;
inline constexpr QRgb kNavyLight = 0xFF34488C;
inline constexpr QRgb kNavyLine = 0xFF5068B0;

inline constexpr QRgb kGold = 0xFFD0A038;
inline constexpr QRgb kGoldLight = 0xFFF8DC78;
inline constexpr QRgb kGoldDark = 0xFF7C5614;
inline constexpr QRgb kCream = 0xFFFFF4C8;
inline constexpr QRgb kBrownText = 0xFF3C2408;

inline constexpr QRgb kSky = 0xFF78B8F0;
inline constexpr QRgb kSkyLight = 0xFFA8D4F8;
inline constexpr QRgb kSkyHigh = 0xFF5898E0;
inline constexpr QRgb kCloud = 0xFFF8FCFF;
inline constexpr QRgb kCloudShade = 0xFFD0E0F0;
inline constexpr QRgb kHill = 0xFF5C9C70;
inline constexpr QRgb kHillFar = 0xFF8CB8A8;
inline constexpr QRgb kStandGrey = 0xFFB8BCC4;
inline constexpr QRgb kStandCrowd = 0xFF586070;

// Horse coats: base, shade, highlight, mane and tail.
struct Coat {
    // Coats are initialised by position and the fields share one type, so reordering them would
    // swap colours without a compile error.
    QRgb base;
    QRgb shade;
    QRgb light;
    // Runner tiles draw the legs in this colour too.
    QRgb mane;
};
inline constexpr Coat kBay{0xFF9C5628, 0xFF6C3418, 0xFFC07840, 0xFF201008};
inline constexpr Coat kChestnut{0xFFC86C2C, 0xFF904418, 0xFFE8904C, 0xFF8C3C10};
inline constexpr Coat kDarkBay{0xFF4C2C1C, 0xFF2C180C, 0xFF74482C, 0xFF100804};
inline constexpr Coat kGrey{0xFFC8C8C8, 0xFF8C8C94, 0xFFF0F0F0, 0xFF686870};

// Racing silks: jacket, its shade, cap.
struct Silks {
    QRgb jacket;
    QRgb shade;
    QRgb cap;
};

}  // namespace brn::art
