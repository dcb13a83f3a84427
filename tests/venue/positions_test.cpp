// The lighting positions screen through the scripted session: the entry and review screens as drawn, every
// key of the field and review prompts, the reminders, the stored tenths and signs, and the way out.
#include "venue/positions.h"

#include <gtest/gtest.h>

#include <string>

#include "record_screen_test_support.h"

namespace rigbook::testing {
namespace {

// ScreenAt finds a screen by the text of the prompt waiting on it, so these strings have to match
// the drawn prompts to the character. The tests answer the side and up-or-down questions with
// either the digit or the letter: 4 or R, 8 or U, and so on.
constexpr const char* kYesNo = "YES OR NO? [1 or 0]?";
constexpr const char* kSide = "RIGHT, CENTER, OR LEFT? [4, 5, or 6]?";
constexpr const char* kUpDown = "UP, DOWNSTAGE, ON PLASTER? [8, 5, or 2]?";
// Reminders that the screen draws on row 21, two rows above the prompt.
constexpr const char* kStageRightEnd = "LOCATE STAGE RIGHT MOST END OF POSITION";
constexpr const char* kDownstageEnd = "LOCATE DOWNSTAGE END OF POSITION";

// Rows 1 to 9 of position 1: the banner, position 0 as its previous position, the divider.
const std::string kTopOfPositionOne = R"(** RIGBOOK - PAPERWORK OF THE THEATRE LIGHTING DESIGNER **
DISPLAY OF PREVIOUS LIGHTING POSITION   0
    POSITION NAME  UNASSIGNED
    LENGTH          1
    HEIGHT           1.0
    STAGE CENTER    0
    ON PLASTER       0.0

===============================================================================
)";

// Rows 10 to 25 as they stand while the last distance is still being asked: the row for the
// plaster distance is blank, and the blank lines matter because they put the reminder on row 21
// and the prompt on row 23.
const std::string kEntryAtPlaster = kTopOfPositionOne + R"(POSITION DATA ENTRY                     1
    POSITION NAME  1ST ELECTRIC
    LENGTH          40
    HEIGHT          18.5
    STAGE RIGHT     20






LOCATE STAGE RIGHT MOST END OF POSITION

)" + PromptRows("HOW FAR UPSTAGE");

// The same position once the entry is complete. The fields keep their rows 11 to 15 but gain the
// numbers that choose them, and the plaster distance now fills row 15.
const std::string kReview = kTopOfPositionOne + R"(DISPLAY OF EXISTING LIGHTING POSITION   1
<1> POSITION NAME  1ST ELECTRIC         1
<2> LENGTH          40
<3> HEIGHT          18.5
<4> STAGE RIGHT     20
<5> UPSTAGE          3.5





LOCATE STAGE RIGHT MOST END OF POSITION

)" + PromptRows("YOUR CHOICE");

// The answers that enter position 1 as the 1st electric: 40 feet long at 18.5 feet, its stage-right end
// 20 feet stage right of the centre line, 3.5 feet upstage of the plaster line.
const Steps kFirstElectric = {"Y", "1ST ELECTRIC", "40", "18.5", "4", "20", "8", "3.5"};

// Run is expected to give false where the answers run out with a prompt still waiting, and true
// where the screen itself returns to its caller. Here the script ends at the review, so the run
// stops there and both golden screens can be looked up afterwards.
TEST(PositionsScreenTest, FullEntryIsDrawnAndStoredThenReviewed) {
    ScriptedSession session;
    session.Script(kFirstElectric);
    EXPECT_FALSE(session.Run(RunPositionsScreen));
    EXPECT_EQ(session.ScreenAt("HOW FAR UPSTAGE").Text(), kEntryAtPlaster);
    EXPECT_EQ(session.ScreenAt("YOUR CHOICE").Text(), kReview);
    // The order is name, length, height, centre line, plaster. Height and plaster distance are in
    // tenths of a foot, length and centre line in whole feet; stage right and upstage are
    // negative. So 18.5 becomes 185, 20 feet stage right becomes -20 and 3.5 feet upstage becomes
    // -35.
    EXPECT_EQ(session.project().positions[1], (Position{"1ST ELECTRIC", 40, 185, -20, -35}));
    const Screen& question = session.ScreenAt(kYesNo);
    EXPECT_EQ(question.TrimmedRow(21), "ARE YOU USING POSITION  1");
    EXPECT_EQ(question.TrimmedRow(10), "POSITION DATA ENTRY                     1");
}

