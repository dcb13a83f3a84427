// rigbook print: for every print-out, the text the command writes is the job that the screens send for the
// same project and answers; and the ways a command line can go wrong, each with its message and status.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "check/error_check.h"
#include "commands/command_run.h"
#include "commands/demo_show.h"
#include "reports/print_menu.h"
#include "reports/reports.h"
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

// The jobs the screens send for the demonstration show and these answers: typed at the print-out menu (and
// MENU to leave it), or at the all-errors test of the main menu for a print-out the menu does not offer.
std::string ScreensJob(const Report& report, const std::vector<ScriptStep>& answers) {
    ScriptedSession session;
    ProjectFileRead read = ReadProjectFileText(ProjectFileText(DemoShow()), session.project());
    EXPECT_TRUE(read.project) << read.refusal;
    if (read.project) session.project() = *read.project;
    session.Script(answers);
    if (report.menu_text.empty()) {
        EXPECT_TRUE(session.Run(RunAllErrorsTest)) << report.word;
    } else {
        session.Script({kMenu});
        EXPECT_TRUE(session.Run(RunPrintMenu)) << report.word;
    }
    EXPECT_TRUE(session.console().script_done()) << report.word << ": answers left over";
    return AllJobs(session);
}

// A directory holding the demonstration show, where the command runs.
class PrintCommandTest : public ::testing::Test {
protected:
    void SetUp() override { WriteText(session_.directory() / kShowFile, ProjectFileText(DemoShow())); }

    static CommandRun Print(const std::vector<std::string>& options) {
        std::vector<std::string> arguments = {"print", kShowFile};
        arguments.insert(arguments.end(), options.begin(), options.end());
        return RunCommand(arguments);
    }

private:
    ScriptedSession session_;
};

// The print-out of the table that a word names, under its word or its older spelling.
const Report* ReportOf(std::string_view word) {
    for (const Report& report : kReports) {
        if (report.word == word || (!report.alias.empty() && report.alias == word)) return &report;
    }
    return nullptr;
}

// The menu's choice of a print-out, as typed.
std::string ChoiceOf(const Report& report) {
    for (size_t i = 0; i < kPrintMenuChoices.size(); ++i) {
        if (kPrintMenuChoices[i].text == report.menu_text) return std::to_string(i + 1);
    }
    ADD_FAILURE() << report.word << " is not on the print-out menu";
    return "";
}

struct Case {
    std::vector<std::string> options;  // the report's word, then its options
    std::vector<ScriptStep> answers;   // after the menu's choice of the print-out
    std::string title = "";            // typed at the menu's title choice first, or given as --title
};

