// The instrument inventory screen through the scripted session: the entry with its frame-size legend, the
// review, the limits, every key of the field and review prompts, and the way out after type 50.
#include "venue/instruments.h"

#include <gtest/gtest.h>

#include <string>

#include "record_screen_test_support.h"

namespace rigbook::testing {
namespace {

// Rows 1 to 9 of type 1: type 0, "RESERVED", as its previous type.
const std::string kTopOfTypeOne = R"(** RIGBOOK - PAPERWORK OF THE THEATRE LIGHTING DESIGNER **

PREVIOUS INSTRUMENT 0
    INSTRUMENT NAME RESERVED
    WATTAGE         0
    STOCK           0
    FRAME SIZE      0

===============================================================================
)";

// The five lines take rows 16 to 20, and the last one ends in a newline so that the text after it
// starts on row 21. The spacing is part of the comparison: a column moved here fails the
// full-screen tests.
const std::string kLegend = R"(7.5x7.5 10x10 12x12 4x4 14x14 8d 12d 14d SMALL STRIP MIDSTRIP LARGE STRIP
  #1     #2    #3   #4   #5  #6  #7  #8  #9 AT 3     #10 AT 3  #11 AT  3
  READ CODE AS CODE # ?? AT ? FRAMES    #12 AT 4     #13 AT 4  #14 AT  4
           PER UNIT                     #15 AT 6     #16 AT 6  #17 AT  6
             NUMBER OF CUTS PER SHEET   9 CUTS       6 CUTS    3 CUTS
)";

// The legend is already drawn while the frame size is asked, and row 14 stays blank until it is
// answered. Rows 10 to 15 come before the legend; the literal after it holds two line breaks,
// which make the blank rows 21 and 22 ahead of PromptRows.
const std::string kEntryAtFrameSize = kTopOfTypeOne + R"(INSTRUMENT DATA ENTRY         1
    INSTRUMENT NAME SOURCE FOUR 26
    WATTAGE         575
    STOCK           24


)" + kLegend + R"(

)" + PromptRows("FRAME SIZE");

// The review has the same number of rows as the entry: row 14 is filled in and the legend stays
// where it was.
const std::string kReview = kTopOfTypeOne + R"(DISPLAY OF EXISTING INSTRUMENT          1
<1> INSTRUMENT NAME SOURCE FOUR 26
<2> WATTAGE         575
<3> STOCK           24
<4> FRAME SIZE      2

)" + kLegend + R"(

)" + PromptRows("YOUR CHOICE");

// Types 1 and 2 in use; type 3 not defined yet.
void SetUpTypes(Project& project) {
    // The numbers are wattage, stock and frame size. The two types have no number in common, so a
    // test can tell which type a COPY read.
    project.instrument_types[1] = {"PAR 64", 1000, 40, 3};
    project.instrument_types[2] = {"FRESNEL", 500, 12, 2};
}

TEST(InstrumentsScreenTest, FullEntryIsDrawnWithTheLegendAndStoredThenReviewed) {
    ScriptedSession session;
    session.Script({"SOURCE FOUR 26", "575", "24", "2"});
    EXPECT_FALSE(session.Run(RunInstrumentsScreen));
    EXPECT_EQ(session.ScreenAt("FRAME SIZE ").Text(), kEntryAtFrameSize);
    EXPECT_EQ(session.ScreenAt("YOUR CHOICE").Text(), kReview);
    EXPECT_EQ(session.project().instrument_types[1], (InstrumentType{"SOURCE FOUR 26", 575, 24, 2}));
}

// The first case sits at all three upper limits. Each of the others has one refused answer
// followed by its replacement: 10001 is refused, then 1 is the wattage, 0 the stock and 0 the
// frame size. A typed wattage must be at least 1, while stock and frame size accept 0.
TEST(InstrumentsScreenTest, LimitsOfTheFields) {
    struct Case {
        Steps numbers;  // wattage, stock, frame size
        InstrumentType stored;
        const char* refused;  // the message of the one refused answer, or empty
    } cases[] = {
        {{"10000", "250", "150"}, {"LEKO", 10000, 250, 150}, ""},
        {{"10001", "1", "0", "0"}, {"LEKO", 1, 0, 0}, "RESPONSE TOO HIGH, LIMIT =  10000"},
        {{"0", "1", "0", "0"}, {"LEKO", 1, 0, 0}, "RESPONSE TOO LOW, LIMIT =  1"},
        {{"1", "251", "0", "0"}, {"LEKO", 1, 0, 0}, "RESPONSE TOO HIGH, LIMIT =  250"},
        {{"1", "0", "151", "17"}, {"LEKO", 1, 0, 17}, "RESPONSE TOO HIGH, LIMIT =  150"},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        session.Script({"LEKO"});
        session.Script(c.numbers);
        EXPECT_FALSE(session.Run(RunInstrumentsScreen));
        EXPECT_EQ(session.project().instrument_types[1], c.stored) << c.numbers.size();
        bool shown = false;
        // The refused answer is not the last one of its script, so the message is looked for on
        // the screen of every read instead of on the final one.
        for (const auto& read : session.reads()) shown = shown || read.screen.TrimmedRow(22) == c.refused;
        EXPECT_TRUE(*c.refused == '\0' || shown) << c.refused;
        EXPECT_EQ(ScriptedSession::PromptOf(session.reads().back().screen), "YOUR CHOICE");
    }
}

