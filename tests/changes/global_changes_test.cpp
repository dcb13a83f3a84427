// The global changes menu through the scripted session: its screen and keys, each change with its
// questions on a small plot, every abandoned change, the refused copy, and the plot cleared before the
// design screen and a save.
#include "changes/global_changes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "changes/plot_fixture.h"
#include "design/design_screen.h"
#include "fixtures/project_fixtures.h"
#include "model/edits.h"
#include "support/disk_fixtures.h"
#include "support/scripted_session.h"

namespace rigbook::testing {
namespace {

// Feeds typed answers and function keys to the menu, then checks the project left behind and the
// screens recorded at the questions. ScreenAt(question, n) gives the screen at the nth asking,
// counted from zero, so a refusal is read from the asking after the wrong answer. RunProgram
// starts at the main menu, which asks with the same words, while Run(RunGlobalChanges) starts in
// the changes menu; the same screen therefore has an index one higher under RunProgram.
constexpr const char* kYourChoice = "YOUR CHOICE";
constexpr const char* kMenuTitle = "GLOBAL CHANGES MENU";

// The screen is compared whole, empty rows included. Rows count from one: the title is row 3 and
// the question row 23, and the empty rows 21 and 22 above it are where the tests look for
// refusals.
constexpr const char* kChangesMenu = R"(** RIGBOOK - PAPERWORK OF THE THEATRE LIGHTING DESIGNER **
PROJECT TITLE = HAMLET
GLOBAL CHANGES MENU
<1> SET ALL DIMMERS TO ZERO
<2> SET ALL CIRCUITS AND CABLE TO ZERO
<3> SET ALL COLORS TO ZERO
<4> SET ALL TWOFERS TO ZERO
<5> SET ALL COMMENTS TO ZERO
<6> CHANGE ALL OF AN INSTRUMENT TYPE TO ANOTHER
<7> CHANGE ALL OF A COLOR TO A NEW COLOR
<8> COPY A POSITION TO ANOTHER POSITION
<9> CLEAR ALL INSTRUMENTS FROM THE PLOT
ANY FUNCTION KEY RETURNS TO MAIN MENU









YOUR CHOICE                            ?

1GO ON  2SKIP   3BACK   4       5COPY   6       7ZERO   8       9MENU   10MENU
)";

// Runs the menu on a plot with a script; the script ends at a later "YOUR CHOICE" of the menu.
void RunOn(ScriptedSession& session, const Project& plot, std::initializer_list<ScriptStep> script) {
    session.project() = plot;
    session.Script(script);
    // The script runs out while the menu still waits for a choice, and the run is expected to give
    // false then.
    EXPECT_FALSE(session.Run(RunGlobalChanges));
}

TEST(GlobalChangesTest, IsDrawnExactlyFromMainMenuChoice10) {
    ScriptedSession session;
    session.project().title = "PROJECT TITLE = HAMLET";
    session.Script({"10"});
    EXPECT_FALSE(session.RunProgram());
    // Asking 0 is the main menu's, answered with 10; asking 1 is the first of the changes menu.
    EXPECT_EQ(session.ScreenAt(kYourChoice, 1).Text(), kChangesMenu);
}

TEST(GlobalChangesTest, AnyNavigationKeyReturnsToTheMainMenuAndChoicesOutsideOneToNineAreRefused) {
    for (SoftKey key : {kGoOn, kSkip, kBack, kCopy, kZero, kMenu}) {
        ScriptedSession session;
        session.project() = SmallPlot();
        // The first 10 opens the changes menu from the main menu; the second is typed inside it,
        // where it is one past the highest choice.
        session.Script({"10", "0", "10", key});
        EXPECT_FALSE(session.RunProgram());
        EXPECT_EQ(session.ScreenAt(kYourChoice, 2).TrimmedRow(22), "RESPONSE TOO LOW, LIMIT =  1");
        EXPECT_EQ(session.ScreenAt(kYourChoice, 3).TrimmedRow(22), "RESPONSE TOO HIGH, LIMIT =  9");
        // Five askings: the main menu, the changes menu fresh, again after 0, again after 10, and
        // the main menu once more after the key.
        EXPECT_EQ(session.TimesAsked(kYourChoice), 5) << key.number;
        EXPECT_EQ(session.ScreenAt(kYourChoice, 4).TrimmedRow(3), "                             MAIN MENU");
        EXPECT_EQ(session.project(), SmallPlot()) << key.number;
    }
}

TEST(GlobalChangesTest, TheChangesWithoutQuestionsAreMadeAtOnceAndTheMenuIsDrawnAgain) {
    using Edit = void (*)(Project&);
    // The expected project comes from calling the same edit on a fresh plot, so this table proves
    // which edit a choice leads to, not what the edit does to the fields.
    struct Case {
        const char* choice;
        Edit edit;
    } cases[] = {
        {"1", ClearDimmers},  {"2", ClearCircuitsAndCableRuns},
        {"3", ClearColors},   {"4", ClearTwofers},
        {"5", ClearComments}, {"9", ClearPlot},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        RunOn(session, SmallPlot(), {c.choice});
        Project expected = SmallPlot();
        c.edit(expected);
        // The edit must alter the small plot, or a choice that did nothing would pass the next
        // check as well.
        EXPECT_NE(expected, SmallPlot()) << c.choice;
        EXPECT_EQ(session.project(), expected) << c.choice;
        // The menu asks once for the choice and once when it is drawn again.
        EXPECT_EQ(session.TimesAsked(kYourChoice), 2) << c.choice;
        EXPECT_EQ(session.ScreenAt(kYourChoice, 1).TrimmedRow(3), kMenuTitle) << c.choice;
    }
}

TEST(GlobalChangesTest, ChoiceTwoLeavesDimmersColorsAndTwofersAndChoiceFiveTheCommentTexts) {
    ScriptedSession session;
    // Both choices run in one session, so the fields are checked after the second change has
    // worked on the result of the first.
    RunOn(session, SmallPlot(), {"2", "5"});
    const Project& project = session.project();
    const Project plot = SmallPlot();
    for (int u = 1; u <= 4; ++u) {
        const Unit& before = plot.units[u];
        const Unit& unit = project.units[u];
        EXPECT_EQ(unit.circuit, 0) << u;
        EXPECT_EQ(unit.cable_run, 0) << u;
        EXPECT_EQ(unit.comment, 0) << u;
        EXPECT_EQ(unit.dimmer, before.dimmer) << u;
        EXPECT_EQ(unit.color, before.color) << u;
        EXPECT_EQ(unit.twofer, before.twofer) << u;
    }
    // Only the comment number on a unit goes to zero; the table of texts those numbers point to
    // has to stay.
    EXPECT_EQ(project.comments, plot.comments);
}

TEST(GlobalChangesTest, WithNoUnitsNoChangeTouchesTheRecordsBeyondTheCount) {
    Project plot = SmallPlot();
    // Only the count drops to zero. The unit records stay filled, so a change that ran past the
    // count would alter them and fail the comparison of whole projects.
    plot.unit_count = 0;
    const std::vector<std::vector<ScriptStep>> scripts = {
        {"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6", "1", "2"}, {"7", "4", "80"},
    };
    for (const std::vector<ScriptStep>& script : scripts) {
        ScriptedSession session;
        session.project() = plot;
        // RunOn takes an initializer list, which a vector does not convert to, so the steps are
        // added one by one.
        for (const ScriptStep& step : script) session.console().Add(step.step);
        EXPECT_FALSE(session.Run(RunGlobalChanges));
        EXPECT_EQ(session.project(), plot) << script.size();
        EXPECT_EQ(session.TimesAsked(kYourChoice), 2) << script.size();
    }
}

TEST(GlobalChangesTest, ANewTypeOfNoWattageIsAskedAgainUntilATypeWithOne) {
    ScriptedSession session;
    // Type 4 is named but of 0 W, type 9 has no record; the old type 1 is taken as it is.
    RunOn(session, SmallPlot(), {"6", "1", "4", "9", "51", "2"});
    const char* new_type = "NEW INSTRUMENT NUMBER";
    // Types 4, 9 and 51 are each refused and 2 is accepted, which makes four askings. The count is
    // asserted because the screens below are fetched by index.
    ASSERT_EQ(session.TimesAsked(new_type), 4);
    EXPECT_EQ(session.ScreenAt(new_type, 0).TrimmedRow(22), "");
    EXPECT_EQ(session.ScreenAt(new_type, 1).TrimmedRow(22), "INVALID INSTRUMENT CODE. TRY AGAIN!");
    EXPECT_EQ(session.ScreenAt(new_type, 2).TrimmedRow(22), "INVALID INSTRUMENT CODE. TRY AGAIN!");
    // 51 fails on the range of the answer, before its wattage matters, and so gets the other
    // message.
    EXPECT_EQ(session.ScreenAt(new_type, 3).TrimmedRow(22), "RESPONSE TOO HIGH, LIMIT =  50");
    Project expected = SmallPlot();
    // Units 1 and 3 are the ones of type 1 in the small plot; the rest must keep their type.
    expected.units[1].instrument_type = 2;
    expected.units[3].instrument_type = 2;
    EXPECT_EQ(session.project(), expected);
    EXPECT_EQ(session.ScreenAt(kYourChoice, 1).TrimmedRow(3), kMenuTitle);
}

TEST(GlobalChangesTest, OldTypeOrColorEqualToTheNewChangesNothing) {
    for (std::vector<ScriptStep> script : {std::vector<ScriptStep>{"6", "2", "2"}, {"7", "62", "62"}}) {
        ScriptedSession session;
        session.project() = SmallPlot();
        for (const ScriptStep& step : script) session.console().Add(step.step);
        EXPECT_FALSE(session.Run(RunGlobalChanges));
        EXPECT_EQ(session.project(), SmallPlot());
        EXPECT_EQ(session.TimesAsked(kYourChoice), 2);
    }
}

TEST(GlobalChangesTest, AColorIsReplacedWithinOneToAThousand) {
    ScriptedSession session;
    // 1001 is refused as the old color and 0 as the new one, while 1000, the limit itself, is
    // accepted.
    RunOn(session, SmallPlot(), {"7", "1001", "4", "0", "1000"});
    EXPECT_EQ(session.ScreenAt("OLD COLOR NUMBER", 1).TrimmedRow(22), "RESPONSE TOO HIGH, LIMIT =  1000");
    EXPECT_EQ(session.ScreenAt("NEW COLOR NUMBER", 1).TrimmedRow(22), "RESPONSE TOO LOW, LIMIT =  1");
    Project expected = SmallPlot();
    expected.units[1].color = 1000;
    expected.units[2].color = 1000;
    EXPECT_EQ(session.project(), expected);
}

TEST(GlobalChangesTest, UnitsFiveToEightOfTwentyAreCopiedOntoPositionThreeAsTwentyOneToTwentyFour) {
    ScriptedSession session;
    // Position 4 is not in use and is refused before position 3 is taken.
    RunOn(session, TwentyUnitPlot(), {"8", "5", "8", "4", "3"});
    EXPECT_EQ(session.ScreenAt("LOWEST SOURCE UNIT IN AREA? ").TrimmedRow(3), kMenuTitle);
    // The question carries the unit count of the plot, 20, as the highest unit that can be named.
    EXPECT_EQ(session.TimesAsked("HIGHEST SOURCE UNIT IN AREA -  20"), 1);
    const char* new_position = "NEW POSITION NUMBER";
    ASSERT_EQ(session.TimesAsked(new_position), 2);
    EXPECT_EQ(session.ScreenAt(new_position, 0).TrimmedRow(21), "");
    EXPECT_EQ(session.ScreenAt(new_position, 1).TrimmedRow(21), "POSITION NOT IN USE");

    const Project& project = session.project();
    const Project plot = TwentyUnitPlot();
    EXPECT_EQ(project.unit_count, 24);
    for (int u = 1; u <= 20; ++u) EXPECT_EQ(project.units[u], plot.units[u]) << u;
    for (int n = 21; n <= 24; ++n) {
        // The copies keep the order of their sources: 21 - 16 = 5 for the first and 24 - 16 = 8
        // for the last.
        const Unit& source = plot.units[n - 16];
        const Unit& copy = project.units[n];
        EXPECT_EQ(copy.position, 3) << n;
        EXPECT_EQ(copy.instrument_type, source.instrument_type) << n;
        EXPECT_EQ(copy.location, source.location) << n;
        EXPECT_EQ(copy.hanging_method, source.hanging_method) << n;
        EXPECT_EQ(copy.focus_area, source.focus_area) << n;
        EXPECT_EQ(copy.color, source.color) << n;
        EXPECT_EQ(copy.comment, source.comment) << n;
        // A copy takes over how the unit hangs and what it lights, but none of its patch, so it
        // does not end up on the circuit or dimmer of its source.
        EXPECT_EQ(copy.circuit, 0) << n;
        EXPECT_EQ(copy.cable_run, 0) << n;
        EXPECT_EQ(copy.dimmer, 0) << n;
        EXPECT_EQ(copy.twofer, 0) << n;
    }
    // Row 21 held the refusal of position 4, and the menu drawn after the copy must not show it
    // any more.
    EXPECT_EQ(session.ScreenAt(kYourChoice, 1).TrimmedRow(21), "");
}

TEST(GlobalChangesTest, ACopyPastTheLastUnitIsRefusedWithTheRoomLeft) {
    Project plot = LargestProject();
    // The project has room for 1000 units, so a count of 997 leaves 3 places, two fewer than units
    // 1 to 5 need.
    plot.unit_count = 997;
    ScriptedSession session;
    // Five units where three fit: nothing is copied. The next drawing of the menu forgets the refusal.
    RunOn(session, plot, {"8", "1", "5", "3", "6", kMenu});
    // The whole project is compared, so copying just the three units that fit would fail too.
    EXPECT_EQ(session.project(), plot);
    const Screen& refused = session.ScreenAt(kYourChoice, 1);
    EXPECT_EQ(refused.TrimmedRow(3), kMenuTitle);
    EXPECT_EQ(refused.TrimmedRow(21), "COPY REFUSED: ROOM FOR 3 MORE UNITS");
    EXPECT_EQ(session.ScreenAt(kYourChoice, 2).TrimmedRow(21), "");
}

TEST(GlobalChangesTest, ANavigationKeyAtAnyQuestionAbandonsTheChange) {
    // The last step of each script is the key pressed at the question the case is named after; the
    // steps before it lead there. The new position is reached by pressing GO ON at both source
    // unit questions.
    struct Case {
        const char* name;
        std::vector<ScriptStep> script;
    } cases[] = {
        {"old type", {"6", kMenu}},
        {"new type", {"6", "1", kBack}},
        {"new type after a refusal", {"6", "1", "4", kGoOn}},
        {"old color", {"7", kSkip}},
        {"new color", {"7", "4", kZero}},
        {"lowest source unit", {"8", kCopy}},
        {"highest source unit", {"8", "5", kMenu}},
        {"new position", {"8", kGoOn, kGoOn, kBack}},
        {"new position after a refusal", {"8", "5", "8", "4", kGoOn}},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        session.project() = TwentyUnitPlot();
        for (const ScriptStep& step : c.script) session.console().Add(step.step);
        EXPECT_FALSE(session.Run(RunGlobalChanges)) << c.name;
        EXPECT_EQ(session.project(), TwentyUnitPlot()) << c.name;
        // Asserted, since the checks below read the second asking.
        ASSERT_EQ(session.TimesAsked(kYourChoice), 2) << c.name;
        EXPECT_EQ(session.ScreenAt(kYourChoice, 1).TrimmedRow(3), kMenuTitle) << c.name;
        // This matters most for the case in which position 4 was refused first: its message must
        // not stay on the menu after the change is given up.
        EXPECT_EQ(session.ScreenAt(kYourChoice, 1).TrimmedRow(21), "") << c.name;
    }
}

TEST(GlobalChangesTest, AfterTheClearedPlotDesignOpensUnitOneAfresh) {
    ScriptedSession session;
    session.project() = SmallPlot();
    // The first key returns to the main menu, so the 6 after it opens the design screen; typed in
    // the changes menu it would start a change of instrument type.
    session.Script({"10", "9", kMenu, "6", kMenu});
    EXPECT_FALSE(session.RunProgram());
    EXPECT_EQ(session.ScreenAt("POSITION ").TrimmedRow(10), "DATA ENTRY FOR UNIT           1");
    EXPECT_EQ(session.ScreenAt("POSITION ").TrimmedRow(2), "");
    // By the end of the run the design screen has counted unit 1 although nothing was entered, so
    // its record still equals a default Unit.
    EXPECT_EQ(session.project().unit_count, 1);
    EXPECT_EQ(session.project().units[1], Unit{});
}

TEST(GlobalChangesTest, AfterTheClearedPlotASaveWritesNoUnits) {
    ScriptedSession session;
    session.project() = SmallPlot();
    // The last answer is the name of the show, and the file is then read back as SHOW.DAT.
    session.Script({"10", "9", kMenu, "7", "Y", "Y", "2", "Y", "Y", "SHOW"});
    EXPECT_FALSE(session.RunProgram());
    const std::string file = ReadText("SHOW.DAT");
    // The first line holds the counts of circuits, dimmers and units, in that order.
    EXPECT_EQ(file.substr(0, file.find("\r\n")), "12,6,0");
    // The counts, 50 positions, 12 circuits, 6 dimmers, 50 types, 50 focus areas and 50 comments.
    size_t records = 0;
    // Counts line ends, stepping 2 characters past each one found so that none is counted twice.
    for (size_t at = file.find("\r\n"); at != std::string::npos; at = file.find("\r\n", at + 2)) ++records;
    // 1 + 50 + 12 + 6 + 50 + 50 + 50 = 219, so a unit record written by mistake would push the
    // count higher.
    EXPECT_EQ(records, 219u);
}

}  // namespace
}  // namespace rigbook::testing
