// The focus areas screen through the scripted session: entry and review as drawn, whole feet with their
// signs, an area that stays not in use, every key of the field and review prompts, and the way out.
#include "venue/focus_areas.h"

#include <gtest/gtest.h>

#include <string>

#include "record_screen_test_support.h"

namespace rigbook::testing {
namespace {

constexpr const char* kSide = "RIGHT, CENTER, OR LEFT? [4, 5, or 6]?";

// Rows 1 to 9 of area 1: area 0, "UNFOCUSABL", as its previous area.
const std::string kTopOfAreaOne = R"(** RIGBOOK - PAPERWORK OF THE THEATRE LIGHTING DESIGNER **
PREVIOUS FOCUS AREA 0
    FOCUS NAME     UNFOCUSABL
    FOCUS HEIGHT    0
    STAGE CENTER    0
    ON PLASTER      0


===============================================================================
)";

// The drawing is taken after U was answered, at the distance: row 13 already reads STAGE RIGHT
// with its 12, while the row for up or down is still blank. As the literal covers rows 10 to 22,
// lines may not be added or dropped.
const std::string kEntryAtUpDown = kTopOfAreaOne + R"(FOCUS AREA DATA ENTRY         1
    FOCUS NAME     DSL
    FOCUS HEIGHT    14
    STAGE RIGHT     12









)" + PromptRows("HOW FAR UPSTAGE");

// The review shows distances without a sign and lets the label carry the side: a stored -12 reads
// STAGE RIGHT 12 and a stored -8 reads UPSTAGE 8.
const std::string kReview = kTopOfAreaOne + R"(DISPLAY OF EXISTING FOCUS AREA          1
<1> FOCUS NAME     DSL
<2> FOCUS HEIGHT    14
<3> STAGE RIGHT     12
<4> UPSTAGE         8








)" + PromptRows("YOUR CHOICE");

// Areas 1 and 2 in use.
void SetUpAreas(Project& project) {
    // The numbers are height, distance across and distance up or down. Across, stage left is
    // positive and stage right negative; in depth, downstage is positive and upstage negative. The
    // two areas differ in height and side, so a copied number shows where it came from, sign
    // included.
    project.focus_areas[1] = {"DSL", 5, 12, 8};
    project.focus_areas[2] = {"DSR", 6, -12, 8};
}

TEST(FocusAreasScreenTest, FullEntryIsDrawnAndStoredThenReviewed) {
    ScriptedSession session;
    session.Script({"DSL", "14.5", "R", "12", "U", "8"});
    EXPECT_FALSE(session.Run(RunFocusAreasScreen));
    EXPECT_EQ(session.ScreenAt("HOW FAR UPSTAGE").Text(), kEntryAtUpDown);
    EXPECT_EQ(session.ScreenAt("YOUR CHOICE").Text(), kReview);
    EXPECT_EQ(session.project().focus_areas[1], (FocusArea{"DSL", 14, -12, -8}));
}

// Halves go to the even foot: 14.5 becomes 14 and 15.5 becomes 16, 2.5 becomes 2 and 3.5 becomes
// 4. The answer O, on the plaster line, stores 0 without asking a distance.
TEST(FocusAreasScreenTest, AnswersAreTakenToTheNearestWholeFoot) {
    struct Case {
        const char* height;
        const char* across;
        int16_t stored_height;
        int16_t stored_across;
    } cases[] = {{"14.5", "2.5", 14, 2}, {"15.5", "3.5", 16, 4}, {"1000", "1000", 1000, 1000}};
    for (const Case& c : cases) {
        ScriptedSession session;
        session.Script({"CENTER", c.height, "L", c.across, "O"});
        EXPECT_FALSE(session.Run(RunFocusAreasScreen));
        EXPECT_EQ(session.project().focus_areas[1],
                  (FocusArea{"CENTER", c.stored_height, c.stored_across, 0}));
    }
    ScriptedSession session;
    // Three refused heights follow the name, and each is asked again, so indexes 1 to 3 of the
    // height prompt carry the message of the answer before. The last answer is text, which gets a
    // message of its own rather than a limit.
    session.Script({"CENTER", "1001", "-1", "DOWNSTAGE CENTER"});
    EXPECT_FALSE(session.Run(RunFocusAreasScreen));
    EXPECT_EQ(session.ScreenAt("HEIGHT", 1).TrimmedRow(22), "RESPONSE TOO HIGH, LIMIT =  1000");
    EXPECT_EQ(session.ScreenAt("HEIGHT", 2).TrimmedRow(22), "RESPONSE TOO LOW, LIMIT =  0");
    EXPECT_EQ(session.ScreenAt("HEIGHT", 3).TrimmedRow(22), "ENTER A NUMBER, PLEASE");
}

