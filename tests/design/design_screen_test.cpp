// The design screen through the scripted session: a unit entered from position to comment, the review as
// drawn, the field menu, and the walk from unit to unit.
#include "design/design_screen.h"

#include <gtest/gtest.h>

#include "design/design_fixture.h"

namespace rigbook::testing {
namespace {

// Compared with Text() as one string, so blanks inside a row and the blank rows count too. The
// title is row 1, the rule row 9 and the key line row 25. The throw row follows from the venue: 20
// feet high less a focus 5 high gives 15, 8 feet right to 2 feet left gives 10, 10 less 5
// downstage gives 5, and the root of 350 is 18.7, shown as 19.
constexpr const char* kReviewOfUnitOne = R"(** RIGBOOK - PAPERWORK OF THE THEATRE LIGHTING DESIGNER **







===============================================================================
CURRENT UNIT NUMBER -         1   <1>  6X9 LEKO             750      WATTS
<2>  1   1ST ELECTRIC             LENGTH     40  HEIGHT     20
<3> STAGE RIGHT      8.0               <4>   0   NORMAL HANG
<5> CIRCUIT         3                  <6>  CABLE RUN       15
<7> DIMMER   1   DIM          2400     <8>  TWOFER     0
<9> FOCUS NAME     CENTER       1      <10> COLOR      2
<11>COMMENT   1         <12> HANG LOW
IN THIS CIRCUIT     1                                              LOAD  750
IN THIS DIMMER      3                                              LOAD  750

THROW =   19    VERTICAL =    15   LEFT/RIGHT =   10    UP/DOWN =     5

BEAM DIAMETER       3   @ 5     7   @ 10    15  @ 20    22  @ 30    32  @ 40
YOUR CHOICE                            ?

1GO ON  2SKIP   3BACK   4       5COPY   6       7ZERO   8       9MENU   10MENU
)";

// Run is expected to give false because the script runs out while the screen is still open;
// scripts that leave with MENU expect true.
TEST(DesignScreenTest, NewUnitIsEnteredFromPositionToCommentAndReviewed) {
    ScriptedSession session;
    // The venue has no units, so the screen opens unit 1 for entry instead of reviewing it.
    // Circuit 3 hangs on position 1 like the unit, so the ten answers need none for a cable run.
    SetUpVenue(session.project());
    // Position 1, 8 feet stage right, type 1, circuit 3, dimmer 1, focus 1, color 2, comment 1 and its text.
    session.Script({"1", "4", "8", "1", "3", "1", "1", "2", "1", "HANG LOW"});
    EXPECT_FALSE(session.Run(RunDesignScreen));

    const Project& project = session.project();
    EXPECT_EQ(project.unit_count, 1);
    // The whole record is compared, so a field that entry was not asked about, such as the twofer
    // or the hanging method, must still hold its starting value.
    Unit expected =
        MakeUnit({.position = 1, .instrument_type = 1, .location = -80, .circuit = 3, .dimmer = 1});
    expected.cable_run = 15;  // 10.5 feet from circuit 3 plus 2: 12.5 goes up to 15
    expected.focus_area = 1;
    expected.color = 2;
    expected.comment = 1;
    EXPECT_EQ(project.units[1], expected);
    EXPECT_EQ(project.comments[1], "HANG LOW");

    // ScreenAt gives the screen as it stood when a prompt was asked, the first time unless a
    // number, counted from 0, picks a later one. Here no answer has been given, so row 10 has no
    // instrument type yet.
    EXPECT_EQ(session.ScreenAt("POSITION ").TrimmedRow(10), "DATA ENTRY FOR UNIT           1");
    EXPECT_EQ(session.ScreenAt("POSITION ").TrimmedRow(2), "");
    // By the last numeric prompt the earlier answers have filled rows 10 to 15. The entry layout
    // differs from the review: it has no field numbers, and the columns of the circuit and dimmer
    // rows are set differently.
    const Screen& at_comment = session.ScreenAt("COMMENT ");
    EXPECT_EQ(at_comment.TrimmedRow(10),
              "DATA ENTRY FOR UNIT           1        6X9 LEKO             750      WATTS");
    EXPECT_EQ(at_comment.TrimmedRow(11), "     1   1ST ELECTRIC             LENGTH     40  HEIGHT     20");
    EXPECT_EQ(at_comment.TrimmedRow(12), "    STAGE RIGHT      8.0");
    EXPECT_EQ(at_comment.TrimmedRow(13), "    CIRCUIT                   3             CABLE RUN       15");
    EXPECT_EQ(at_comment.TrimmedRow(14), "    DIMMER  1  DIM         2400   WATTS");
    EXPECT_EQ(at_comment.TrimmedRow(15), "    FOCUS NAME CENTER      1                COLOR      2");
    EXPECT_EQ(session.ScreenAt("YOUR CHOICE").Text(), kReviewOfUnitOne);
}

// The two sessions differ in the number of units there are before the new one opens: one in the
// first, two in the second. Only the second has the block in rows 2 to 8.
TEST(DesignScreenTest, PreviousUnitBlockShowsTheUnitBeforeOnceThereIsMoreThanOne) {
    ScriptedSession session;
    Project& project = session.project();
    SetUpFirstUnit(project);
    session.Script({kGoOn, kMenu});
    EXPECT_TRUE(session.Run(RunDesignScreen));
    // Unit 2 opens while unit 1 is the only unit: nothing is shown above it.
    const Screen& unit_two = session.ScreenAt("POSITION ");
    for (int row = 2; row <= 8; ++row) EXPECT_EQ(unit_two.TrimmedRow(row), "") << row;

    ScriptedSession later;
    Project& more = later.project();
    SetUpFirstUnit(more);
    // Unit 2 starts as a copy of unit 1 and then differs in twofer, comment and hanging method, so
    // the expected rows cannot be met by showing unit 1 by mistake.
    more.units[2] = more.units[1];
    more.units[2].twofer = 1;
    more.units[2].comment = 2;
    more.units[2].hanging_method = 5;
    more.unit_count = 2;
    // GO ON answers the reviews of units 1 and 2, which opens unit 3; MENU then leaves from its
    // position prompt.
    later.Script({kGoOn, kGoOn, kMenu});
    EXPECT_TRUE(later.Run(RunDesignScreen));
    // Entry 0 belongs to screen row 2, hence the row - 2 in the loop below.
    constexpr const char* kUnitTwoAbove[] = {
        "PREVIOUS UNIT NUMBER          2        6X9 LEKO             750      WATTS",
        "     1   1ST ELECTRIC             LENGTH     40  HEIGHT     20",
        "    STAGE RIGHT      8.0                     5   SIDE ARM DOWNSTAGE",
        "    CIRCUIT         3                       CABLE RUN       15",
        "    DIMMER   1   DIM          2400          TWOFER     1",
        "    FOCUS NAME     CENTER       1           COLOR      2",
        "    COMMENT   2              CHECK FOCUS",
    };
    const Screen& unit_three = later.ScreenAt("POSITION ");
    EXPECT_EQ(unit_three.TrimmedRow(10), "DATA ENTRY FOR UNIT           3");
    for (int row = 2; row <= 8; ++row) EXPECT_EQ(unit_three.TrimmedRow(row), kUnitTwoAbove[row - 2]) << row;
    // Unit 1's own review shows unit 1 above it once there are two units.
    EXPECT_EQ(later.ScreenAt("YOUR CHOICE", 0).TrimmedRow(2),
              "PREVIOUS UNIT NUMBER          1        6X9 LEKO             750      WATTS");
    // Unit 3 was left at its first prompt, yet it stays counted.
    EXPECT_EQ(more.unit_count, 3);
}

// A unit can be counted and still have position 0. As the previous unit it must leave the block
// above empty, and as the current unit it must still be drawn.
TEST(DesignScreenTest, NoPreviousBlockForAUnitOffThePlot) {
    ScriptedSession session;
    Project& project = session.project();
    SetUpFirstUnit(project);
    project.unit_count = 2;  // unit 2 exists but is not placed
    session.Script({kGoOn, kGoOn});
    EXPECT_FALSE(session.Run(RunDesignScreen));
    EXPECT_EQ(session.ScreenAt("POSITION ").TrimmedRow(2), "");
    // Unit 2 itself is reviewed as not placed, without a throw.
    const Screen& unit_two = session.ScreenAt("YOUR CHOICE", 1);
    // Position 0 has a line of its own, with the name UNASSIGNED and a length and height of 1, so
    // the review needs no special layout for a unit that is not placed.
    EXPECT_EQ(unit_two.TrimmedRow(11), "<2>  0   UNASSIGNED               LENGTH     1   HEIGHT     1");
    EXPECT_EQ(unit_two.TrimmedRow(20), "DATA NOT SUFFICIENT FOR BEAM CALCULATIONS");
}

// A height held in tenths is shown as the feet it stands for, in the review, in the unit above it and in
// the position line of a new unit.
TEST(DesignScreenTest, PositionHeightsShowTheirOneDecimal) {
    // The blanks around each value are part of the check: they catch a stray digit or a trailing
    // decimal. 7 tenths shows as .7 without a leading zero, and 200 tenths as 20 without a
    // decimal.
    struct Case {
        int16_t tenths;
        const char* shown;
    } cases[] = {{41, " 4.1 "}, {7, " .7 "}, {185, " 18.5 "}, {200, " 20 "}, {2004, " 200.4 "}};
    for (const Case& c : cases) {
        ScriptedSession session;
        Project& project = session.project();
        SetUpFirstUnit(project);
        project.positions[1].height = c.tenths;
        project.units[2] = project.units[1];
        project.unit_count = 2;
        // The two GO ONs pass the reviews of units 1 and 2, and the rest places unit 3 on position
        // 1, so one run draws the height in the three places checked below.
        session.Script({kGoOn, kGoOn, "1", "4", "8"});
        EXPECT_FALSE(session.Run(RunDesignScreen));
        std::string shown = std::string(c.shown);
        // Row is used here instead of TrimmedRow because the check goes by column: offset 59 is
        // where the blank before the height stands. Occurrence 1 is the review of unit 2.
        EXPECT_EQ(session.ScreenAt("YOUR CHOICE", 1).Row(11).substr(59, shown.size()), shown) << c.tenths;
        EXPECT_EQ(session.ScreenAt("POSITION ").Row(3).substr(59, shown.size()), shown) << c.tenths;
        EXPECT_EQ(session.ScreenAt("INSTRUMENT TYPE ").Row(11).substr(59, shown.size()), shown) << c.tenths;
    }
}

// Units 1 to 5 on position 1, unit n at n feet stage left with color n.
void SetUpFiveUnits(Project& project) {
    SetUpVenue(project);
    // The units are written straight into the project, past the editors, so no cable run is worked
    // out for them. The color equals the unit number and tells the records apart after a copy.
    for (int n = 1; n <= 5; ++n) {
        project.units[n] =
            MakeUnit({.position = 1, .instrument_type = 1, .location = 10 * n, .circuit = n, .dimmer = 1});
        project.units[n].color = static_cast<int16_t>(n);
    }
    project.unit_count = 5;
}

// The reviews come in the order 1, 5, 2, 5, which gives the occurrence numbers used below. After a
// skip the previous unit is the one just left, not the one numbered one lower.
TEST(DesignScreenTest, SkipMakesTheUnitLeftThePreviousOneAndBackReturnsToIt) {
    ScriptedSession session;
    SetUpFiveUnits(session.project());
    session.Script({kSkip, "5", kSkip, "2", kBack});
    EXPECT_FALSE(session.Run(RunDesignScreen));
    const Screen& at_two = session.ScreenAt("YOUR CHOICE", 2);
    EXPECT_EQ(at_two.TrimmedRow(10).substr(0, 31), "CURRENT UNIT NUMBER -         2");
    // Unit 5 stands above unit 2 because the walk came from there; by number it would have been
    // unit 1.
    EXPECT_EQ(at_two.TrimmedRow(2).substr(0, 31), "PREVIOUS UNIT NUMBER          5");
    EXPECT_EQ(at_two.TrimmedRow(1), "** RIGBOOK - PAPERWORK OF THE THEATRE LIGHTING DESIGNER **");
    const Screen& back = session.ScreenAt("YOUR CHOICE", 3);
    EXPECT_EQ(back.TrimmedRow(10).substr(0, 31), "CURRENT UNIT NUMBER -         5");
    // The screen is built for unit 5 afresh: the unit above it is unit 4 again.
    EXPECT_EQ(back.TrimmedRow(2).substr(0, 31), "PREVIOUS UNIT NUMBER          4");
}

// The limits are 1 and the unit count, here 5. Each refusal is read from the screen of the next
// asking, since the message is drawn before the prompt is repeated.
TEST(DesignScreenTest, SkipToWhereKeysAndLimits) {
    ScriptedSession session;
    SetUpFiveUnits(session.project());
    session.Script({kSkip, "6", "0", kSkip, kGoOn, kSkip, kCopy, kSkip, kMenu});
    EXPECT_TRUE(session.Run(RunDesignScreen));
    EXPECT_EQ(session.ScreenAt("SKIP TO WHERE? ", 1).TrimmedRow(22), "RESPONSE TOO HIGH, LIMIT =  5");
    EXPECT_EQ(session.ScreenAt("SKIP TO WHERE? ", 2).TrimmedRow(22), "RESPONSE TOO LOW, LIMIT =  1");
    // The six askings are answered 6, 0, SKIP, GO ON, COPY and MENU in turn. The first three
    // repeat the prompt, the next two go back to the review, and MENU ends the run.
    EXPECT_EQ(session.TimesAsked("SKIP TO WHERE? "), 6);  // SKIP there asks again
    // GO ON there shows the current unit's review again; COPY there copies unit 1 into itself.
    EXPECT_EQ(session.TimesAsked("YOUR CHOICE"), 3);
    // The color is the unit's own number, so a copy from another unit would show here.
    EXPECT_EQ(session.project().units[1].color, 1);
}

TEST(DesignScreenTest, CopyTakesEveryEntryOfThePreviousUnit) {
    ScriptedSession session;
    Project& project = session.project();
    SetUpFiveUnits(project);
    // Values that no other unit has, one of them in a field the review does not print, so that the
    // record comparison below notices a copy that leaves a field out.
    project.units[2].twofer = 9;
    project.units[2].spare = 42;
    project.units[2].comment = 2;
    // Taken by value before the run, because project refers to the session's own data, which the
    // run changes.
    Unit first = project.units[1];
    // COPY at unit 1 changes nothing: its previous unit is itself.
    session.Script({kCopy, kGoOn, kGoOn, kCopy});
    EXPECT_FALSE(session.Run(RunDesignScreen));
    EXPECT_EQ(project.units[1], first);
    // The comment travels as a number. Its text stays in the project's comment table, which is why
    // unit 3's review shows CHECK FOCUS without a text being copied.
    EXPECT_EQ(project.units[3], project.units[2]);
    EXPECT_EQ(session.ScreenAt("YOUR CHOICE", 4).TrimmedRow(16), "<11>COMMENT   2         <12> CHECK FOCUS");
}

TEST(DesignScreenTest, ZeroAsksFirstAndClearsTheUnit) {
    ScriptedSession session;
    Project& project = session.project();
    SetUpFiveUnits(project);
    Unit first = project.units[1];
    // N leads back to the review with the unit untouched, and only the second ZERO, answered Y,
    // clears it. That makes three reviews: before, after the N, and cleared.
    session.Script({kZero, "N", kZero, "Y"});
    EXPECT_FALSE(session.Run(RunDesignScreen));
    EXPECT_EQ(session.ScreenAt("YES OR NO? [1 or 0]?").TrimmedRow(21).substr(0, 13), "ARE YOU SURE?");
    // The full text is compared, so the question on row 21 must be gone again after the No.
    EXPECT_EQ(session.ScreenAt("YOUR CHOICE", 1).Text(), session.ScreenAt("YOUR CHOICE", 0).Text());
    EXPECT_EQ(project.units[1], Unit{});
    // Makes sure the unit held something before, or the check that it is now blank would prove
    // nothing.
    EXPECT_NE(first, Unit{});
    const Screen& cleared = session.ScreenAt("YOUR CHOICE", 2);
    EXPECT_EQ(cleared.TrimmedRow(10).substr(0, 31), "CURRENT UNIT NUMBER -         1");
    EXPECT_EQ(cleared.TrimmedRow(11), "<2>  0   UNASSIGNED               LENGTH     1   HEIGHT     1");
    EXPECT_EQ(cleared.TrimmedRow(20), "DATA NOT SUFFICIENT FOR BEAM CALCULATIONS");
    // Clearing blanks the record in place: the unit keeps its number, the later units do not move
    // up and the count stays.
    EXPECT_EQ(project.unit_count, 5);
}

// Run gives true here without a MENU: GO ON, or 0 at the field menu, on the last possible unit
// leaves the screen, as there is no further unit to open.
TEST(DesignScreenTest, TheWalkEndsAfterUnitThousand) {
    for (ScriptStep last : {ScriptStep(kGoOn), ScriptStep("0")}) {
        ScriptedSession session;
        Project& project = session.project();
        SetUpVenue(project);
        // Units are numbered from 1, so the array must have an element at index kUnits itself. The
        // count has to reach it, or the skip to 1000 would be refused as too high.
        project.unit_count = Project::kUnits;
        project.units[Project::kUnits] =
            MakeUnit({.position = 1, .instrument_type = 1, .circuit = 1, .dimmer = 1});
        // Repeated Script calls add to the same list of answers, so the last one can be varied by
        // the loop.
        session.Script({kSkip, "1000"});
        session.Script({last});
        EXPECT_TRUE(session.Run(RunDesignScreen));
        // One review of unit 1 and one of unit 1000; a third would mean that the last answer did
        // not end the walk.
        EXPECT_EQ(session.TimesAsked("YOUR CHOICE"), 2);
        EXPECT_EQ(project.unit_count, Project::kUnits);
    }
}

TEST(DesignScreenTest, NewUnitsAreCountedAsSoonAsTheyOpen) {
    // MENU at the first prompt leaves an empty unit 2 at the end.
    ScriptedSession session;
    SetUpFirstUnit(session.project());
    // GO ON opens unit 2 from unit 1's review, and MENU is then given at its position prompt.
    session.Script({kGoOn, kMenu});
    EXPECT_TRUE(session.Run(RunDesignScreen));
    EXPECT_EQ(session.project().unit_count, 2);
    EXPECT_EQ(session.project().units[2], Unit{});

    // GO ON at the first prompt keeps position 0 and moves straight on to the next unit.
    ScriptedSession going_on;
    SetUpFirstUnit(going_on.project());
    going_on.Script({kGoOn, kGoOn});
    EXPECT_FALSE(going_on.Run(RunDesignScreen));
    EXPECT_EQ(going_on.ScreenAt("POSITION ", 1).TrimmedRow(10), "DATA ENTRY FOR UNIT           3");
    EXPECT_EQ(going_on.project().unit_count, 3);
}

// 13 lies above the twelve fields and X is no number. Both put their message on row 22 and ask
// again without changing the unit.
TEST(DesignScreenTest, FieldMenuRefusesAnswersOutsideItsChoices) {
    ScriptedSession session;
    SetUpFirstUnit(session.project());
    session.Script({"13", "X"});
    EXPECT_FALSE(session.Run(RunDesignScreen));
    EXPECT_EQ(session.ScreenAt("YOUR CHOICE", 1).TrimmedRow(22), "RESPONSE TOO HIGH, LIMIT =  12");
    EXPECT_EQ(session.ScreenAt("YOUR CHOICE", 2).TrimmedRow(22), "ENTER A NUMBER, PLEASE");
}

// Which field-menu answers lead to which prompt, and which of them show the loads again afterwards. The
// hanging-method list empties rows 17-19 first, so the rows show whether the loads were drawn again.
TEST(DesignScreenTest, FieldMenuChoicesAndWhichOfThemRedrawTheLoads) {
    // The answers must be just enough to finish the edit and return to the review. One too few and
    // the third review is missing, one too many and the field menu takes it.
    struct Case {
        const char* choice;
        std::vector<ScriptStep> answers;
        const char* prompt;
        bool loads_drawn;
    } cases[] = {
        {"1", {"2"}, "INSTRUMENT TYPE", true},
        {"2", {"1", "4", "8"}, "POSITION", true},
        {"3", {"4", "8"}, "RIGHT, CENTER, OR LEFT? [4, 5, or 6]?", true},
        {"4", {"3"}, "HANGING METHOD?", false},
        {"4", {kBack}, "HANGING METHOD?", true},
        {"5", {"3"}, "CIRCUIT", true},
        {"6", {"40"}, "CABLE RUN?", true},
        {"7", {"1"}, "DIMMER", true},
        {"8", {"0"}, "TWOFER", true},
        {"8", {kZero}, "TWOFER", true},
        {"8", {"1"}, "TWOFER", false},
        {"8", {"500"}, "TWOFER", false},
        {"8", {kGoOn}, "TWOFER", false},
        {"8", {kSkip}, "TWOFER", false},
        {"8", {kMenu}, "TWOFER", false},
        {"9", {"1"}, "FOCUS", false},
        {"10", {"7"}, "COLOR", false},
        {"11", {"0"}, "COMMENT", true},
        {"11", {"2"}, "COMMENT", false},
        {"11", {"1", "NEW TEXT"}, "COMMENT", false},
        {"12", {"ABC"}, "TEXT OF COMMENT?", false},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        SetUpFirstUnit(session.project());
        // The reads are the review, the hanging-method list, the review again, and then the prompt
        // of the choice under test. That is why the prompt is looked up as read 3 and the result
        // as the review with index 2.
        session.Script({"4", "0", c.choice});
        session.Script(c.answers);
        EXPECT_FALSE(session.Run(RunDesignScreen)) << c.choice;
        EXPECT_EQ(PromptOfRead(session, 3), c.prompt) << c.choice;
        ASSERT_EQ(session.TimesAsked("YOUR CHOICE"), 3) << c.choice;
        const Screen& after = session.ScreenAt("YOUR CHOICE", 2);
        // rfind with start 0 and a result of 0 means that the row begins with this text.
        EXPECT_EQ(after.TrimmedRow(17).rfind("IN THIS CIRCUIT", 0) == 0, c.loads_drawn) << c.choice;
        EXPECT_EQ(after.TrimmedRow(10).substr(0, 31), "CURRENT UNIT NUMBER -         1") << c.choice;
    }
}

// The other ways back to the review: from the walk (ZERO answered No, COPY, SKIP and GO ON at "SKIP TO
// WHERE? ") the loads are drawn again; through the BACK chain of an edit, the editor finally answered
// decides.
TEST(DesignScreenTest, WalkAndBackChainReturnsToTheReviewAndWhichOfThemRedrawTheLoads) {
    // In the BACK cases the field chosen first does not settle the result. Choice 11 followed by
    // BACK and 5 ends in the color editor, so the loads stay blank, just as with choice 10 alone.
    struct Case {
        const char* what;
        std::vector<ScriptStep> steps;
        bool loads_drawn;
    } cases[] = {
        {"zero answered no", {kZero, "N"}, true},
        {"copy", {kCopy}, true},
        {"skip", {kSkip, "1"}, true},
        {"go on at skip to where", {kSkip, kGoOn}, true},
        {"skip at the hanging method", {"4", kSkip, kGoOn}, true},
        {"comment, back to the color", {"11", kBack, "5"}, false},
        {"color, back to the focus area", {"10", kBack, "1"}, false},
        {"focus area, back to the dimmer", {"9", kBack, "1"}, true},
        {"dimmer, back to the circuit", {"7", kBack, "3"}, true},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        SetUpFirstUnit(session.project());
        session.Script({"4", "0"});  // the hanging-method list leaves rows 17-19 empty
        session.Script(c.steps);
        EXPECT_FALSE(session.Run(RunDesignScreen)) << c.what;
        ASSERT_EQ(session.TimesAsked("YOUR CHOICE"), 3) << c.what;
        const Screen& after = session.ScreenAt("YOUR CHOICE", 2);
        EXPECT_EQ(after.TrimmedRow(17).rfind("IN THIS CIRCUIT", 0) == 0, c.loads_drawn) << c.what;
        EXPECT_EQ(after.TrimmedRow(18).rfind("IN THIS DIMMER", 0) == 0, c.loads_drawn) << c.what;
    }
}

// 0 passes the range check of the field menu and acts as GO ON does. With one unit in the project
// the next one is new, so its entry opens.
TEST(DesignScreenTest, ZeroAtTheFieldMenuOpensTheNextUnit) {
    ScriptedSession session;
    SetUpFirstUnit(session.project());
    session.Script({"0"});
    EXPECT_FALSE(session.Run(RunDesignScreen));
    EXPECT_EQ(session.ScreenAt("POSITION ").TrimmedRow(10), "DATA ENTRY FOR UNIT           2");
}

// Position 0 takes the unit off the plot, so neither side nor distance is asked and no further
// review of it follows. Occurrence 0 of the prompt is the edit of unit 1, occurrence 1 the entry
// of unit 2.
TEST(DesignScreenTest, PositionZeroInReviewEndsTheUnitsReview) {
    ScriptedSession session;
    SetUpFirstUnit(session.project());
    session.Script({"2", "0"});
    EXPECT_FALSE(session.Run(RunDesignScreen));
    EXPECT_EQ(session.project().units[1].position, 0);
    EXPECT_EQ(session.ScreenAt("POSITION ", 1).TrimmedRow(10), "DATA ENTRY FOR UNIT           2");
}

}  // namespace
}  // namespace rigbook::testing
