// The words that pack several figures, read back through the records' accessors.

#include <gtest/gtest.h>

#include "world/records.h"

namespace brn {
namespace {

// One row of the table: three raw words as a horse record stores them, then the figures the
// accessors must read out of them.
struct HorseWordsCase {
    int32_t formAndDirt;
    int32_t sire;
    int32_t origin;
    int32_t formSpread;
    int32_t dirtPenalty;
    int32_t sireLine;
    Origin originCode;
};

TEST(PackedWords, HorseWordsSplitIntoTheirFigures) {
    // Decimal digits do the packing. The form spread is formAndDirt / 100 and the dirt penalty the
    // remainder, so 391 gives 3 and 91. The sire line is sire modulo 100, so 1549 gives 49. The
    // origin code is the ones digit of origin, so 12 reads as 2, foreign-bred.
    const HorseWordsCase cases[] = {
        {391, 0, 2, 3, 91, 0, Origin::ForeignBred},  // a foreign-bred horse of line 0
        {715, 49, 10, 7, 15, 49, Origin::None},      // the line flag in the tens of origin
        {97, 1549, 11, 0, 97, 49, Origin::Local},    // higher digits of sire are not the line
        {600, 100, 12, 6, 0, 0, Origin::ForeignBred},
        {-301, 7, 21, -3, -1, 7, Origin::Local},  // a word gone negative divides toward zero
    };
    for (const HorseWordsCase& c : cases) {
        HorseRecord horse;
        horse.formAndDirt() = c.formAndDirt;
        horse.sire() = c.sire;
        horse.origin() = c.origin;
        SCOPED_TRACE(testing::Message() << "formAndDirt " << c.formAndDirt << ", sire " << c.sire << ", origin "
                                        << c.origin);
        EXPECT_EQ(horse.formSpread(), c.formSpread);
        EXPECT_EQ(horse.dirtPenalty(), c.dirtPenalty);
        EXPECT_EQ(horse.sireLine(), c.sireLine);
        EXPECT_EQ(static_cast<int32_t>(horse.originCode()), static_cast<int32_t>(c.originCode));

        // Packing back is checked for the rows that are not negative: 7 and 15 must give 715
        // again.
        if (c.formAndDirt < 0) continue;
        HorseRecord packed;
        packed.setFormAndDirt(c.formSpread, c.dirtPenalty);
        EXPECT_EQ(packed.formAndDirt(), c.formAndDirt);
    }
}

struct ConditionCase {
    int32_t condition;
    AgeRule ageRule;
    SexRule sexRule;
    int32_t age;
};

TEST(PackedWords, RaceConditionSplitsIntoAgeRuleSexRuleAndAge) {
    // The hundreds digit holds the age rule, the tens digit the sex rule and the ones digit the
    // age: 215 is the age or older, fillies and mares, 5.
    const ConditionCase cases[] = {
        {113, AgeRule::ExactlyTheAge, SexRule::FilliesAndMares, 3},
        {204, AgeRule::TheAgeOrOlder, SexRule::Open, 4},
        {215, AgeRule::TheAgeOrOlder, SexRule::FilliesAndMares, 5},
        {107, AgeRule::ExactlyTheAge, SexRule::Open, 7},
    };
    for (const ConditionCase& c : cases) {
        RaceDefinition race;
        race.condition() = c.condition;
        SCOPED_TRACE(testing::Message() << "condition " << c.condition);
        EXPECT_EQ(static_cast<int32_t>(race.ageRuleCode()), static_cast<int32_t>(c.ageRule));
        EXPECT_EQ(static_cast<int32_t>(race.sexRuleCode()), static_cast<int32_t>(c.sexRule));
        EXPECT_EQ(race.conditionAge(), c.age);
    }
}

}  // namespace
}  // namespace brn
