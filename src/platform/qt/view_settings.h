#pragma once
// The remembered settings on the desktop: the shell's schema (shell/remembered_settings.h)
// kept in an INI file of the user's configuration folder, brenlatto/brenlatto.ini, under
// the keys it has always had, never in the saved game. An option of the command line
// overrides them for one run.

#include <QLocale>
#include <QSettings>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "shell/remembered_settings.h"

namespace brn {

// A file that does not read as settings is left aside whole: every setting reads as
// unset, and so as its default. A file that cannot be written is reported on standard
// error, the first time only.
class IniSettingsStore : public SettingsStore {
  public:
    IniSettingsStore();
    std::optional<std::string> Read(const SettingSpec& setting) const override;
    void Write(const SettingSpec& setting, std::string_view text) override;

  private:
    // One reading of the file for every setting read: whether it read as settings is
    // known only to the reading that parsed it. A write goes through a reading of its own.
    // None when the file's name holds a FIFO or a device, which is never opened.
    std::unique_ptr<QSettings> file_;
};

// Every remembered setting, read from the INI file.
RememberedSettings LoadViewSettings();

// The system's language as a locale name ("ja_JP"), for FirstStartLanguage.
std::string SystemLanguageName(const QLocale& system = QLocale::system());
// The first start's language on a system of `system`'s language.
inline Language FirstStartLanguage(const QLocale& system) { return FirstStartLanguage(SystemLanguageName(system)); }
// "ja" and "en" as the command line gives them.
std::optional<Language> LanguageFromCode(const QString& code);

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