TEST(FocusAreasScreenTest, AnAreaAtHeightZeroOnCentreAndPlasterIsNotInUse) {
    ScriptedSession session;
    // A name does not count as use: NOWHERE is stored, but all three measures are 0.
    session.Script({"NOWHERE", "0", "C", "O", kSkip, "1", "AGAIN"});
    EXPECT_FALSE(session.Run(RunFocusAreasScreen));
    // The review shows it once; coming back to it finds it not in use, so its name is asked again.
    EXPECT_EQ(session.TimesAsked("YOUR CHOICE"), 1);
    EXPECT_EQ(session.TimesAsked("FOCUS NAME "), 2);
    EXPECT_EQ(session.ScreenAt("FOCUS NAME ", 1).TrimmedRow(10), "FOCUS AREA DATA ENTRY         1");
    // The new name is stored as soon as it is typed, though the script ends before the height is
    // answered.
    EXPECT_EQ(session.project().focus_areas[1].name, "AGAIN");
}

// COPY takes the stored number with its sign, whatever side was just chosen: L then COPY gives the
// -12 of area 2, and U then COPY gives its 8. BACK from either distance returns to the height and
// not to the side just asked, so the answers after it start with a height again.
TEST(FocusAreasScreenTest, KeysAtTheFieldPrompts) {
    struct Case {
        const char* what;
        Steps answers;  // for area 3, after its name, with area 2 as the previous area
        FocusArea stored;
    } cases[] = {
        {"height GO ON passes it by", {kGoOn, "L", "4", "O"}, {"DC", 0, 4, 0}},
        {"height COPY", {kCopy, "C", "O"}, {"DC", 6, 0, 0}},
        {"height ZERO", {kZero, "L", "4", "O"}, {"DC", 0, 4, 0}},
        {"height BACK asks the name", {kBack, "DC 2", "7", "C", "O"}, {"DC 2", 7, 0, 0}},
        {"off center COPY keeps the copied sign", {"7", "L", kCopy, "O"}, {"DC", 7, -12, 0}},
        {"off center GO ON keeps", {"7", "R", kGoOn, "O"}, {"DC", 7, 0, 0}},
        {"off center ZERO", {"7", "L", kZero, "O"}, {"DC", 7, 0, 0}},
        {"off center BACK asks the height", {"7", "L", kBack, "9", "C", "O"}, {"DC", 9, 0, 0}},
        {"up/down COPY", {"7", "C", "U", kCopy}, {"DC", 7, 0, 8}},
        {"up/down ZERO", {"7", "C", "D", kZero}, {"DC", 7, 0, 0}},
        {"up/down BACK asks the height", {"7", "C", "D", kBack, "9", "C", "D", "3"}, {"DC", 9, 0, 3}},
        // A key typed at "SKIP TO WHERE? " is taken as at the height, whichever prompt offered the SKIP.
        {"off center SKIP, then COPY takes the previous height",
         {"7", "L", kSkip, kCopy, "C", "D", "3"},
         {"DC", 6, 0, 3}},
        {"up/down SKIP to area 1 leaves area 3 as it stands", {"7", "C", "U", kSkip, "1"}, {"DC", 7, 0, 0}},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        SetUpAreas(session.project());
        session.Script({kGoOn, kGoOn, "DC"});
        session.Script(c.answers);
        EXPECT_FALSE(session.Run(RunFocusAreasScreen)) << c.what;
        EXPECT_EQ(session.project().focus_areas[3], c.stored) << c.what;
        // The reviews of areas 1 and 2 make two; the third is that of area 3, or of area 1 in the
        // case that skips there. Each area listed above has a nonzero measure, so three are
        // expected.
        EXPECT_EQ(session.TimesAsked("YOUR CHOICE"), c.stored.InUse() ? 3 : 2) << c.what;
    }
}

