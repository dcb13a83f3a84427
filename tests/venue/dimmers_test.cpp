// The dimmers screen through the scripted session: dimmers opened in number order, the capacity limits, every
// key of the capacity and review prompts, ZERO that moves back a dimmer, and the way out after dimmer 200.
#include "venue/dimmers.h"

#include <gtest/gtest.h>

#include <string>

#include "record_screen_test_support.h"

namespace rigbook::testing {
namespace {

constexpr const char* kCapacity = "CAPACITY IN WATTS (NOT Kw)";

// Rows 1 to 9 of dimmer 1: dimmer 0, "UNASSIGNED" of 0 watts, as its previous dimmer.
const std::string kTopOfDimmerOne = R"(** RIGBOOK - PAPERWORK OF THE THEATRE LIGHTING DESIGNER **

PREVIOUS DIMMER     0
    DIMMER NAME    UNASSIGNED
    WATTAGE         0



===============================================================================
)";

// The literal has to fill rows 10 to 22 line for line, because PromptRows goes on from row 23. Row
// 12 is blank as the capacity is not answered yet. The string is built at start-up from
// kTopOfDimmerOne, which must stay defined above it.
const std::string kEntryAtCapacity = kTopOfDimmerOne + R"(DIMMER DATA ENTRY   1
    DIMMER NAME    DIM 1











)" + PromptRows(kCapacity);

const std::string kReview = kTopOfDimmerOne + R"(DISPLAY OF EXISTING DIMMER    1
<1> DIMMER NAME    DIM 1
<2> WATTAGE         2400










)" + PromptRows("YOUR CHOICE");

// Seven dimmers opened, each of 1000 watts times its number.
void SetUpDimmers(Project& project) {
    // Each dimmer gets its own capacity, 1000 watts for dimmer 1 up to 7000 for dimmer 7, so a
    // copied value tells which dimmer it came from.
    for (int number = 1; number <= 7; ++number) {
        project.dimmers[number] = {"DIM " + std::to_string(number), static_cast<int16_t>(1000 * number)};
    }
    // The count decides which dimmers are open: with 7, a skip reaches 7 at most and GO ON from 7
    // opens 8. Call this before Run, since the screen works on the same project.
    project.dimmer_count = 7;
}

TEST(DimmersScreenTest, FullEntryIsDrawnAndStoredThenReviewed) {
    ScriptedSession session;
    session.Script({"DIM 1", "2400"});
    // Run gives false here because the answers are used up while the review still waits; the tests
    // that leave the screen expect true.
    EXPECT_FALSE(session.Run(RunDimmersScreen));
    EXPECT_EQ(session.ScreenAt(kCapacity).Text(), kEntryAtCapacity);
    EXPECT_EQ(session.ScreenAt("YOUR CHOICE").Text(), kReview);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(session.project().dimmers[1], (Dimmer{"DIM 1", 2400}));
    EXPECT_EQ(session.project().dimmer_count, 1);
}

// An accepted capacity leads on to the review; a refused one leaves 0 stored and asks again with
// the message on row 22. 32250 is accepted and 32251 refused, and 2.4 is stored as 2. 99999 would
// not fit the int16_t field, so it has to be refused before it is narrowed.
TEST(DimmersScreenTest, CapacityLimitsAndWholeWatts) {
    struct Case {
        const char* typed;
        int16_t stored;       // where accepted
        const char* message;  // why it was refused; empty where accepted
    } cases[] = {
        {"32250", 32250, ""},
        {"32251", 0, "RESPONSE TOO HIGH, LIMIT =  32250"},
        {"99999", 0, "RESPONSE TOO HIGH, LIMIT =  32250"},
        {"-1", 0, "RESPONSE TOO LOW, LIMIT =  0"},
        {"2.4", 2, ""},
        {"0", 0, ""},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        session.Script({"DIM 1", c.typed});
        EXPECT_FALSE(session.Run(RunDimmersScreen));
        const Screen& last = session.reads().back().screen;
        EXPECT_EQ(last.TrimmedRow(22), c.message) << c.typed;
        EXPECT_EQ(ScriptedSession::PromptOf(last), *c.message == '\0' ? "YOUR CHOICE" : kCapacity) << c.typed;
        EXPECT_EQ(session.project().dimmers[1].capacity, c.stored) << c.typed;
    }
}

