// The real binary in a real terminal: a venue read from a project file, then a unit entered on the design
// screen with real function keys.
#include <gtest/gtest.h>

#include <fstream>

#include "design/design_fixture.h"
#include "e2e/tmux_terminal.h"
#include "storage/project_file.h"

namespace rigbook::testing {
namespace {

TEST(DesignEndToEndTest, EntersAUnitWithFunctionKeys) {
    if (!TmuxTerminal::Available()) GTEST_SKIP() << "tmux is not installed";
    TmuxTerminal terminal(RIGBOOK_BINARY);
    Project venue = NewProject("12-22-2026");
    SetUpVenue(venue);
    std::ofstream(terminal.directory() / "VENUE.DAT", std::ios::binary) << ProjectFileText(venue);

    ASSERT_TRUE(terminal.WaitFor("YOUR CHOICE")) << terminal.Capture();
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
    ASSERT_TRUE(terminal.WaitFor("FILENAME?"));
    terminal.Answer("venue");
    ASSERT_TRUE(terminal.WaitFor("MAIN MENU")) << terminal.Capture();

    terminal.Answer("6");
    ASSERT_TRUE(terminal.WaitFor("DATA ENTRY FOR UNIT")) << terminal.Capture();
    terminal.Answer("1");
    ASSERT_TRUE(terminal.WaitFor("RIGHT, CENTER, OR LEFT? [4, 5, or 6]?")) << terminal.Capture();
    terminal.Answer("4");
    ASSERT_TRUE(terminal.WaitFor("HOW FAR STAGE RIGHT"));
    terminal.Answer("8");
    ASSERT_TRUE(terminal.WaitFor("INSTRUMENT TYPE"));
    terminal.Answer("1");
    ASSERT_TRUE(terminal.WaitFor("6X9 LEKO")) << terminal.Capture();
    terminal.Answer("3");  // circuit 3 lies on the unit's own position: the cable run is worked out
    ASSERT_TRUE(terminal.WaitFor("DIMMER")) << terminal.Capture();
    terminal.Answer("1");
    ASSERT_TRUE(terminal.WaitFor("FOCUS")) << terminal.Capture();
    terminal.Answer("1");
    ASSERT_TRUE(terminal.WaitFor("COLOR")) << terminal.Capture();
    terminal.Press("F7");  // ZERO: no color
    ASSERT_TRUE(terminal.WaitFor("COMMENT")) << terminal.Capture();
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