TEST(FocusAreasScreenTest, GoOnAtTheHeightShowsNothingNew) {
    ScriptedSession session;
    session.Script({"DC", kGoOn});
    EXPECT_FALSE(session.Run(RunFocusAreasScreen));
    // Passing the height by leaves its stored 0 undrawn, so row 12 is still blank when the side is
    // asked.
    ExpectRows(session.ScreenAt(kSide), {{11, "    FOCUS NAME     DC"}, {12, ""}});
}

// In an entry one field leads to the next, but a field chosen at the review is asked alone.
// Choosing a side stores nothing by itself: 4, U and GO ON keep the downstage 8. C needs no
// distance and stores 0 at once.
TEST(FocusAreasScreenTest, EachFieldFromTheReviewComesBackToTheReview) {
    struct Case {
        Steps answers;
        FocusArea stored;
    } cases[] = {
        {{"1", "DSL 2"}, {"DSL 2", 5, 12, 8}},  {{"2", "20"}, {"DSL", 20, 12, 8}},
        {{"2", kGoOn}, {"DSL", 5, 12, 8}},      {{"3", "R", "3"}, {"DSL", 5, -3, 8}},
        {{"4", "U", "2"}, {"DSL", 5, 12, -2}},  {{"3", "C"}, {"DSL", 5, 0, 8}},
        {{"4", "U", kGoOn}, {"DSL", 5, 12, 8}},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        SetUpAreas(session.project());
        session.Script(c.answers);
        EXPECT_FALSE(session.Run(RunFocusAreasScreen));
        EXPECT_EQ(session.project().focus_areas[1], c.stored);
        EXPECT_EQ(session.TimesAsked("YOUR CHOICE"), 2);
    }
    ScriptedSession session;
    SetUpAreas(session.project());
    // The choices start at 1 here, whereas on the dimmers screen 0 moves on to the next record.
    session.Script({"0"});
    EXPECT_FALSE(session.Run(RunFocusAreasScreen));
    EXPECT_EQ(session.ScreenAt("YOUR CHOICE", 1).TrimmedRow(22), "RESPONSE TOO LOW, LIMIT =  1");
}

TEST(FocusAreasScreenTest, KeysAtTheReview) {
    ScriptedSession session;
    SetUpAreas(session.project());
    // On to 2 and COPY area 1 into it; BACK to 1; on to 2 and ZERO refused, then confirmed, which makes area
    // 1 current; SKIP to 2, now not in use.
    session.Script({kGoOn, kCopy, kBack, kGoOn, kZero, "N", kZero, "Y", kSkip, "2"});
    EXPECT_FALSE(session.Run(RunFocusAreasScreen));
    const Project& project = session.project();
    // ZERO clears the whole area, name included, so area 2 is no longer in use and the later skip
    // to it opens an entry instead of a review.
    EXPECT_EQ(project.focus_areas[2], (FocusArea{}));
    // COPY at the review takes the name along with the measures: row 11 of area 2 now reads DSL,
    // not DSR.
    ExpectRows(session.ScreenAt("YOUR CHOICE", 2),
               {{2, "PREVIOUS FOCUS AREA 1"},
                {10, "DISPLAY OF EXISTING FOCUS AREA          2"},
                {11, "<1> FOCUS NAME     DSL"}},
               "copied");
    ExpectRows(session.ScreenAt("YOUR CHOICE", 3),
               {{2, "PREVIOUS FOCUS AREA 0"}, {10, "DISPLAY OF EXISTING FOCUS AREA          1"}}, "back");
    ExpectRows(session.ScreenAt("YOUR CHOICE", 5),
               {{10, "DISPLAY OF EXISTING FOCUS AREA          2"}, {21, "ARE YOU SURE?"}}, "zero refused");
    ExpectRows(session.ScreenAt("YOUR CHOICE", 6),
               {{2, "PREVIOUS FOCUS AREA 0"}, {10, "DISPLAY OF EXISTING FOCUS AREA          1"}}, "zeroed");
    ExpectRows(session.reads().back().screen,
               {{2, "PREVIOUS FOCUS AREA 1"}, {10, "FOCUS AREA DATA ENTRY         2"}, {13, ""}, {14, ""}},
               "skipped");
}

