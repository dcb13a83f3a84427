// The input routines: answer conversion, limits and messages, yes/no, sides and directions, texts.
#include "ui/input.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "platform/scripted_console.h"
#include "program.h"

namespace rigbook {
namespace {

// Queues typed lines and soft keys on a scripted console, runs one Input routine over them, and
// checks the converted answer, the key or choice returned and the rows on the screen. Answers have
// to be queued before the call that reads them, because an asking routine goes on reading until it
// gets an answer it accepts. The console keeps the screen as it stood at each read, so a refusal
// shows up at the read after the one that caused it, while the live screen shows what is left once
// the call has returned. Soft keys and typed lines come out in the order they were queued.
class InputTest : public ::testing::Test {
protected:
    // Gives the soft keys their texts before a test runs, so that key 3, for one, arrives as BACK.
    InputTest() { AssignSoftKeys(console); }
    void Type(std::initializer_list<std::string> lines) {
        for (const std::string& line : lines) console.Type(line);
    }
    // The message row as it stood when the nth answer was read.
    std::string MessageAtRead(size_t read) const {
        // Reads count from 0, so the complaint about answer n stands at read n + 1.
        return console.reads().at(read).screen.TrimmedRow(Input::kMessageRow);
    }

    // Has to stay above input, which is built from it: members are initialised in the order they
    // are declared.
    ScriptedConsole console;
    Input input{console};
};

TEST_F(InputTest, ReadAnswerConvertsEveryAnswerOnce) {
    // The integer rounds halves to the even number (2.5 gives 2, 3.5 gives 4) and stops at 32767;
    // the decimal is rounded to tenths, so 12.25 gives 12.2. A large value can lose its tenth:
    // 3250.7 becomes 3251, while 3199.94 still gives 3199.9. An empty answer turns into the text
    // 0, and GO ON is a key where go on is plain text.
    struct Case {
        const char* typed;
        NavigationKey key;
        const char* text;
        int integer;
        double decimal;
    } cases[] = {
        {"", NavigationKey::kNone, "0", 0, 0},
        {"12.34", NavigationKey::kNone, "12.34", 12, 12.3},
        {"12.25", NavigationKey::kNone, "12.25", 12, 12.2},
        {"12.75", NavigationKey::kNone, "12.75", 13, 12.8},
        {"2.5", NavigationKey::kNone, "2.5", 2, 2.5},
        {"3.5", NavigationKey::kNone, "3.5", 4, 3.5},
        {"-0.5", NavigationKey::kNone, "-0.5", 0, -0.5},
        {"3250.7", NavigationKey::kNone, "3250.7", 3251, 3251},
        {"3199.94", NavigationKey::kNone, "3199.94", 3200, 3199.9},
        {"7 FT", NavigationKey::kNone, "7 FT", 7, 7},
        {"ABC", NavigationKey::kNone, "ABC", 0, 0},
        {"1E3", NavigationKey::kNone, "1E3", 1000, 1000},
        {"99999", NavigationKey::kNone, "99999", 32767, 99999},
        {"-5000.4", NavigationKey::kNone, "-5000.4", -5000, -5000.4},
        {"go on", NavigationKey::kNone, "go on", 0, 0},
        {"GO ON", NavigationKey::kGoOn, "", 0, 0},
        {"SKIP", NavigationKey::kSkip, "", 0, 0},
        {"BACK", NavigationKey::kBack, "", 0, 0},
        {"COPY", NavigationKey::kCopy, "", 0, 0},
        {"ZERO", NavigationKey::kZero, "", 0, 0},
        {"MENU", NavigationKey::kMenu, "", 0, 0},
    };
    for (const Case& c : cases) {
        console.Type(c.typed);
        // Wipes the text of the row before, so that a stale one can't pass for this row's
        // conversion.
        input.answer().text = "";
        input.ReadAnswer("PROMPT");
        const AnswerState& a = input.answer();
        EXPECT_EQ(a.key, c.key) << c.typed;
        // A navigation key carries no answer, so the remaining columns of its row are fillers and
        // go unchecked.
        if (c.key != NavigationKey::kNone) continue;
        EXPECT_EQ(a.text, c.text) << c.typed;
        EXPECT_EQ(a.first, std::string(c.text).substr(0, 1)) << c.typed;
        EXPECT_EQ(a.integer, c.integer) << c.typed;
        // Tenths such as 12.3 have no exact binary form, hence the tolerance.
        EXPECT_NEAR(a.decimal, c.decimal, 1e-9) << c.typed;
        // The length is that of the converted text: an empty answer counts as 1, for its 0.
        EXPECT_EQ(a.length, static_cast<int>(std::string(c.text).size())) << c.typed;
    }
}

TEST_F(InputTest, ReadAnswerShowsThePromptAndClearsRows22And23Afterwards) {
    console.Type("5");
    input.ShowMessage("OLD MESSAGE");
    input.ReadAnswer("LENGTH ");
    const Screen& asked = console.reads().at(0).screen;
    // The old message must still be readable while the prompt waits; it is cleared after the
    // answer.
    EXPECT_EQ(asked.TrimmedRow(22), "OLD MESSAGE");
    EXPECT_EQ(asked.TrimmedRow(23), "LENGTH                                 ?");
    EXPECT_EQ(console.screen().TrimmedRow(22), "");
    EXPECT_EQ(console.screen().TrimmedRow(23), "");
    EXPECT_EQ(console.screen().row(), 24);

    // Whatever a screen left on the prompt row is gone before the prompt goes on it.
    console.Type("5");
    console.screen().PrintAt(23, 1, std::string(80, 'X'));
    input.ReadAnswer("YOUR CHOICE");
    // Compared untrimmed over all 80 columns: 11 letters and 28 blanks put the question mark in
    // column 40, and 40 blanks show that no X is left.
    EXPECT_EQ(console.reads().at(1).screen.Row(23),
              "YOUR CHOICE" + std::string(28, ' ') + "?" + std::string(40, ' '));

    // The longest answer reaches column 80, past the 78 blanks that clear a row; none of it stays behind.
    console.Type(std::string(39, 'A'));
    input.ReadAnswer("PROJECT TITLE = ");
    EXPECT_EQ(console.screen().TrimmedRow(23), "");
    EXPECT_EQ(console.screen().row(), 24);
    EXPECT_EQ(console.screen().column(), 1);
}

TEST_F(InputTest, AskNumberRepeatsWithTheStockMessages) {
    // The empty answer counts as 0 and so is too low, +5 and /3 are refused as not being numbers,
    // and 7X passes as 7. Each refusal is looked up below at the next read.
    Type({"", "+5", "/3", "12", "0", "-6", "99999", "7X"});
    EXPECT_EQ(input.AskNumber("VALUE", 1, 10), NavigationKey::kNone);
    EXPECT_EQ(input.answer().integer, 7);
    EXPECT_EQ(MessageAtRead(1), "RESPONSE TOO LOW, LIMIT =  1");
    EXPECT_EQ(MessageAtRead(2), "ENTER A NUMBER, PLEASE");
    EXPECT_EQ(MessageAtRead(3), "ENTER A NUMBER, PLEASE");
    EXPECT_EQ(MessageAtRead(4), "RESPONSE TOO HIGH, LIMIT =  10");
    EXPECT_EQ(MessageAtRead(5), "RESPONSE TOO LOW, LIMIT =  1");
    EXPECT_EQ(MessageAtRead(6), "RESPONSE TOO LOW, LIMIT =  1");
    EXPECT_EQ(MessageAtRead(7), "RESPONSE TOO HIGH, LIMIT =  10");
    EXPECT_TRUE(console.screen().key_line_on());
}

TEST_F(InputTest, AskNumberTestsTheLimitsOnTheWholeNumber) {
    // The limits see the rounded value while the decimal keeps the tenth: 200.4 is tested as 200
    // and -0.4 as 0, so both pass. A leading point or minus sign is accepted as the start of a
    // number.
    Type({"200.4", "-0.4", "-3", ".5"});
    input.AskNumber("HEIGHT ", 0, 200);
    EXPECT_NEAR(input.answer().decimal, 200.4, 1e-9);
    input.AskNumber("HEIGHT ", 0, 200);
    EXPECT_NEAR(input.answer().decimal, -0.4, 1e-9);
    input.AskNumber("SIGNED", -5, 5);
    EXPECT_EQ(input.answer().integer, -3);
    input.AskNumber("HALF", 0, 5);
    EXPECT_EQ(input.answer().integer, 0);
}

TEST_F(InputTest, AnswersOutside16BitsGetTheLimitMessageOfTheirSide) {
    // The low limit is already the smallest 16-bit number, so clipping -40000 to 16 bits before
    // the test would let it in. 1E30 is beyond any integer type and must still be reported as too
    // high.
    Type({"40000", "-40000", "1E30", "32766"});
    EXPECT_EQ(input.AskNumber("VALUE", -32768, 32766), NavigationKey::kNone);
    EXPECT_EQ(MessageAtRead(1), "RESPONSE TOO HIGH, LIMIT =  32766");
    EXPECT_EQ(MessageAtRead(2), "RESPONSE TOO LOW, LIMIT = -32768");
    EXPECT_EQ(MessageAtRead(3), "RESPONSE TOO HIGH, LIMIT =  32766");
    EXPECT_EQ(input.answer().integer, 32766);
}

TEST_F(InputTest, AskNumberHandsNavigationKeysToTheCaller) {
    console.PressSoftKey(3);
    // The key ends the question at once, without a limit test or a message.
    EXPECT_EQ(input.AskNumber("VALUE", 0, 9), NavigationKey::kBack);
}

TEST_F(InputTest, AskTextWarnsAboutQuotesRefusesKeysAndCuts) {
    console.PressSoftKey(1);
    Type({"A VERY LONG POSITION NAME"});
    // The 25 characters typed are cut to the 17 allowed, and the stored length follows the cut
    // text.
    EXPECT_EQ(input.AskText("POSITION NAME ", 17), "A VERY LONG POSIT");
    EXPECT_EQ(input.answer().length, 17);
    EXPECT_EQ(MessageAtRead(0), "DO NOT USE QUOTATION MARKS!");
    EXPECT_EQ(MessageAtRead(1), "FUNCTION KEY NOT VALID");
    EXPECT_FALSE(console.screen().key_line_on());
}

TEST_F(InputTest, AskTextTakesAnEmptyAnswerAsZeroAndALargeNumberAsText) {
    Type({"", "99999 SPOTS"});
    EXPECT_EQ(input.AskText("NAME", 10), "0");
    EXPECT_EQ(input.AskText("NAME", 20), "99999 SPOTS");
}

TEST_F(InputTest, ReadYesNoAnswers) {
    struct Case {
        const char* typed;
        // A number is rounded first and 1 means yes: 0.6 becomes 1, 0.3 becomes 0, and an empty
        // answer is 0 and so no.
        bool yes;
    } cases[] = {{"Y", true},  {"YES", true}, {"y", true},  {"1", true},  {"1.2", true},  {"0.6", true},
                 {"N", false}, {"NO", false}, {"n", false}, {"0", false}, {"0.3", false}, {"", false}};
    for (const Case& c : cases) {
        console.Type(c.typed);
        EXPECT_EQ(input.ReadYesNo(), c.yes) << c.typed;
        // The first letter is rewritten to Y or N whatever was typed, so 1 leaves a Y.
        EXPECT_EQ(input.answer().first, c.yes ? "Y" : "N") << c.typed;
    }
}

TEST_F(InputTest, ReadYesNoAsksAgainForAnythingElse) {
    Type({"MAYBE", "GO ON", "Y"});
    EXPECT_TRUE(input.AskYesNo("ARE YOU USING POSITION  1 "));
    EXPECT_EQ(console.reads().size(), 3u);
    EXPECT_EQ(MessageAtRead(1), "YES!! OR NO!!");
    EXPECT_EQ(MessageAtRead(2), "YES!! OR NO!!");
    // The question on row 21 has to survive both refusals, since the repeat prints just the prompt
    // and the message.
    EXPECT_EQ(console.reads().at(2).screen.TrimmedRow(21), "ARE YOU USING POSITION  1");
    EXPECT_EQ(console.reads().at(2).screen.TrimmedRow(23), "YES OR NO? [1 or 0]?                   ?");
}

TEST_F(InputTest, ConfirmSureAsksAreYouSureOnRow21) {
    Type({"1"});
    EXPECT_TRUE(input.ConfirmSure());
    EXPECT_EQ(console.reads().at(0).screen.TrimmedRow(21), "ARE YOU SURE?");
}

TEST_F(InputTest, AskSideAndAskUpDownAnswers) {
    using Ask = Direction (Input::*)();
    constexpr Ask kSide = &Input::AskSide;
    constexpr Ask kUpDown = &Input::AskUpDown;
    // Pointers to the two routines let one table serve both. A leading number decides before any
    // word, so 6 RIGHT is stage left, and it is rounded, so 4.4 counts as 4; 5 means centre for
    // one routine and on plaster for the other.
    struct Case {
        Ask ask;
        const char* typed;
        char first;
        const char* label;
    } cases[] = {
        {kSide, "4.4", 'R', "STAGE RIGHT "},     {kSide, "r", 'R', "STAGE RIGHT "},
        {kSide, "LEFT", 'L', "STAGE LEFT "},     {kSide, "l", 'L', "STAGE LEFT "},
        {kSide, "6", 'L', "STAGE LEFT "},        {kSide, "5", 'C', "STAGE CENTER "},
        {kSide, "center", 'C', "STAGE CENTER "}, {kSide, "6 RIGHT", 'L', "STAGE LEFT "},
        {kUpDown, "8", 'U', "UPSTAGE "},         {kUpDown, "u", 'U', "UPSTAGE "},
        {kUpDown, "2", 'D', "DOWNSTAGE "},       {kUpDown, "D", 'D', "DOWNSTAGE "},
        {kUpDown, "5", 'O', "ON PLASTER "},      {kUpDown, "o", 'O', "ON PLASTER "},
    };
    for (const Case& c : cases) {
        console.Type(c.typed);
        const Direction chosen = (input.*c.ask)();
        EXPECT_EQ(chosen.letter, c.first) << c.typed;
        EXPECT_EQ(chosen.label, c.label) << c.typed;
    }
}

TEST_F(InputTest, AskSideAndAskUpDownRefuseKeysAndOtherAnswers) {
    console.PressSoftKey(5);
    Type({"X", "R"});
    console.PressSoftKey(9);
    Type({"7", "U"});
    EXPECT_EQ(input.AskSide().letter, 'R');
    EXPECT_EQ(input.AskUpDown().letter, 'U');
    const char* messages[] = {"FUNCTION KEY NOT VALID", "RIGHT!! CENTER!! OR LEFT!!", "",
                              "FUNCTION KEY NOT VALID", "UP!! DOWN!! OR ON!!"};
    // Read 3 is the first one of AskUpDown, where the message row must be blank again after the
    // refusals of AskSide.
    for (size_t read = 1; read <= 5; ++read) EXPECT_EQ(MessageAtRead(read), messages[read - 1]) << read;
}

}  // namespace
}  // namespace rigbook
