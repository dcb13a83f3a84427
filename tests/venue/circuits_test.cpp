// The circuits screen through the scripted session: circuits opened in number order, located on each kind
// of position with its checks, every key of the field and review prompts, and the way out.
#include "venue/circuits.h"

#include <gtest/gtest.h>

#include <string>

#include "record_screen_test_support.h"

namespace rigbook::testing {
namespace {

// Runs the circuits screen on prepared projects with scripted answers, then checks the stored
// circuits and the screens kept at each prompt. A test fills the project first, queues its answers
// and then calls Run, which gives false when the answers run out while the screen is still asking
// and true when the screen was left. The last screen read therefore shows where a script ended,
// and ScreenAt picks an earlier one by its prompt and a count from 0. Circuits hold a position
// number, a location in tenths of a foot and an offset; a negative location is stage right.
constexpr const char* kSide = "RIGHT, CENTER, OR LEFT? [4, 5, or 6]?";
constexpr const char* kYesNo = "YES OR NO? [1 or 0]?";

// Rows 1 to 9 of circuit 1: circuit 0 as its previous circuit, not placed.
const std::string kTopOfCircuitOne = R"(** RIGBOOK - PAPERWORK OF THE THEATRE LIGHTING DESIGNER **

DISPLAY OF PREVIOUS CIRCUIT   0
     0   UNASSIGNED               LENGTH     1   HEIGHT     1
    STAGE CENTER     0.0
    OFFSET          0


===============================================================================
)";

// Stands for rows 10 to 22, with the prompt rows added from row 23 on. It is built from
// kTopOfCircuitOne when the program starts, so that string has to be defined above it.
const std::string kEntryAtLocation = kTopOfCircuitOne + R"(CIRCUIT DATA ENTRY -          1
    POSITION NAME  1ST ELECTRIC         5
    LENGTH          40
    HEIGHT          20.0
    STAGE RIGHT     20
    DOWNSTAGE        5.0







)" + PromptRows("HOW FAR STAGE LEFT");

// The numbers in brackets are the answers that reopen a field: the scripts below send 1 for the
// position, 2 for the location and 3 for the offset.
const std::string kReview = kTopOfCircuitOne + R"(DISPLAY OF EXISTING CIRCUIT   1
<1>  5   1ST ELECTRIC             LENGTH     40  HEIGHT     20
<2> STAGE LEFT      12.5
<3> OFFSET          0









)" + PromptRows("YOUR CHOICE");

// Position 5 runs across the stage from 20 feet stage right to 20 feet stage left; 25 is a boom 18 feet
// high standing 10 feet stage left; 45 a ladder 12 feet long running upstage; 7 is not in use.
void SetUpPositions(Project& project) {
    // Length and distance across the stage are in whole feet, height and distance from the plaster
    // line in tenths: 200 shows as 20.0, -20 as stage right 20 and 50 as downstage 5.0.
    project.positions[5] = {"1ST ELECTRIC", 40, 200, -20, 50};
    project.positions[25] = {"SL BOOM", 18, 0, 10, 0};
    project.positions[45] = {"SR LADDER", 12, 0, -15, 0};
}

// Three circuits already opened: one on each kind of position.
void SetUpCircuits(Project& project) {
    SetUpPositions(project);
    // Circuit 1 hangs 8.5 feet stage right with offset 3, circuit 2 is 6 feet up the boom, and
    // circuit 3 is 2.5 feet upstage on the ladder with offset 12. The values differ so that a
    // copied field shows which circuit it came from.
    project.circuits[1] = {5, -85, 3};
    project.circuits[2] = {25, 60, 0};
    project.circuits[3] = {45, 25, 12};
    // The count decides what the screen does: circuits up to it are reviewed and can be skipped
    // to, the next one opens as a new entry.
    project.circuit_count = 3;
}

TEST(CircuitsScreenTest, FullEntryIsDrawnAndStoredThenReviewed) {
    ScriptedSession session;
    SetUpPositions(session.project());
    // Position, side and distance complete a new circuit; the offset is not asked and stays 0. The
    // script ends at the review.
    session.Script({"5", "L", "12.5"});
    EXPECT_FALSE(session.Run(RunCircuitsScreen));
    EXPECT_EQ(session.ScreenAt("HOW FAR STAGE LEFT ").Text(), kEntryAtLocation);
    EXPECT_EQ(session.ScreenAt("YOUR CHOICE").Text(), kReview);
    EXPECT_EQ(session.project().circuits[1], (Circuit{5, 125, 0}));
    EXPECT_EQ(session.project().circuit_count, 1);
}

