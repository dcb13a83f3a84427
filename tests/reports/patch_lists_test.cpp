// The two dimmer patch lists as whole printed jobs: the fixture's jobs from the print-out menu, the range,
// the stop key and the paging.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "reports/print_menu.h"
#include "reports/reports.h"
#include "support/disk_fixtures.h"
#include "support/scripted_session.h"

namespace rigbook::testing {
namespace {

// Each printed line ends with the first of these. The form feed of the second stands on a line of
// its own, so LinesOf returns it as the line "\f".
constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kPageEnd = "\f\r\n";

// The printed lines of a job up to its closing form feed.
std::vector<std::string> LinesOf(const std::string& job) {
    // The closing form feed is kept as the last element: "A\r\n\f\r\n" gives "A" and "\f". Text
    // after the last line end is dropped.
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = job.find(kCrLf, start)) != std::string::npos; start = end + kCrLf.size()) {
        lines.push_back(job.substr(start, end - start));
    }
    return lines;
}

// Some lines of an expected job, with its closing form feed.
std::string JobOfLines(const std::vector<std::string>& lines, const std::vector<std::pair<int, int>>& spans) {
    // Line numbers count from 0 and both ends of a span are included, so {0, 4} and {7, 14} take 5
    // + 8 = 13 lines. LinesOf took the line ends off, so they are put back here.
    std::string job;
    for (const auto& [first, last] : spans) {
        for (int i = first; i <= last; ++i) job += lines[i] + std::string(kCrLf);
    }
    return job + std::string(kPageEnd);
}

// Six dimmers: a twofer, a 0-watt unit, a unit without circuit, a dimmer with nine units on nine circuits,
// a dimmer over its capacity, one at it, one without name, one of capacity 0, and a unit on no dimmer.
Project PatchFixture() {
    Project project = NewProject(std::string(kTestDate));
    project.title = "PROJECT TITLE = HAMLET";
    project.circuit_count = 40;
    project.dimmer_count = 6;
    project.instrument_types[1] = {"6X9 ERS", 1000, 10, 1};
    project.instrument_types[2] = {"DARK", 0, 1, 0};
    project.instrument_types[3] = {"PAR 64", 500, 10, 3};
    project.dimmers[1] = {"HOUSE L", 2400};
    project.dimmers[2] = {"", 1000};
    project.dimmers[3] = {"FOH", 1000};
    project.dimmers[4] = {"SPARE", 0};
    project.dimmers[5] = {"CYC", 4000};
    project.dimmers[6] = {"SIDE LIGHT", 1200};
    // Units are numbered from 1 in the order of these calls. The settings of units 1, 3 and 8
    // below depend on that order, so a new unit belongs at the end.
    auto add = [&](int circuit, int dimmer, int type) {
        Unit& unit = project.units[++project.unit_count];
        unit.position = 1;
        unit.circuit = static_cast<int16_t>(circuit);
        unit.dimmer = static_cast<int16_t>(dimmer);
        unit.instrument_type = static_cast<int16_t>(type);
    };
    add(12, 1, 1);
    add(5, 2, 2);
    add(12, 1, 1);
    // The two halves of the twofer name each other: unit 1 points to 3 and unit 3 to 1. Both are
    // on circuit 12 and dimmer 1.
    project.units[1].twofer = 3;
    project.units[3].twofer = 1;
    // Units 4 and 5 put 2 x 500 = 1000 watts on dimmer 3, exactly its capacity. Only unit 5 has a
    // circuit.
    add(0, 3, 3);
    add(7, 3, 3);
    // Nine units of 500 watts make 4500 on a dimmer of 4000. Their circuits are out of numeric
    // order, so circuit order and unit order give different rows.
    for (int circuit : {29, 21, 28, 22, 27, 23, 26, 24, 25}) add(circuit, 5, 3);
    add(3, 6, 1);
    add(40, 0, 1);
    add(3, 6, 2);
    // Unit 8 is the third of the nine above, on circuit 28 and dimmer 5.
    project.units[8].position = 0;  // hung or not, a unit is patched
    return project;
}

// One list as the tests reach it: choice is typed at the print-out menu, while print skips the
// questions and takes its range from the answers passed in. Both ways are held against
// expected_file.
struct PatchList {
    const char* name;
    const char* choice;
    void (*print)(Session&, const ReportAnswers&);
    const char* expected_file;
};
// The tests pick the lists by index, 0 for circuits and 1 for units, so the order has to stay.
const PatchList kPatchLists[] = {
    {"by circuits", "8", &PrintPatchByCircuits, "patch_by_circuits.txt"},
    {"by units", "9", &PrintPatchByUnits, "patch_by_units.txt"},
};