TEST(PositionsScreenTest, HeightsAndPlasterDistancesAreStoredInTenths) {
    struct Case {
        const char* height;
        const char* up_down;
        const char* distance;
        int16_t stored_height;
        int16_t stored_plaster;
        const char* shown_height;
    } cases[] = {
        {"12.25", "2", "3.25", 122, 32, "<3> HEIGHT          12.2"},
        {"12.75", "8", "0.05", 128, 0, "<3> HEIGHT          12.8"},
        {"200.4", "5", nullptr, 2004, 0, "<3> HEIGHT         200.4"},
        {"0", "D", "1000", 0, 10000, "<3> HEIGHT           0.0"},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        session.Script({"Y", "BOOM", "12", c.height, "5", c.up_down});
        // On plaster stores 0 without asking for a distance. An answer queued here anyway would be
        // read by the review prompt as a choice.
        if (c.distance != nullptr) session.Script({c.distance});
        EXPECT_FALSE(session.Run(RunPositionsScreen));
        EXPECT_EQ(session.project().positions[1].height, c.stored_height) << c.height;
        EXPECT_EQ(session.project().positions[1].to_plaster, c.stored_plaster) << c.height;
        EXPECT_EQ(session.ScreenAt("YOUR CHOICE").TrimmedRow(13), c.shown_height);
    }
}

// A refused answer brings the same prompt back with the message on row 22, so index 1 of a prompt
// shows the message for its first refused answer and index 2 that for its second. The length
// refuses 0, 1000 and X before taking 12; the height refuses 200.6 and -1 before taking 10.
TEST(PositionsScreenTest, RefusesAnswersOutsideTheLimits) {
    ScriptedSession session;
    session.Script({"Y", "BOOM", "0", "1000", "X", "12", "200.6", "-1", "10", "6", "1001", "20", "5"});
    EXPECT_FALSE(session.Run(RunPositionsScreen));
    EXPECT_EQ(session.ScreenAt("LENGTH ", 1).TrimmedRow(22), "RESPONSE TOO LOW, LIMIT =  1");
    EXPECT_EQ(session.ScreenAt("LENGTH ", 2).TrimmedRow(22), "RESPONSE TOO HIGH, LIMIT =  999");
    EXPECT_EQ(session.ScreenAt("LENGTH ", 3).TrimmedRow(22), "ENTER A NUMBER, PLEASE");
    EXPECT_EQ(session.ScreenAt("HEIGHT ", 1).TrimmedRow(22), "RESPONSE TOO HIGH, LIMIT =  200");
    EXPECT_EQ(session.ScreenAt("HEIGHT ", 2).TrimmedRow(22), "RESPONSE TOO LOW, LIMIT =  0");
    EXPECT_EQ(session.ScreenAt("HOW FAR STAGE LEFT ", 1).TrimmedRow(22), "RESPONSE TOO HIGH, LIMIT =  1000");
    EXPECT_EQ(session.project().positions[1], (Position{"BOOM", 12, 100, 20, 0}));
}

// GO ON is refused at the name, unlike at the length. The 20 letters typed are cut to 17, ending
// at Q, and the cut name is already stored when MENU leaves from the length prompt.
TEST(PositionsScreenTest, NameIsCutAndRefusesNavigationKeys) {
    ScriptedSession session;
    session.Script({"Y", kGoOn, "ABCDEFGHIJKLMNOPQRST", kMenu});
    EXPECT_TRUE(session.Run(RunPositionsScreen));
    EXPECT_EQ(session.ScreenAt("POSITION NAME ", 1).TrimmedRow(22), "FUNCTION KEY NOT VALID");
    EXPECT_EQ(session.project().positions[1].name, "ABCDEFGHIJKLMNOPQ");
    EXPECT_EQ(session.ScreenAt("LENGTH ").TrimmedRow(11), "    POSITION NAME  ABCDEFGHIJKLMNOPQ");
}

// Position 1 in use, to be the previous position of position 2; position 2 not in use yet but holding a
// height and a place from an entry that was left unfinished.
void SetUpTwoPositions(ScriptedSession& session) {
    session.project().positions[1] = {"PROSCENIUM", 30, 225, -12, -35};
    // The leftovers tell apart what a new entry resets and what it keeps: GO ON at the height must
    // give 0 and not 55, while GO ON at the two distances must give 7 and 15.
    session.project().positions[2] = {"", 0, 55, 7, 15};
}

