// Option values that no typed answer could give are refused before anything is read or printed: a position
// named twice (the hanging lists would grow without end) and a control character in a title.
#include <gtest/gtest.h>

#include "commands/command_run.h"
#include "commands/demo_show.h"
#include "storage/project_file.h"
#include "support/disk_fixtures.h"
#include "support/scripted_session.h"

namespace rigbook::testing {
namespace {

TEST(OptionValuesTest, RepeatedPositionsAndControlCharactersAreRefused) {
    ScriptedSession session;
    WriteText("DEMO.DAT", ProjectFileText(DemoShow()));
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::string err;
    } cases[] = {
        {{"print", "DEMO.DAT", "hanging", "--positions", "1,2,1"},
         2,
         "rigbook print: --positions 1,2,1: position 1 is given twice\n"},
        {{"print", "DEMO.DAT", "hanging", "--positions", "3,3"},
         2,
         "rigbook print: --positions 3,3: position 3 is given twice\n"},
        {{"print", "DEMO.DAT", "positions", "--title", "HAMLET\x1b[2J"},
         2,
         "rigbook print: --title: a control character is not part of a title\n"},
        {{"plot", "DEMO.DAT", "--title", "A\tB"},
         2,
         "rigbook plot: --title: a control character is not part of a title\n"},
        {{"print", "DEMO.DAT", "hanging", "--positions", "1,2"}, 0, ""},
    };
    for (const auto& c : cases) {
        const std::string name = ::testing::PrintToString(c.arguments);
        CommandRun run = RunCommand(c.arguments);
        EXPECT_EQ(run.status, c.status) << name;
        EXPECT_EQ(run.err, c.err) << name;
        if (c.status != 0) {
            EXPECT_EQ(run.out, "") << name;
        }
    }
}

}  // namespace
}  // namespace rigbook::testing