// HOUSE LIGHTS 1 has 14 characters; the first ten, counting the blank, are HOUSE LIGH.
TEST(DimmersScreenTest, NameIsCutToTenCharacters) {
    ScriptedSession session;
    session.Script({"HOUSE LIGHTS 1", "1000"});
    EXPECT_FALSE(session.Run(RunDimmersScreen));
    EXPECT_EQ(session.project().dimmers[1].name, "HOUSE LIGH");
}

// A key typed at the skip prompt, reached from the capacity or straight from the review, acts as
// if typed at the capacity: SKIP then COPY stores the 1000 of dimmer 1. Choosing 1 at the review
// asks for the capacity as well, so that case needs GO ON to keep 2000.
TEST(DimmersScreenTest, KeysAtTheCapacityPrompt) {
    struct Case {
        const char* what;
        Steps answers;  // from the review of dimmer 2, whose previous dimmer has 1000 watts
        Dimmer stored;
        const char* then;  // the prompt that follows, as it stands on row 23
    } cases[] = {
        {"GO ON keeps", {"2", kGoOn}, {"DIM 2", 2000}, "YOUR CHOICE"},
        {"COPY takes the previous capacity", {"2", kCopy}, {"DIM 2", 1000}, "YOUR CHOICE"},
        {"ZERO", {"2", kZero}, {"DIM 2", 0}, "YOUR CHOICE"},
        {"a number", {"2", "2500"}, {"DIM 2", 2500}, "YOUR CHOICE"},
        {"BACK restarts the entry at the name",
         {"2", kBack, "PATCH 2", "600"},
         {"PATCH 2", 600},
         "YOUR CHOICE"},
        {"the name is followed by the capacity", {"1", "PATCH 2", kGoOn}, {"PATCH 2", 2000}, "YOUR CHOICE"},
        {"SKIP then GO ON keeps the capacity", {"2", kSkip, kGoOn}, {"DIM 2", 2000}, "YOUR CHOICE"},
        {"SKIP then BACK restarts the entry", {"2", kSkip, kBack}, {"DIM 2", 2000}, "DIMMER NAME"},
        {"SKIP then COPY takes the previous capacity", {kSkip, kCopy}, {"DIM 2", 1000}, "YOUR CHOICE"},
        {"SKIP then ZERO", {kSkip, kZero}, {"DIM 2", 0}, "YOUR CHOICE"},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        SetUpDimmers(session.project());
        session.Script({kGoOn});
        session.Script(c.answers);
        EXPECT_FALSE(session.Run(RunDimmersScreen)) << c.what;
        EXPECT_EQ(session.project().dimmers[2], c.stored) << c.what;
        const Screen& last = session.reads().back().screen;
        EXPECT_EQ(ScriptedSession::PromptOf(last), c.then) << c.what;
        // The heading on row 10 must agree with the prompt: the review for YOUR CHOICE, the entry
        // for the name. The std::string is needed because == on two const char pointers would
        // compare addresses.
        EXPECT_EQ(last.TrimmedRow(10), std::string(c.then) == "YOUR CHOICE"
                                           ? "DISPLAY OF EXISTING DIMMER    2"
                                           : "DIMMER DATA ENTRY   2")
            << c.what;
    }
}

// The review of dimmer 1 has its name and 1000 watts on rows 11 and 12; after BACK both rows are
// blank while the name is asked.
TEST(DimmersScreenTest, BackRestartsTheEntryOnCleanRows) {
    ScriptedSession session;
    SetUpDimmers(session.project());
    session.Script({"2", kBack});
    EXPECT_FALSE(session.Run(RunDimmersScreen));
    ExpectRows(session.ScreenAt("DIMMER NAME "), {{10, "DIMMER DATA ENTRY   1"}, {11, ""}, {12, ""}});
}

