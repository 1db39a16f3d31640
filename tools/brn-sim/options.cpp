/*
 * Turns the argument list into Options, stopping at the first fault. ParseOptions asks TakesValue
 * about an argument, then calls either TakeFlag or TakeValue, which is given the next argument too
 * and passes names it does not handle on to TakePictureValue. Parsed also notes which options were
 * given, for CheckComplete to judge once the loop has ended without a fault. Where a helper
 * returns an optional string, it holds the error message, and empty means success.
 */
#include "options.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "picture.h"
#include "world/file_access.h"
#include "world/languages.h"

namespace brn::sim {
namespace {

bool ParseInteger(const std::string& text, int64_t low, int64_t high, int64_t* value) {
    int64_t parsed = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The whole text must be a number: for 12x, from_chars stops at the x, end falls short and the
    // value is refused. Empty text, a leading plus or blank, and a number too large for int64_t
    // come back as errors. *value is written only on success.
    if (error != std::errc() || end != text.data() + text.size() || parsed < low || parsed > high) return false;
    *value = parsed;
    return true;
}

// A seed of 0, 0 race days and the rider none are valid and equal the defaults, so separate flags
// tell an option given from one left out.
struct Parsed {
    Options options;
    bool haveSeed = false;
    bool haveDays = false;
    bool haveRider = false;
};

// The key script of --keys, whole, or the message naming its first bad line.
std::optional<std::string> ReadKeys(const std::string& value, Options& options) {
    // Binary mode hands ParseKeyScript the file's bytes without the platform's line-end
    // translation.
    std::ifstream in(PathFromUtf8(value), std::ios::binary);
    if (!in.is_open()) return "--keys: cannot read " + value;
    std::ostringstream text;
    text << in.rdbuf();
    KeyScriptError error;
    options.keys = ParseKeyScript(text.str(), &error);
    if (!options.keys) return value + ":" + std::to_string(error.line) + ": " + error.message;
    return std::nullopt;
}

// A name has to stand both here and in TakeValue or TakePictureValue. Listed here alone, it would
// be accepted with its value and do nothing; handled there alone, it would be refused as unknown.
bool TakesValue(const std::string& arg) {
    return arg == "--data" || arg == "--seed" || arg == "--race-days" || arg == "--load" || arg == "--level" ||
           arg == "--save" || arg == "--rider" || arg == "--picture" || arg == "--screen" || arg == "--zoom" ||
           arg == "--bitmaps" || arg == "--riding-rule" || arg == "--lang" || arg == "--keys" || arg == "--record-keys";
}

// The picture's options.
std::optional<std::string> TakePictureValue(const std::string& arg, const std::string& value, Options& options) {
    int64_t number = 0;
    if (arg == "--picture") {
        options.picture = PathFromUtf8(value);
    } else if (arg == "--screen") {
        const std::optional<ScreenState> screen = ScreenFromName(value);
        if (!screen) return "--screen takes " + ScreenNames();
        options.pictureScreen = *screen;
    } else if (arg == "--zoom") {
        if (!ParseInteger(value, 1, 4, &number)) return "--zoom takes 1, 2, 3 or 4";
        options.pictureZoom = static_cast<int32_t>(number);
    } else if (arg == "--bitmaps") {
        options.bitmapDir = PathFromUtf8(value);
    } else if (arg == "--lang") {
        const std::optional<Language> language = LanguageOfCode(value);
        if (!language) return "--lang takes a language's code: " + LanguageCodeList();
        options.pictureLanguage = *language;
    }
    return std::nullopt;
}

// An option that takes a value, with its value; the message when the value is bad.
std::optional<std::string> TakeValue(const std::string& arg, const std::string& value, Parsed& parsed) {
    Options& options = parsed.options;
    int64_t number = 0;
    if (arg == "--data") {
        options.dataDir = PathFromUtf8(value);
    } else if (arg == "--seed") {
        // Parsed in 64 bits against the uint32_t range, so 4294967296 is refused rather than
        // wrapped to 0.
        if (!ParseInteger(value, 0, UINT32_MAX, &number)) return "--seed takes 0 to 4294967295";
        options.seed = number;
        parsed.haveSeed = true;
    } else if (arg == "--race-days") {
        if (!ParseInteger(value, 0, INT32_MAX, &number)) return "--race-days takes a count";
        options.raceDays = number;
        parsed.haveDays = true;
    } else if (arg == "--load") {
        options.load = PathFromUtf8(value);
    } else if (arg == "--level") {
        if (!ParseInteger(value, 1, 3, &number)) return "--level takes 1, 2 or 3";
        options.level = static_cast<int32_t>(number);
    } else if (arg == "--save") {
        options.save = PathFromUtf8(value);
    } else if (arg == "--rider") {
        auto rider = RiderKindFromName(value);
        if (!rider) return "--rider takes none, steady, smart or fair";
        options.rider = *rider;
        parsed.haveRider = true;
    } else if (arg == "--keys") {
        return ReadKeys(value, options);
    } else if (arg == "--record-keys") {
        options.recordKeys = PathFromUtf8(value);
    } else if (arg == "--riding-rule") {
        auto rule = RidingRuleFromName(value);
        if (!rule) return "--riding-rule takes original or new";
        options.ridingRule = *rule;
    } else {
        return TakePictureValue(arg, value, options);
    }
    return std::nullopt;
}

// An option without a value; false when `arg` is none of them.
bool TakeFlag(const std::string& arg, Options& options) {
    if (arg == "--json") {
        options.json = true;
    } else if (arg == "--check") {
        options.check = true;
    } else if (arg == "--quiet") {
        options.quiet = true;
    } else {
        return false;
    }
    return true;
}

// What the whole command line must hold.
std::optional<std::string> CheckComplete(const Parsed& parsed) {
    if (!parsed.haveSeed) return "--seed is required";
    if (!parsed.haveDays) return "--race-days is required";
    if (parsed.options.load && parsed.options.level) return "--level cannot be used with --load";
    // Tests haveRider rather than options.rider, so an explicit --rider none clashes with --keys
    // as well.
    if (parsed.options.keys && parsed.haveRider) return "--keys cannot be used with --rider";
    return std::nullopt;
}

}  // namespace

std::optional<Options> ParseOptions(const std::vector<std::string>& args, const std::filesystem::path& defaultData,
                                    std::string* error) {
    Parsed parsed;
    parsed.options.dataDir = defaultData;
    std::optional<std::string> fault;
    for (std::size_t i = 0; i < args.size() && !fault; ++i) {
        const std::string& arg = args[i];
        if (TakesValue(arg)) {
            // The next argument is the value whatever it looks like: after --save, --json is a
            // file name. An option given twice keeps its later value.
            fault = i + 1 < args.size() ? TakeValue(arg, args[++i], parsed) : arg + " needs a value";
        } else if (!TakeFlag(arg, parsed.options)) {
            fault = "unknown argument " + arg;
        }
    }
    // Skipped after a fault, so a bad value is reported rather than a required option the loop had
    // not reached yet.
    if (!fault) fault = CheckComplete(parsed);
    if (fault) {
        *error = *fault;
        return std::nullopt;
    }
    return parsed.options;
}

}  // namespace brn::sim
