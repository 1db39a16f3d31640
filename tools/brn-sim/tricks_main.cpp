// brn-tricks: the search for key patterns that beat honest riding, under each riding rule,
// alone and in a field. It prints its findings as Markdown and fails when the new rule
// lets a pattern beat honest riding by more than the margin, or when the original rule's
// restrain-then-urge pair is not found far ahead (the search's check on itself).

#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "../tool_main.h"
#include "trick_search.h"

namespace {

constexpr char kUsage[] =
    "usage: brn-tricks [--quick] [--longest N] [--longest-in-field N]\n"
    "  --quick      patterns of up to 4 steps and a short random search, instead of up to 8 steps\n"
    "               and 20,000 random patterns with 20,000 single-step changes\n"
    "  --longest N  every pattern of up to N steps (1 to 9)\n"
    "  --longest-in-field N  the same for the race in a field (default: as --longest)\n";

// `name N` at args[i], N from 1 to 9: N, and i moved onto it.
std::optional<int32_t> StepsOption(const std::vector<std::string>& args, std::size_t& i, const char* name) {
    if (args[i] != name || i + 1 >= args.size()) return std::nullopt;
    const std::string& value = args[i + 1];
    if (value.size() != 1 || value[0] < '1' || value[0] > '9') return std::nullopt;
    ++i;
    return value[0] - '0';
}

int Run(const std::vector<std::string>& args) {
    brn::sim::SearchBudget budget;
    budget.randomPatterns = 20000;
    budget.climbSteps = 20000;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--quick") {
            budget = brn::sim::QuickBudget();
        } else if (auto steps = StepsOption(args, i, "--longest")) {
            budget.longestPeriod = *steps;
            budget.longestInField = *steps;
        } else if (auto inField = StepsOption(args, i, "--longest-in-field")) {
            budget.longestInField = *inField;
        } else {
            std::cerr << "brn-tricks: bad argument " << args[i] << "\n" << kUsage;
            return 2;
        }
    }
    bool held = true;
    for (brn::RidingRule rule : {brn::RidingRule::Original, brn::RidingRule::New}) {
        for (brn::sim::TrickField field : {brn::sim::TrickField::Alone, brn::sim::TrickField::Field}) {
            const brn::sim::SearchReport report = brn::sim::SearchTricks(field, rule, budget);
            brn::sim::PrintSearchReport(report, std::cout);
            const std::string verdict = brn::sim::JudgeSearch(report);
            std::cout << verdict << "\n\n" << std::flush;
            held = held && verdict.starts_with("held");
        }
    }
    return held ? 0 : 1;
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) { return brn::RunTool(argc, argv, Run); }
#else
int main(int argc, char** argv) { return brn::RunTool(argc, argv, Run); }
#endif
