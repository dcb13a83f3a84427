// The design screen in a real terminal: a plot read from its file, then a new unit entered with the function
// keys and reviewed with its loads, throw and beam.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "design/design_fixture.h"
#include "e2e/tmux_terminal.h"
#include "storage/project_file.h"

namespace rigbook::testing {
namespace {

constexpr const char* kBinary = RIGBOOK_BINARY;

TEST(DesignEndToEndTest, ANewUnitIsEnteredWithTheFunctionKeys) {
    if (!TmuxTerminal::Available()) GTEST_SKIP() << "tmux is not installed";
    TmuxTerminal terminal(kBinary);
    std::filesystem::copy_file(std::string(RIGBOOK_TEST_DATA) + "/SMALL.DAT",
                               terminal.directory() / "SMALL.DAT");
    ASSERT_TRUE(terminal.WaitFor("MAIN MENU")) << terminal.Capture();

    // Read the plot: one unit on the 1st electric, patched to circuit 1 and dimmer 1.
    for (const char* answer : {"7", "Y", "Y", "1", "Y"}) {
        terminal.Answer(answer);
        ASSERT_TRUE(terminal.WaitForGone(std::string("? ") + answer)) << terminal.Capture();
    }
    ASSERT_TRUE(terminal.WaitForPrompt("FILENAME?")) << terminal.Capture();
    terminal.Answer("SMALL");
    ASSERT_TRUE(terminal.WaitFor("MAIN MENU")) << terminal.Capture();

    terminal.Answer("6");
    ASSERT_TRUE(terminal.WaitFor("CURRENT UNIT NUMBER -         1")) << terminal.Capture();
    terminal.Press("F1");  // GO ON: unit 2 is new
    ASSERT_TRUE(terminal.WaitFor("DATA ENTRY FOR UNIT           2")) << terminal.Capture();
    ASSERT_TRUE(terminal.WaitForPrompt("POSITION")) << terminal.Capture();
    terminal.Answer("1");
    ASSERT_TRUE(terminal.WaitForPrompt("RIGHT, CENTER, OR LEFT? [4, 5, or 6]?")) << terminal.Capture();
    terminal.Answer("4");
    ASSERT_TRUE(terminal.WaitForPrompt("HOW FAR STAGE RIGHT")) << terminal.Capture();
    terminal.Answer("5.5");
    // COPY takes unit 1's type, circuit (on the unit's own place: 2 feet plus the offset of 3 make 5),
    // dimmer and focus area.
    for (const char* prompt : {"INSTRUMENT TYPE", "CIRCUIT", "DIMMER", "FOCUS"}) {
        ASSERT_TRUE(terminal.WaitForPrompt(prompt)) << terminal.Capture();
        terminal.Press("F5");
    }
    ASSERT_TRUE(terminal.WaitForPrompt("COLOR")) << terminal.Capture();
    terminal.Answer("2");
    ASSERT_TRUE(terminal.WaitForPrompt("COMMENT")) << terminal.Capture();
    terminal.Press("F7");  // ZERO: no comment

    ASSERT_TRUE(terminal.WaitFor("CURRENT UNIT NUMBER -         2")) << terminal.Capture();
    std::string review = terminal.Capture();
    for (const char* row : {
             "CURRENT UNIT NUMBER -         2   <1>  6X9 ERS              1000     WATTS",
             "<3> STAGE RIGHT      5.5               <4>   0   NORMAL HANG",
             "<5> CIRCUIT         1                  <6>  CABLE RUN       5",
             "IN THIS CIRCUIT     1    2                                         LOAD  2000",
             "IN THIS DIMMER      1                                              LOAD  2000",
         }) {
        EXPECT_NE(review.find(row), std::string::npos) << row << "\n" << review;
    }
    EXPECT_TRUE(terminal.WaitForPrompt("YOUR CHOICE")) << review;
    // Unit 2 opened while unit 1 was the only unit: nothing stands above it.
    EXPECT_EQ(review.find("PREVIOUS UNIT NUMBER"), std::string::npos) << review;

    terminal.Press("F9");  // MENU
    EXPECT_TRUE(terminal.WaitFor("MAIN MENU")) << terminal.Capture();
}

TEST(DesignEndToEndTest, AUnitTypedInFullShowsItsThrowAndBeam) {
    if (!TmuxTerminal::Available()) GTEST_SKIP() << "tmux is not installed";
    TmuxTerminal terminal(RIGBOOK_BINARY);
    Project venue = NewProject("12-22-2026");
    SetUpVenue(venue);
    std::ofstream(terminal.directory() / "VENUE.DAT", std::ios::binary) << ProjectFileText(venue);

    ASSERT_TRUE(terminal.WaitForPrompt("YOUR CHOICE")) << terminal.Capture();
    terminal.Answer("7");
    ASSERT_TRUE(terminal.WaitFor("IS THERE A DISK IN THE DRIVE?"));
    terminal.Answer("Y");
    ASSERT_TRUE(terminal.WaitFor("IS THE DATA IN THE CURRENT DIRECTORY AND CURRENT DRIVE?"));
    terminal.Answer("Y");
    ASSERT_TRUE(terminal.WaitFor("<1> READ FILE FROM DISK")) << terminal.Capture();
    EXPECT_NE(terminal.Capture().find("VENUE.DAT"), std::string::npos) << terminal.Capture();
    terminal.Answer("1");
    ASSERT_TRUE(terminal.WaitFor("DO YOU WISH TO RETREIVE DATA FROM THE DISK?"));
    terminal.Answer("Y");
    ASSERT_TRUE(terminal.WaitForPrompt("FILENAME?"));
    terminal.Answer("venue");
    ASSERT_TRUE(terminal.WaitFor("MAIN MENU")) << terminal.Capture();

    terminal.Answer("6");
    ASSERT_TRUE(terminal.WaitFor("DATA ENTRY FOR UNIT")) << terminal.Capture();
    ASSERT_TRUE(terminal.WaitForPrompt("POSITION")) << terminal.Capture();
    terminal.Answer("1");
    ASSERT_TRUE(terminal.WaitForPrompt("RIGHT, CENTER, OR LEFT? [4, 5, or 6]?")) << terminal.Capture();
    terminal.Answer("4");
    ASSERT_TRUE(terminal.WaitForPrompt("HOW FAR STAGE RIGHT"));
    terminal.Answer("8");
    ASSERT_TRUE(terminal.WaitForPrompt("INSTRUMENT TYPE"));
    terminal.Answer("1");
    ASSERT_TRUE(terminal.WaitFor("6X9 LEKO")) << terminal.Capture();
    terminal.Answer("3");  // circuit 3 lies on the unit's own position: the cable run is worked out
    ASSERT_TRUE(terminal.WaitForPrompt("DIMMER")) << terminal.Capture();
    terminal.Answer("1");
    ASSERT_TRUE(terminal.WaitForPrompt("FOCUS")) << terminal.Capture();
    terminal.Answer("1");
    ASSERT_TRUE(terminal.WaitForPrompt("COLOR")) << terminal.Capture();
    terminal.Press("F7");  // ZERO: no color
    ASSERT_TRUE(terminal.WaitForPrompt("COMMENT")) << terminal.Capture();
    terminal.Press("F1");  // GO ON: no comment, on to the review

    ASSERT_TRUE(terminal.WaitFor("CURRENT UNIT NUMBER -")) << terminal.Capture();
    ASSERT_TRUE(terminal.WaitFor("BEAM DIAMETER")) << terminal.Capture();
    std::string review = terminal.Capture();
    EXPECT_NE(review.find("<6>  CABLE RUN       15"), std::string::npos) << review;
    EXPECT_NE(review.find("THROW =   19    VERTICAL =    15   LEFT/RIGHT =   10    UP/DOWN =     5"),
              std::string::npos)
        << review;
    EXPECT_NE(review.find("IN THIS CIRCUIT"), std::string::npos) << review;

    terminal.Press("F9");  // MENU
    EXPECT_TRUE(terminal.WaitFor("MAIN MENU")) << terminal.Capture();
}

}  // namespace
}  // namespace rigbook::testing