TEST(FocusAreasScreenTest, SkipToWhereTakesOneToFiftyAndItsKeysAreThoseOfTheHeight) {
    struct Case {
        Steps answers;  // from the review of area 1
        const char* then;
    } cases[] = {
        {{kSkip, kGoOn}, "YOUR CHOICE"},  {{kSkip, kBack}, "FOCUS NAME"},    {{kSkip, kZero}, "YOUR CHOICE"},
        {{kSkip, "0"}, "SKIP TO WHERE?"}, {{kSkip, "51"}, "SKIP TO WHERE?"},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        SetUpAreas(session.project());
        session.Script(c.answers);
        EXPECT_FALSE(session.Run(RunFocusAreasScreen));
        EXPECT_EQ(ScriptedSession::PromptOf(session.reads().back().screen), c.then);
    }
    ScriptedSession session;
    SetUpAreas(session.project());
    // After the refused 0, SKIP asks the same question again, and ZERO is then taken at the
    // height: area 1 goes from 5 to 0 feet with no confirmation. Its distances of 12 and 8 keep it
    // in use.
    session.Script({kSkip, "0", kSkip, kZero});
    EXPECT_FALSE(session.Run(RunFocusAreasScreen));
    EXPECT_EQ(session.ScreenAt("SKIP TO WHERE? ", 1).TrimmedRow(22), "RESPONSE TOO LOW, LIMIT =  1");
    EXPECT_EQ(session.project().focus_areas[1].height, 0);
    EXPECT_EQ(session.project().focus_areas[0], (FocusArea{"UNFOCUSABL", 0, 0, 0}));
}

TEST(FocusAreasScreenTest, BackAtAreaOneStaysAtAreaOne) {
    ScriptedSession session;
    SetUpAreas(session.project());
    session.Script({kBack, kZero, "Y"});
    EXPECT_FALSE(session.Run(RunFocusAreasScreen));
    ExpectRows(session.ScreenAt("YOUR CHOICE", 1),
               {{2, "PREVIOUS FOCUS AREA 0"}, {10, "DISPLAY OF EXISTING FOCUS AREA          1"}});
    // ZERO made area 1 not in use and stayed at area 1, so it is entered again.
    ExpectRows(session.reads().back().screen, {{10, "FOCUS AREA DATA ENTRY         1"}});
    EXPECT_EQ(session.project().focus_areas[0], (FocusArea{"UNFOCUSABL", 0, 0, 0}));
}

TEST(FocusAreasScreenTest, MovingOnFromAreaFiftyReturnsToTheMainMenu) {
    ScriptedSession session;
    SetUpAreas(session.project());
    // The 40 feet upstage alone put area 50 in use, so the skip lands on its review; GO ON there
    // has no next area and leaves the screen.
    session.project().focus_areas[50] = {"BALCONY", 0, 0, -40};
    session.Script({kSkip, "50", kGoOn});
    EXPECT_TRUE(session.Run(RunFocusAreasScreen));
}

// The scripts with L and U leave at the distance, after a side was chosen. Area 1 must still hold
// 12 and 8, as a side without a distance changes nothing.
TEST(FocusAreasScreenTest, MenuLeavesFromEveryPrompt) {
    for (const Steps& script : {Steps{kMenu}, Steps{"2", kMenu}, Steps{"3", "L", kMenu},
                                Steps{"4", "U", kMenu}, Steps{kSkip, kMenu}}) {
        ScriptedSession session;
        SetUpAreas(session.project());
        session.Script(script);
        EXPECT_TRUE(session.Run(RunFocusAreasScreen));
        EXPECT_EQ(session.project().focus_areas[1], (FocusArea{"DSL", 5, 12, 8}));
    }
}

}  // namespace
}  // namespace rigbook::testing
