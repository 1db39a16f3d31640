#include "options.h"

#include <charconv>

#include "world/file_access.h"

namespace brn::sim {
namespace {

bool ParseInteger(const std::string& text, int64_t low, int64_t high, int64_t* value) {
    int64_t parsed = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size() || parsed < low || parsed > high) return false;
    *value = parsed;
    return true;
}

}  // namespace

std::optional<Options> ParseOptions(const std::vector<std::string>& args, const std::filesystem::path& defaultData,
                                    std::string* error) {
    Options options;
    options.dataDir = defaultData;
    bool haveSeed = false;
    bool haveDays = false;
    auto fail = [&](const std::string& message) {
        *error = message;
        return std::nullopt;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        bool takesValue = arg == "--data" || arg == "--seed" || arg == "--race-days" || arg == "--load" ||
                          arg == "--level" || arg == "--save" || arg == "--rider";
        if (takesValue && i + 1 >= args.size()) return fail(arg + " needs a value");
        int64_t number = 0;
        if (arg == "--data") {
            options.dataDir = PathFromUtf8(args[++i]);
        } else if (arg == "--seed") {
            if (!ParseInteger(args[++i], 0, UINT32_MAX, &number)) return fail("--seed takes 0 to 4294967295");
            options.seed = number;
            haveSeed = true;
        } else if (arg == "--race-days") {
            if (!ParseInteger(args[++i], 0, INT32_MAX, &number)) return fail("--race-days takes a count");
            options.raceDays = number;
            haveDays = true;
        } else if (arg == "--load") {
            options.load = PathFromUtf8(args[++i]);
        } else if (arg == "--level") {
            if (!ParseInteger(args[++i], 1, 3, &number)) return fail("--level takes 1, 2 or 3");
            options.level = static_cast<int32_t>(number);
        } else if (arg == "--save") {
            options.save = PathFromUtf8(args[++i]);
        } else if (arg == "--rider") {
            auto rider = RiderKindFromName(args[++i]);
            if (!rider) return fail("--rider takes none, steady, smart or fair");
            options.rider = *rider;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--check") {
            options.check = true;
        } else if (arg == "--quiet") {
            options.quiet = true;
        } else {
            return fail("unknown argument " + arg);
        }
    }
    if (!haveSeed) return fail("--seed is required");
    if (!haveDays) return fail("--race-days is required");
    if (options.load && options.level) return fail("--level cannot be used with --load");
    return options;
}

}  // namespace brn::sim
