// The hanging lists: the walk over the positions with every key of its two questions, the whole printed job
// for a small venue, the same job from answers given beforehand, and menu choice 7.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fixtures/project_builder.h"
#include "reports/print_menu.h"
#include "reports/reports.h"
#include "support/disk_fixtures.h"
#include "support/scripted_session.h"

namespace rigbook::testing {
namespace {

// Runs the hanging lists from the operator's side: keys are scripted, the walk shows a screen for
// each position, and everything chosen goes into one print job. Two helpers read back which
// positions were shown and which lists were printed, so most tests compare short sequences of
// numbers. The full job is matched once against a stored text, and answers given beforehand must
// produce the same jobs as the walk. All tests share one small venue whose units are laid out to
// reach the special cases of the list.
constexpr std::string_view kYourChoice = "YOUR CHOICE";
constexpr std::string_view kPositionPrompt = "POSITION ";
// This form feed line closes each list and also the job as a whole, so a job without lists
// consists of it alone.
constexpr std::string_view kJobEnd = "\f\r\n";

// A small venue: a pipe across the stage (1), an unused number (2), a boom (25), a boom without units (30),
// a ladder running up and down stage (45) that the walk reaches only through SKIP, and two units not placed,
// which list under position 0.
Project SmallVenue() {
    ProjectBuilder project(std::string{kTestDate});
    project.Position(
        1, {.name = "1ST ELECTRIC", .length = 40, .height = 185, .to_centerline = -20, .to_plaster = -35});
    project.Position(25, {.name = "SR BOOM", .length = 20, .to_centerline = -18, .to_plaster = 40});
    project.Position(30, {.name = "SL BOOM", .length = 20, .to_centerline = 18, .to_plaster = 40});
    project.Position(45, {.name = "SL LADDER", .length = 15, .to_centerline = 22, .to_plaster = 60});
    project.InstrumentType(1, {.name = "6X9 ERS", .wattage = 1000, .stock = 12, .frame_size = 1});
    project.InstrumentType(2, {.name = "PAR 64 MFL", .wattage = 1000, .stock = 20, .frame_size = 3});
    project.InstrumentType(3, {.name = "8IN FRESNEL", .wattage = 1000, .stock = 6, .frame_size = 2});
    project.Comment(1, "GOBO: BREAKUP");
    project.Comment(2, "IRIS");
    // Units 1 and 2 name each other on one circuit, the plain twofer that needs no remark. Unit 1
    // also shares location -55 with unit 4, so their order depends on the unit number.
    project.Unit(1, {.position = 1,
                     .instrument_type = 1,
                     .location = -55,
                     .circuit = 1,
                     .cable_run = 15,
                     .dimmer = 1,
                     .twofer = 2,
                     .focus_area = 1,
                     .color = 4,
                     .comment = 1});
    project.Unit(2, {.position = 1,
                     .instrument_type = 1,
                     .hanging_method = 1,
                     .circuit = 1,
                     .cable_run = 4,
                     .dimmer = 1,
                     .twofer = 1,
                     .focus_area = 2,
                     .color = 4});
    // A run of 3 feet is too short for the cable summary, while the 4 feet of unit 2 still count
    // as a 5 foot cable.
    project.Unit(3, {.position = 1,
                     .instrument_type = 2,
                     .location = 120,
                     .circuit = 2,
                     .cable_run = 3,
                     .dimmer = 2,
                     .comment = 2});
    // Paired with unit 7 on the boom, but on circuit 3 against 5, so the pair is split over two
    // positions and also gives a circuit error. Its run of 302 feet still counts as 300; the 303
    // of unit 5 doesn't count.
    project.Unit(4, {.position = 1,
                     .instrument_type = 2,
                     .location = -55,
                     .hanging_method = 9,
                     .circuit = 3,
                     .cable_run = 302,
                     .dimmer = 2,
                     .twofer = 7,
                     .focus_area = 3,
                     .color = 17});
    // Names unit 6, which has no partner of its own, so this link is a reciprocal error.
    project.Unit(5, {.position = 1,
                     .instrument_type = 3,
                     .location = 87,
                     .circuit = 4,
                     .cable_run = 303,
                     .dimmer = 4,
                     .twofer = 6,
                     .focus_area = 4,
                     .color = 60});
    project.Unit(6, {.position = 45,
                     .instrument_type = 2,
                     .location = 30,
                     .hanging_method = 3,
                     .circuit = 4,
                     .cable_run = 8,
                     .dimmer = 4,
                     .focus_area = 5,
                     .color = 2});
    project.Unit(7, {.position = 25,
                     .instrument_type = 1,
                     .location = 80,
                     .circuit = 5,
                     .cable_run = 25,
                     .dimmer = 3,
                     .twofer = 4,
                     .focus_area = 3,
                     .color = 2});
    // Units 8, 9 and 10 form a ring, each naming the next and 10 naming 8, which prints as a
    // threefer. Unit 10 is on circuit 7 and the others on 6, so units 9 and 10 differ from their
    // partners' circuits and unit 8 does not.
    project.Unit(8, {.position = 25,
                     .instrument_type = 3,
                     .location = 80,
                     .circuit = 6,
                     .cable_run = 25,
                     .dimmer = 5,
                     .twofer = 9,
                     .focus_area = 6,
                     .comment = 2});
    project.Unit(9, {.position = 25,
                     .instrument_type = 3,
                     .location = -25,
                     .hanging_method = 2,
                     .circuit = 6,
                     .cable_run = 30,
                     .dimmer = 5,
                     .twofer = 10,
                     .focus_area = 6});
    project.Unit(10, {.position = 45,
                      .instrument_type = 3,
                      .circuit = 7,
                      .cable_run = 12,
                      .dimmer = 100,
                      .twofer = 8,
                      .focus_area = 7,
                      .comment = 1});
    // A unit without an instrument type, listed beside unit 12 under position 0 but absent from
    // the instrument summary.
    project.Unit(11, {.position = 0});
    project.Unit(12, {.position = 0, .instrument_type = 1});
    return project.Build();
}

// The position numbers of the screens the walk showed, in order.
std::vector<int> PositionsShown(const ScriptedSession& session) {
    constexpr std::string_view kForPosition = "FOR POSITION _# ";
    std::vector<int> shown;
    for (const ScriptedConsole::Read& read : session.reads()) {
        const std::string row = read.screen.TrimmedRow(11);
        // The position question leaves the heading of the last position on the screen, so the
        // prompt must be checked as well; otherwise each question would count as another showing.
        if (ScriptedSession::PromptOf(read.screen) != kYourChoice || row.rfind(kForPosition, 0) != 0)
            continue;
        // stoi skips the blanks before the number and stops at the blank after it, so the
        // position's name doesn't matter.
        shown.push_back(std::stoi(row.substr(kForPosition.size())));
    }
    return shown;
}

// The position numbers of the lists in a job, in order.
std::vector<int> ListsPrinted(const std::string& job) {
    constexpr std::string_view kTitleEnd = ", POSITION  ";
    std::vector<int> lists;
    for (size_t at = job.find("HANGING LIST - "); at != std::string::npos;
         at = job.find("HANGING LIST - ", at + 1)) {
        // The search starts at the title just found, which ties each number to its own list.
        lists.push_back(std::stoi(job.substr(job.find(kTitleEnd, at) + kTitleEnd.size())));
    }
    return lists;
}

TEST(HangingListsWalkTest, ThePositionScreen) {
    ScriptedSession session;
    session.project() = SmallVenue();
    session.Script({kMenu});
    EXPECT_TRUE(session.Run(RunHangingLists));
    EXPECT_EQ(session.ScreenAt(kYourChoice).Text(),
              R"(** RIGBOOK - PAPERWORK OF THE THEATRE LIGHTING DESIGNER **








HANGING LISTS
FOR POSITION _#  1           1ST ELECTRIC
<1> PRINT FROM STAGE RIGHT OR FROM BOTTOM OF POSITION
<2> PRINT FROM STAGE LEFT OR FROM TOP OF POSITION









YOUR CHOICE                            ?

1GO ON  2SKIP   3BACK   4       5COPY   6       7ZERO   8       9MENU   10MENU
)");
    // MENU at the first screen: the walk's job is its final form feed alone.
    ASSERT_EQ(session.printer().jobs().size(), 1u);
    EXPECT_EQ(session.printer().jobs()[0], kJobEnd);
}

// A choice of 1 or 2 prints the position's list and goes on to the next position in use; GO ON
// moves without printing. The walk goes up to 40, so the ladder at 45 comes up only when SKIP
// names it, and after it the walk is over.
TEST(HangingListsWalkTest, EveryKeyAtBothQuestions) {
    struct Case {
        const char* name;
        std::vector<ScriptStep> script;
        std::vector<int> shown;
        // Position 30 has no units, so choosing a direction there prints no list: three choices at
        // 1, 25 and 30 give only 1 and 25.
        std::vector<int> printed;
        // Counts the times the question was put, so a second SKIP at the question counts as
        // another asking.
        int position_questions;
    } cases[] = {
        {"a choice at each position in use up to 40", {"1", "2", "1"}, {1, 25, 30}, {1, 25}, 0},
        {"GO ON passes a position without its list", {kGoOn, "1", kGoOn}, {1, 25, 30}, {25}, 0},
        {"MENU ends the walk", {"1", kMenu}, {1, 25}, {1}, 0},
        {"COPY and ZERO show the same screen again", {kCopy, kZero, "2", kMenu}, {1, 1, 1, 25}, {1}, 0},
        {"BACK at position 1 stays there", {kBack, kMenu}, {1, 1}, {}, 0},
        {"BACK to a position not in use asks for one", {kGoOn, kBack, kMenu}, {1, 25}, {}, 1},
        {"SKIP above 40, then the walk ends", {kSkip, "45", "1"}, {1, 45}, {45}, 1},
        {"SKIP back down, then on upward",
         {kGoOn, kSkip, "1", "1", "1", "1"},
         {1, 25, 1, 25, 30},
         {1, 25},
         1},
        {"SKIP to position 0", {kSkip, "0", "1", kMenu}, {1, 0, 1}, {0}, 1},
        {"GO ON at the position question", {kSkip, kGoOn, kMenu}, {1, 25}, {}, 1},
        {"SKIP at the position question", {kSkip, kSkip, "30", kMenu}, {1, 30}, {}, 2},
        {"COPY at the position question", {kGoOn, kSkip, kCopy, kMenu}, {1, 25, 25}, {}, 1},
        {"ZERO at the position question", {kSkip, kZero, kMenu}, {1, 1}, {}, 1},
        {"MENU at the position question", {kSkip, kMenu}, {1}, {}, 1},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        session.project() = SmallVenue();
        for (const ScriptStep& step : c.script) session.Script({step});
        EXPECT_TRUE(session.Run(RunHangingLists)) << c.name;
        EXPECT_EQ(PositionsShown(session), c.shown) << c.name;
        EXPECT_EQ(session.TimesAsked(kPositionPrompt), c.position_questions) << c.name;
        ASSERT_EQ(session.printer().jobs().size(), 1u) << c.name;
        const std::string& job = session.printer().jobs()[0];
        EXPECT_EQ(ListsPrinted(job), c.printed) << c.name;
        if (c.printed.empty()) {
            EXPECT_EQ(job, kJobEnd) << c.name;
        } else {
            // One form feed from the last list, then the one that ends the job.
            EXPECT_TRUE(job.ends_with(std::string(kJobEnd) + std::string(kJobEnd))) << c.name;
        }
    }
}

TEST(HangingListsWalkTest, BackStepsDownPastPositionsNotInUse) {
    // At 25, BACK finds 24 not in use; BACK again goes on down to 23, and so on to 1.
    ScriptedSession session;
    session.project() = SmallVenue();
    session.Script({kGoOn});
    // The first BACK leads to 24 and the last to 1. The 23 numbers from 24 down to 2 are not in
    // use and each brings the question; position 1 gets its screen again.
    for (int i = 0; i < 24; ++i) session.Script({kBack});
    session.Script({kMenu});
    EXPECT_TRUE(session.Run(RunHangingLists));
    EXPECT_EQ(PositionsShown(session), (std::vector<int>{1, 25, 1}));
    EXPECT_EQ(session.TimesAsked(kPositionPrompt), 23);
    const Screen& asked = session.ScreenAt(kPositionPrompt);
    EXPECT_EQ(asked.TrimmedRow(21), "POSITION NOT IN USE");
    // No new position screen has been drawn yet, so the heading still names the boom although the
    // walk stands at 24.
    EXPECT_EQ(asked.TrimmedRow(11), "FOR POSITION _#  25          SR BOOM");
}

TEST(HangingListsWalkTest, ThePositionQuestionRefusesNumbersOutOfRangeOrNotInUse) {
    struct Case {
        const char* answer;
        int row;
        const char* message;
    } cases[] = {
        {"2", 21, "POSITION NOT IN USE"},
        {"51", 22, "RESPONSE TOO HIGH, LIMIT =  50"},
        {"-1", 22, "RESPONSE TOO LOW, LIMIT =  0"},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        session.project() = SmallVenue();
        // The refused answer brings the question back with its message, and the 25 that follows is
        // accepted, so the question is asked twice in each case. Zero is within the range, since
        // position 0 holds the units not placed.
        session.Script({kSkip, c.answer, "25", kMenu});
        EXPECT_TRUE(session.Run(RunHangingLists)) << c.answer;
        EXPECT_EQ(session.TimesAsked(kPositionPrompt), 2) << c.answer;
        EXPECT_EQ(session.ScreenAt(kPositionPrompt, 1).TrimmedRow(c.row), c.message) << c.answer;
        EXPECT_EQ(PositionsShown(session), (std::vector<int>{1, 25})) << c.answer;
    }
}

TEST(HangingListsWalkTest, AStopKeyEndsOnlyTheUnitsOfThatPosition) {
    ScriptedSession session;
    session.project() = SmallVenue();
    // The stop key stands right after the choice, so it is met while position 1 prints; the next 1
    // then answers the screen of position 25.
    session.Script({"1", kStopKey, "1", kMenu});
    EXPECT_TRUE(session.Run(RunHangingLists));
    ASSERT_EQ(session.printer().jobs().size(), 1u);
    const std::string& job = session.printer().jobs()[0];
    EXPECT_EQ(ListsPrinted(job), (std::vector<int>{1, 25}));
    // Position 1 printed its first unit only and counted only it; position 25 printed all three.
    const std::string first_list = job.substr(0, job.find("HANGING LIST - SR BOOM"));
    EXPECT_NE(first_list.find("\r\n 1   6X9 ERS"), std::string::npos);
    // Unit 4 hangs at the same location as unit 1 and would be next, so its absence shows that the
    // list ended after one unit.
    EXPECT_EQ(first_list.find("\r\n 4   PAR 64 MFL"), std::string::npos);
    // Unit 2 is also a 6X9 ERS, so a count of 1 shows that the units left unprinted were not
    // counted.
    EXPECT_NE(first_list.find("\r\n\r\n     1        6X9 ERS\r\n\r\nTOTAL CABLES"), std::string::npos);
    for (const char* unit : {"\r\n 7   6X9", "\r\n 8   8IN", "\r\n 9   8IN"}) {
        EXPECT_NE(job.find(unit), std::string::npos) << unit;
    }
}

TEST(HangingListsJobTest, TheWalkOverASmallVenuePrintsOneJob) {
    // Position 0 from stage left through SKIP (after a number not in use), position 1 from stage right, the
    // boom from the top, the boom without units passed by SKIP to the ladder above 40.
    ScriptedSession session;
    session.project() = SmallVenue();
    session.Script({kSkip, "3", "0", "2", "1", "2", kSkip, "45", "1"});
    // Kept for the comparison at the end: printing must leave the project as it was.
    const Project before = session.project();
    EXPECT_TRUE(session.Run(RunHangingLists));
    EXPECT_EQ(PositionsShown(session), (std::vector<int>{1, 0, 1, 25, 30, 45}));
    EXPECT_EQ(session.ScreenAt(kYourChoice, 1).TrimmedRow(11), "FOR POSITION _#  0           NOT USED");
    EXPECT_EQ(session.ScreenAt(kPositionPrompt, 1).TrimmedRow(21), "POSITION NOT IN USE");
    ASSERT_EQ(session.printer().jobs().size(), 1u);
    EXPECT_EQ(session.printer().jobs()[0], TestDataText("hanging_lists.txt"));
    EXPECT_TRUE(session.project() == before);
}

// An empty list of positions stands for every position in use up to 40, as the cases of the next
// test show.
ReportAnswers Answers(HangingDirection direction, std::vector<int> positions = {}) {
    ReportAnswers answers;
    answers.direction = direction;
    answers.positions = std::move(positions);
    return answers;
}

TEST(HangingListsJobTest, AnswersGivenBeforehandPrintWhatTheWalkPrints) {
    constexpr HangingDirection kFromStageRight = HangingDirection::kFromStageRight;
    constexpr HangingDirection kFromStageLeft = HangingDirection::kFromStageLeft;
    struct Case {
        const char* name;
        std::vector<ScriptStep> walk;
        ReportAnswers answers;
    } cases[] = {
        {"every position up to 40 from stage right", {"1", "1", "1"}, Answers(kFromStageRight)},
        {"every position up to 40 from stage left", {"2", "2", "2"}, Answers(kFromStageLeft)},
        {"positions asked for", {kSkip, "45", "2"}, Answers(kFromStageLeft, {45})},
        {"positions without a list print nothing", {kMenu}, Answers(kFromStageRight, {30, 2, 51, -1, 32767})},
    };
    for (const Case& c : cases) {
        ScriptedSession walked;
        walked.project() = SmallVenue();
        for (const ScriptStep& step : c.walk) walked.Script({step});
        EXPECT_TRUE(walked.Run(RunHangingLists)) << c.name;
        ScriptedSession answered;
        answered.project() = SmallVenue();
        EXPECT_TRUE(answered.Run([&](Session& s) { PrintHangingLists(s, c.answers); })) << c.name;
        ASSERT_EQ(answered.printer().jobs().size(), 1u) << c.name;
        EXPECT_EQ(answered.printer().jobs(), walked.printer().jobs()) << c.name;
        // The answers replace both questions, so the console must not be read at all.
        EXPECT_TRUE(answered.reads().empty()) << c.name;
    }
}

TEST(HangingListsJobTest, IsPrintOutMenuChoice7) {
    ScriptedSession session;
    session.project() = SmallVenue();
    // The 7 picks the lists and the 1 prints position 1; the first MENU ends the walk at 25 and
    // the second leaves the print menu.
    session.Script({"7", "1", kMenu, kMenu});
    EXPECT_TRUE(session.Run(RunPrintMenu));
    ASSERT_EQ(session.printer().jobs().size(), 1u);
    EXPECT_EQ(ListsPrinted(session.printer().jobs()[0]), (std::vector<int>{1}));
    // The prompt is shared by the menu and the walk: menu, position 1, position 25, then the menu
    // again, which is index 3 and carries the message about the finished job.
    EXPECT_EQ(session.ScreenAt(kYourChoice, 3).TrimmedRow(21), "PRINTED TO MEMORY");
}

}  // namespace
}  // namespace rigbook::testing