TEST_F(PrintCommandTest, WritesTheJobTheScreensSendForTheSameAnswers) {
    const std::string long_title(45, 'T');
    const Case cases[] = {
        {{"positions"}, {}},
        {{"circuits"}, {kGoOn, kGoOn}},
        {{"circuits", "--range", "5-12"}, {"5", "12"}},
        {{"inventory"}, {}},
        {{"focus-areas"}, {}},
        {{"comments"}, {}},
        {{"schedule"}, {"N", kGoOn, kGoOn}},
        {{"schedule", "--wide", "--range=3-20"}, {"Y", "3", "20"}},
        {{"schedule", "--range", "24-24"}, {"N", "24", kGoOn}},
        {{"hanging"}, {"1", "1", "1", "1", "1", "1"}},
        {{"hanging", "--from", "stage-left"}, {"2", "2", "2", "2", "2", "2"}},
        {{"hanging", "--positions", "3,20", "--from", "stage-right"},
         {kSkip, "3", "1", kSkip, "20", "1", kMenu}},
        {{"patch-by-circuits"}, {kGoOn, kGoOn}},
        {{"patch-by-circuits", "--range", "10-14"}, {"10", "14"}},
        {{"patch-by-units"}, {kGoOn, kGoOn}},
        {{"color-cuts"}, {}},
        {{"colour-cuts"}, {}},
        {{"cables"}, {}},
        {{"no-circuit"}, {}},
        {{"no-dimmer"}, {}},
        {{"dimmer-order"}, {"N", kGoOn, kGoOn}},
        {{"dimmer-order", "--wide", "--range", "5-14"}, {"Y", "5", "14"}},
        {{"positions"}, {}, "HAMLET AT THE GLOBE"},
        {{"schedule"}, {"N", kGoOn, kGoOn}, long_title},
        // The all-errors test asks whether to print, then whether to show threefers, and waits at its end.
        {{"errors"}, {"Y", "N", "X"}},
        {{"errors", "--threefers"}, {"Y", "Y", "X"}},
    };
    // Every print-out of the table through both doors, under its word and under its older spelling.
    for (const Report& report : kReports) {
        for (std::string_view word : {report.word, report.alias}) {
            if (word.empty()) continue;
            const bool tested = std::any_of(std::begin(cases), std::end(cases),
                                            [&](const Case& c) { return c.options[0] == word; });
            EXPECT_TRUE(tested) << word << " has no case";
        }
    }
    for (const Case& c : cases) {
        const std::string name = ::testing::PrintToString(c.options) + c.title;
        const Report* report = ReportOf(c.options[0]);
        ASSERT_NE(report, nullptr) << name;
        std::vector<ScriptStep> answers;
        std::vector<std::string> options = c.options;
        if (!c.title.empty()) {
            answers = {std::to_string(kTitleChoice), c.title};
            options.insert(options.end(), {"--title", c.title});
        }
        if (!report->menu_text.empty()) answers.push_back(ChoiceOf(*report));
        answers.insert(answers.end(), c.answers.begin(), c.answers.end());
        const std::string screens = ScreensJob(*report, answers);
        CommandRun run = Print(options);
        EXPECT_EQ(run.status, 0) << name << run.err;
        EXPECT_EQ(run.err, "") << name;
        EXPECT_FALSE(run.out.empty()) << name;
        EXPECT_EQ(run.out, screens) << name;
    }
}

// A range past the records that exist prints those it holds, as the screens keep an answer within them; a
// range reversed or below 1 is refused with its reason. The show has 24 units, 26 circuits and 24 dimmers.
TEST_F(PrintCommandTest, ARangeIsKeptWithinTheRecordsOrRefusedWithItsReason) {
    const struct {
        std::vector<std::string> options;
        int status;
        std::string err;
        std::vector<ScriptStep> menu = {};  // the menu's answers that print the same job, when it is printed
    } cases[] = {
        {{"schedule", "--range", "3-20"}, 0, "", {"6", "N", "3", "20"}},
        {{"schedule", "--range", "3-99"}, 0, "", {"6", "N", "3", kGoOn}},
        {{"circuits", "--range", "1-999"}, 0, "", {"2", kGoOn, kGoOn}},
        {{"patch-by-units", "--range", "20-40"}, 0, "", {"9", "20", kGoOn}},
        {{"patch-by-units", "--range=9-3"},
         2,
         "rigbook print: --range 9-3: the first number is above the second\n"},
        {{"dimmer-order", "--range", "8-5"},
         2,
         "rigbook print: --range 8-5: the first number is above the second\n"},
        {{"circuits", "--range", "0-5"}, 2, "rigbook print: --range 0-5: the first number is below 1\n"},
        {{"schedule", "--range", "0"}, 2, "rigbook print: --range 0: the first number is below 1\n"},
    };
    for (const auto& c : cases) {
        const std::string name = ::testing::PrintToString(c.options);
        CommandRun run = Print(c.options);
        EXPECT_EQ(run.status, c.status) << name;
        EXPECT_EQ(run.err, c.err) << name;
        if (c.status != 0) {
            EXPECT_EQ(run.out, "") << name;
            continue;
        }
        const Report* report = ReportOf(c.options[0]);
        ASSERT_NE(report, nullptr) << name;
        EXPECT_EQ(run.out, ScreensJob(*report, c.menu)) << name;
    }
    // A range wholly past the last unit holds none: it is refused, as the screens refuse a first number
    // above the count.
    CommandRun past = Print({"schedule", "--range", "25-30"});
    EXPECT_EQ(past.status, 2);
    EXPECT_EQ(past.err,
              "rigbook print: --range 25-30: the first number is above the units of the project, 1 to 24\n");
    EXPECT_EQ(past.out, "");
}

}  // namespace
}  // namespace rigbook::testing
