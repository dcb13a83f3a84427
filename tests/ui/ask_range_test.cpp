// The range questions: typed numbers, GO ON and the other keys at each question, the limits, and the
// prompts with their blanks.
#include "ui/ask_range.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/scripted_session.h"

namespace rigbook::testing {
namespace {

// Puts scripted answers and soft keys to AskRange and checks the range it returns, how often it
// asked, and the wording of its prompts and messages. Each case runs in its own ScriptedSession,
// whose recorded reads supply the counts and the screens. GO ON takes the default, 1 or the
// highest number, and the other keys tried leave the questions with the third field of Range set.
TEST(AskRangeTest, AnswersAndKeys) {
    // A typed highest must be above the lowest: in the out-of-limits case the second "3" is
    // refused, as are "2" and "21", before "9" is taken. GO ON is not held to this, so a lowest of
    // 20 can end as 20 to 20. With a limit of 0 no typed number passes, and GO ON twice gives the
    // empty range 1 to 0.
    struct Case {
        const char* name;
        int highest;
        std::vector<ScriptStep> script;
        Range range;
        int questions;  // how many times a question was read, repeats included
    } cases[] = {
        {"two numbers", 20, {"5", "8"}, {5, 8, false}, 2},
        {"GO ON at both", 20, {kGoOn, kGoOn}, {1, 20, false}, 2},
        {"a lowest, GO ON", 20, {"20", kGoOn}, {20, 20, false}, 2},
        {"GO ON, a highest", 20, {kGoOn, "7"}, {1, 7, false}, 2},
        {"SKIP at the lowest", 20, {kSkip}, {1, 20, true}, 1},
        {"MENU at the lowest", 20, {kMenu}, {1, 20, true}, 1},
        {"BACK at the highest", 20, {"4", kBack}, {4, 20, true}, 2},
        {"ZERO at the highest", 20, {"4", kZero}, {4, 20, true}, 2},
        {"out of limits asked again", 20, {"0", "21", "3", "3", "2", "21", "9"}, {3, 9, false}, 7},
        {"nothing entered yet", 0, {"1", "0", kGoOn, kGoOn}, {1, 0, false}, 4},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        for (const ScriptStep& step : c.script) session.console().Add(step.step);
        Range range;
        // Run returns false when the questions outlast the script, so an unexpected repeat fails
        // here.
        ASSERT_TRUE(session.Run([&](Session& s) { range = AskRange(s.input, "UNIT", c.highest); })) << c.name;
        EXPECT_EQ(range, c.range) << c.name;
        // The count also catches the opposite, a question that ended early and left steps unused.
        EXPECT_EQ(session.reads().size(), static_cast<size_t>(c.questions)) << c.name;
    }
}

TEST(AskRangeTest, PromptsAndMessages) {
    // The word goes into the prompt as given, so the blank ending "DIMMER " makes two blanks
    // before IN.
    struct Case {
        const char* word;
        const char* lowest;
        const char* highest;
    } cases[] = {
        {"UNIT", "LOWEST UNIT IN AREA? ", "HIGHEST UNIT IN AREA -  12"},
        {"DIMMER ", "LOWEST DIMMER  IN AREA? ", "HIGHEST DIMMER  IN AREA -  12"},
        {"SOURCE UNIT", "LOWEST SOURCE UNIT IN AREA? ", "HIGHEST SOURCE UNIT IN AREA -  12"},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        // 13 is over the limit of 12 and 6 is taken as the lowest; the second 6 is then too low,
        // because the highest must be at least 7.
        session.Script({"13", "6", "6", "7"});
        ASSERT_TRUE(session.Run([&](Session& s) { AskRange(s.input, c.word, 12); }));
        ASSERT_EQ(session.TimesAsked(c.lowest), 2) << c.word;
        // A refusal shows in row 22 while the question is asked again, hence occurrence 1, the
        // second time the prompt waited.
        EXPECT_EQ(session.ScreenAt(c.lowest, 1).TrimmedRow(22), "RESPONSE TOO HIGH, LIMIT =  12");
        ASSERT_EQ(session.TimesAsked(c.highest), 2) << c.word;
        EXPECT_EQ(session.ScreenAt(c.highest, 1).TrimmedRow(22), "RESPONSE TOO LOW, LIMIT =  7");
    }
}

}  // namespace
}  // namespace rigbook::testing