TEST(InstrumentsScreenTest, ANameOfTwentyCharactersIsCutToSeventeen) {
    ScriptedSession session;
    // The typed name has 19 characters and the first 17 are kept, so the closing 50 is lost. Row
    // 11 is checked as well, because the screen must show the stored name and not the typed one.
    session.Script({"ELLIPSOIDAL 6X9 750", "750"});
    EXPECT_FALSE(session.Run(RunInstrumentsScreen));
    EXPECT_EQ(session.project().instrument_types[1].name, "ELLIPSOIDAL 6X9 7");
    EXPECT_EQ(session.ScreenAt("WATTAGE ").TrimmedRow(11), "    INSTRUMENT NAME ELLIPSOIDAL 6X9 7");
}

// BACK goes back one field at a time here: frame size to stock, stock to wattage, wattage to name.
// The lower limit of 1 holds for a typed wattage; GO ON and ZERO can both leave it at 0. In the
// case that skips from the frame size, COPY replaces 750 with the 500 of type 2, GO ON keeps the
// stock of 1 and the last answer is the frame size.
TEST(InstrumentsScreenTest, KeysAtTheFieldPrompts) {
    struct Case {
        const char* what;
        Steps answers;  // for type 3, after its name, with type 2 as the previous type
        InstrumentType stored;
    } cases[] = {
        {"wattage GO ON keeps 0", {kGoOn, "1", "2"}, {"ZOOM", 0, 1, 2}},
        {"wattage COPY", {kCopy, "1", "2"}, {"ZOOM", 500, 1, 2}},
        {"wattage ZERO", {kZero, "1", "2"}, {"ZOOM", 0, 1, 2}},
        {"stock GO ON keeps", {"750", kGoOn, "2"}, {"ZOOM", 750, 0, 2}},
        {"stock COPY", {"750", kCopy, "2"}, {"ZOOM", 750, 12, 2}},
        {"stock ZERO", {"750", kZero, "2"}, {"ZOOM", 750, 0, 2}},
        {"stock BACK asks the wattage", {"750", kBack, "600", "1", "2"}, {"ZOOM", 600, 1, 2}},
        {"frame size GO ON keeps", {"750", "1", kGoOn}, {"ZOOM", 750, 1, 0}},
        {"frame size COPY", {"750", "1", kCopy}, {"ZOOM", 750, 1, 2}},
        {"frame size ZERO", {"750", "1", kZero}, {"ZOOM", 750, 1, 0}},
        {"frame size BACK asks the stock", {"750", "1", kBack, "6", "9"}, {"ZOOM", 750, 6, 9}},
        {"wattage BACK asks the name again", {kBack, "ZOOM 2", "750", "1", "2"}, {"ZOOM 2", 750, 1, 2}},
        // A key typed at "SKIP TO WHERE? " is taken as at the wattage, whichever prompt offered the SKIP.
        {"frame size SKIP, then COPY takes the previous wattage",
         {"750", "1", kSkip, kCopy, kGoOn, "2"},
         {"ZOOM", 500, 1, 2}},
        {"stock SKIP to type 1 leaves type 3 as it stands", {"750", kSkip, "1"}, {"ZOOM", 750, 0, 0}},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        SetUpTypes(session.project());
        session.Script({kGoOn, kGoOn, "ZOOM"});
        session.Script(c.answers);
        EXPECT_FALSE(session.Run(RunInstrumentsScreen)) << c.what;
        EXPECT_EQ(session.project().instrument_types[3], c.stored) << c.what;
        // Types 1 and 2 are reviewed once each on the way; the third review is that of type 3, or
        // of type 1 after the skip there.
        EXPECT_EQ(session.TimesAsked("YOUR CHOICE"), 3) << c.what;
    }
}