// COPY takes its values from position 1: 30, 225, -12 and -35. The sign comes along with the
// value, so answering L or D first does not turn -12 or -35 positive. BACK goes to the question
// before, and the entry then runs forward again from there: after L and BACK, the answers 30, 6, 8
// and O store height 300 and 8 feet stage left, with the length 36 untouched.
TEST(PositionsScreenTest, KeysAtTheFieldPrompts) {
    struct Case {
        const char* what;
        Steps fields;  // from the length on, for position 2 named "2ND"
        Position stored;
    } cases[] = {
        {"length GO ON keeps 0", {kGoOn, "20", "C", "O"}, {"2ND", 0, 200, 0, 0}},
        {"length COPY", {kCopy, "20", "C", "O"}, {"2ND", 30, 200, 0, 0}},
        {"length ZERO", {kZero, "20", "C", "O"}, {"2ND", 0, 200, 0, 0}},
        {"height GO ON keeps the 0 of a new position", {"36", kGoOn, "C", "O"}, {"2ND", 36, 0, 0, 0}},
        {"height COPY", {"36", kCopy, "C", "O"}, {"2ND", 36, 225, 0, 0}},
        {"height ZERO", {"36", kZero, "C", "O"}, {"2ND", 36, 0, 0, 0}},
        {"height BACK asks the length again", {"36", kBack, "24", "20", "C", "O"}, {"2ND", 24, 200, 0, 0}},
        {"centerline GO ON keeps the stored place", {"36", "20", "L", kGoOn, "O"}, {"2ND", 36, 200, 7, 0}},
        {"centerline COPY keeps the copied sign", {"36", "20", "L", kCopy, "O"}, {"2ND", 36, 200, -12, 0}},
        {"centerline ZERO", {"36", "20", "R", kZero, "O"}, {"2ND", 36, 200, 0, 0}},
        {"centerline BACK asks the height",
         {"36", "20", "L", kBack, "30", "6", "8", "O"},
         {"2ND", 36, 300, 8, 0}},
        {"plaster GO ON keeps the stored place", {"36", "20", "C", "D", kGoOn}, {"2ND", 36, 200, 0, 15}},
        {"plaster COPY keeps the copied sign", {"36", "20", "C", "D", kCopy}, {"2ND", 36, 200, 0, -35}},
        {"plaster ZERO", {"36", "20", "C", "U", kZero}, {"2ND", 36, 200, 0, 0}},
        {"plaster BACK asks the centerline",
         {"36", "20", "C", "D", kBack, "4", "5", "U", "2"},
         {"2ND", 36, 200, -5, -20}},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        SetUpTwoPositions(session);
        // GO ON leaves the review of position 1, then Y and the name bring position 2 to its
        // length prompt, where the answers of the case take over.
        session.Script({kGoOn, "Y", "2ND"});
        session.Script(c.fields);
        EXPECT_FALSE(session.Run(RunPositionsScreen)) << c.what;
        EXPECT_EQ(session.project().positions[2], c.stored) << c.what;
        // One review for position 1 and one for position 2, which shows that the answers of the
        // case were used up exactly at the end of the entry.
        EXPECT_EQ(session.TimesAsked("YOUR CHOICE"), 2) << c.what;
    }
}

// The question comes at the start, again after BACK, and a third time for position 2 once N has
// moved on. Answering N does not take back the name already stored for position 1.
TEST(PositionsScreenTest, BackAtTheLengthAsksWhetherThePositionIsUsed) {
    ScriptedSession session;
    session.Script({"Y", "BOOM", kBack, "N"});
    EXPECT_FALSE(session.Run(RunPositionsScreen));
    EXPECT_EQ(session.TimesAsked(kYesNo), 3);
    EXPECT_EQ(session.ScreenAt(kYesNo, 2).TrimmedRow(21), "ARE YOU USING POSITION  2");
    EXPECT_EQ(session.project().positions[1], (Position{"BOOM", 0, 0, 0, 0}));
}