TEST(CircuitsScreenTest, LocationsMustLieOnThePosition) {
    // The limits are tested on the location rounded to whole feet, halves to even, while the
    // tenths are stored: 20.5 counts as 20 and is kept as 205, 20.6 counts as 21 and is refused.
    // In the same way 18.4 fits on the 18-foot boom and 18.6 does not. Centre needs no distance
    // and stores 0.
    struct Case {
        Steps answers;  // after the position number
        int position;
        int16_t stored;       // tenths of a foot, where accepted
        const char* message;  // why it was refused; empty where accepted
    } cases[] = {
        {{"4", "20.5"}, 5, -205, ""},
        {{"6", "20.5"}, 5, 205, ""},
        {{"5"}, 5, 0, ""},
        {{"6", "20.6"}, 5, 0, "CIRCUIT PLACED TOO FAR STAGE LEFT"},
        {{"R", "21"}, 5, 0, "CIRCUIT PLACED TOO FAR STAGE RIGHT"},
        {{"18.4"}, 25, 184, ""},
        {{"0"}, 25, 0, ""},
        {{"18.6"}, 25, 0, "RESPONSE TOO HIGH, LIMIT =  18"},
        {{"12"}, 45, 120, ""},
        {{"-1"}, 45, 0, "RESPONSE TOO LOW, LIMIT =  0"},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        SetUpPositions(session.project());
        session.Script({std::to_string(c.position)});
        session.Script(c.answers);
        EXPECT_FALSE(session.Run(RunCircuitsScreen));
        // The script ends right after the answer under test, so the last read holds either the
        // refusal or the review.
        const Screen& last = session.reads().back().screen;
        if (*c.message != '\0') {
            EXPECT_EQ(last.TrimmedRow(22), c.message) << c.position;
            // A refused location leaves the whole circuit untouched: the position number typed
            // before it isn't stored either.
            EXPECT_EQ(session.project().circuits[1], (Circuit{})) << c.position;
        } else {
            EXPECT_EQ(ScriptedSession::PromptOf(last), "YOUR CHOICE") << c.position;
            EXPECT_EQ(session.project().circuits[1],
                      (Circuit{static_cast<int16_t>(c.position), c.stored, 0}));
        }
    }
}

TEST(CircuitsScreenTest, EachKindOfPositionAsksItsOwnLocation) {
    struct Case {
        const char* position;
        const char* prompt;
        const char* place_row;
    } cases[] = {
        {"25", "HOW HIGH ", "<2> UP               6.0"},
        {"45", "HOW FAR UPSTAGE", "<2> UPSTAGE          6.0"},
        {"5", kSide, "<2> STAGE CENTER     0.0"},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        SetUpPositions(session.project());
        // Across the stage the first 6 chooses stage left and the second is the distance. On the
        // boom and the ladder the first 6 is the location itself, and the second is spent at the
        // review that follows.
        session.Script({c.position, "6", "6"});
        EXPECT_FALSE(session.Run(RunCircuitsScreen));
        EXPECT_EQ(session.TimesAsked(c.prompt), 1) << c.position;
        if (std::string(c.position) == "5") {
            // 6 feet stage left, in tenths.
            EXPECT_EQ(session.project().circuits[1].location, 60);
        } else {
            EXPECT_EQ(session.ScreenAt("YOUR CHOICE").TrimmedRow(12), c.place_row);
        }
    }
}

TEST(CircuitsScreenTest, PositionsNotInUseAreRefused) {
    ScriptedSession session;
    SetUpPositions(session.project());
    session.Script({"7", "51", "25"});
    EXPECT_FALSE(session.Run(RunCircuitsScreen));
    // A number within the range but without a position is reported on row 21, one beyond the limit
    // of 50 on row 22 with the stock message.
    EXPECT_EQ(session.ScreenAt("POSITION ", 1).TrimmedRow(21), "POSITION NOT IN USE");
    EXPECT_EQ(session.ScreenAt("POSITION ", 2).TrimmedRow(22), "RESPONSE TOO HIGH, LIMIT =  50");
    EXPECT_EQ(session.TimesAsked("HOW HIGH "), 1);
}

