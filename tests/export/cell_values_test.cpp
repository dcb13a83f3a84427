// Single cells read back as typed answers: numbers and their rounding, limits, every direction word, the
// hanging methods by name, and texts as the text prompts take them.
#include "export/cell_values.h"

#include <gtest/gtest.h>

#include "model/project.h"

namespace rigbook::testing {
namespace {

// Feeds single cell texts to the functions that read an imported table and compares the results
// with what the same text would give as a typed answer. Most tests walk a table of cases and print
// the cell with a failure, so that the row at fault can be found. A refused cell shows as an empty
// optional or as a problem text, and an accepted one as a value with no problem text.
TEST(CellValuesTest, NumbersAreRoundedAsTypedAnswersAre) {
    const struct {
        const char* cell;
        // The delimiter decides what a comma means: 12,5 is 12.5 in a file divided by semicolons
        // or tabs, but no number in one divided by commas.
        char delimiter;
        bool number;
        // Whole and decimal are each rounded from the cell itself, with halves going to the even
        // neighbour: 2.5 gives the whole number 2 and keeps its decimal, and 12.75 gives 13 and,
        // from 127.5 tenths, 12.8.
        double whole;
        double decimal;
    } cases[] = {
        {"12", ',', true, 12, 12},
        {" 12.34 ", ',', true, 12, 12.3},
        {"12.25", ',', true, 12, 12.2},  // 122.5 tenths go to the even neighbour
        {"12.75", ',', true, 13, 12.8},
        {"2.5", ',', true, 2, 2.5},
        {"-0.5", ',', true, -0, -0.5},
        {".5", ',', true, 0, 0.5},
        {"3250.7", ',', true, 3251, 3251},  // above 3200 no decimal remains
        {"", ',', true, 0, 0},              // an empty answer is 0
        {"12,5", ';', true, 12, 12.5},      // the decimal comma of a semicolon file
        {"12,5", '\t', true, 12, 12.5},
        {"12,5", ',', false, 0, 0},
        {"12.5.1", ',', false, 0, 0},
        {"+5", ',', false, 0, 0},
        {"7X", ',', false, 0, 0},
        {"1E3", ',', false, 0, 0},
        {"-", ',', false, 0, 0},
        {"ABC", ',', false, 0, 0},
    };
    for (const auto& c : cases) {
        const std::optional<AnswerNumber> number = NumberCell(c.cell, c.delimiter);
        // The assertion ends the test on a mismatch, so a number that is missing against
        // expectation is never read below.
        ASSERT_EQ(number.has_value(), c.number) << c.cell;
        if (!number) continue;
        // Zero and minus zero compare as equal, so the whole part of -0.5 may carry either sign.
        EXPECT_EQ(number->whole, c.whole) << c.cell;
        EXPECT_DOUBLE_EQ(number->decimal, c.decimal) << c.cell;
    }
}

TEST(CellValuesTest, LimitsAreTestedOnTheWholeNumber) {
    // Both limits belong to the allowed range: 9999 passes against 9999 and 10000 does not. An
    // empty text means that there is no problem.
    EXPECT_EQ(LimitProblem("9999", 9999, 0, 9999), "");
    EXPECT_EQ(LimitProblem("10000", 10000, 0, 9999), "10000 IS ABOVE THE LIMIT 9999");
    EXPECT_EQ(LimitProblem(" -1 ", -1, 0, 9999), "-1 IS BELOW THE LIMIT 0");
    // An empty cell counts as 0, and the message names that 0 and not the empty text.
    EXPECT_EQ(LimitProblem("", 0, 1, 999), "0 IS BELOW THE LIMIT 1");
}

TEST(CellValuesTest, EveryDirectionWordGivesItsSign) {
    const struct {
        // A pointer to the function under test lets one table cover both directions. Case and
        // outer blanks do not matter, but the words must be complete: LEFT alone is refused, and
        // so is a word of the other direction.
        std::optional<int> (*sign)(std::string_view);
        const char* word;
        std::optional<int> expected;
    } cases[] = {
        {&SideSign, "STAGE LEFT", 1},
        {&SideSign, "stage right", -1},
        {&SideSign, " Stage Center ", 0},
        {&SideSign, "STAGE LEFT ", 1},
        {&SideSign, "LEFT", std::nullopt},
        {&SideSign, "", std::nullopt},
        {&SideSign, "UPSTAGE", std::nullopt},
        {&UpDownSign, "DOWNSTAGE", 1},
        {&UpDownSign, "upstage", -1},
        {&UpDownSign, "ON PLASTER", 0},
        {&UpDownSign, "STAGE LEFT", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(c.sign(c.word), c.expected) << c.word;
}

// The position number decides which words are valid. Positions 0, 5 and 19 take the three side
// words and need one of them, while 25 takes only UP and 45 only UPSTAGE; with a single direction
// possible, an empty cell is enough and gives 1. UPSTAGE is 1 here, although UpDownSign gives it
// -1.
TEST(CellValuesTest, APlaceTakesTheWordOfItsPositionsClass) {
    const struct {
        int position;
        const char* word;
        std::optional<int> expected;
    } cases[] = {
        {0, "STAGE CENTER", 0},
        {5, "STAGE RIGHT", -1},
        {19, "stage left", 1},
        {5, "", std::nullopt},
        {5, "UP", std::nullopt},
        {25, "UP", 1},
        {25, "", 1},
        {25, "UPSTAGE", std::nullopt},
        {25, "STAGE LEFT", std::nullopt},
        {45, "UPSTAGE", 1},
        {45, "", 1},
        {45, "UP", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(PlaceSign(c.position, c.word), c.expected) << c.position << c.word;
    // The message repeats the word without its outer blanks, and its wording follows the class of
    // the position.
    EXPECT_EQ(PlaceWordProblem(5, " NORTH "), "NORTH IS NOT STAGE LEFT, STAGE CENTER OR STAGE RIGHT");
    EXPECT_EQ(PlaceWordProblem(25, "STAGE LEFT"), "POSITION 25 STANDS UPRIGHT: ITS DIRECTION IS UP");
    EXPECT_EQ(PlaceWordProblem(45, "UP"), "POSITION 45 RUNS UP AND DOWN STAGE: ITS DIRECTION IS UPSTAGE");
}

TEST(CellValuesTest, EveryHangingMethodByItsName) {
    // A method's code is its index in the list of names, so the order of that list is part of what
    // the codes mean.
    for (size_t code = 0; code < kHangingMethodNames.size(); ++code) {
        EXPECT_EQ(HangingMethodCode(kHangingMethodNames[code]), static_cast<int>(code));
    }
    // The fixed 6 ties one name to its code, which the loop above cannot do because it would
    // follow any new order. It also shows that case is ignored.
    EXPECT_EQ(HangingMethodCode("side arm off stage"), 6);
    EXPECT_EQ(HangingMethodCode("SIDEARM"), std::nullopt);
}

TEST(CellValuesTest, TextsAreTakenAsATextPromptTakesThem) {
    const struct {
        const char* cell;
        int longest;
        const char* text;
        // Set only when letters were lost: 21 letters with a limit of 20 are cut to 20, while
        // exactly 20 pass unmarked.
        bool cut;
        const char* problem;
    } cases[] = {
        {"BOOM, SL", 17, "BOOM, SL", false, ""},
        {"6\" FRESNEL", 17, "6 FRESNEL", false, ""},  // the file cannot hold a double quote
        {"  LEADING", 17, "LEADING", false, ""},
        {"Trailing ", 17, "Trailing ", false, ""},  // letters as typed
        {"", 10, "0", false, ""},                   // an empty answer is "0"
        {"ABCDEFGHIJKLMNOPQRSTU", 20, "ABCDEFGHIJKLMNOPQRST", true, ""},
        {"ABCDEFGHIJKLMNOPQRST", 20, "ABCDEFGHIJKLMNOPQRST", false, ""},
        {"MENU", 17, "", false, "MENU IS A FUNCTION KEY WORD, NOT A TEXT"},
        {"menu", 17, "menu", false, ""},
        {"TWO\r\nLINES", 17, "", false, "HOLDS A CHARACTER THAT CANNOT BE TYPED"},
        {"CAF\xC3\x89", 17, "", false, "HOLDS A CHARACTER THAT CANNOT BE TYPED"},
        {"A\tB", 17, "", false, "HOLDS A CHARACTER THAT CANNOT BE TYPED"},
    };
    for (const auto& c : cases) {
        const TextCell taken = TextCellOf(c.cell, c.longest);
        EXPECT_EQ(taken.problem, c.problem) << c.cell;
        // For a refused cell only the problem text is compared; its text and cut columns in the
        // table are fillers.
        if (!taken.problem.empty()) continue;
        EXPECT_EQ(taken.text, c.text) << c.cell;
        EXPECT_EQ(taken.cut, c.cut) << c.cell;
    }
}

}  // namespace
}  // namespace rigbook::testing
