// Key scripts: what a line means, which lines are refused with their line number, and a
// script written back that reads as the same script.

#include <gtest/gtest.h>

#include <string>

#include "raceday/key_script.h"

namespace brn {
namespace {

using K = RidingKey;

TEST(KeyScriptTest, LinesReadAsKeysAndMountAnswers) {
    struct Case {
        const char* text;
        // Days come first, each with its presses as step and key, then its mount answers. An
        // answer is stored one below the number in the text, so "2 mount 2" followed by "2 mount
        // 1" is expected as {1, 0}.
        KeyScript expected;
    };
    // Days and steps end up ascending whatever the file order, while presses sharing a step keep
    // theirs: on day 4, U at step 10 stays ahead of the K that comes three lines later. The last
    // row holds the largest 32-bit signed value in both number fields.
    const Case cases[] = {
        {"", {}},
        {"# only a comment\n\n   \n\t\n", {}},
        {"1 0 8", {{{1, {{{0, K::Urge}}, {}}}}}},
        {"1 0 K\n1 0 I\n1 0 U\n1 0 O\n",
         {{{1, {{{0, K::Restrain}, {0, K::Whip}, {0, K::MoveIn}, {0, K::MoveOut}}, {}}}}}},
        {"3 12 k\n3 12 i\n3 12 u\n3 12 o\n",
         {{{3, {{{12, K::Restrain}, {12, K::Whip}, {12, K::MoveIn}, {12, K::MoveOut}}, {}}}}}},
        {"  7\t\t40   I  \r\n", {{{7, {{{40, K::Whip}}, {}}}}}},
        {"007 0040 I\n", {{{7, {{{40, K::Whip}}, {}}}}}},
        {"# a day out of order\n9 5 8\n2 1 K\n", {{{2, {{{1, K::Restrain}}, {}}}, {9, {{{5, K::Urge}}, {}}}}}},
        // A day's presses by step; the presses of one step in the order of the file.
        {"4 30 O\n4 10 U\n4 30 I\n5 1 8\n4 10 K\n",
         {{{4, {{{10, K::MoveIn}, {10, K::Restrain}, {30, K::MoveOut}, {30, K::Whip}}, {}}},
           {5, {{{1, K::Urge}}, {}}}}}},
        {"2 mount 2\n2 mount 1\n2 0 I\n", {{{2, {{{0, K::Whip}}, {1, 0}}}}}},
        {"2147483647 2147483647 8\n", {{{2147483647, {{{2147483647, K::Urge}}, {}}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        KeyScriptError error;
        const std::optional<KeyScript> script = ParseKeyScript(c.text, &error);
        // The assertion ends the whole test at the first refused text, because the next line
        // dereferences the optional.
        ASSERT_TRUE(script) << "line " << error.line << ": " << error.message;
        EXPECT_EQ(*script, c.expected);
    }
}

TEST(KeyScriptTest, ABadLineRefusesTheWholeScriptAndIsNamed) {
    struct Case {
        const char* text;
        int64_t line;
        const char* says;
    };
    // 2147483648 is one past the 32-bit signed maximum. In the last row the literal is split after
    // \x80 because a hex escape takes in every hex digit that follows, and the 0 would join it.
    const Case cases[] = {
        {"1 0 X\n", 1, "the key 'X' is none of 8 K I U O"},
        {"1 0 R\n", 1, "the key 'R'"},
        {"1 0 88\n", 1, "the key '88'"},
        {"1 0 2\n", 1, "the key '2'"},
        {"# fine\n1 0 8\n1 -1 K\n", 3, "the step '-1' is negative"},
        {"1 0 8\n1 2\n", 2, "a line is DAY STEP KEY or DAY mount N"},
        {"1\n", 1, "a line is DAY STEP KEY or DAY mount N"},
        {"\n\n0 0 8\n", 3, "the day '0' is not a race day"},
        {"-1 0 8\n", 1, "the day '-1' is not a race day"},
        {"+1 0 8\n", 1, "the day '+1'"},
        {"x 0 8\n", 1, "the day 'x'"},
        {"1.5 0 8\n", 1, "the day '1.5'"},
        {"2147483648 0 8\n", 1, "the day '2147483648'"},
        {"1 2147483648 8\n", 1, "the step '2147483648' is not a number"},
        {"1 1e3 8\n", 1, "the step '1e3' is not a number"},
        {"1 0 8 9\n", 1, "text after the key: '9'"},
        {"1 0 8 # urge\n", 1, "text after the key: '#'"},
        {"1 mount 3\n", 1, "a mount answer is 1 or 2, not '3'"},
        {"1 mount 0\n", 1, "a mount answer is 1 or 2"},
        {"1 mount 2 2\n", 1, "text after the mount answer"},
        {"1 Mount 2\n", 1, "the step 'Mount'"},
        {"1 mount\n", 1, "a line is DAY STEP KEY or DAY mount N"},
        {"1\xe3\x80\x80"
         "0 8\n",
         1, "a line is DAY STEP KEY"},  // an ideographic space separates nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        KeyScriptError error;
        EXPECT_FALSE(ParseKeyScript(c.text, &error));
        EXPECT_EQ(error.line, c.line);
        // Only a fragment has to match, so the wording around it can change without breaking a
        // row.
        EXPECT_NE(error.message.find(c.says), std::string::npos) << error.message;
    }
}

TEST(KeyScriptTest, AScriptWrittenBackReadsTheSame) {
    // Day 11 checks that days sort as numbers, since as text "11" would come before "2".
    const char* text = "5 9 o\n2 mount 2\n2 3 8\n2 3 K\n2 1 I\n2 mount 1\n11 0 U\n";
    const std::optional<KeyScript> script = ParseKeyScript(text, nullptr);
    ASSERT_TRUE(script);
    const std::string written = KeyScriptText(*script, "a heading\nof two lines");
    // Mount answers are written ahead of their day's presses and keep their order, 2 then 1. Each
    // heading line gets its own "# ", or its second line would be refused on reading back.
    EXPECT_EQ(written,
              "# a heading\n# of two lines\n"
              "2 mount 2\n2 mount 1\n2 1 I\n2 3 8\n2 3 K\n5 9 O\n11 0 U\n");
    // Both sides are optionals, and script is known to hold a value, so a refused text fails here
    // too.
    EXPECT_EQ(ParseKeyScript(written, nullptr), script);
}

TEST(KeyScriptTest, TheRecorderKeepsTheOrderOfThePresses) {
    KeyScriptRecorder recorder;
    // The recorder takes the answer counted from 0, so 1 is written as "mount 2".
    recorder.Mount(3, 1);
    // Whip and Urge share step 0, so only the order of the calls decides which is written first.
    recorder.Press(3, 0, K::Whip);
    recorder.Press(3, 0, K::Urge);
    recorder.Press(8, 7, K::MoveOut);
    EXPECT_EQ(KeyScriptText(recorder.script()), "3 mount 2\n3 0 I\n3 0 8\n8 7 O\n");
    EXPECT_EQ(ParseKeyScript(KeyScriptText(recorder.script()), nullptr), recorder.script());
    // A day with nothing recorded gives a null pointer, so callers must check before
    // dereferencing.
    EXPECT_EQ(recorder.script().Day(4), nullptr);
    ASSERT_NE(recorder.script().Day(8), nullptr);
    EXPECT_EQ(recorder.script().Day(8)->presses.size(), 1u);
}

}  // namespace
}  // namespace brn