TEST(InstrumentsScreenTest, TypeOneCopiesTheReservedTypeZero) {
    ScriptedSession session;
    // Type 0 is the previous type of type 1, so COPY at the wattage takes its 0. MENU then leaves
    // at the stock, with the name already stored.
    session.Script({"LEKO", kCopy, kMenu});
    EXPECT_TRUE(session.Run(RunInstrumentsScreen));
    EXPECT_EQ(session.project().instrument_types[1], (InstrumentType{"LEKO", 0, 0, 0}));
    EXPECT_EQ(session.project().instrument_types[0], (InstrumentType{"RESERVED", 0, 0, 0}));
}

TEST(InstrumentsScreenTest, EachFieldFromTheReviewComesBackToTheReview) {
    struct Case {
        Steps answers;
        InstrumentType stored;
    } cases[] = {
        {{"1", "CYC LIGHT"}, {"CYC LIGHT", 1000, 40, 3}}, {{"2", "1500"}, {"PAR 64", 1500, 40, 3}},
        {{"3", "44"}, {"PAR 64", 1000, 44, 3}},           {{"4", "12"}, {"PAR 64", 1000, 40, 12}},
        {{"3", kGoOn}, {"PAR 64", 1000, 40, 3}},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        SetUpTypes(session.project());
        session.Script(c.answers);
        EXPECT_FALSE(session.Run(RunInstrumentsScreen));
        EXPECT_EQ(session.project().instrument_types[1], c.stored);
        // One review offers the choice and the second follows the answer, with no other field
        // asked in between.
        EXPECT_EQ(session.TimesAsked("YOUR CHOICE"), 2);
    }
    ScriptedSession session;
    SetUpTypes(session.project());
    session.Script({"0", "4"});
    EXPECT_FALSE(session.Run(RunInstrumentsScreen));
    EXPECT_EQ(session.ScreenAt("YOUR CHOICE", 1).TrimmedRow(22), "RESPONSE TOO LOW, LIMIT =  1");
    // The legend is printed again for the frame size.
    EXPECT_EQ(session.ScreenAt("FRAME SIZE ").TrimmedRow(20),
              "             NUMBER OF CUTS PER SHEET   9 CUTS       6 CUTS    3 CUTS");
}

// BACK at the wattage runs the type's entry again from the name under its entry header; the rows of the type
// stand as they are until each field is asked again.
TEST(InstrumentsScreenTest, BackAtTheWattageRunsTheWholeEntryAgain) {
    ScriptedSession session;
    SetUpTypes(session.project());
    // Choosing 2 asks for the wattage alone, but BACK there switches to the full entry: after the
    // new name, three GO ONs pass the wattage, stock and frame size. The counts below show the
    // switch, as stock and frame size would not be asked at all on the way back to the review.
    session.Script({"2", kBack, "PAR 56", kGoOn, kGoOn, kGoOn});
    EXPECT_FALSE(session.Run(RunInstrumentsScreen));
    ExpectRows(session.ScreenAt("INSTRUMENT NAME "), {{10, "INSTRUMENT DATA ENTRY         1"},
                                                      {11, "<1> INSTRUMENT NAME PAR 64"},
                                                      {14, "<4> FRAME SIZE      3"}});
    EXPECT_EQ(session.TimesAsked("STOCK "), 1);
    EXPECT_EQ(session.TimesAsked("FRAME SIZE "), 1);
    EXPECT_EQ(session.project().instrument_types[1], (InstrumentType{"PAR 56", 1000, 40, 3}));

    // In a first entry the rows have no markers, so the name typed before BACK stands on row 11
    // without the <1>.
    ScriptedSession entry;
    entry.Script({"ZOOM", kBack});
    EXPECT_FALSE(entry.Run(RunInstrumentsScreen));
    ExpectRows(entry.ScreenAt("INSTRUMENT NAME ", 1),
               {{10, "INSTRUMENT DATA ENTRY         1"}, {11, "    INSTRUMENT NAME ZOOM"}}, "entry");
}

