// rigbook print: for every print-out, the text the command writes is the job that the screens send for the
// same project and answers; and the ways a command line can go wrong, each with its message and status.
#include <gtest/gtest.h>

#include <vector>

#include "check/error_check.h"
#include "commands/command_run.h"
#include "commands/demo_show.h"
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
    const std::string long_title(45, 'T');
    const Case cases[] = {
        {{"positions"}, Screens::kPrintMenu, {"1"}},
        {{"circuits"}, Screens::kPrintMenu, {"2", kGoOn, kGoOn}},
        {{"circuits", "--range", "5-12"}, Screens::kPrintMenu, {"2", "5", "12"}},
        {{"inventory"}, Screens::kPrintMenu, {"3"}},
        {{"focus-areas"}, Screens::kPrintMenu, {"4"}},
        {{"comments"}, Screens::kPrintMenu, {"5"}},
        {{"schedule"}, Screens::kPrintMenu, {"6", "N", kGoOn, kGoOn}},
        {{"schedule", "--wide", "--range=3-20"}, Screens::kPrintMenu, {"6", "Y", "3", "20"}},
        {{"schedule", "--range", "24-24"}, Screens::kPrintMenu, {"6", "N", "24", kGoOn}},
        {{"hanging"}, Screens::kPrintMenu, {"7", "1", "1", "1", "1", "1", "1"}},
        {{"hanging", "--from", "stage-left"}, Screens::kPrintMenu, {"7", "2", "2", "2", "2", "2", "2"}},
        {{"hanging", "--positions", "3,20", "--from", "stage-right"},
         Screens::kPrintMenu,
         {"7", kSkip, "3", "1", kSkip, "20", "1", kMenu}},
        {{"patch-by-circuits"}, Screens::kPrintMenu, {"8", kGoOn, kGoOn}},
        {{"patch-by-circuits", "--range", "10-14"}, Screens::kPrintMenu, {"8", "10", "14"}},
        {{"patch-by-units"}, Screens::kPrintMenu, {"9", kGoOn, kGoOn}},
        {{"colour-cuts"}, Screens::kPrintMenu, {"10"}},
        {{"cables"}, Screens::kPrintMenu, {"11"}},
        {{"no-circuit"}, Screens::kPrintMenu, {"12"}},
        {{"no-dimmer"}, Screens::kPrintMenu, {"13"}},
        {{"dimmer-order"}, Screens::kPrintMenu, {"15", "N", kGoOn, kGoOn}},
        {{"dimmer-order", "--wide", "--range", "5-14"}, Screens::kPrintMenu, {"15", "Y", "5", "14"}},
        {{"positions", "--title", "HAMLET AT THE GLOBE"},
         Screens::kPrintMenu,
         {"14", "HAMLET AT THE GLOBE", "1"}},
        {{"schedule", "--title", long_title},
         Screens::kPrintMenu,
         {"14", long_title, "6", "N", kGoOn, kGoOn}},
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
        session.Script(c.answers);
        if (c.screens == Screens::kPrintMenu) {
            session.Script({kMenu});
            ASSERT_TRUE(session.Run(RunPrintMenu)) << name;
        } else {
            ASSERT_TRUE(session.Run(RunAllErrorsTest)) << name;
        }
        EXPECT_TRUE(session.console().script_done()) << name << ": answers left over";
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
