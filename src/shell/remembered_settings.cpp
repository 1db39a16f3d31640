/*
 * Turns the stored texts of the player's choices into typed values and back, and settles the
 * language and zoom a run starts with. Reading passes a text through Parse and then the bounds
 * check, and a text that fails either becomes the setting's default; writing passes through the
 * same bounds check, and a refused value leaves the store as it was. Both directions follow one
 * constant table, where a setting's type picks how its text is read and written. Nothing is kept
 * between calls: the caller brings the store.
 */
#include "shell/remembered_settings.h"

#include <algorithm>
#include <charconv>

namespace brn {
namespace {

// Must list as many zooms as kMaxZoom says: a larger kMaxZoom alone would fill the array up with
// 0, which would then pass as an allowed zoom.
constexpr std::array<int32_t, kMaxZoom> kZooms = {1, 2, 3, 4};
// RidingRuleName's words, in RidingRule's order.
constexpr std::array<std::string_view, 2> kRidingRuleWords = {"original", "new"};

// The keys are the ones the desktop's INI file and the page's storage have always had, so
// that a player's remembered choices read the same.
constexpr std::array<SettingSpec, kSettingCount> kSchema = {{
    {SettingId::Zoom, "view/zoom", "zoom", SettingType::Integer, std::nullopt, kZooms, {}},
    {SettingId::FullScreen, "view/fullScreen", "fullScreen", SettingType::Boolean, 0, {}, {}},
    {SettingId::RaceSpeed, "view/raceSpeed", "speed", SettingType::Integer, 1, kRaceSpeeds, {}},
    {SettingId::Language, "view/language", "language", SettingType::Word, std::nullopt, {}, kLanguageCodes},
    {SettingId::RidingRule, "game/ridingRule", "ridingRule", SettingType::Word, 0, {}, kRidingRuleWords},
    {SettingId::StorageNoticeSeen, "page/storageNoticeSeen", "storageNoticeSeen", SettingType::Boolean, 0, {}, {}},
}};

// An integer is checked against a list, not a range: race speed 3 is refused although 2 and 4 are
// allowed.
bool IsAllowed(const SettingSpec& setting, int32_t value) {
    switch (setting.type) {
        case SettingType::Integer:
            return std::find(setting.allowed.begin(), setting.allowed.end(), value) != setting.allowed.end();
        case SettingType::Boolean:
            return value == 0 || value == 1;
        case SettingType::Word:
            return value >= 0 && static_cast<std::size_t>(value) < setting.words.size();
    }
    return false;
}

// A decimal number and nothing else around it.
std::optional<int32_t> Decimal(std::string_view text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars skips no leading blanks and takes no plus sign. An empty or overflowing text
    // comes back as a fault, and "2x" stops before its end, so all of them are refused.
    const auto [stop, fault] = std::from_chars(text.data(), end, value);
    if (fault != std::errc() || stop != end) return std::nullopt;
    return value;
}

// Checks only the form of an integer: "3" for the race speed parses as 3, and SettingWithinBounds
// then makes it the default 1.
std::optional<int32_t> Parse(const SettingSpec& setting, std::string_view text) {
    switch (setting.type) {
        case SettingType::Integer:
            return Decimal(text);
        case SettingType::Boolean:
            // Only the word the game writes turns a setting on: any other text a damaged
            // file holds would otherwise read as true.
            return text == "true" ? 1 : 0;
        case SettingType::Word: {
            const auto found = std::find(setting.words.begin(), setting.words.end(), text);
            if (found == setting.words.end()) return std::nullopt;
            // The position in the list is the value, so the words must stay in the order of the
            // enum they are cast to: "new" is 1, RidingRule::New.
            return static_cast<int32_t>(found - setting.words.begin());
        }
    }
    return std::nullopt;
}

}  // namespace

static_assert(kRaceSpeeds.size() == 3);

bool IsRaceSpeed(int32_t speed) {
    return std::find(kRaceSpeeds.begin(), kRaceSpeeds.end(), speed) != kRaceSpeeds.end();
}

// Speed 4 gives 100 / 4 = 25 ms. The check also keeps a speed of 0 out of the division.
int32_t RaceIntervalMilliseconds(int32_t speed) { return kRaceTimerMilliseconds / (IsRaceSpeed(speed) ? speed : 1); }

const std::array<SettingSpec, kSettingCount>& SettingsSchema() { return kSchema; }

// Indexes by the id's number without a search: a row out of place in kSchema would hand out
// another setting's key and bounds.
const SettingSpec& SpecOf(SettingId id) { return kSchema[static_cast<std::size_t>(id)]; }

// The default may itself be empty: a stored zoom of "8" reads as unset, not as the nearest zoom.
std::optional<int32_t> SettingFromText(const SettingSpec& setting, std::optional<std::string_view> text) {
    if (!text) return setting.defaultValue;
    const std::optional<int32_t> value = Parse(setting, *text);
    return value ? SettingWithinBounds(setting, *value) : setting.defaultValue;
}

std::optional<int32_t> SettingWithinBounds(const SettingSpec& setting, int32_t value) {
    return IsAllowed(setting, value) ? std::optional<int32_t>(value) : setting.defaultValue;
}

std::optional<std::string> SettingText(const SettingSpec& setting, int32_t value) {
    if (!IsAllowed(setting, value)) return std::nullopt;
    switch (setting.type) {
        case SettingType::Integer:
            return std::to_string(value);
        case SettingType::Boolean:
            return std::string(value ? "true" : "false");
        case SettingType::Word:
            // The bounds check above makes this index valid.
            return std::string(setting.words[static_cast<std::size_t>(value)]);
    }
    return std::nullopt;
}

std::optional<int32_t> ReadSetting(const SettingsStore& store, SettingId id) {
    const SettingSpec& setting = SpecOf(id);
    const std::optional<std::string> text = store.Read(setting);
    // The view borrows the characters of `text`, which therefore has to outlive the call.
    return SettingFromText(setting, text ? std::optional<std::string_view>(*text) : std::nullopt);
}

void WriteSetting(SettingsStore& store, SettingId id, int32_t value) {
    const SettingSpec& setting = SpecOf(id);
    if (const std::optional<std::string> text = SettingText(setting, value)) store.Write(setting, *text);
}

RememberedSettings ReadRememberedSettings(const SettingsStore& store) {
    RememberedSettings settings;
    const auto read = [&store](SettingId id) { return ReadSetting(store, id); };
    settings.zoom = read(SettingId::Zoom);
    settings.fullScreen = read(SettingId::FullScreen).value_or(0) == 1;
    settings.raceSpeed = read(SettingId::RaceSpeed).value_or(1);
    // An unset language stays empty, so that StartLanguage can go on to the system's.
    if (const std::optional<int32_t> language = read(SettingId::Language))
        settings.language = static_cast<Language>(*language);
    settings.ridingRule = read(SettingId::RidingRule).value_or(0) == 1 ? RidingRule::New : RidingRule::Original;
    settings.storageNoticeSeen = read(SettingId::StorageNoticeSeen).value_or(0) == 1;
    return settings;
}

std::string_view LanguageCode(Language language) { return RowOf(language).code; }

// Goes through Parse alone, so an unknown code gives nothing. The match is exact, capitals
// included.
std::optional<Language> LanguageFromCode(std::string_view code) {
    const std::optional<int32_t> value = Parse(SpecOf(SettingId::Language), code);
    if (!value) return std::nullopt;
    return static_cast<Language>(*value);
}

Language FirstStartLanguage(std::string_view systemLanguage) { return LanguageOfLocale(systemLanguage); }

Language StartLanguage(std::optional<Language> given, std::optional<Language> remembered,
                       std::string_view systemLanguage) {
    if (given) return *given;
    return remembered.value_or(FirstStartLanguage(systemLanguage));
}

StartZoom StartZoomFor(std::optional<int32_t> given, std::optional<int32_t> remembered, int32_t firstStartZoom,
                       int32_t largestZoom) {
    // At least 1, even when the screen has no room for that.
    const int32_t fits = std::clamp(largestZoom, 1, kMaxZoom);
    const int32_t wanted = std::clamp(given.value_or(remembered.value_or(firstStartZoom)), 1, kMaxZoom);
    if (wanted <= fits) return {wanted, false};
    // Only a zoom asked for is reported as cut: with room for 2, a given 4 yields 2 and true, a
    // remembered 4 yields 2 and false.
    return {fits, given.has_value()};
}

}  // namespace brn