// The name asked from the review is written over its row with the marker left standing, nothing of the longer
// old name behind it, while the capacity is asked.
TEST(DimmersScreenTest, ANameFromTheReviewIsShownOverItsMarkedRow) {
    ScriptedSession session;
    session.project().dimmers[1] = {"HOUSE LEFT", 1000};
    session.project().dimmer_count = 1;
    session.Script({"1", "D1"});
    EXPECT_FALSE(session.Run(RunDimmersScreen));
    // D1 is eight characters shorter than HOUSE LEFT, so without blanking the row would read D1USE
    // LEFT. Row 12 keeps the old 1000 until a new capacity is given.
    ExpectRows(session.ScreenAt(kCapacity),
               {{11, "<1> DIMMER NAME    D1"}, {12, "<2> WATTAGE         1000"}});
}

TEST(DimmersScreenTest, KeysAtTheReview) {
    ScriptedSession session;
    SetUpDimmers(session.project());
    // On to 2 and COPY; 0 on to 3; BACK to 2; ZERO refused; SKIP to 6 and on to 7, where ZERO confirmed makes
    // dimmer 6 current again; GO ON twice more opens dimmer 8.
    session.Script({kGoOn, kCopy, "0", kBack, kZero, "N", kSkip, "6", kGoOn, kZero, "Y", kGoOn, kGoOn});
    EXPECT_FALSE(session.Run(RunDimmersScreen));
    const Project& project = session.project();
    EXPECT_EQ(project.dimmers[2], (Dimmer{"DIM 2", 1000}));
    // Zeroing stores a name of one blank and 0 watts but leaves the dimmer open, so GO ON shows it
    // in review again before dimmer 8 is opened.
    EXPECT_EQ(project.dimmers[7], (Dimmer{" ", 0}));
    EXPECT_EQ(project.dimmer_count, 8);
    // ScreenAt counts the reads of a prompt from 0: index 0 is dimmer 1, index 1 is dimmer 2
    // before COPY and index 2 is dimmer 2 after it.
    ExpectRows(session.ScreenAt("YOUR CHOICE", 2),
               {{10, "DISPLAY OF EXISTING DIMMER    2"}, {12, "<2> WATTAGE         1000"}}, "copied");
    ExpectRows(session.ScreenAt("YOUR CHOICE", 3),
               {{3, "PREVIOUS DIMMER     2"}, {10, "DISPLAY OF EXISTING DIMMER    3"}}, "moved on");
    ExpectRows(session.ScreenAt("YOUR CHOICE", 4),
               {{3, "PREVIOUS DIMMER     1"}, {10, "DISPLAY OF EXISTING DIMMER    2"}}, "back");
    ExpectRows(session.ScreenAt("YOUR CHOICE", 5),
               {{10, "DISPLAY OF EXISTING DIMMER    2"}, {21, "ARE YOU SURE?"}}, "zero refused");
    // After a skip the previous dimmer is the one just left, 2, and not the neighbour 5; once ZERO
    // has stepped back from 7 to 6 it is 5.
    ExpectRows(session.ScreenAt("YOUR CHOICE", 6),
               {{3, "PREVIOUS DIMMER     2"}, {10, "DISPLAY OF EXISTING DIMMER    6"}}, "skipped");
    ExpectRows(session.ScreenAt("YOUR CHOICE", 8),
               {{3, "PREVIOUS DIMMER     5"},
                {4, "    DIMMER NAME    DIM 5"},
                {10, "DISPLAY OF EXISTING DIMMER    6"}},
               "zeroed");
    ExpectRows(
        session.ScreenAt("YOUR CHOICE", 9),
        {{10, "DISPLAY OF EXISTING DIMMER    7"}, {11, "<1> DIMMER NAME"}, {12, "<2> WATTAGE         0"}},
        "the zeroed one");
    ExpectRows(session.reads().back().screen, {{10, "DIMMER DATA ENTRY   8"}}, "opened");
}