// Prints straight from the list's function in a new session, so no job or key is left over from an
// earlier call. The keys are scripted before the run and are there for the list to find while it
// prints.
std::string PrintJob(const Project& project, const PatchList& list, const ReportAnswers& answers,
                     std::initializer_list<ScriptStep> keys = {}) {
    ScriptedSession session;
    session.project() = project;
    session.Script(keys);
    EXPECT_TRUE(session.Run([&](Session& s) { list.print(s, answers); })) << list.name;
    EXPECT_EQ(session.printer().jobs().size(), 1u) << list.name;
    // The job count above is only an EXPECT, so a run without a job still gets here and returns an
    // empty text instead of reading past the end.
    return session.printer().jobs().empty() ? "" : session.printer().jobs()[0];
}

TEST(PatchListsTest, WholeJobsFromThePrintMenu) {
    for (const PatchList& list : kPatchLists) {
        ScriptedSession session;
        session.project() = PatchFixture();
        // The two GO ON keys accept the lowest and the highest dimmer offered, and the last key
        // leaves the menu after the print-out.
        session.Script({list.choice, kGoOn, kGoOn, kMenu});
        ASSERT_TRUE(session.Run(&RunPrintMenu)) << list.name;
        EXPECT_EQ(session.TimesAsked("LOWEST DIMMER  IN AREA? "), 1) << list.name;
        EXPECT_EQ(session.TimesAsked("HIGHEST DIMMER  IN AREA -  6 "), 1) << list.name;
        ASSERT_EQ(session.printer().jobs().size(), 1u) << list.name;
        const std::string expected = TestDataText(list.expected_file);
        EXPECT_EQ(session.printer().jobs()[0], expected) << list.name;
        // Printed without the questions, the whole range gives the same bytes.
        EXPECT_EQ(PrintJob(PatchFixture(), list, {}), expected) << list.name;
    }
}

TEST(PatchListsTest, TheRangeAskedOrGiven) {
    const PatchList& list = kPatchLists[0];
    const std::vector<std::string> lines = LinesOf(TestDataText(list.expected_file));
    // LinesOf keeps the form feed as the last element, size - 1, so the last line of the list is
    // at size - 2.
    const int last = static_cast<int>(lines.size()) - 2;  // the line before the closing form feed
    // After the heading each dimmer of this list takes two lines: dimmer d's are 2d + 3 and 2d + 4.
    struct Case {
        const char* name;
        std::vector<ScriptStep> keys;
        std::optional<Range> given;
        std::string job;
    } cases[] = {
        {"typed", {"2", "5"}, Range{2, 5, false}, JobOfLines(lines, {{0, 4}, {7, 14}})},
        {"the last dimmer alone", {"6", kGoOn}, Range{6, 6, false}, JobOfLines(lines, {{0, 4}, {15, 16}})},
        {"a key at the lowest prints them all", {kMenu}, Range{1, 6, true}, JobOfLines(lines, {{0, last}})},
        {"a given range beyond the dimmers", {}, Range{0, 900, false}, JobOfLines(lines, {{0, last}})},
    };
    // Each case prints with the range given, and where it has keys also with the range asked. Both
    // must give the same job.
    for (const Case& c : cases) {
        ReportAnswers answers;
        answers.range = c.given;
        EXPECT_EQ(PrintJob(PatchFixture(), list, answers), c.job) << c.name;
        // Without keys there is nothing to type, so a case like the range beyond the dimmers is
        // checked only as given.
        if (c.keys.empty()) continue;
        ScriptedSession session;
        session.project() = PatchFixture();
        for (const ScriptStep& step : c.keys) session.console().Add(step.step);
        ASSERT_TRUE(session.Run(&RunPatchByCircuits)) << c.name;
        ASSERT_EQ(session.printer().jobs().size(), 1u) << c.name;
        EXPECT_EQ(session.printer().jobs()[0], c.job) << c.name;
    }
    // No dimmers yet: GO ON at both questions, and nothing but the closing form feed.
    for (const PatchList& each : kPatchLists) {
        Project empty = NewProject(std::string(kTestDate));
        EXPECT_EQ(PrintJob(empty, each, {}), kPageEnd) << each.name;
    }
}

TEST(PatchListsTest, StopKeyEndsAfterTheDimmerOrRowJustPrinted) {
    const std::vector<std::string> circuits = LinesOf(TestDataText(kPatchLists[0].expected_file));
    const std::vector<std::string> units = LinesOf(TestDataText(kPatchLists[1].expected_file));
    struct Case {
        const char* name;
        const PatchList& list;
        Range range;
        std::string job;
    } cases[] = {
        {"after the first dimmer", kPatchLists[0], {1, 6, false}, JobOfLines(circuits, {{0, 6}})},
        {"after a vacant first line", kPatchLists[1], {2, 6, false}, JobOfLines(units, {{0, 4}, {7, 7}})},
        {"before the second row", kPatchLists[1], {5, 6, false}, JobOfLines(units, {{0, 4}, {11, 12}})},
    };
    for (const Case& c : cases) {
        ReportAnswers answers;
        answers.range = c.range;
        EXPECT_EQ(PrintJob(PatchFixture(), c.list, answers, {kStopKey}), c.job) << c.name;
    }
}