// The scripts stop in turn at the length, the height, the centre line distance, the plaster
// distance, the review and the skip prompt. The number of reads in the failure message tells which
// script failed.
TEST(PositionsScreenTest, MenuAtAnyFieldLeavesTheScreen) {
    const Steps scripts[] = {
        {"Y", "BOOM", kMenu},
        {"Y", "BOOM", "10", kMenu},
        {"Y", "BOOM", "10", "5", "L", kMenu},
        {"Y", "BOOM", "10", "5", "C", "U", kMenu},
        {"Y", "BOOM", "10", "5", "C", "O", kMenu},
        {"Y", "BOOM", kSkip, kMenu},
    };
    for (const Steps& script : scripts) {
        ScriptedSession session;
        session.Script(script);
        EXPECT_TRUE(session.Run(RunPositionsScreen)) << session.reads().size();
    }
}

// The cases sit on both sides of the changes at 20 and 40. Where a position has no reminder for a
// question, row 21 still holds the earlier question about using the position, so the expected text
// there is that leftover.
TEST(PositionsScreenTest, RemindersShowWhichEndIsLocated) {
    struct Case {
        int position;
        const char* at_side;
        const char* at_up_down;
    } cases[] = {{1, kStageRightEnd, kStageRightEnd},
                 {19, kStageRightEnd, kStageRightEnd},
                 {20, "ARE YOU USING POSITION  20", "ARE YOU USING POSITION  20"},
                 {39, "ARE YOU USING POSITION  39", "ARE YOU USING POSITION  39"},
                 {40, "ARE YOU USING POSITION  40", kDownstageEnd},
                 {50, "ARE YOU USING POSITION  50", kDownstageEnd}};
    for (const Case& c : cases) {
        ScriptedSession session;
        // Each N moves on by one position, so position 40 is reached after 39 of them.
        AddRepeated(session, "N", c.position - 1);
        session.Script({"Y", "TOWER", "10", "5", "C", "O"});
        EXPECT_FALSE(session.Run(RunPositionsScreen));
        EXPECT_EQ(session.ScreenAt(kSide).TrimmedRow(21), c.at_side) << c.position;
        EXPECT_EQ(session.ScreenAt(kUpDown).TrimmedRow(21), c.at_up_down) << c.position;
        EXPECT_EQ(session.project().positions[c.position].length, 10);
    }
}

// The first answer picks the field and the rest go to its own prompts: in 4, 6, 15 the 4 is the
// review choice, 6 means stage left and 15 is the distance, which stores +15. The fields not
// chosen must keep the values of position 1.
TEST(PositionsScreenTest, EachFieldFromTheReviewComesBackToTheReview) {
    struct Case {
        Steps answers;
        Position stored;
    } cases[] = {
        {{"1", "FOH BRIDGE"}, {"FOH BRIDGE", 30, 225, -12, -35}},
        {{"2", "44"}, {"PROSCENIUM", 44, 225, -12, -35}},
        {{"3", "20.5"}, {"PROSCENIUM", 30, 205, -12, -35}},
        {{"4", "6", "15"}, {"PROSCENIUM", 30, 225, 15, -35}},
        {{"5", "2", "3.5"}, {"PROSCENIUM", 30, 225, -12, 35}},
        {{"2", kGoOn}, {"PROSCENIUM", 30, 225, -12, -35}},
        {{"5", "D", kZero}, {"PROSCENIUM", 30, 225, -12, 0}},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        SetUpTwoPositions(session);
        session.Script(c.answers);
        EXPECT_FALSE(session.Run(RunPositionsScreen));
        EXPECT_EQ(session.project().positions[1], c.stored);
        // A second review straight after the field proves that the entry did not run on into the
        // next field.
        EXPECT_EQ(session.TimesAsked("YOUR CHOICE"), 2);
        EXPECT_EQ(session.ScreenAt("YOUR CHOICE", 1).TrimmedRow(10),
                  "DISPLAY OF EXISTING LIGHTING POSITION   1");
    }
}

// Chosen from the review, the up-or-down question has an empty row 21, while in a full entry of
// position 1 the stage-right reminder still stands there. BACK from the plaster distance leads to
// the side question, even though that field was not the one chosen, and its reminder is drawn.
TEST(PositionsScreenTest, FieldsAskedFromTheReviewShowTheirReminders) {
    ScriptedSession session;
    SetUpTwoPositions(session);
    session.Script({"5", "D", kBack});
    EXPECT_FALSE(session.Run(RunPositionsScreen));
    EXPECT_EQ(session.ScreenAt(kUpDown).TrimmedRow(21), "");
    EXPECT_EQ(session.ScreenAt(kSide).TrimmedRow(21), kStageRightEnd);
}