TEST(CircuitsScreenTest, PositionZeroLeavesANewCircuitNotPlacedAndOpensTheNext) {
    ScriptedSession session;
    SetUpPositions(session.project());
    // GO ON at a new circuit keeps its present position, which is none, so it moves on just as 0
    // does.
    session.Script({"0", kGoOn});
    EXPECT_FALSE(session.Run(RunCircuitsScreen));
    // Circuit 3 counts as soon as it is opened, before anything is entered for it.
    EXPECT_EQ(session.project().circuit_count, 3);
    EXPECT_EQ(session.project().circuits[1], (Circuit{}));
    ExpectRows(session.ScreenAt("POSITION ", 2),
               {{3, "DISPLAY OF PREVIOUS CIRCUIT   2"}, {10, "CIRCUIT DATA ENTRY -          3"}});
}

TEST(CircuitsScreenTest, ACircuitNotPlacedIsReviewedAsUnassigned) {
    ScriptedSession session;
    // Counting circuit 1 as opened without filling it makes the screen start with a review instead
    // of an entry.
    session.project().circuit_count = 1;
    EXPECT_FALSE(session.Run(RunCircuitsScreen));
    ExpectRows(session.ScreenAt("YOUR CHOICE"),
               {{11, "<1>  0   UNASSIGNED               LENGTH     1   HEIGHT     1"},
                {12, "<2> STAGE CENTER     0.0"}});
}

TEST(CircuitsScreenTest, KeysAtThePositionPrompt) {
    // COPY at this prompt takes the whole previous circuit, location and offset included, whereas
    // a new position keeps the offset and asks for a location. 0 also differs from a new circuit:
    // on a reviewed one it leaves the position alone and goes on to the next circuit. A null
    // header is not checked.
    struct Case {
        const char* what;
        Steps answers;  // from the review of circuit 2
        Circuit stored;
        const char* then;  // the prompt that follows, as it stands on row 23
        const char* header;
    } cases[] = {
        {"GO ON goes on to the location on the present position",
         {"1", kGoOn},
         {25, 60, 0},
         "HOW HIGH",
         nullptr},
        {"COPY copies the previous circuit", {"1", kCopy}, {5, -85, 3}, "YOUR CHOICE", nullptr},
        {"ZERO confirmed clears and goes back",
         {"1", kZero, "Y"},
         {},
         "YOUR CHOICE",
         "DISPLAY OF EXISTING CIRCUIT   1"},
        {"ZERO refused keeps",
         {"1", kZero, "N"},
         {25, 60, 0},
         "YOUR CHOICE",
         "DISPLAY OF EXISTING CIRCUIT   2"},
        {"BACK makes the previous circuit current",
         {"1", kBack},
         {25, 60, 0},
         "YOUR CHOICE",
         "DISPLAY OF EXISTING CIRCUIT   1"},
        {"0 keeps the position of a reviewed circuit",
         {"1", "0"},
         {25, 60, 0},
         "YOUR CHOICE",
         "DISPLAY OF EXISTING CIRCUIT   3"},
        {"a new position asks the location on it", {"1", "45", "2.5"}, {45, 25, 0}, "YOUR CHOICE", nullptr},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        SetUpCircuits(session.project());
        // Leaves the review of circuit 1 for that of circuit 2, where the listed answers begin.
        session.Script({kGoOn});
        session.Script(c.answers);
        EXPECT_FALSE(session.Run(RunCircuitsScreen)) << c.what;
        EXPECT_EQ(session.project().circuits[2], c.stored) << c.what;
        const Screen& last = session.reads().back().screen;
        // PromptOf gives the prompt without its trailing blank, unlike the texts passed to
        // ScreenAt.
        EXPECT_EQ(ScriptedSession::PromptOf(last), c.then) << c.what;
        if (c.header != nullptr) {
            EXPECT_EQ(last.TrimmedRow(10), c.header) << c.what;
        }
    }
}

