// The title rule as one table, taken through both of its doors: the print-out menu's title question and the
// shell's --title. Each typed line gives the same project title (and the same job) at both, or is refused
// at both: asked again on the screen, status 2 from the shell.
#include "reports/project_title.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "commands/command_run.h"
#include "commands/demo_show.h"
#include "reports/print_menu.h"
#include "storage/project_file.h"

namespace rigbook::testing {
namespace {

constexpr std::string_view kNavigationWordRefused = "': a navigation word is not a title";

TEST(ProjectTitleTest, TheMenuAndTheOptionTakeATitleByOneRule) {
    const std::string t39(39, 'T');
    const std::string a38(38, 'A');
    const std::string a37(37, 'A');
    const std::string a36(36, 'A');
    const struct {
        std::string typed;
        std::optional<std::string> answer;  // after "PROJECT TITLE = "; none: refused
    } cases[] = {
        {"HAMLET", "HAMLET"},
        {"", "0"},
        {"   ", "0"},
        {" X", "X"},
        {"   MACBETH ", "MACBETH "},
        {"A,B", "A"},
        {",B", "0"},
        {"\"A,B\" C", "A,B"},
        {"SAY \"HI\"", "SAY HI"},
        {"skip", "skip"},
        {"GO ON", std::nullopt},
        {"SKIP", std::nullopt},
        {"BACK", std::nullopt},
        {"COPY", std::nullopt},
        {"ZERO", std::nullopt},
        {"MENU", std::nullopt},
        {"  MENU", std::nullopt},
        {"MENU,HAMLET", std::nullopt},
        {t39, t39},
        {t39 + "XYZ", t39},
        {a37 + "\xC3\x89", a37 + "\xC3\x89"},                // an E acute ending in the 39th byte
        {a38 + "\xC3\x89", a38},                             // it would be split: left out whole
        {a36 + "\xE2\x82\xAC" + "B", a36 + "\xE2\x82\xAC"},  // a euro sign in bytes 37 to 39
        {a37 + "\xE2\x82\xAC", a37},
    };
    for (const auto& c : cases) {
        const std::string name = ::testing::PrintToString(c.typed);
        const TitleAnswer rule = ProjectTitleOf(c.typed);
        if (c.answer) {
            EXPECT_EQ(rule.key, NavigationKey::kNone) << name;
            EXPECT_EQ(rule.title, "PROJECT TITLE = " + *c.answer) << name;
        } else {
            EXPECT_NE(rule.key, NavigationKey::kNone) << name;
        }

        // The menu: the title typed at choice 14, then the position listing (or, after a refusal, a title
        // that is one).
        ScriptedSession session;
        WriteText(session.directory() / "DEMO.DAT", ProjectFileText(DemoShow()));
        ProjectFileRead read = ReadProjectFileText(ProjectFileText(DemoShow()), session.project());
        ASSERT_TRUE(read.project) << read.refusal;
        session.project() = *read.project;
        session.Script({"14", c.typed});
        if (!c.answer) session.Script({"OTHELLO"});
        session.Script({"1", kMenu});
        ASSERT_TRUE(session.Run(RunPrintMenu)) << name;
        ASSERT_EQ(session.printer().jobs().size(), 1u) << name;

        // The option.
        const CommandRun run = RunCommand({"print", "DEMO.DAT", "positions", "--title", c.typed});
        if (c.answer) {
            EXPECT_EQ(session.project().title, "PROJECT TITLE = " + *c.answer) << name;
            EXPECT_EQ(run.status, 0) << name << run.err;
            EXPECT_EQ(run.out, session.printer().jobs()[0]) << name;
        } else {
            EXPECT_EQ(session.TimesAsked(kTitlePrompt), 2) << name;
            EXPECT_EQ(session.ScreenAt(kTitlePrompt, 1).TrimmedRow(22), "FUNCTION KEY NOT VALID") << name;
            EXPECT_EQ(session.project().title, "PROJECT TITLE = OTHELLO") << name;
            EXPECT_EQ(run.status, 2) << name;
            EXPECT_EQ(run.err,
                      "rigbook print: --title '" + c.typed + std::string(kNavigationWordRefused) + "\n")
                << name;
            EXPECT_EQ(run.out, "") << name;
        }
    }
}

TEST(ProjectTitleTest, TheTitleBlockNamesTheProductionWithoutTheHeadingWords) {
    EXPECT_EQ(TitleName("PROJECT TITLE = HAMLET"), "HAMLET");
    EXPECT_EQ(TitleName(kNoNameTitle), kNoNameTitle);
}

}  // namespace
}  // namespace rigbook::testing
