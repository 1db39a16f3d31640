#pragma once
// What the player chose around the game, remembered between runs and never in the saved
// game: the zoom, full screen, the race speed, the language, the riding rule and the
// page's storage notice. One schema says each setting's key, type, default and bounds;
// a front-end keeps the texts in a store of its own (the desktop an INI file, the page
// the browser's storage) and every stored text becomes a value here, in one place: a
// missing, damaged or out-of-range text reads as the default.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "raceday/riding_keys.h"
#include "world/languages.h"

namespace brn {

inline constexpr int32_t kMaxZoom = 4;
// The share of the screen's available height a window may take on the first start.
inline constexpr double kFirstStartHeightShare = 0.85;

// The race timer's interval at standard speed.
inline constexpr int32_t kRaceTimerMilliseconds = 100;
// 1 standard, 2 and 4 times faster.
inline constexpr std::array<int32_t, 3> kRaceSpeeds = {1, 2, 4};
bool IsRaceSpeed(int32_t speed);
// The race timer's interval at a speed: only the interval changes, never the steps. A
// speed that is none of kRaceSpeeds runs at standard speed.
int32_t RaceIntervalMilliseconds(int32_t speed);

enum class SettingId { Zoom, FullScreen, RaceSpeed, Language, RidingRule, StorageNoticeSeen };
inline constexpr std::size_t kSettingCount = 6;

enum class SettingType {
    Integer,  // a decimal number, one of `allowed`
    Boolean,  // "true" or "false"; only "true" is on
    Word,     // one of `words`; the value is the word's index
};

struct SettingSpec {
    SettingId id;
    std::string_view key;      // the desktop's INI key, "section/name"
    std::string_view pageKey;  // the page's storage key, after "brenlatto."
    SettingType type;
    // Nothing: unset until the player first chooses; the front-end then decides from the
    // screen (the zoom) or the system (the language).
    std::optional<int32_t> defaultValue;
    std::span<const int32_t> allowed;         // Integer
    std::span<const std::string_view> words;  // Word
};

// Every setting, in SettingId's order.
const std::array<SettingSpec, kSettingCount>& SettingsSchema();
const SettingSpec& SpecOf(SettingId id);

// The stored text of a setting as its value: the default for a text that is missing,
// unreadable or out of bounds.
std::optional<int32_t> SettingFromText(const SettingSpec& setting, std::optional<std::string_view> text);
// A value as the setting may hold it: the value within bounds, else the default.
std::optional<int32_t> SettingWithinBounds(const SettingSpec& setting, int32_t value);
// A value as it is stored; nothing for a value out of bounds.
std::optional<std::string> SettingText(const SettingSpec& setting, int32_t value);

// Where a front-end keeps the texts, by the setting's key (or page key).
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    // Nothing when the setting was never stored or the store cannot be read.
    virtual std::optional<std::string> Read(const SettingSpec& setting) const = 0;
    virtual void Write(const SettingSpec& setting, std::string_view text) = 0;
};

std::optional<int32_t> ReadSetting(const SettingsStore& store, SettingId id);
// A value out of bounds is not written.
void WriteSetting(SettingsStore& store, SettingId id, int32_t value);

// Every setting, typed.
struct RememberedSettings {
    std::optional<int32_t> zoom;  // unset before the first choice
    bool fullScreen = false;
    int32_t raceSpeed = 1;
    std::optional<Language> language;  // unset before the first choice
    RidingRule ridingRule = RidingRule::Original;
    bool storageNoticeSeen = false;

    bool operator==(const RememberedSettings&) const = default;
};
RememberedSettings ReadRememberedSettings(const SettingsStore& store);

// A language's code (world/languages.h: "ja", "en", "zh-Hans", "qps"), in the stores, on
// the command line and in the page's address.
std::string_view LanguageCode(Language language);
std::optional<Language> LanguageFromCode(std::string_view code);
// The first start's language from the system's (a locale name such as "ja_JP" or a
// language tag such as "ja-JP"): the offered language that claims it (LanguageOfLocale).
Language FirstStartLanguage(std::string_view systemLanguage);
// The language a run starts in: the one asked for on the command line (or the address),
// else the one the player chose last, else the first start's.
Language StartLanguage(std::optional<Language> given, std::optional<Language> remembered,
                       std::string_view systemLanguage);

// The zoom a run starts at: the one asked for, else the one the player chose last, else
// `firstStartZoom` (the largest that fits a share of the screen); never more than
// `largestZoom`, the largest that fits. `givenTooLarge` says the asked one was cut.
struct StartZoom {
    int32_t zoom = 1;
    bool givenTooLarge = false;

    bool operator==(const StartZoom&) const = default;
};
StartZoom StartZoomFor(std::optional<int32_t> given, std::optional<int32_t> remembered, int32_t firstStartZoom,
                       int32_t largestZoom);

}  // namespace brn
