// The main menu and the exit dialogue, run through the scripted session.
#include "ui/main_menu.h"

#include <gtest/gtest.h>

#include "program.h"
#include "support/scripted_session.h"
#include "ui/banner.h"

namespace rigbook::testing {
namespace {

constexpr const char* kMainMenu = R"(** RIGBOOK - PAPERWORK OF THE THEATRE LIGHTING DESIGNER **

                             MAIN MENU
<1> POSITIONS - DATA ENTRY AND REVIEW
<2> CIRCUITS - DATA ENTRY AND REVIEW
<3> DIMMERS - DATA ENTRY AND REVIEW
<4> INSTRUMENTS - DATA ENTRY AND REVIEW
<5> FOCUS AREAS - DATA ENTRY AND REVIEW
<6> DESIGN - LOCATE, COLOR, CIRCUIT, AND FOCUS THE INSTRUMENTS
<7> DATA SAVE AND RETRIEVE
<8> ALL ERRORS TEST ROUTINE

<9> PRINT OUT SUB - MENU
<10> GLOBAL CHANGES SUB - MENU

<11> EXIT THE PROGRAM

===============================================================================




YOUR CHOICE                            ?

1GO ON  2SKIP   3BACK   4       5COPY   6       7ZERO   8       9MENU   10MENU
)";

TEST(MainMenuTest, IsDrawnExactly) {
    ScriptedSession session;
    EXPECT_FALSE(session.RunProgram());
    EXPECT_EQ(session.ScreenAt("YOUR CHOICE").Text(), kMainMenu);
}

TEST(MainMenuTest, AStartNoticeIsToldOnRow21OfTheFirstMenuOnly) {
    ScriptedSession session;
    session.Script({"99", "7", "N"});
    EXPECT_FALSE(session.Run([](Session& s) { RunProgram(s, "UNSAVED WORK WAS RESCUED TO RESCUE.DAT"); }));
    // It stays while the first menu asks, also after a wrong answer, and is gone once the menu is drawn
    // again.
    EXPECT_EQ(session.ScreenAt("YOUR CHOICE", 0).TrimmedRow(21), "UNSAVED WORK WAS RESCUED TO RESCUE.DAT");
    EXPECT_EQ(session.ScreenAt("YOUR CHOICE", 1).TrimmedRow(21), "UNSAVED WORK WAS RESCUED TO RESCUE.DAT");
    EXPECT_EQ(session.ScreenAt("YOUR CHOICE", 2).TrimmedRow(21), "");
    EXPECT_EQ(session.ScreenAt("YOUR CHOICE", 2).TrimmedRow(3), "                             MAIN MENU");
}

TEST(MainMenuTest, RefusesAnswersOutsideItsChoicesWithoutRedrawing) {
    ScriptedSession session;
    session.Script({"", "12", "ABC", kMenu, "MENU", kGoOn});
    EXPECT_FALSE(session.RunProgram());
    const char* messages[] = {"RESPONSE TOO LOW, LIMIT =  1", "RESPONSE TOO HIGH, LIMIT =  11",
                              "ENTER A NUMBER, PLEASE",       "FUNCTION KEY NOT VALID",
                              "FUNCTION KEY NOT VALID",       "FUNCTION KEY NOT VALID"};
    for (int i = 0; i < 6; ++i) {
        const Screen& screen = session.ScreenAt("YOUR CHOICE", i + 1);
        EXPECT_EQ(screen.TrimmedRow(22), messages[i]);
        EXPECT_EQ(screen.TrimmedRow(3), "                             MAIN MENU");
    }
}

TEST(MainMenuTest, HalvesGoToTheEvenChoice) {
    // 2.6 is choice 3, the dimmers, and 10.5 is choice 10, the global changes (each left at once with MENU);
    // neither is the exit, so the menu comes back each time.
    ScriptedSession session;
    session.Script({"2.6", "DIM", kMenu, "10.5", kMenu, "11.4", "1"});
    EXPECT_TRUE(session.RunProgram());
    EXPECT_EQ(session.TimesAsked("YOUR CHOICE"), 4);
    EXPECT_EQ(session.TimesAsked("DIMMER NAME "), 1);
    EXPECT_EQ(session.ScreenAt("YOUR CHOICE", 2).TrimmedRow(3), "GLOBAL CHANGES MENU");
}

// Each choice of the first six opens its screen at its first record, and MENU there brings the main menu
// back.
TEST(MainMenuTest, EachScreenChoiceOpensItsScreen) {
    struct Case {
        const char* choice;
        Steps to_menu;       // the answers from the screen's first prompt to MENU
        const char* prompt;  // a prompt of the screen's first record
        const char* header;  // row 10 at that prompt
    } cases[] = {
        {"1", {"Y", "BOOM", kMenu}, "YES OR NO? [1 or 0]?", "POSITION DATA ENTRY                     1"},
        {"2", {kMenu}, "POSITION ", "CIRCUIT DATA ENTRY -          1"},
        {"3", {"DIM 1", kMenu}, "DIMMER NAME ", "DIMMER DATA ENTRY   1"},
        {"4", {"LEKO", kMenu}, "WATTAGE ", "INSTRUMENT DATA ENTRY         1"},
        {"5", {"DSL", kMenu}, "HEIGHT", "FOCUS AREA DATA ENTRY         1"},
        {"6", {kMenu}, "POSITION ", "DATA ENTRY FOR UNIT           1"},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        session.Script({c.choice}).Script(c.to_menu);
        EXPECT_FALSE(session.RunProgram()) << c.choice;
        EXPECT_EQ(session.ScreenAt(c.prompt).TrimmedRow(10), c.header) << c.choice;
        EXPECT_EQ(session.TimesAsked("YOUR CHOICE"), 2) << c.choice;  // the main menu before and after
        EXPECT_EQ(session.ScreenAt("YOUR CHOICE", 1).TrimmedRow(3), "                             MAIN MENU")
            << c.choice;
    }
}

TEST(ExitDialogueTest, NoReturnsToAFreshMainMenuAndYesEndsTheProgram) {
    struct Case {
        const char* answer;
        bool ends;
    } cases[] = {{"1", true}, {"y", true}, {"Y", true}, {"0", false}, {"n", false}, {"", false}};
    for (const Case& c : cases) {
        ScriptedSession session;
        session.Script({"11", c.answer});
        EXPECT_EQ(session.RunProgram(), c.ends) << c.answer;
        const Screen& asked = session.ScreenAt("YES OR NO? [1 or 0]?");
        EXPECT_EQ(asked.TrimmedRow(19), "HAVE YOU SAVED ALL THE DATA?");
        EXPECT_EQ(asked.TrimmedRow(20), "DO YOU REALLY WANT TO QUIT NOW?");
        EXPECT_EQ(asked.TrimmedRow(21), "ARE YOU SURE?");
        EXPECT_EQ(asked.TrimmedRow(3), "");
        if (c.ends) {
            EXPECT_EQ(session.screen().TrimmedRow(19), "");
        } else {
            EXPECT_EQ(session.ScreenAt("YOUR CHOICE", 1).Text(), kMainMenu) << c.answer;
        }
    }
}

TEST(BannerTest, LinesAreRebuiltWithTheirLengths) {
    BannerLines banner = BuildBanner();
    EXPECT_EQ(banner.first.size(), 58u);
    EXPECT_EQ(banner.second.size(), 79u);
    EXPECT_NE(banner.first.find("RIGBOOK"), std::string::npos);
    Screen screen;
    screen.MoveTo(10, 10);
    ShowBanner(screen);
    EXPECT_EQ(screen.TrimmedRow(1), banner.first);
    EXPECT_EQ(screen.row(), 2);
}

}  // namespace
}  // namespace rigbook::testing