TEST(InstrumentsScreenTest, KeysAtTheReview) {
    ScriptedSession session;
    SetUpTypes(session.project());
    // On to 2 and COPY (the name stays); BACK to 1; ZERO refused, then confirmed; SKIP to 3, which is
    // entered with type 1 as its previous type.
    session.Script({kGoOn, kCopy, kBack, kZero, "N", kZero, "Y", kSkip, "3"});
    EXPECT_FALSE(session.Run(RunInstrumentsScreen));
    const Project& project = session.project();
    EXPECT_EQ(project.instrument_types[2], (InstrumentType{"FRESNEL", 1000, 40, 3}));
    EXPECT_EQ(project.instrument_types[1], (InstrumentType{}));
    ExpectRows(session.ScreenAt("YOUR CHOICE", 2), {{12, "<2> WATTAGE         1000"}}, "copied");
    ExpectRows(session.ScreenAt("YOUR CHOICE", 3),
               {{3, "PREVIOUS INSTRUMENT 0"}, {10, "DISPLAY OF EXISTING INSTRUMENT          1"}}, "back");
    ExpectRows(session.ScreenAt("YOUR CHOICE", 4),
               {{21, "ARE YOU SURE?"}, {11, "<1> INSTRUMENT NAME PAR 64"}}, "zero refused");
    // After the confirmed ZERO the screen stays at type 1 and shows it in review with an empty
    // name and 0 watts; the SKIP that follows is answered from there.
    ExpectRows(session.ScreenAt("YOUR CHOICE", 5),
               {{10, "DISPLAY OF EXISTING INSTRUMENT          1"},
                {11, "<1> INSTRUMENT NAME"},
                {12, "<2> WATTAGE         0"}},
               "zeroed");
    // The previous type is the one skipped from, type 1 and not type 2. Its name was cleared just
    // before, so row 4 has nothing after the label.
    ExpectRows(
        session.reads().back().screen,
        {{3, "PREVIOUS INSTRUMENT 1"}, {4, "    INSTRUMENT NAME"}, {10, "INSTRUMENT DATA ENTRY         3"}},
        "skipped");
}

TEST(InstrumentsScreenTest, BackAtTypeOneStaysAtTypeOne) {
    ScriptedSession session;
    SetUpTypes(session.project());
    session.Script({kBack});
    EXPECT_FALSE(session.Run(RunInstrumentsScreen));
    // Index 1 is the review drawn after BACK: type 0 is shown as the previous type but does not
    // become the current one.
    ExpectRows(session.ScreenAt("YOUR CHOICE", 1),
               {{3, "PREVIOUS INSTRUMENT 0"}, {10, "DISPLAY OF EXISTING INSTRUMENT          1"}});
}

// 50 is accepted and 51 is asked again. Type 50 is not defined in this project, so the skip to it
// starts an entry at the name. GO ON passes the wattage of type 1 by and returns to its review.
TEST(InstrumentsScreenTest, SkipToWhereKeysAreThoseOfTheWattage) {
    struct Case {
        Steps answers;  // from the review of type 1
        const char* then;
    } cases[] = {
        {{kSkip, kGoOn}, "YOUR CHOICE"},
        {{kSkip, kBack}, "INSTRUMENT NAME"},
        {{kSkip, "51"}, "SKIP TO WHERE?"},
        {{kSkip, "50"}, "INSTRUMENT NAME"},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        SetUpTypes(session.project());
        session.Script(c.answers);
        EXPECT_FALSE(session.Run(RunInstrumentsScreen));
        EXPECT_EQ(ScriptedSession::PromptOf(session.reads().back().screen), c.then);
    }
}

TEST(InstrumentsScreenTest, MovingOnFromTypeFiftyReturnsToTheMainMenu) {
    ScriptedSession session;
    SetUpTypes(session.project());
    // Type 50 is filled in first so that the skip shows its review; left undefined, it would ask
    // for its name and GO ON would be typed there instead.
    session.project().instrument_types[50] = {"SCROLLER", 150, 4, 0};
    session.Script({kSkip, "50", kGoOn});
    EXPECT_TRUE(session.Run(RunInstrumentsScreen));
}

// The scripts leave from the review, the wattage, the stock, the frame size and the skip prompt in
// turn, and type 1 must keep its name and numbers each time.
TEST(InstrumentsScreenTest, MenuLeavesFromEveryPrompt) {
    for (const Steps& script :
         {Steps{kMenu}, Steps{"2", kMenu}, Steps{"3", kMenu}, Steps{"4", kMenu}, Steps{kSkip, kMenu}}) {
        ScriptedSession session;
        SetUpTypes(session.project());
        session.Script(script);
        EXPECT_TRUE(session.Run(RunInstrumentsScreen));
        EXPECT_EQ(session.project().instrument_types[1], (InstrumentType{"PAR 64", 1000, 40, 3}));
    }
}

}  // namespace
}  // namespace rigbook::testing
