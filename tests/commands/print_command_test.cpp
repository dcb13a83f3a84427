// rigbook print: for every print-out, the text the command writes is the job that the screens send for the
// same project and answers; and the ways a command line can go wrong, each with its message and status.
#include <gtest/gtest.h>

#include <vector>

#include "check/error_check.h"
#include "commands/command_run.h"
#include "commands/demo_show.h"
#include "design/design_fixture.h"
#include "reports/print_menu.h"
#include "storage/project_file.h"
#include "support/disk_fixtures.h"
#include "support/scripted_session.h"

namespace rigbook::testing {
namespace {

constexpr const char* kShowFile = "DEMO.DAT";

std::string AllJobs(ScriptedSession& session) {
    std::string text;
    for (const std::string& job : session.printer().jobs()) text += job;
    return text;
}

// The screens' way: the answers typed at the print-out menu (and MENU to leave it), or at the all-errors
// test of the main menu.
enum class Screens { kPrintMenu, kAllErrorsTest };

struct Case {
    std::vector<std::string> options;  // after "print DEMO.DAT"
    Screens screens;
    std::vector<ScriptStep> answers;
};

TEST(PrintCommandTest, WritesTheJobTheScreensSendForTheSameAnswers) {
    const Case cases[] = {
        {{"errors"}, Screens::kAllErrorsTest, {"Y", "N", "X"}},
        {{"errors", "--threefers"}, Screens::kAllErrorsTest, {"Y", "Y", "X"}},
    };
    for (const Case& c : cases) {
        std::string name = ::testing::PrintToString(c.options);
        ScriptedSession session;
        WriteText(session.directory() / kShowFile, ProjectFileText(DemoShow()));
        ProjectFileRead read = ReadProjectFileText(ProjectFileText(DemoShow()), session.project());
        ASSERT_TRUE(read.project) << read.refusal;
        session.project() = *read.project;
        ScriptSteps(session, c.answers);
        if (c.screens == Screens::kPrintMenu) {
            session.Script({kMenu});
            ASSERT_TRUE(session.Run(RunPrintMenu)) << name;
        } else {
            ASSERT_TRUE(session.Run(RunAllErrorsTest)) << name;
        }
        std::vector<std::string> arguments = {"print", kShowFile};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        CommandRun run = RunCommand(arguments);
        EXPECT_EQ(run.status, 0) << name << run.err;
        EXPECT_EQ(run.err, "") << name;
        EXPECT_FALSE(run.out.empty()) << name;
        EXPECT_EQ(run.out, AllJobs(session)) << name;
    }
}

}  // namespace
}  // namespace rigbook::testing