// What each page of a job holds: headings, dimmer rows and empty lines.
struct PageShape {
    // The counts start at 0, so a page with nothing on it equals {0, 0, 0}, which the paging cases
    // use for the empty page after a full one.
    int headings = 0;
    int rows = 0;
    int empty_lines = 0;
    bool operator==(const PageShape&) const = default;
};
// Lets a failed comparison print a page as {1 25 25}.
std::ostream& operator<<(std::ostream& out, const PageShape& page) {
    return out << "{" << page.headings << " " << page.rows << " " << page.empty_lines << "}";
}

std::vector<PageShape> PagesOf(const std::string& job) {
    // A row is a blank, a number and another blank, then anything. The second row of a dimmer
    // matches too and is counted as a row of its own.
    static const std::regex kRow("^ [0-9]+ .*");
    // One page is there from the start for the lines before the first form feed, and each form
    // feed opens the next. A job of only the closing form feed therefore gives one page of zeros.
    std::vector<PageShape> pages(1);
    for (const std::string& line : LinesOf(job)) {
        if (line == "\f") {
            pages.emplace_back();
        } else if (line.find("PATCH LIST BY") != std::string::npos) {
            ++pages.back().headings;
        } else if (line.empty()) {
            ++pages.back().empty_lines;
        } else if (std::regex_match(line, kRow)) {
            ++pages.back().rows;
        }
    }
    pages.pop_back();  // what follows the closing form feed
    return pages;
}

// Dimmers 1 to the count of the given unit counts, each with that many 100-watt units.
Project DimmersWithUnits(const std::vector<int>& units_per_dimmer) {
    Project project = NewProject(std::string(kTestDate));
    project.instrument_types[1] = {"FRESNEL", 100, 0, 1};
    project.dimmer_count = static_cast<int16_t>(units_per_dimmer.size());
    for (int d = 1; d <= project.dimmer_count; ++d) {
        project.dimmers[d] = {"DIM", 2400};
        // Dimmers count from 1 and the vector from 0, hence d - 1. A count of 0 leaves the dimmer
        // defined but vacant.
        for (int i = 0; i < units_per_dimmer[d - 1]; ++i) {
            Unit& unit = project.units[++project.unit_count];
            unit.position = 1;
            unit.instrument_type = 1;
            unit.circuit = static_cast<int16_t>(d);
            unit.dimmer = static_cast<int16_t>(d);
        }
    }
    return project;
}

std::vector<int> Times(int count, int units) {
    // The parentheses matter: in braces the two numbers would be the elements of a vector of two.
    return std::vector<int>(static_cast<size_t>(count), units);
}

// The first list is taken by value, so the insertion changes a copy and the caller's list stays as
// it was.
std::vector<int> Then(std::vector<int> first, const std::vector<int>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

// The count is looked at after a whole dimmer, and each row with its empty line counts 2. With 23
// one-row dimmers and one of nine units, 46 + 4 = 50 fills the page; with 24 and one of sixteen,
// 48 + 4 runs on to 52. A vacant line in the list by units counts 2 although it prints one line,
// so 25 of them fill a page.
TEST(PatchListsTest, PagesAfter50CountedLines) {
    struct Case {
        const char* name;
        const PatchList& list;
        std::vector<int> units_per_dimmer;
        // A page that is exactly full is followed by an empty page without heading, so {0, 0, 0}
        // ends those cases.
        std::vector<PageShape> pages;
    } cases[] = {
        {"25 dimmers fill a page", kPatchLists[0], Times(25, 1), {{1, 25, 25}, {0, 0, 0}}},
        {"the 26th on a new page", kPatchLists[0], Times(26, 3), {{1, 25, 25}, {1, 1, 1}}},
        {"vacant dimmers page alike", kPatchLists[0], Times(26, 0), {{1, 25, 25}, {1, 1, 1}}},
        {"25 one-row dimmers fill a page", kPatchLists[1], Times(25, 8), {{1, 25, 25}, {0, 0, 0}}},
        {"a vacant line counts 2", kPatchLists[1], Times(26, 0), {{1, 25, 0}, {1, 1, 0}}},
        {"a two-row dimmer counts 4",
         kPatchLists[1],
         Then(Times(23, 1), {9, 1, 1}),
         {{1, 25, 25}, {1, 2, 2}}},
        {"a page may reach 52", kPatchLists[1], Then(Times(24, 1), {16, 1}), {{1, 26, 26}, {1, 1, 1}}},
        {"17 units still two rows", kPatchLists[1], {17}, {{1, 2, 2}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PagesOf(PrintJob(DimmersWithUnits(c.units_per_dimmer), c.list, {})), c.pages) << c.name;
    }
}

}  // namespace
}  // namespace rigbook::testing
