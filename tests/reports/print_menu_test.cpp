// The print-out menu through the scripted session: its screen, its keys, the project title, and row 21 after
// a print-out.
#include "reports/print_menu.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "reports/print_out.h"
#include "reports/reports.h"
#include "support/scripted_session.h"

namespace rigbook::testing {
namespace {

// The text starts right after the parenthesis, so its first line is screen row 1. The empty lines
// are rows too: 21 for the outcome of a print-out and 22 for messages, just above the question on
// row 23.
constexpr const char* kPrintMenu = R"(** RIGBOOK - PAPERWORK OF THE THEATRE LIGHTING DESIGNER **
PRINT - OUT SUB - MENU
A NO NAME PROJECT
<1> ALL POSITION DATA LISTING
<2> CIRCUIT DATA LISTING - INCLUDES CIRCUIT LOADS
<3> INSTRUMENT INVENTORY DETAIL LIST - INCLUDES RENTAL NEEDS
<4> ALL FOCUS AREA DATA LISTING
<5> COMMENT AND CODES LISTING - KEEP TRACK OF COMMENTS
<6> UNITS LISTED IN NUMBER ORDER - FOR USE BY THE DESIGNER
<7> HANGING LISTS SORTED BY POSITION - FOR USE BY THE ELECTRICIAN
<8> DIMMER PATCH BY CIRCUITS - THE TRADITIONAL PATCH LIST
<9> DIMMER PATCH BY INSTRUMENT NUMBERS - A NONTRADITIONAL PATCH
<10> COLOR CUT REQUIREMENTS - COLOR NEEDS SORTED BY FRAME SIZE
<11> CABLE REQUIREMENTS AND LONG RUN DETAIL - TRACK BUNDLES OR MULTI'S
<12> UNITS WITH UNASSIGNED CIRCUITS LISTING
<13> UNITS WITH UNASSIGNED DIMMERS LISTING
<14> CHANGE PROJECT TITLE - IDENTIFY THE PRINT - OUTS
<15> UNITS LISTED IN ORDER BY DIMMERS - DIMMER LOAD DETAIL

ANY FUNCTION KEY RETURNS TO THE MAIN MENU


YOUR CHOICE                            ?

1GO ON  2SKIP   3BACK   4       5COPY   6       7ZERO   8       9MENU   10MENU
)";

constexpr std::string_view kTitlePrompt = "PROJECT TITLE = ";

// The menu with no print-out behind any choice.
PrintMenuTable NothingBuilt() {
    // Works on a copy of the real table and clears only the functions, so the menu still draws the
    // same lines.
    PrintMenuTable menu = kPrintMenuChoices;
    for (PrintMenuChoice& choice : menu) choice.run = nullptr;
    return menu;
}

// A print-out behind choice 6 for these tests: one line with the project title.
PrintMenuTable ReportsWithTitleLine() {
    PrintMenuTable reports = NothingBuilt();
    // Choices count from 1 and the table from 0, so index 5 is choice 6. No heading is set, which
    // leaves the title line and the closing form feed as the whole job.
    reports[5].run = [](Session& session) {
        PrintOut job(session);
        job.out().Text(session.project.title);
        job.EndPagedLine();
        job.Finish();
    };
    return reports;
}

TEST(PrintMenuTest, IsDrawnExactlyFromMainMenuChoice9) {
    ScriptedSession session;
    // The script ends while the print-out menu is still asking, which is why the run is expected
    // to return false.
    session.Script({"9"});
    EXPECT_FALSE(session.RunProgram());
    // Askings count from 0: number 0 is the main menu's question and number 1 the print-out
    // menu's.
    EXPECT_EQ(session.ScreenAt("YOUR CHOICE", 1).Text(), kPrintMenu);
}

TEST(PrintMenuTest, AnyNavigationKeyReturnsToTheMainMenu) {
    for (SoftKey key : {kGoOn, kSkip, kBack, kCopy, kZero, kMenu}) {
        ScriptedSession session;
        session.Script({"9", key});
        EXPECT_FALSE(session.RunProgram());
        // The three askings are the main menu, the print-out menu and the main menu again, so the
        // last one has index 2.
        EXPECT_EQ(session.TimesAsked("YOUR CHOICE"), 3) << key.number;
        EXPECT_EQ(session.ScreenAt("YOUR CHOICE", 2).TrimmedRow(3), "                             MAIN MENU");
    }
}

TEST(PrintMenuTest, RefusesAnswersOutsideItsChoicesWithoutRedrawing) {
    struct Case {
        const char* answer;
        const char* message;
    } cases[] = {{"0", "RESPONSE TOO LOW, LIMIT =  1"},
                 {"16", "RESPONSE TOO HIGH, LIMIT =  15"},
                 {"ABC", "ENTER A NUMBER, PLEASE"}};
    for (const Case& c : cases) {
        ScriptedSession session;
        session.Script({c.answer});
        EXPECT_FALSE(session.Run(RunPrintMenu));
        EXPECT_EQ(session.TimesAsked("YOUR CHOICE"), 2) << c.answer;
        // The menu as drawn, with the message on row 22.
        std::string expected = kPrintMenu;
        std::string message = std::string(c.message) + "\n";
        // The first of the two line ends closes row 21 and the second is the empty row 22.
        // Replacing only the second with the message and its own line end keeps every other row in
        // place.
        expected.replace(expected.find("\n\nYOUR CHOICE") + 1, 1, message);
        EXPECT_EQ(session.ScreenAt("YOUR CHOICE", 1).Text(), expected) << c.answer;
    }
}

// Each print-out of the table that the menu offers is the choice its line names, and the menu runs its
// entry; the title choice stays the menu's own.
TEST(PrintMenuTest, OffersThePrintOutsOfTheTableAtTheirNumbers) {
    size_t offered = 0;
    for (const Report& report : kReports) {
        // An entry without menu text is not offered by the menu and is not counted.
        if (report.menu_text.empty()) continue;
        ++offered;
        const size_t close = report.menu_text.find('>');
        ASSERT_EQ(report.menu_text[0], '<') << report.word;
        // The number stands between the brackets: in "<10> COLOR" the closing one is at 3, so two
        // characters from position 1 give 10, and the entry is at index 9.
        const int choice = std::stoi(std::string(report.menu_text.substr(1, close - 1)));
        ASSERT_GE(choice, 1) << report.word;
        ASSERT_LE(choice, static_cast<int>(kPrintMenuChoices.size())) << report.word;
        EXPECT_NE(choice, kTitleChoice) << report.word;
        EXPECT_EQ(kPrintMenuChoices[choice - 1].text, report.menu_text) << report.word;
        EXPECT_EQ(kPrintMenuChoices[choice - 1].run, report.run) << report.word;
        EXPECT_NE(report.run, nullptr) << report.word;
    }
    // The title choice has a menu line but no entry among the reports, so it makes up the
    // difference of one.
    EXPECT_EQ(offered + 1, kPrintMenuChoices.size());
    // The menu handles the title itself, so this entry has no function to run.
    EXPECT_EQ(kPrintMenuChoices[kTitleChoice - 1].run, nullptr);
}

TEST(PrintMenuTest, AChoiceWithoutAnEntryDrawsTheMenuAgain) {
    ScriptedSession session;
    session.Script({"3", kMenu});
    EXPECT_TRUE(session.Run([](Session& s) { RunPrintMenuWith(s, NothingBuilt()); }));
    EXPECT_EQ(session.TimesAsked("YOUR CHOICE"), 2);
    // Comparing the whole screen also shows that rows 21 and 22 stay empty, so the menu reports
    // neither a print-out nor an error.
    EXPECT_EQ(session.ScreenAt("YOUR CHOICE", 1).Text(), kPrintMenu);
    EXPECT_TRUE(session.printer().jobs().empty());
}

TEST(PrintMenuTest, ProjectTitle) {
    // These are 46 characters, so the cut at 39 falls inside the second alphabet, after "ABC".
    const std::string long_answer = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCDEFGHIJ";
    struct Case {
        const char* name;
        std::vector<std::string> answers;
        std::string title;
    } cases[] = {
        {"cut to 39 characters", {long_answer}, "PROJECT TITLE = " + long_answer.substr(0, 39)},
        {"changed twice keeps the second answer", {"HAMLET", "MACBETH"}, "PROJECT TITLE = MACBETH"},
        {"an empty answer is 0", {""}, "PROJECT TITLE = 0"},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        // Each new title needs its own choice 14, because the menu asks for a choice again after
        // every answer.
        for (const std::string& answer : c.answers) session.Script({"14", answer});
        // Choice 1 is there to get the menu drawn afresh after its print-out, and the last key
        // then leaves the menu.
        session.Script({"1", kMenu});
        EXPECT_TRUE(session.Run(RunPrintMenu)) << c.name;
        EXPECT_EQ(session.project().title, c.title) << c.name;
        // Asked again without redrawing: row 3 keeps the old title until the menu is drawn afresh.
        int after_title = static_cast<int>(c.answers.size());
        EXPECT_EQ(session.ScreenAt("YOUR CHOICE", after_title).TrimmedRow(3), "A NO NAME PROJECT") << c.name;
        EXPECT_EQ(session.ScreenAt("YOUR CHOICE", after_title + 1).TrimmedRow(3), c.title) << c.name;
    }
}

TEST(PrintMenuTest, TitleRefusesNavigationKeys) {
    ScriptedSession session;
    // The first menu key is typed at the title question and must be refused there, so the title is
    // asked a second time. The last one is typed at the menu and leaves it.
    session.Script({"14", kMenu, "OTHELLO", kMenu});
    EXPECT_TRUE(session.Run(RunPrintMenu));
    EXPECT_EQ(session.TimesAsked(kTitlePrompt), 2);
    const Screen& again = session.ScreenAt(kTitlePrompt, 1);
    EXPECT_EQ(again.TrimmedRow(22), "FUNCTION KEY NOT VALID");
    EXPECT_EQ(session.project().title, "PROJECT TITLE = OTHELLO");
}

TEST(PrintMenuTest, Row21TellsWhereThePrintOutWent) {
    ScriptedSession session;
    // The askings checked below follow from these steps: 1 comes after the title, 2 after the
    // print-out, and 3 after choice 1, which has no entry here and only draws the menu again.
    session.Script({"14", "HAMLET", "6", "1", kMenu});
    PrintMenuTable reports = ReportsWithTitleLine();
    EXPECT_TRUE(session.Run([&](Session& s) { RunPrintMenuWith(s, reports); }));
    ASSERT_EQ(session.printer().jobs().size(), 1u);
    EXPECT_EQ(session.printer().jobs()[0], "PROJECT TITLE = HAMLET\r\n\f\r\n");
    EXPECT_EQ(session.ScreenAt("YOUR CHOICE", 1).TrimmedRow(21), "");
    EXPECT_EQ(session.ScreenAt("YOUR CHOICE", 2).TrimmedRow(21), "PRINTED TO MEMORY");
    // Only the drawing right after the print-out tells it.
    EXPECT_EQ(session.ScreenAt("YOUR CHOICE", 3).TrimmedRow(21), "");
}

TEST(PrintMenuTest, APrinterFailureIsToldAndTheProjectIsUntouched) {
    ScriptedSession session;
    session.project().unit_count = 3;
    session.project().units[2].position = 4;
    // Copied after the changes above, so the comparison at the end covers a project that already
    // holds units data.
    Project before = session.project();
    session.printer().set_failing(true);
    session.Script({"6", kMenu});
    PrintMenuTable reports = ReportsWithTitleLine();
    EXPECT_TRUE(session.Run([&](Session& s) { RunPrintMenuWith(s, reports); }));
    EXPECT_TRUE(session.printer().jobs().empty());
    // The menu has to go on after the failure: it asks again with the reason on row 21, and the
    // key then leaves it as usual.
    EXPECT_EQ(session.ScreenAt("YOUR CHOICE", 1).TrimmedRow(21), "PRINTER FAILED: CANNOT WRITE MEMORY");
    EXPECT_TRUE(session.project() == before);
}

TEST(PrintMenuTest, AJobBecomesTheNextFreePrintFile) {
    ScriptedSession session;
    // The names are relative, so the test needs the working directory to be the session's, where
    // the printer looks for a free number. Each stream closes at the end of its statement, and the
    // three files exist before the run.
    for (const char* name : {"PRINT001.TXT", "PRINT002.TXT", "PRINT003.TXT"}) std::ofstream(name) << "old";
    FilePrinter file_printer(session.directory().string());
    session.Script({"6", kMenu});
    PrintMenuTable reports = ReportsWithTitleLine();
    EXPECT_TRUE(session.Run([&](Session& s) {
        // A second session takes over the project and the input and puts the file printer in place
        // of the one in memory, so the scripted keys still drive the menu.
        Session to_files{s.project, s.input, file_printer};
        RunPrintMenuWith(to_files, reports);
    }));
    EXPECT_EQ(session.ScreenAt("YOUR CHOICE", 1).TrimmedRow(21), "PRINTED TO PRINT004.TXT");
    // Binary mode keeps the line ends as written. Text mode on Windows would turn them into single
    // characters and the comparison would fail.
    std::ifstream file(session.directory() / "PRINT004.TXT", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), "A NO NAME PROJECT\r\n\f\r\n");
}

}  // namespace
}  // namespace rigbook::testing
