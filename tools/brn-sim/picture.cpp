/*
 * Finds screens by name and paints one of them into a PNG file without a window. WritePicture
 * loads the language's bitmaps, paints a copy of the game on a PixelCanvas and enlarges the result
 * just before writing. Without BRN_HAVE_PNG, a second WritePicture with the same signature reports
 * that and returns false, while the name lookups work as before.
 */
#include "picture.h"

#include <array>
#include <memory>
#include <utility>

#include "raceday/odds.h"
#include "screens/paint.h"
#include "screens/pixel_canvas.h"
#include "world/file_access.h"

#ifdef BRN_HAVE_PNG
#include "png_image/png_image.h"
#endif

namespace brn::sim {
namespace {

// ScreenNames lists the names in this order. The 20 has to match the number of rows: with fewer
// rows, the entries left over would hold null names, which ScreenFromName must not compare.
constexpr std::array<std::pair<const char*, ScreenState>, 20> kScreenNames = {{
    {"title", ScreenTitle},
    {"race-menu", ScreenRaceMenu},
    {"jockeys-1", ScreenJockeyList1},
    {"jockeys-2", ScreenJockeyList2},
    {"jockeys-3", ScreenJockeyList3},
    {"last-week-1", ScreenLastWeek1},
    {"last-week-2", ScreenLastWeek2},
    {"last-week-3", ScreenLastWeek3},
    {"last-week-4", ScreenLastWeek4},
    {"last-week-5", ScreenLastWeek5},
    {"race-card", ScreenRaceCard},
    {"odds", ScreenOddsTable},
    {"prizes", ScreenPrizeTable},
    {"race-view", ScreenRaceView},
    {"result", ScreenRaceResult},
    {"top-horses", ScreenTopHorses},
    {"top-jockeys", ScreenTopJockeys},
    {"record-times", ScreenRecordTimes},
    {"hall-jockeys", ScreenHallJockeys},
    {"hall-horses", ScreenHallHorses},
}};

}  // namespace

std::optional<ScreenState> ScreenFromName(const std::string& name) {
    for (const auto& [screenName, state] : kScreenNames) {
        if (name == screenName) return state;
    }
    return std::nullopt;
}

std::string ScreenNames() {
    std::string names;
    for (const auto& [screenName, state] : kScreenNames) names += (names.empty() ? "" : ", ") + std::string(screenName);
    return names;
}

#ifdef BRN_HAVE_PNG
bool WritePicture(const Game& game, ScreenState screenState, int32_t zoom, Language language,
                  const std::filesystem::path& bitmaps, const std::filesystem::path& file, std::ostream& err) {
    const std::filesystem::path set = BitmapSetFolder(bitmaps, language);
    const GameBitmaps pictures = ReadGameBitmaps(set);
    for (std::size_t n = 0; n < pictures.size(); ++n) {
        // A width of 0 marks a picture that was not read. The whole set is tested before painting,
        // so a missing one fails the call whichever screen is asked for.
        if (pictures[n].width == 0) {
            err << Utf8FromPath(set / ("BITMAP" + std::to_string(n) + ".png")) << ": cannot be read\n";
            return false;
        }
    }
    // The odds table shows the odds as the shell works them out when it opens; the rest of
    // the game is drawn as it is, in the language asked for.
    auto shown = std::make_unique<Game>(game);
    // Set on the copy, so the caller's game keeps its own language.
    shown->language = language;
    if (screenState == ScreenOddsTable) TableOdds(*shown);
    ScreenContext screen;
    screen.screenState = screenState;
    PixelImage picture(kPictureWidth, kPictureHeight);
    PixelCanvas canvas(picture, pictures);
    PaintScreen(*shown, screen, canvas);
    // Zooming comes after painting, so the screen is laid out at the one size kPictureWidth by
    // kPictureHeight.
    if (!WritePng(Zoomed(picture, zoom), file)) {
        err << Utf8FromPath(file) << ": cannot be written\n";
        return false;
    }
    return true;
}
#else
bool WritePicture(const Game&, ScreenState, int32_t, Language, const std::filesystem::path&,
                  const std::filesystem::path&, std::ostream& err) {
    err << "this brn-sim was built without libpng and cannot write pictures\n";
    return false;
}
#endif

}  // namespace brn::sim