TEST(PositionsScreenTest, KeysAtTheReview) {
    ScriptedSession session;
    SetUpTwoPositions(session);
    // Position 3 has to be in use, so that moving on from position 2 opens a review and not the
    // question about using it.
    session.project().positions[3] = {"BOOM", 12, 0, 20, 55};
    // COPY renames; ZERO answered no keeps, yes clears; 0 moves on like GO ON; BACK returns to the
    // previous position with its own previous one; SKIP moves to the number typed.
    session.Script(
        {kGoOn, "Y", "2ND", "10", "5", "C", "O", kCopy, kZero, "N", "0", kBack, kZero, "Y", kSkip, "7"});
    EXPECT_FALSE(session.Run(RunPositionsScreen));
    const Project& project = session.project();
    EXPECT_EQ(project.positions[2], (Position{}));
    // Reviews are counted over the whole run: 0 is position 1, 1 is position 2 as entered, 2
    // follows COPY, 3 follows ZERO and N, 4 is position 3, 5 is position 2 again after BACK, and 6
    // follows ZERO and Y. An added key shifts the later indexes.
    EXPECT_EQ(session.ScreenAt("YOUR CHOICE", 2).TrimmedRow(11), "<1> POSITION NAME  RENAME ME            2");
    EXPECT_EQ(session.ScreenAt("YOUR CHOICE", 3).TrimmedRow(21), "ARE YOU SURE?");
    ExpectRows(session.ScreenAt("YOUR CHOICE", 4),
               {{2, "DISPLAY OF PREVIOUS LIGHTING POSITION   2"},
                {3, "    POSITION NAME  RENAME ME"},
                {10, "DISPLAY OF EXISTING LIGHTING POSITION   3"}},
               "moved on");
    ExpectRows(
        session.ScreenAt("YOUR CHOICE", 5),
        {{2, "DISPLAY OF PREVIOUS LIGHTING POSITION   1"}, {10, "DISPLAY OF EXISTING LIGHTING POSITION   2"}},
        "back");
    ExpectRows(session.ScreenAt("YOUR CHOICE", 6),
               {{11, "<1> POSITION NAME                       2"}, {12, "<2> LENGTH          0"}}, "zeroed");
    // The last read is the prompt that found no answer left in the script, here the question for
    // position 7. Its previous position is 2, the one skipped from, and not 6.
    ExpectRows(session.reads().back().screen,
               {{2, "DISPLAY OF PREVIOUS LIGHTING POSITION   2"},
                {10, "POSITION DATA ENTRY                     7"},
                {21, "ARE YOU USING POSITION  7"}},
               "skipped");
}

TEST(PositionsScreenTest, BackAtPositionOneStaysAtPositionOne) {
    ScriptedSession session;
    SetUpTwoPositions(session);
    session.Script({kBack, kBack});
    EXPECT_FALSE(session.Run(RunPositionsScreen));
    // Three reviews come from two BACK keys: the opening one and one after each key, with position
    // 1 on display each time.
    for (int i = 0; i < 3; ++i) {
        ExpectRows(session.ScreenAt("YOUR CHOICE", i), {{2, "DISPLAY OF PREVIOUS LIGHTING POSITION   0"},
                                                        {10, "DISPLAY OF EXISTING LIGHTING POSITION   1"}});
    }
    EXPECT_EQ(session.project().positions[0], (Position{"NOT USED", 1, 0, 0, 0}));
}

// The previous position is the one that was left, not the one numbered just below: after the skip
// from 1 to 30 it is 1 and not 29. BACK then returns to 1, whose own previous position is 0 again.
TEST(PositionsScreenTest, BackAfterASkipReturnsToThePositionLeft) {
    ScriptedSession session;
    SetUpTwoPositions(session);
    session.project().positions[30] = {"TORM", 16, 0, 0, 0};
    session.Script({kSkip, "30", kBack});
    EXPECT_FALSE(session.Run(RunPositionsScreen));
    ExpectRows(session.ScreenAt("YOUR CHOICE", 1), {{2, "DISPLAY OF PREVIOUS LIGHTING POSITION   1"},
                                                    {10, "DISPLAY OF EXISTING LIGHTING POSITION   30"}});
    ExpectRows(session.ScreenAt("YOUR CHOICE", 2), {{2, "DISPLAY OF PREVIOUS LIGHTING POSITION   0"},
                                                    {10, "DISPLAY OF EXISTING LIGHTING POSITION   1"}});
}

