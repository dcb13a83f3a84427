// The unit list in dimmer order: its whole job, a project without units, the dimmer range, paging, and
// the two looks for the stop key (in a dimmer's units, and after each dimmer).
#include <gtest/gtest.h>

#include <string>

#include "fixtures/project_builder.h"
#include "reports/reports.h"
#include "reports/unit_list_fixture.h"
#include "support/scripted_session.h"

namespace rigbook::testing {
namespace {

constexpr std::string_view kPageEnd = "\f\r\n";

std::string RunList(ScriptedSession& session) {
    EXPECT_TRUE(session.Run(RunUnitsByDimmer));
    EXPECT_EQ(session.printer().jobs().size(), 1u);
    return session.printer().jobs().empty() ? "" : session.printer().jobs()[0];
}

// The expected job cut into its lines, each with its CR LF.
std::vector<std::string> LinesOf(const std::string& job) {
    std::vector<std::string> lines;
    for (size_t start = 0; start < job.size();) {
        const size_t end = job.find("\r\n", start) + 2;
        lines.push_back(job.substr(start, end - start));
        start = end;
    }
    return lines;
}

// The expected job of dimmers 1 to 3: the heading (5 lines), units 3 (2 lines) and 4 on dimmer 1,
// units 1 and 6 on dimmer 2, and the form feed.
std::string Lines(std::initializer_list<int> indexes) {
    const std::vector<std::string> lines = LinesOf(TestDataText("units_by_dimmer_80.txt"));
    std::string text;
    for (int i : indexes) text += lines[static_cast<size_t>(i)];
    return text;
}
constexpr std::initializer_list<int> kHeading = {0, 1, 2, 3, 4};

std::string Heading() {
    return Lines(kHeading);
}

TEST(UnitsByDimmerTest, WholeJob) {
    ScriptedSession session;
    session.project() = UnitListProject();
    session.Script({"N", kGoOn, kGoOn});
    EXPECT_EQ(RunList(session), TestDataText("units_by_dimmer_80.txt"));
    EXPECT_EQ(session.ScreenAt("YES OR NO? [1 or 0]?").TrimmedRow(3), "UNIT LIST IN DIMMER ORDER");
    // The range word has no blank of its own.
    EXPECT_EQ(session.TimesAsked("LOWEST DIMMER IN AREA? "), 1);
    EXPECT_EQ(session.TimesAsked("HIGHEST DIMMER IN AREA -  3"), 1);
}

TEST(UnitsByDimmerTest, DimmerRange) {
    struct Case {
        const char* name;
        std::vector<ScriptStep> script;
        std::string job;
    } cases[] = {
        {"dimmer 2 on", {"N", "2", kGoOn}, Heading() + Lines({8, 9})},
        {"dimmers 1 to 2", {"N", kGoOn, "2"}, Heading() + Lines({5, 6, 7, 8, 9})},
        {"dimmer 3 alone, without units", {"N", "3", kGoOn}, ""},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        session.project() = UnitListProject();
        for (const ScriptStep& step : c.script) session.console().Add(step.step);
        EXPECT_EQ(RunList(session), c.job + std::string(kPageEnd)) << c.name;
    }
}

TEST(UnitsByDimmerTest, NoUnitsEnteredSkipsTheRange) {
    for (bool wide : {false, true}) {
        ScriptedSession session;
        session.project() = UnitListProject();
        session.project().unit_count = 0;
        session.Script({wide ? "Y" : "N"});
        EXPECT_EQ(RunList(session), "NO UNITS HAVE BEEN ENTERED\r\n\f\r\n");
        EXPECT_EQ(session.TimesAsked("LOWEST DIMMER IN AREA? "), 0);
    }
}

TEST(UnitsByDimmerTest, OneUnitIsListedNormally) {
    ScriptedSession session;
    session.project() = UnitListProject();
    session.project().unit_count = 1;
    session.Script({"N", kGoOn, kGoOn});
    EXPECT_EQ(RunList(session), Heading() + Lines({8}) + std::string(kPageEnd));
}

TEST(UnitsByDimmerTest, StopKey) {
    struct Case {
        const char* name;
        std::vector<ScriptStep> keys;
        std::string job;
    } cases[] = {
        // The key taken after unit 3 skips unit 4; the list goes on with dimmer 2.
        {"one key", {kStopKey}, Heading() + Lines({5, 6, 8, 9})},
        // The second key waits at the look after dimmer 1 and ends the list.
        {"two keys", {kStopKey, kStopKey}, Heading() + Lines({5, 6})},
    };
    for (const Case& c : cases) {
        ScriptedSession session;
        session.project() = UnitListProject();
        session.Script({"N", kGoOn, kGoOn});
        for (const ScriptStep& step : c.keys) session.console().Add(step.step);
        EXPECT_EQ(RunList(session), c.job + std::string(kPageEnd)) << c.name;
    }
}

TEST(UnitsByDimmerTest, ExactlyFiftyLinesEndWithTwoFormFeeds) {
    // Units 10 to 59 alike, even ones on dimmer 1 and odd ones on dimmer 2; the first nine are off the plot.
    Project project = UnitListProject();
    project.unit_count = 59;
    for (int u = 1; u <= 9; ++u) project.units[u].position = 0;
    for (int u = 10; u <= 59; ++u) {
        project.units[u] = MakeUnit({.position = 1,
                                     .instrument_type = 1,
                                     .location = 87,
                                     .circuit = 1,
                                     .dimmer = 1 + u % 2,
                                     .focus_area = 1,
                                     .color = 4,
                                     .comment = 2});
    }
    auto line = [](int u) {
        return " " + std::to_string(u) + "  6X9 ERS         1ST ELECTRIC     L 8.7   1   1    " +
               std::to_string(1 + u % 2) + "   4    0   TOP HAT\r\n";
    };
    std::string job = Heading();
    for (int u = 10; u <= 59; u += 2) job += line(u);
    for (int u = 11; u <= 59; u += 2) job += line(u);
    job += std::string(kPageEnd) + std::string(kPageEnd);
    ScriptedSession session;
    session.project() = project;
    session.Script({"N", kGoOn, kGoOn});
    EXPECT_EQ(RunList(session), job);
}

}  // namespace
}  // namespace rigbook::testing
