// `rigbook SHOW.DAT` in a real terminal: the screens start with the show read, so its first print-out
// already lists the show's positions.
#include <gtest/gtest.h>

#include <string>

#include "e2e/tmux_terminal.h"
#include "support/disk_fixtures.h"

namespace rigbook::testing {
namespace {

constexpr const char* kDemoFile = RIGBOOK_TEST_DATA "/../../examples/DEMO.DAT";

TEST(ShowFileEndToEndTest, TheScreensStartWithTheShowRead) {
    if (!TmuxTerminal::Available()) GTEST_SKIP() << "tmux is not installed";
    TmuxTerminal terminal(std::string(RIGBOOK_BINARY) + " " + ShellQuote(kDemoFile));
    ASSERT_TRUE(terminal.WaitForPrompt("YOUR CHOICE")) << terminal.Capture();
    terminal.Answer("9");
    ASSERT_TRUE(terminal.WaitFor("PRINT - OUT SUB - MENU")) << terminal.Capture();
    terminal.Answer("1");
    ASSERT_TRUE(terminal.WaitFor("PRINT001.TXT")) << terminal.Capture();
    const std::string job = ReadText(terminal.directory() / "PRINT001.TXT");
    EXPECT_NE(job.find(" 1   FOH BRIDGE "), std::string::npos) << job;
    EXPECT_NE(job.find(" 21  SL BOOM "), std::string::npos) << job;
}

}  // namespace
}  // namespace rigbook::testing