// SKIP is pressed at the height here, with 12 already stored as the length, yet the keys at the
// skip prompt act on the length. COPY therefore replaces 12 with the 1 of position 0, and ZERO
// clears it. A change to the keys of the length prompt has to be weighed against these cases too.
TEST(PositionsScreenTest, KeysAtSkipToWhereAreThoseOfTheLength) {
    struct Case {
        const char* what;
        Steps answers;
        int16_t length;
        const char* next_prompt;  // as it stands on row 23, trailing blanks gone
    } cases[] = {
        {"GO ON keeps the length and goes on to the height", {kSkip, kGoOn}, 12, "HEIGHT"},
        {"COPY takes the previous length", {kSkip, kCopy}, 1, "HEIGHT"},
        {"ZERO clears the length", {kSkip, kZero}, 0, "HEIGHT"},
        {"SKIP asks again", {kSkip, kSkip, "0", "51"}, 12, "SKIP TO WHERE?"},
        {"BACK asks whether the position is used", {kSkip, kBack}, 12, kYesNo},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        session.Script({"Y", "BOOM", "12"});
        session.Script(c.answers);
        EXPECT_FALSE(session.Run(RunPositionsScreen)) << c.what;
        EXPECT_EQ(session.project().positions[1].length, c.length) << c.what;
        EXPECT_EQ(ScriptedSession::PromptOf(session.reads().back().screen), c.next_prompt) << c.what;
    }
    // Both ends of the range: 0 and 51 are refused, and 50 is taken as a target. The second
    // question about use is then the one for position 50, with position 1 as its previous.
    ScriptedSession limits;
    limits.Script({"Y", "BOOM", kSkip, "0", "51", "50"});
    EXPECT_FALSE(limits.Run(RunPositionsScreen));
    EXPECT_EQ(limits.ScreenAt("SKIP TO WHERE? ", 1).TrimmedRow(22), "RESPONSE TOO LOW, LIMIT =  1");
    EXPECT_EQ(limits.ScreenAt("SKIP TO WHERE? ", 2).TrimmedRow(22), "RESPONSE TOO HIGH, LIMIT =  50");
    EXPECT_EQ(limits.ScreenAt(kYesNo, 1).TrimmedRow(2), "DISPLAY OF PREVIOUS LIGHTING POSITION   1");
    EXPECT_EQ(limits.ScreenAt(kYesNo, 1).TrimmedRow(21), "ARE YOU USING POSITION  50");
}

// From the review, GO ON at the skip prompt must not carry on to the height as it does during an
// entry; it returns to the review with the length still 30.
TEST(PositionsScreenTest, GoOnAtSkipToWhereInTheReviewReturnsToTheReview) {
    ScriptedSession session;
    SetUpTwoPositions(session);
    session.Script({kSkip, kGoOn});
    EXPECT_FALSE(session.Run(RunPositionsScreen));
    EXPECT_EQ(session.TimesAsked("YOUR CHOICE"), 2);
    EXPECT_EQ(session.project().positions[1].length, 30);
}

// The last N makes the screen return by itself, hence true without a MENU key. Comparing the whole
// project with a new one also catches a stray write outside the positions.
TEST(PositionsScreenTest, NoForEveryPositionReturnsWithoutStoringAnything) {
    ScriptedSession session;
    AddRepeated(session, "N", Project::kPositions);
    EXPECT_TRUE(session.Run(RunPositionsScreen));
    EXPECT_EQ(session.TimesAsked(kYesNo), Project::kPositions);
    EXPECT_EQ(session.project(), NewProject(std::string(kTestDate)));
}

TEST(PositionsScreenTest, MovingOnFromPositionFiftyReturnsToTheMainMenu) {
    ScriptedSession session;
    SetUpTwoPositions(session);
    // In use, so that the skip lands on a review and GO ON is pressed there. There is no position
    // after 50 to move to, so the screen returns.
    session.project().positions[50] = {"SR BOOM", 20, 0, -30, 0};
    session.Script({kSkip, "50", kGoOn});
    EXPECT_TRUE(session.Run(RunPositionsScreen));
}

}  // namespace
}  // namespace rigbook::testing
