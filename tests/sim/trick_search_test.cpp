// The search for key patterns that win, in its short form: every pattern of up to four
// steps and a few hundred random ones, under both riding rules, alone and in a field.
// brn-tricks runs the long form.

#include <gtest/gtest.h>

#include "trick_search.h"

namespace brn::sim {
namespace {

// The original rule's restrain-then-urge pair must come out far ahead: the search finds
// what it is there to find. Under the new rule nothing beats honest riding by more than
// the margin.
TEST(TrickSearch, FindsThePairUnderTheOriginalRuleAndNothingUnderTheNew) {
    for (TrickField field : {TrickField::Alone, TrickField::Field}) {
        for (RidingRule rule : {RidingRule::Original, RidingRule::New}) {
            SCOPED_TRACE(::testing::Message() << RidingRuleName(rule) << ", " << TrickFieldName(field));
            const SearchReport report = SearchTricks(field, rule, QuickBudget());
            ASSERT_FALSE(report.overHonest.empty());
            const FoundPattern& best = report.overHonest.front();
            EXPECT_TRUE(JudgeSearch(report).starts_with("held")) << JudgeSearch(report);
            if (rule == RidingRule::Original) {
                EXPECT_NE(best.keys.find("K8"), std::string::npos) << best.keys;
                EXPECT_GE(best.overHonest(), 10000);
            } else {
                EXPECT_LE(best.overHonest(), kHonestMargin) << best.keys;
            }
        }
    }
}

// The measure itself: the keyless ride gains nothing, an urge is worth its 136 hundredths
// less the reserve it costs over the final stretch, a periodic pair under the original
// rule keeps the reserve and gains, and honest riding with one urge is at least as good
// as the best single urge.
TEST(TrickSearch, MeasuresAgainstTheKeylessRideAndHonestRiding) {
    TrickRace original(TrickField::Alone, RidingRule::Original);
    EXPECT_GT(original.horizon(), 1150);  // about 16.5 m/s over 2,000 m
    EXPECT_LT(original.horizon(), 1250);
    EXPECT_EQ(original.Ride(".").gained, 0);
    // Alone on a straight course the lane is worth nothing: the lane keys ride as no key.
    EXPECT_EQ(original.Ride("U").gained, 0);
    EXPECT_EQ(original.Ride("K8OU.O").gained, original.Ride("K8....").gained);
    const TrickRide pair = original.Ride("K8.....");
    EXPECT_EQ(pair.urges, original.horizon() / 7 + (original.horizon() % 7 > 1 ? 1 : 0));
    EXPECT_GT(pair.gained, 10000);
    const TrickRide urge = original.Ride(std::string(static_cast<std::size_t>(original.horizon() - 20), '.') + "8");
    EXPECT_EQ(urge.urges, 1);
    EXPECT_GT(urge.gained, 0);
    EXPECT_LT(urge.gained, 136);
    EXPECT_GE(original.HonestGain(1, 0), urge.gained);
    TrickRace renewed(TrickField::Alone, RidingRule::New);
    EXPECT_EQ(renewed.horizon(), original.horizon());
    EXPECT_LT(renewed.Ride("K8.....").gained, 0);
}

}  // namespace
}  // namespace brn::sim