TEST(DimmersScreenTest, ThePreviousDimmerAfterASkipToDimmerOneIsTheOneLeft) {
    ScriptedSession session;
    SetUpDimmers(session.project());
    // The skip from 5 to 1 makes 5 the previous dimmer, so COPY puts its 5000 watts into dimmer 1
    // and leaves the name DIM 1.
    session.Script({kSkip, "5", kSkip, "1", kCopy});
    EXPECT_FALSE(session.Run(RunDimmersScreen));
    ExpectRows(
        session.ScreenAt("YOUR CHOICE", 2),
        {{3, "PREVIOUS DIMMER     5"}, {4, "    DIMMER NAME    DIM 5"}, {5, "    WATTAGE         5000"}});
    EXPECT_EQ(session.project().dimmers[1], (Dimmer{"DIM 1", 5000}));
}

TEST(DimmersScreenTest, BackAndZeroAtDimmerOneStayAtDimmerOne) {
    ScriptedSession session;
    SetUpDimmers(session.project());
    session.Script({kBack, kZero, "Y"});
    EXPECT_FALSE(session.Run(RunDimmersScreen));
    // The three reads are the first review, the one after BACK and the one after the confirmed
    // ZERO.
    for (int i = 0; i < 3; ++i) {
        ExpectRows(session.ScreenAt("YOUR CHOICE", i),
                   {{3, "PREVIOUS DIMMER     0"}, {10, "DISPLAY OF EXISTING DIMMER    1"}});
    }
    EXPECT_EQ(session.project().dimmers[0], (Dimmer{"UNASSIGNED", 0}));
    EXPECT_EQ(session.project().dimmers[1], (Dimmer{" ", 0}));
}

TEST(DimmersScreenTest, SkipToWhereReachesOnlyOpenedDimmers) {
    ScriptedSession session;
    SetUpDimmers(session.project());
    session.Script({kSkip, "8", "0", kMenu});
    EXPECT_TRUE(session.Run(RunDimmersScreen));
    EXPECT_EQ(session.ScreenAt("SKIP TO WHERE? ", 1).TrimmedRow(22), "RESPONSE TOO HIGH, LIMIT =  7");
    EXPECT_EQ(session.ScreenAt("SKIP TO WHERE? ", 2).TrimmedRow(22), "RESPONSE TOO LOW, LIMIT =  1");
}

// The limit of a skip is the smaller of the count and 200, so 201 is refused although the count is
// 300. GO ON from 200 leaves the screen without opening a dimmer, so the count comes out
// unchanged.
TEST(DimmersScreenTest, TheScreenEndsAfterDimmerTwoHundred) {
    ScriptedSession session;
    session.project().dimmer_count = 300;  // as a project file may hold: the screen still stops at 200
    session.Script({kSkip, "201", "200", kGoOn});
    EXPECT_TRUE(session.Run(RunDimmersScreen));
    EXPECT_EQ(session.ScreenAt("SKIP TO WHERE? ", 1).TrimmedRow(22), "RESPONSE TOO HIGH, LIMIT =  200");
    EXPECT_EQ(session.project().dimmer_count, 300);
}

// The scripts leave from the review, the capacity and the skip prompt in turn; dimmer 1 must come
// out as it went in.
TEST(DimmersScreenTest, MenuLeavesFromEveryPrompt) {
    for (const Steps& script : {Steps{kMenu}, Steps{"2", kMenu}, Steps{kSkip, kMenu}}) {
        ScriptedSession session;
        SetUpDimmers(session.project());
        session.Script(script);
        EXPECT_TRUE(session.Run(RunDimmersScreen));
        EXPECT_EQ(session.project().dimmers[1], (Dimmer{"DIM 1", 1000}));
    }
}

}  // namespace
}  // namespace rigbook::testing
