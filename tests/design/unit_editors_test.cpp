// The unit field editors through the scripted session: where each key leads, what COPY, ZERO and GO ON
// store, the venue checks and their refusals, the cable run, the comment text, the hanging method and the
// twofer.
#include "design/unit_editors.h"

#include <gtest/gtest.h>

#include "design/design_fixture.h"
#include "design/design_screen.h"

namespace rigbook::testing {
namespace {

// The answers that bring a new unit 2 to each editor in turn, after GO ON at unit 1's review.
const Steps kToSide = {"1"};
// Each list is the one before it plus one answer: position 1, stage right, 8 feet, type 1, circuit
// 3, dimmer 1, focus area 1, color 2. Changing an early answer shifts the tests that use the
// longer lists.
const Steps kToHowFar = {"1", "4"};
const Steps kToType = {"1", "4", "8"};
const Steps kToCircuit = {"1", "4", "8", "1"};
// Circuit 3 is on position 1 like the unit, so its cable run is worked out and not asked. A
// circuit on another position would put one more prompt in here and upset the read numbers counted
// from these lists.
const Steps kToDimmer = {"1", "4", "8", "1", "3"};
const Steps kToFocus = {"1", "4", "8", "1", "3", "1"};
const Steps kToColor = {"1", "4", "8", "1", "3", "1", "1"};
const Steps kToComment = {"1", "4", "8", "1", "3", "1", "1", "2"};

// Runs the design screen on the first-unit project: GO ON opens unit 2, then the steps.
void EnterUnitTwo(ScriptedSession& session, const Steps& steps) {
    // Read 0 is unit 1's review, answered by the GO ON, and the steps take the reads from 1 on.
    // After n steps the next prompt is therefore read n + 1. The result of Run is dropped, since
    // these scripts may simply run out.
    SetUpFirstUnit(session.project());
    session.Script({kGoOn});
    session.Script(steps);
    session.Run(RunDesignScreen);
}

TEST(UnitEditorsTest, WhereEachKeyLeadsWhileANewUnitIsEntered) {
    // At the position prompt the keys act on the whole unit: COPY fills it and shows the review,
    // ZERO asks for confirmation. At the later prompts they act on one field and entry moves on.
    // BACK goes to the editor before, and from the instrument type that is the question of side,
    // not of distance.
    struct Case {
        const char* editor;
        Steps to_editor;
        ScriptStep key;
        const char* next_prompt;
    } cases[] = {
        {"position", {}, kBack, "YOUR CHOICE"},
        {"position", {}, kCopy, "YOUR CHOICE"},
        {"position", {}, kZero, "YES OR NO? [1 or 0]?"},
        {"position", {}, kSkip, "SKIP TO WHERE?"},
        {"position", {}, kGoOn, "POSITION"},  // position 0 kept: on to unit 3
        {"location", kToHowFar, kBack, "POSITION"},
        {"location", kToHowFar, kGoOn, "INSTRUMENT TYPE"},
        {"location", kToHowFar, kCopy, "INSTRUMENT TYPE"},
        {"location", kToHowFar, kSkip, "SKIP TO WHERE?"},
        {"instrument type", kToType, kBack, "RIGHT, CENTER, OR LEFT? [4, 5, or 6]?"},
        {"instrument type", kToType, kGoOn, "CIRCUIT"},
        {"instrument type", kToType, kZero, "CIRCUIT"},
        {"instrument type", kToType, kCopy, "CIRCUIT"},
        {"circuit", kToCircuit, kBack, "INSTRUMENT TYPE"},
        {"circuit", kToCircuit, kGoOn, "DIMMER"},
        {"circuit", kToCircuit, kZero, "DIMMER"},
        {"circuit", kToCircuit, kCopy, "DIMMER"},
        {"dimmer", kToDimmer, kBack, "CIRCUIT"},
        {"dimmer", kToDimmer, kGoOn, "FOCUS"},
        {"dimmer", kToDimmer, kSkip, "SKIP TO WHERE?"},
        {"focus area", kToFocus, kBack, "DIMMER"},
        {"focus area", kToFocus, kCopy, "COLOR"},
        {"color", kToColor, kBack, "FOCUS"},
        {"color", kToColor, kZero, "COMMENT"},
        {"comment", kToComment, kBack, "COLOR"},
        {"comment", kToComment, kGoOn, "YOUR CHOICE"},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        Steps steps = c.to_editor;
        steps.push_back(c.key);
        EnterUnitTwo(session, steps);
        // For the color with BACK there are seven answers and the key, so eight steps take reads 1
        // to 8, and read 9 must be the focus prompt.
        EXPECT_EQ(PromptOfRead(session, steps.size() + 1), c.next_prompt) << c.editor << " " << steps.size();
    }
}

// From the field menu BACK walks the same chain of editors, and the last one returns to the review.
TEST(UnitEditorsTest, BackFromTheFieldMenuWalksTheChainAndReturnsToTheReview) {
    // An editor reached by BACK returns to the review once it is answered; it does not go forward
    // again through the editors already passed. In the last case circuit 5 lies on another
    // position and asks for a cable run, while circuit 3 after the BACK does not.
    struct Case {
        Steps steps;
        std::vector<const char*> prompts;
    } cases[] = {
        {{"7", kBack, "3"}, {"DIMMER", "CIRCUIT", "YOUR CHOICE"}},
        {{"6", kBack, kGoOn}, {"CABLE RUN?", "CIRCUIT", "YOUR CHOICE"}},
        {{"11", kBack, kBack, kGoOn}, {"COMMENT", "COLOR", "FOCUS", "YOUR CHOICE"}},
        {{"1", kBack, "4", "8"},
         {"INSTRUMENT TYPE", "RIGHT, CENTER, OR LEFT? [4, 5, or 6]?", "HOW FAR STAGE RIGHT", "YOUR CHOICE"}},
        {{"5", "5", kBack, "3"}, {"CIRCUIT", "CABLE RUN?", "CIRCUIT", "YOUR CHOICE"}},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        SetUpFirstUnit(session.project());
        session.Script(c.steps);
        session.Run(RunDesignScreen);
        // Read 0 is the first review, so the expected prompts start at read 1.
        for (size_t n = 0; n < c.prompts.size(); ++n) {
            EXPECT_EQ(PromptOfRead(session, n + 1), c.prompts[n]) << c.prompts[0] << " " << n;
        }
        EXPECT_EQ(session.ScreenAt("YOUR CHOICE", 1).TrimmedRow(10).substr(0, 31),
                  "CURRENT UNIT NUMBER -         1");
    }
}

TEST(UnitEditorsTest, MenuAtAnyEditorLeavesForTheMainMenu) {
    // The empty list stands for the position prompt, the first one of a new unit.
    for (const Steps& to_editor :
         {Steps{}, kToHowFar, kToType, kToCircuit, kToDimmer, kToFocus, kToColor, kToComment}) {
        ScriptedSession session;
        SetUpFirstUnit(session.project());
        session.Script({kGoOn});
        session.Script(to_editor);
        session.Script({kMenu});
        EXPECT_TRUE(session.Run(RunDesignScreen)) << to_editor.size();
    }
}

TEST(UnitEditorsTest, WhatCopyZeroAndGoOnStore) {
    {
        // COPY at the distance prompt takes unit 1's place unchecked, though it lies off position 2.
        ScriptedSession session;
        // Position 2 runs from 10 to 40 feet stage left, so -80, 8 feet stage right, could not
        // have been typed here. The copied place also overrides the side answered just before.
        EnterUnitTwo(session, {"2", "6", kCopy});
        EXPECT_EQ(session.project().units[2].location, -80);
    }
    {
        // GO ON keeps the place (0 for a new unit) and shows it.
        ScriptedSession session;
        // The side was answered with stage right, but the line is drawn from the stored place, and
        // 0 reads as centre.
        EnterUnitTwo(session, {"1", "4", kGoOn});
        EXPECT_EQ(session.ScreenAt("INSTRUMENT TYPE ").TrimmedRow(12), "    STAGE CENTER     0.0");
    }
    {
        // ZERO on an upright position stores 0 directly.
        ScriptedSession session;
        SetUpFirstUnit(session.project());
        session.project().units[2].location = 55;  // left over from an earlier plot: cleared on opening
        // Position 25 is upright, so the height is asked directly with no question of side. That
        // puts the instrument type at read 3.
        session.Script({kGoOn, "25", kZero});
        session.Run(RunDesignScreen);
        EXPECT_EQ(session.project().units[2].location, 0);
        EXPECT_EQ(PromptOfRead(session, 3), "INSTRUMENT TYPE");
    }
    {
        // ZERO at the type stores type 0 without the check; COPY takes unit 1's type.
        ScriptedSession zero;
        // Type 2 is given first so that ZERO has something to replace. A typed 0 is refused at
        // this prompt; the key is the way to store it.
        EnterUnitTwo(zero, {"1", "4", "8", "2", kBack, kZero});
        EXPECT_EQ(zero.project().units[2].instrument_type, 0);
        EXPECT_EQ(zero.ScreenAt("CIRCUIT ", 1).TrimmedRow(10),
                  "DATA ENTRY FOR UNIT           2        RESERVED             0        WATTS");
        ScriptedSession copy;
        EnterUnitTwo(copy, {"1", "4", "8", kCopy});
        EXPECT_EQ(copy.project().units[2].instrument_type, 1);
    }
    {
        // ZERO at the circuit gives no cable; COPY takes circuit 3 and works out its run.
        ScriptedSession zero;
        // The unit is at 8 feet stage left here, so its distance to circuit 3 is not the one unit
        // 1 has.
        EnterUnitTwo(zero, Steps{"1", "6", "8", "1", kZero});
        EXPECT_EQ(zero.project().units[2].circuit, 0);
        EXPECT_EQ(zero.ScreenAt("DIMMER ").TrimmedRow(13),
                  "    CIRCUIT                   0             CABLE RUN       0");
        ScriptedSession copy;
        EnterUnitTwo(copy, Steps{"1", "6", "8", "1", kCopy});
        // The copy takes the circuit number but not unit 1's cable run of 15. The run is worked
        // out for this unit's own place.
        EXPECT_EQ(copy.project().units[2].circuit, 3);
        EXPECT_EQ(copy.project().units[2].cable_run, 10);  // 5.5 + 2 = 7.5: halfway, up to 10
    }
}

// Type and dimmer are checked after COPY just as when typed, unlike the distance, which is taken
// over unchecked. A refused copy leaves the prompt open for another answer.
TEST(UnitEditorsTest, CopiedValuesPassTheVenueCheck) {
    ScriptedSession session;
    SetUpFirstUnit(session.project());
    session.project().units[1].instrument_type = 0;
    session.project().units[1].dimmer = 2;  // no longer in use
    // The first COPY meets type 0 and is refused, 2 and 3 then answer type and circuit, and the
    // second COPY meets dimmer 2, which has no capacity.
    session.Script({kGoOn, "1", "4", "8", kCopy, "2", "3", kCopy});
    session.Run(RunDesignScreen);
    EXPECT_EQ(session.ScreenAt("INSTRUMENT TYPE ", 1).TrimmedRow(21), "INVALID INSTRUMENT CODE");
    EXPECT_EQ(session.ScreenAt("DIMMER ", 1).TrimmedRow(22), "DIMMER NOT IN USE");
}

TEST(UnitEditorsTest, RefusalsRepeatThePrompt) {
    // A place off the position leads back to the question of side, because the side may be the
    // wrong part; a number beyond the limit of the distance prompt repeats that prompt. The row
    // belongs to the message: the position and instrument code refusals stand on row 21, the
    // others here on row 22.
    struct Case {
        Steps to_editor;
        ScriptStep answer;
        const char* prompt;
        int row;
        const char* message;
    } cases[] = {
        {{}, "3", "POSITION", 21, "POSITION NOT IN USE"},
        {{"2"}, "5", "RIGHT, CENTER, OR LEFT? [4, 5, or 6]?", 22, "UNIT PLACED TOO FAR STAGE CENTER"},
        {{"2", "4"}, kZero, "RIGHT, CENTER, OR LEFT? [4, 5, or 6]?", 22, "UNIT PLACED TOO FAR STAGE RIGHT"},
        {kToHowFar, "20.6", "RIGHT, CENTER, OR LEFT? [4, 5, or 6]?", 22, "UNIT PLACED TOO FAR STAGE RIGHT"},
        {kToHowFar, "1001", "HOW FAR STAGE RIGHT", 22, "RESPONSE TOO HIGH, LIMIT =  1000"},
        {{"25"}, "13", "HOW HIGH", 22, "RESPONSE TOO HIGH, LIMIT =  12"},
        {{"45"}, "21", "HOW FAR UPSTAGE", 22, "RESPONSE TOO HIGH, LIMIT =  20"},
        {kToType, "75", "INSTRUMENT TYPE", 21, "INVALID INSTRUMENT CODE"},
        {kToType, "0", "INSTRUMENT TYPE", 21, "INVALID INSTRUMENT CODE"},
        {kToType, "100", "INSTRUMENT TYPE", 22, "RESPONSE TOO HIGH, LIMIT =  99"},
        {kToCircuit, "13", "CIRCUIT", 22, "RESPONSE TOO HIGH, LIMIT =  12"},
        {kToDimmer, "2", "DIMMER", 22, "DIMMER NOT IN USE"},
        {kToDimmer, "7", "DIMMER", 22, "RESPONSE TOO HIGH, LIMIT =  6"},
        {kToFocus, "2", "FOCUS", 22, "FOCUS AREA NOT IN USE"},
        {kToColor, "10000", "COLOR", 22, "RESPONSE TOO HIGH, LIMIT =  9999"},
        {kToComment, "51", "COMMENT", 22, "RESPONSE TOO HIGH, LIMIT =  50"},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        Steps steps = c.to_editor;
        steps.push_back(c.answer);
        EnterUnitTwo(session, steps);
        // The steps already include the refused answer, so this is the read right after it.
        size_t again = steps.size() + 1;
        EXPECT_EQ(PromptOfRead(session, again), c.prompt) << c.message;
        // PromptOfRead copes with a read that did not happen, but indexing reads does not. The
        // test keeps running after a failed expectation, so the bound is checked here.
        if (again < session.reads().size()) {
            EXPECT_EQ(session.reads()[again].screen.TrimmedRow(c.row), c.message) << c.prompt;
        }
    }
}

TEST(UnitEditorsTest, PlacesAreCheckedOnTheRoundedFeetAndStoredInTenths) {
    // Position 1 runs from 20 feet stage right to 20 feet stage left. 20.4 rounds to 20 and
    // passes, though 20.6, which rounds to 21, is refused. What is stored is the value as typed,
    // in tenths and negative for stage right: -204.
    struct Case {
        Steps steps;
        int stored;
        const char* row_12;
    } cases[] = {
        {{"1", "4", "20.4"}, -204, "    STAGE RIGHT     20.4"},  // the run reaches from 20 feet stage right
        {{"1", "6", "20"}, 200, "    STAGE LEFT      20.0"},
        {{"2", "6", "10"}, 100, "    STAGE LEFT      10.0"},
        {{"25", "12.4"}, 124, "    UP              12.4"},
        {{"45", "7.5"}, 75, "    UPSTAGE          7.5"},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        EnterUnitTwo(session, c.steps);
        EXPECT_EQ(session.project().units[2].location, c.stored) << c.row_12;
        EXPECT_EQ(session.ScreenAt("INSTRUMENT TYPE ").TrimmedRow(12), c.row_12);
        // No circuit has been answered yet, so its row must still be blank.
        EXPECT_EQ(session.ScreenAt("INSTRUMENT TYPE ").TrimmedRow(13), "");
    }
}

// SCOOP is shorter than 6X9 LEKO, so letters of the old name would stay behind if the heading were
// written over without being cleared.
TEST(UnitEditorsTest, TypeHeadingIsRewrittenWhenTheTypeIsAskedAgain) {
    ScriptedSession session;
    EnterUnitTwo(session, {"1", "4", "8", "1", kBack, "3"});
    EXPECT_EQ(session.ScreenAt("CIRCUIT ", 1).TrimmedRow(10),
              "DATA ENTRY FOR UNIT           2        SCOOP                400      WATTS");
}

// Asked again through BACK, the focus area and the color replace what row 15 showed of them.
TEST(UnitEditorsTest, FocusAndColorAskedAgainReplaceTheirOldValues) {
    // The new values are shorter than the old ones, 2 after 9999 and DSL after CENTER, so
    // leftovers would show. In the second case the color is asked three times: first, after BACK
    // from the comment, and again after the new focus area, which makes it occurrence 2.
    struct Case {
        Steps after_focus;
        const char* prompt;
        int occurrence;
        const char* row_15;
    } cases[] = {
        {{"9999", kBack, "2"}, "COMMENT ", 1, "    FOCUS NAME CENTER      1                COLOR      2"},
        {{"2", kBack, kBack, "3"}, "COLOR ", 2, "    FOCUS NAME DSL         3                COLOR      2"},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        SetUpFirstUnit(session.project());
        // The venue has no usable third area, so one is added here, after the setup and before the
        // run.
        session.project().focus_areas[3] = {"DSL", 0, -6, 4};
        Steps steps = kToFocus;
        steps.push_back("1");
        steps.insert(steps.end(), c.after_focus.begin(), c.after_focus.end());
        session.Script({kGoOn});
        session.Script(steps);
        session.Run(RunDesignScreen);
        EXPECT_EQ(session.ScreenAt(c.prompt, c.occurrence).TrimmedRow(15), c.row_15);
    }
}

// A run can be worked out along one position only. Circuit 5 hangs on the upright position 25 and
// the unit on position 1, so the length has to be typed. It is stored as given, without the
// circuit's offset of 3.
TEST(UnitEditorsTest, CircuitOnAnotherPositionAsksTheCableRun) {
    ScriptedSession session;
    EnterUnitTwo(session, {"1", "4", "8", "1", "5", "35"});
    const Screen& asked = session.ScreenAt("CABLE RUN?");
    // Rows 13 to 15 are borrowed to show where the circuit is. Once the run is answered, row 13
    // becomes the circuit line again and row 14 is blank for the dimmer.
    EXPECT_EQ(asked.TrimmedRow(13), "CIRCUIT      5 IS LOCATED AT;");
    EXPECT_EQ(asked.TrimmedRow(14), "SR BOOM                           LENGTH     12  HEIGHT     0");
    EXPECT_EQ(asked.TrimmedRow(15), "    UP               4.0");
    EXPECT_EQ(session.project().units[2].cable_run, 35);
    EXPECT_EQ(session.ScreenAt("DIMMER ").TrimmedRow(13),
              "    CIRCUIT                   5             CABLE RUN       35");
    EXPECT_EQ(session.ScreenAt("DIMMER ").TrimmedRow(14), "");

    ScriptedSession back;
    EnterUnitTwo(back, {"1", "4", "8", "1", "5", kBack});
    // Read 5 took the circuit and read 6 the BACK at the cable run, so the circuit is asked again
    // at read 7.
    EXPECT_EQ(PromptOfRead(back, 7), "CIRCUIT");
}

TEST(UnitEditorsTest, CableRunFollowsALocationChangedInTheReview) {
    // On its own position the run is worked out again: 2.5 feet stage left, right at circuit 3, needs none.
    ScriptedSession same;
    SetUpFirstUnit(same.project());
    // Unit and circuit are then both at 2.5 feet stage left. No distance plus 2 feet of slack is
    // 2, which rounds to 0, so the old run of 15 must be replaced by 0.
    same.Script({"3", "6", "2.5"});
    same.Run(RunDesignScreen);
    EXPECT_EQ(same.project().units[1].cable_run, 0);
    EXPECT_EQ(same.TimesAsked("YOUR CHOICE"), 2);

    // A circuit on another position asks again.
    ScriptedSession elsewhere;
    SetUpFirstUnit(elsewhere.project());
    elsewhere.project().units[1].circuit = 5;
    // The place entered is the one the unit already had. The question comes all the same, as it
    // depends on the circuit's position and not on whether the place really changed.
    elsewhere.Script({"3", "4", "8", "60"});
    elsewhere.Run(RunDesignScreen);
    EXPECT_EQ(elsewhere.project().units[1].cable_run, 60);
    EXPECT_EQ(elsewhere.TimesAsked("CABLE RUN?"), 1);
}

TEST(UnitEditorsTest, GoOnAtTheCircuitKeepsCircuitAndCableRun) {
    ScriptedSession session;
    SetUpFirstUnit(session.project());
    // The runs worked out are multiples of 5, and for this unit it would be 15. 77 can therefore
    // only remain if GO ON leaves the run alone.
    session.project().units[1].cable_run = 77;
    session.Script({"5", kGoOn});
    session.Run(RunDesignScreen);
    EXPECT_EQ(session.project().units[1].cable_run, 77);
    EXPECT_EQ(session.TimesAsked("CABLE RUN?"), 0);
    EXPECT_EQ(session.TimesAsked("YOUR CHOICE"), 2);
}

TEST(UnitEditorsTest, CircuitLoadIsWarnedFromTwoThousandTwoHundredFiftyTwoWattsWhileTyped) {
    // With the 1000 W of unit 1 the totals are 2150, 2251 and 2252 W. The first is the lowest that
    // the review warns of, and the other two lie on either side of the limit used during entry.
    struct Case {
        int second_watts;
        bool warned_while_typed;
    } cases[] = {{1150, false}, {1251, false}, {1252, true}};
    for (const Case& c : cases) {
        ScriptedSession session;
        Project& project = session.project();
        SetUpFirstUnit(project);
        project.units[1].instrument_type = 2;  // 1000 W on circuit 7
        project.units[1].circuit = 7;
        project.instrument_types[4] = {"ODD", static_cast<int16_t>(c.second_watts), 1, 1};
        // Type 4 and circuit 7 go to unit 2, so both units load the same circuit. Comment 0 asks
        // for no text, and the script ends at unit 2's review.
        session.Script({kGoOn, "1", "4", "8", "4", "7", "1", "1", "2", "0"});
        session.Run(RunDesignScreen);
        // The dimmer prompt is the first one after the circuit is known, so the warning given
        // during entry is looked for on its screen.
        std::string typed = session.ScreenAt("DIMMER ").Row(21);
        EXPECT_EQ(typed.substr(59, 16) == "CIRCUIT OVERLOAD", c.warned_while_typed) << c.second_watts;
        // The review warns from 2150 W on.
        std::string reviewed = session.ScreenAt("YOUR CHOICE", 1).Row(21);
        EXPECT_EQ(reviewed.substr(59, 16), "CIRCUIT OVERLOAD") << c.second_watts;
    }
}

TEST(UnitEditorsTest, CommentTextIsAskedOnlyWhileTheCommentHasNone) {
    // Comment 0 stands for none. Comment 3 has the text " LEADING", but a text that starts with a
    // blank counts as missing, so it is asked for and replaced.
    struct Case {
        const char* comment;
        bool asked;
    } cases[] = {{"0", false}, {"1", true}, {"2", false}, {"3", true}};
    for (const Case& c : cases) {
        ScriptedSession session;
        Steps steps = kToComment;
        steps.push_back(c.comment);
        // If no text is asked for, this answer goes to the field menu of the review, which refuses
        // it as no number and leaves the unit alone.
        steps.push_back("A TEXT LONGER THAN TWENTY LETTERS");
        EnterUnitTwo(session, steps);
        EXPECT_EQ(session.TimesAsked("TEXT OF COMMENT?"), c.asked ? 1 : 0) << c.comment;
        EXPECT_EQ(session.project().units[2].comment, std::stoi(c.comment));
        if (c.asked) {
            // Texts are cut to 20 characters, here after the T of TWENTY.
            EXPECT_EQ(session.project().comments[std::stoi(c.comment)], "A TEXT LONGER THAN T");
            EXPECT_EQ(session.ScreenAt("TEXT OF COMMENT?").TrimmedRow(16),
                      "    " + std::string(" ") + c.comment);
        }
    }
    EXPECT_EQ(NewProject("").comments[1], "");
}

TEST(UnitEditorsTest, AnEmptyCommentTextIsAskedAgainNextTime) {
    ScriptedSession session;
    Steps steps = kToComment;
    for (ScriptStep step : {ScriptStep("1"), ScriptStep(""), ScriptStep("11"), ScriptStep("1")})
        steps.push_back(step);
    EnterUnitTwo(session, steps);
    // An empty answer is stored as "0", not as an empty string, and that also counts as having no
    // text. Choosing comment 1 again through field 11 therefore brings the question back.
    EXPECT_EQ(session.project().comments[1], "0");
    // The second asking finds the script at its end. A prompt counts as asked even if no answer
    // was left for it.
    EXPECT_EQ(session.TimesAsked("TEXT OF COMMENT?"), 2);
}

TEST(UnitEditorsTest, FieldMenuTwelveWritesTheTextOfTheUnitsCommentNumber) {
    ScriptedSession session;
    SetUpFirstUnit(session.project());
    session.project().units[1].comment = 2;
    // Unlike field 11, field 12 asks for the text even though comment 2 already has one, and
    // replaces it in the project's table. Other units with comment 2 would show the new text as
    // well.
    session.Script({"12", "REFOCUS", "12", "MENU"});
    session.Run(RunDesignScreen);
    EXPECT_EQ(session.project().comments[2], "REFOCUS");
    EXPECT_EQ(session.ScreenAt("YOUR CHOICE", 1).TrimmedRow(16), "<11>COMMENT   2         <12> REFOCUS");
    // Navigation words are refused at the text prompt.
    EXPECT_EQ(session.ScreenAt("TEXT OF COMMENT?", 2).TrimmedRow(22), "FUNCTION KEY NOT VALID");

    ScriptedSession none;
    SetUpFirstUnit(none.project());
    none.Script({"12", "ABC"});
    none.Run(RunDesignScreen);
    // With comment number 0 the text goes into slot 0 of the table, but the review leaves the text
    // of comment 0 blank.
    EXPECT_EQ(none.project().comments[0], "ABC");
    EXPECT_EQ(none.ScreenAt("YOUR CHOICE", 1).TrimmedRow(16), "<11>COMMENT   0         <12>");
}

TEST(UnitEditorsTest, HangingMethodList) {
    ScriptedSession session;
    SetUpFirstUnit(session.project());
    // Starts from a method other than the one answered, so that the change is visible in the
    // record and on row 12.
    session.project().units[1].hanging_method = 5;
    session.Script({"4", "1"});
    session.Run(RunDesignScreen);
    const Screen& asked = session.ScreenAt("HANGING METHOD?");
    // The list covers rows 17 to 20, where the loads and the throw stand in the review. Afterwards
    // the throw is drawn again on row 20, while rows 17 to 19 stay blank.
    EXPECT_EQ(asked.TrimmedRow(17), "<0> NORMAL HANG         <1>  OVERHUNG            <2>  DOWNSTAGE");
    EXPECT_EQ(asked.TrimmedRow(18),
              "<3> UPSTAGE             <4>  SIDE ARM UPSTAGE    <5>  SIDE ARM DOWNSTAGE");
    EXPECT_EQ(asked.TrimmedRow(19), "<6> SIDE ARM OFF STAGE  <7>  SIDE ARM ON STAGE   <8>  ONSTAGE");
    EXPECT_EQ(asked.TrimmedRow(20), "<9> OFFSTAGE");
    const Screen& after = session.ScreenAt("YOUR CHOICE", 1);
    EXPECT_EQ(after.TrimmedRow(12), "<3> STAGE RIGHT      8.0               <4>   1   OVERHUNG");
    for (int row = 17; row <= 19; ++row) EXPECT_EQ(after.TrimmedRow(row), "") << row;
    EXPECT_EQ(after.TrimmedRow(20).substr(0, 7), "THROW =");
    EXPECT_EQ(session.project().units[1].hanging_method, 1);
}

// Units 1 to 6 on circuit 3; unit 9 names 11 and unit 11 names 4, for a three-fer with unit 4.
void SetUpTwoferUnits(Project& project) {
    // The eleven units share circuit 3 and dimmer 1. The chain 9 to 11 to 4 is left open at unit
    // 4, and the test closes it by giving unit 4 the partner 9.
    SetUpVenue(project);
    for (int n = 1; n <= 11; ++n)
        project.units[n] = MakeUnit({.position = 1, .instrument_type = 1, .circuit = 3, .dimmer = 1});
    project.units[9].twofer = 11;
    project.units[11].twofer = 4;
    project.unit_count = 11;
}

TEST(UnitEditorsTest, TwoferEditor) {
    {
        // A three-fer ring, checked at once on row 19.
        ScriptedSession session;
        SetUpTwoferUnits(session.project());
        session.Script({kSkip, "4", "8", "9"});
        session.Run(RunDesignScreen);
        EXPECT_EQ(session.project().units[4].twofer, 9);
        // The ring is 4, 9, 11 and back to 4. The message names 11, the member reached through
        // unit 9, and not the partner just typed. The reviews before this one are those of unit 1
        // and of unit 4 before the edit.
        EXPECT_EQ(session.ScreenAt("YOUR CHOICE", 2).TrimmedRow(19),
                  "                                  THREE-FER WITH  11");
    }
    {
        // A partner above the unit count is stored without a check, and the partner is not touched.
        ScriptedSession session;
        SetUpTwoferUnits(session.project());
        // The records above 6 stay in the array and merely stop counting, so partner 7 can be
        // stored and its record still be looked at below.
        session.project().unit_count = 6;
        session.project().units[9].twofer = 0;
        session.Script({kSkip, "5", "8", "7"});
        session.Run(RunDesignScreen);
        EXPECT_EQ(session.project().units[5].twofer, 7);
        EXPECT_EQ(session.project().units[7].twofer, 0);
        EXPECT_EQ(session.ScreenAt("YOUR CHOICE", 2).TrimmedRow(19), "");
    }
    {
        // BACK and COPY are refused on row 21; MENU returns to the review, not the main menu.
        ScriptedSession session;
        SetUpTwoferUnits(session.project());
        // The first MENU answers the twofer prompt and the second the review it returns to; only
        // the second one makes Run give true.
        session.Script({"8", kBack, kCopy, kMenu, kMenu});
        EXPECT_TRUE(session.Run(RunDesignScreen));
        EXPECT_EQ(session.ScreenAt("TWOFER", 1).TrimmedRow(21).substr(0, 22), "FUNCTION KEY NOT VALID");
        EXPECT_EQ(session.TimesAsked("TWOFER"), 3);
        EXPECT_EQ(session.TimesAsked("YOUR CHOICE"), 2);
        EXPECT_EQ(session.project().units[1].twofer, 0);
    }
}

}  // namespace
}  // namespace rigbook::testing
