// A show opened from another directory, in a real terminal: the save screen's current directory is the
// show's own, so a save under the same name goes back to the file that was opened.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "e2e/tmux_terminal.h"
#include "fixtures/project_fixtures.h"
#include "storage/project_file.h"

namespace rigbook::testing {
namespace {

namespace fs = std::filesystem;

TEST(SaveDirectoryEndToEndTest, AShowOpenedFromAnotherDirectoryIsSavedBackThere) {
    if (!TmuxTerminal::Available()) GTEST_SKIP() << "tmux is not installed";
    // The terminal's work directory is made by the terminal itself: the show goes into a folder beside it.
    TmuxTerminal probe(RIGBOOK_BINARY);
    const fs::path shows = probe.directory().parent_path() / "shows";
    fs::create_directory(shows);
    std::ofstream(shows / "HAMLET.DAT", std::ios::binary) << ProjectFileText(SmallProject());

    TmuxTerminal terminal(std::string(RIGBOOK_BINARY) + " '" + (shows / "HAMLET.DAT").string() + "'");
    ASSERT_TRUE(terminal.WaitForPrompt("YOUR CHOICE")) << terminal.Capture();
    for (const char* answer : {"7", "Y", "Y", "2", "Y", "Y", "HAMLET"}) {
        terminal.Answer(answer);
        ASSERT_TRUE(terminal.WaitForGone(std::string("? ") + answer)) << terminal.Capture();
    }
    ASSERT_TRUE(terminal.WaitFor("SAVED TO " + (shows / "HAMLET.DAT").string())) << terminal.Capture();
    EXPECT_FALSE(fs::exists(terminal.directory() / "HAMLET.DAT"));
}

}  // namespace
}  // namespace rigbook::testing