TEST(CircuitsScreenTest, KeysAtTheLocationPrompt) {
    // COPY here takes just the location, sign included, from the circuit shown before, which after
    // SKIP is the one left and not the one numbered below: skipping from 1 to 3 copies -85,
    // although L was typed. The offset of 12 stays. A position typed but not yet stored is dropped
    // by BACK, yet outlives SKIP followed by GO ON, also on a new circuit.
    struct Case {
        const char* what;
        Steps answers;  // from the review of circuit 1
        // Names the circuit whose record is compared, since the scripts end on different ones.
        int circuit;
        Circuit stored;
        const char* then;
        const char* message;
    } cases[] = {
        {"GO ON keeps the location", {kGoOn, "2", kGoOn}, 2, {25, 60, 0}, "YOUR CHOICE", ""},
        {"GO ON on a new position keeps it",
         {kSkip, "3", "1", "25", kGoOn},
         3,
         {25, 25, 12},
         "YOUR CHOICE",
         ""},
        {"COPY across the stage", {kSkip, "3", "1", "5", "L", kCopy}, 3, {5, -85, 12}, "YOUR CHOICE", ""},
        {"COPY across the stage checks the place",
         {kSkip, "3", "1", "6", "L", kCopy},
         3,
         {45, 25, 12},
         kSide,
         "CIRCUIT PLACED TOO FAR STAGE LEFT"},
        {"COPY on a boom standing off centre checks against its height",
         {kSkip, "2", kGoOn, "1", "25", kCopy},
         3,
         {25, 60, 12},
         "YOUR CHOICE",
         ""},
        {"ZERO on a boom standing off centre", {kGoOn, "2", kZero}, 2, {25, 0, 0}, "YOUR CHOICE", ""},
        {"ZERO across the stage", {"2", "R", kZero}, 1, {5, 0, 3}, "YOUR CHOICE", ""},
        {"BACK returns to the review unchanged",
         {kGoOn, "1", "45", kBack},
         2,
         {25, 60, 0},
         "YOUR CHOICE",
         ""},
        {"SKIP then GO ON goes on from the position",
         {kGoOn, "2", kSkip, kGoOn},
         2,
         {25, 60, 0},
         "HOW HIGH",
         ""},
        {"SKIP then GO ON keeps the position just typed for a new circuit",
         {kSkip, "3", kGoOn, "25", kSkip, kGoOn, "6"},
         4,
         {25, 60, 0},
         "YOUR CHOICE",
         ""},
        {"SKIP then GO ON keeps the position just typed from the review",
         {kGoOn, "1", "45", kSkip, kGoOn, "3"},
         2,
         {45, 30, 0},
         "YOUR CHOICE",
         ""},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        SetUpCircuits(session.project());
        // Just 10 feet long, so the 8.5 feet copied from circuit 1 do not fit on it.
        session.project().positions[6] = {"2ND ELECTRIC", 10, 200, 0, 0};
        session.Script(c.answers);
        EXPECT_FALSE(session.Run(RunCircuitsScreen)) << c.what;
        EXPECT_EQ(session.project().circuits[c.circuit], c.stored) << c.what;
        const Screen& last = session.reads().back().screen;
        EXPECT_EQ(ScriptedSession::PromptOf(last), c.then) << c.what;
        // Accepted answers must leave the message row blank, so the empty text is compared as
        // well.
        EXPECT_EQ(last.TrimmedRow(22), c.message) << c.what;
    }
}

TEST(CircuitsScreenTest, CopyOnAVerticalPositionRefusesAPlaceAboveItsTop) {
    ScriptedSession session;
    SetUpCircuits(session.project());
    session.project().circuits[1].location = 200;  // 20 feet: above the 18-foot boom
    session.Script({kGoOn, "2", kCopy});
    EXPECT_FALSE(session.Run(RunCircuitsScreen));
    const Screen& last = session.reads().back().screen;
    EXPECT_EQ(ScriptedSession::PromptOf(last), "HOW HIGH");
    EXPECT_EQ(last.TrimmedRow(22), "RESPONSE TOO HIGH, LIMIT =  18");
    // The refused copy changes nothing: circuit 2 keeps its own 6 feet.
    EXPECT_EQ(session.project().circuits[2], (Circuit{25, 60, 0}));
}

