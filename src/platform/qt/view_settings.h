#pragma once
// How the player looks at the game, beside the game itself: the zoom, full screen, the
// race speed and the language. They are remembered between runs in an INI file of the user's configuration
// folder (never in the saved game), and an option of the command line overrides them for
// one run.

#include <QLocale>
#include <QSize>
#include <QString>
#include <optional>

#include "raceday/riding_keys.h"
#include "world/language.h"

namespace brn {

inline constexpr int kMaxZoom = 4;
// The share of the screen's available height a window may take on the first start.
inline constexpr double kFirstStartHeightShare = 0.85;

// 1 standard, 2 and 4 times faster.
inline constexpr bool IsRaceSpeed(int speed) { return speed == 1 || speed == 2 || speed == 4; }
// The race timer's interval at a speed: only the interval changes, never the steps.
inline constexpr int RaceIntervalMilliseconds(int speed) { return 100 / speed; }

struct ViewSettings {
    std::optional<int> zoom;  // unset before the first choice
    bool fullScreen = false;
    int speed = 1;
    std::optional<Language> language = std::nullopt;  // unset before the first choice
};

// "ja" and "en", in the settings file and on the command line.
QString LanguageCode(Language language);
std::optional<Language> LanguageFromCode(const QString& code);
// The first start's language: Japanese on a system whose language is Japanese, English on
// any other.
Language FirstStartLanguage(const QLocale& system);
// The language a run starts in: --lang's, else the one the player chose last, else the
// first start's.
Language StartLanguage(std::optional<Language> given, std::optional<Language> remembered);

// Unreadable or unknown values read as unset or standard, and so does everything in a
// file that does not read as settings.
ViewSettings LoadViewSettings();
// A file that cannot be written is reported on standard error, the first time only.
void SaveViewSettings(const ViewSettings& settings);

// The riding rule the player chose in the settings dialog is kept in the same file, not
// in the saved game, so that any build loads any save. Unknown values read as the original.
RidingRule LoadRidingRule();
void SaveRidingRule(RidingRule rule);

// The largest zoom from 1 to kMaxZoom at which `windowAt(zoom)` fits within `room`; 1
// when none fits.
template <class WindowSizeAt>
int LargestFittingZoom(QSize room, WindowSizeAt windowAt) {
    int zoom = 1;
    for (int candidate = 2; candidate <= kMaxZoom; ++candidate) {
        const QSize window = windowAt(candidate);
        if (window.width() <= room.width() && window.height() <= room.height()) zoom = candidate;
    }
    return zoom;
}

// The largest integer zoom at which the 374 x 356 picture fits into `area` device pixels,
// at least 1.
int LargestPictureZoom(QSize area);

}  // namespace brn