TEST(CircuitsScreenTest, KeysAtTheOffsetPrompt) {
    // COPY takes the offset of 3 from circuit 1 and nothing else. BACK goes to the location
    // prompt, not to the review, and SKIP to 1 leaves circuit 2 as it was.
    struct Case {
        Steps answers;
        Circuit stored;
        const char* then;
    } cases[] = {
        {{"3", "7"}, {25, 60, 7}, "YOUR CHOICE"},        {{"3", kGoOn}, {25, 60, 0}, "YOUR CHOICE"},
        {{"3", kCopy}, {25, 60, 3}, "YOUR CHOICE"},      {{"3", kZero}, {25, 60, 0}, "YOUR CHOICE"},
        {{"3", kBack}, {25, 60, 0}, "HOW HIGH"},         {{"3", "100"}, {25, 60, 0}, "OFFSET"},
        {{"3", kSkip, "1"}, {25, 60, 0}, "YOUR CHOICE"},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        SetUpCircuits(session.project());
        session.Script({kGoOn});
        session.Script(c.answers);
        EXPECT_FALSE(session.Run(RunCircuitsScreen));
        EXPECT_EQ(session.project().circuits[2], c.stored);
        EXPECT_EQ(ScriptedSession::PromptOf(session.reads().back().screen), c.then);
    }
    // A separate run for the refusal of 100: the message is read at the second asking, and MENU
    // then leaves the screen, so Run gives true.
    ScriptedSession session;
    SetUpCircuits(session.project());
    session.Script({"3", "100", kMenu});
    EXPECT_TRUE(session.Run(RunCircuitsScreen));
    EXPECT_EQ(session.ScreenAt("OFFSET", 1).TrimmedRow(22), "RESPONSE TOO HIGH, LIMIT =  99");
}

TEST(CircuitsScreenTest, KeysAtTheReview) {
    ScriptedSession session;
    SetUpCircuits(session.project());
    // GO ON to 2, COPY circuit 1 into it, 0 on to 3, BACK to 2 (a full redraw), ZERO refused then confirmed
    // (back to circuit 1), SKIP to 3 and on to 4, which opens a new circuit.
    session.Script({kGoOn, kCopy, "0", kBack, kZero, "N", kZero, "Y", kSkip, "3", kGoOn});
    EXPECT_FALSE(session.Run(RunCircuitsScreen));
    const Project& project = session.project();
    // Empty because the confirmed ZERO also wiped what COPY had put there.
    EXPECT_EQ(project.circuits[2], (Circuit{}));
    EXPECT_EQ(project.circuit_count, 4);
    EXPECT_EQ(session.ScreenAt("YOUR CHOICE", 2).TrimmedRow(11),
              "<1>  5   1ST ELECTRIC             LENGTH     40  HEIGHT     20");
    ExpectRows(session.ScreenAt("YOUR CHOICE", 3), {{10, "DISPLAY OF EXISTING CIRCUIT   3"}}, "moved on");
    ExpectRows(session.ScreenAt("YOUR CHOICE", 4),
               {{3, "DISPLAY OF PREVIOUS CIRCUIT   1"}, {10, "DISPLAY OF EXISTING CIRCUIT   2"}}, "back");
    ExpectRows(session.ScreenAt("YOUR CHOICE", 5), {{10, "DISPLAY OF EXISTING CIRCUIT   2"}}, "zero refused");
    EXPECT_EQ(session.ScreenAt(kYesNo, 0).TrimmedRow(21), "ARE YOU SURE?");
    ExpectRows(session.ScreenAt("YOUR CHOICE", 6),
               {{3, "DISPLAY OF PREVIOUS CIRCUIT   0"}, {10, "DISPLAY OF EXISTING CIRCUIT   1"}}, "zeroed");
    // The previous circuit is 1, the one skipped from, not 2.
    ExpectRows(session.ScreenAt("YOUR CHOICE", 7),
               {{3, "DISPLAY OF PREVIOUS CIRCUIT   1"}, {10, "DISPLAY OF EXISTING CIRCUIT   3"}}, "skipped");
    // A new circuit starts at the position prompt, so this screen is not among the reviews.
    ExpectRows(session.reads().back().screen,
               {{3, "DISPLAY OF PREVIOUS CIRCUIT   3"}, {10, "CIRCUIT DATA ENTRY -          4"}}, "opened");
}

TEST(CircuitsScreenTest, ThePreviousCircuitIsRedrawnWithoutRemnants) {
    ScriptedSession session;
    SetUpCircuits(session.project());
    // After the second SKIP circuit 2 takes the place of circuit 1 in the upper rows. Its texts
    // are shorter, UP against STAGE RIGHT and height 0 against 20, so leftovers would show at the
    // ends of the rows.
    session.Script({kSkip, "2", kSkip, "3"});
    EXPECT_FALSE(session.Run(RunCircuitsScreen));
    ExpectRows(session.ScreenAt("YOUR CHOICE", 2),
               {{4, "     25  SL BOOM                  LENGTH     18  HEIGHT     0"},
                {5, "    UP               6.0"},
                {6, "    OFFSET          0"}});
}

TEST(CircuitsScreenTest, BackAtCircuitOneStaysAtCircuitOne) {
    ScriptedSession session;
    SetUpCircuits(session.project());
    // BACK is tried at the review and at the position prompt, which gives three reviews of circuit
    // 1 in all.
    session.Script({kBack, "1", kBack});
    EXPECT_FALSE(session.Run(RunCircuitsScreen));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(session.ScreenAt("YOUR CHOICE", i).TrimmedRow(10), "DISPLAY OF EXISTING CIRCUIT   1");
    // Circuit 0 is shown as the previous circuit of circuit 1, so it has to stay empty.
    EXPECT_EQ(session.project().circuits[0], (Circuit{}));
}

TEST(CircuitsScreenTest, SkipToWhereReachesOnlyOpenedCircuits) {
    ScriptedSession session;
    SetUpCircuits(session.project());
    session.Script({kSkip, "4", "0", kSkip, kBack});
    EXPECT_FALSE(session.Run(RunCircuitsScreen));
    EXPECT_EQ(session.ScreenAt("SKIP TO WHERE? ", 1).TrimmedRow(22), "RESPONSE TOO HIGH, LIMIT =  3");
    EXPECT_EQ(session.ScreenAt("SKIP TO WHERE? ", 2).TrimmedRow(22), "RESPONSE TOO LOW, LIMIT =  1");
    // Asked at first, after each of the two refusals, and once more because SKIP at this prompt
    // just repeats it.
    EXPECT_EQ(session.TimesAsked("SKIP TO WHERE? "), 4);
    // BACK there is BACK at the position prompt: circuit 1 stays current.
    EXPECT_EQ(session.reads().back().screen.TrimmedRow(10), "DISPLAY OF EXISTING CIRCUIT   1");
    // The refused 4 must not open a fourth circuit.
    EXPECT_EQ(session.project().circuit_count, 3);
}

TEST(CircuitsScreenTest, MenuLeavesFromEveryPrompt) {
    // In turn: the review, the position, the distance across the stage, the height on the boom,
    // the offset and the skip prompt.
    const Steps scripts[] = {
        {kMenu}, {"1", kMenu}, {"1", "5", "L", kMenu}, {"1", "25", kMenu}, {"3", kMenu}, {kSkip, kMenu},
    };
    for (const Steps& script : scripts) {
        ScriptedSession session;
        SetUpCircuits(session.project());
        session.Script(script);
        EXPECT_TRUE(session.Run(RunCircuitsScreen)) << session.reads().size();
        // Leaving from the location prompt drops the position just typed, so 25 does not replace
        // 5.
        EXPECT_EQ(session.project().circuits[1], (Circuit{5, -85, 3}));
    }
}

TEST(CircuitsScreenTest, MovingOnFromCircuitSixHundredReturnsToTheMainMenu) {
    ScriptedSession session;
    // With the count at its maximum, SKIP can reach 600 directly.
    session.project().circuit_count = Project::kCircuits;
    session.Script({kSkip, "600", kGoOn});
    // There is no circuit 601 to open, so GO ON ends the screen and Run gives true, as it does
    // after MENU.
    EXPECT_TRUE(session.Run(RunCircuitsScreen));
    EXPECT_EQ(session.project().circuit_count, Project::kCircuits);
}

}  // namespace
}  // namespace rigbook::testing
