// One position's hanging list: the order of its units, the twofer remarks, the summaries and their
// counting, the heading with a long position name, values too wide for their columns and the stop key.
#include "reports/hanging_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scripted_session.h"

namespace rigbook::testing {
namespace {

// Checks how one position's hanging list is ordered, remarked, counted and laid out. Most tests
// start from a venue with a single pipe, add units to it, print the list to a printer in memory
// and compare the summaries or a few lines with text built by the helpers here. The order and the
// twofer remarks are also tested directly, without printing. The last test drives the stop key
// through a console that counts how often it is polled.
std::string Blanks(int n) {
    return std::string(n, ' ');
}

// A venue of one position, "PIPE" (position 1, 30 feet), and three instrument types.
Project PipeVenue() {
    Project project = NewProject(std::string(kTestDate));
    project.positions[1] = {"PIPE", 30, 200, -15, 0};
    project.instrument_types[1] = {"6X9 ERS", 1000, 10, 1};
    project.instrument_types[2] = {"PAR 64", 1000, 10, 3};
    project.instrument_types[3] = {"FRESNEL", 500, 10, 2};
    return project;
}

// Locations are in tenths of a foot, and negative ones print as R: -1005 prints as R 100.5. Every
// unit starts as type 1, so a test that counts other types must set its own.
Unit UnitOn(int position, int location = 0) {
    Unit unit;
    unit.position = static_cast<int16_t>(position);
    unit.location = static_cast<int16_t>(location);
    unit.instrument_type = 1;
    return unit;
}

void AddUnit(Project& project, const Unit& unit) {
    // Units are numbered from 1, so the count is raised first and then used as the index; slot 0
    // stays unused. Nothing here checks the count against the size of the table.
    project.units[++project.unit_count] = unit;
}

// The job of one position's list, printed from stage right.
std::string ListJob(const Project& project, int position = 1,
                    HangingDirection direction = HangingDirection::kFromStageRight) {
    ScriptedSession session;
    session.project() = project;
    EXPECT_TRUE(session.Run([&](Session& s) {
        PrintOut job(s);
        PrintHangingList(job, s.project, position, direction);
        job.Finish();
    }));
    EXPECT_EQ(session.printer().jobs().size(), 1u);
    // The expectation above doesn't stop the function, so an empty printer must be caught here
    // before the first job is indexed.
    return session.printer().jobs().empty() ? "" : session.printer().jobs()[0];
}

// The summaries of a list: from the title of the instrument summary to the end of the job.
std::string Summaries(const std::string& job) {
    size_t start = job.find("INSTRUMENTS ON THE ");
    // A job without the summary title gives an empty string, which then fails the caller's
    // comparison instead of throwing from substr.
    return start == std::string::npos ? "" : job.substr(start);
}

// The summaries of the PIPE with the given instrument lines and cable lines, no twofers.
std::string PipeSummaries(const std::string& instrument_lines, const std::string& cable_lines,
                          const std::string& twofers = " 0 ") {
    // Two form feeds end the text: one closes the list, the other closes the job.
    return "INSTRUMENTS ON THE PIPE, POSITION   1\r\n\r\n" + instrument_lines +
           "\r\nTOTAL CABLES ON THE PIPE, POSITION   1\r\n\r\n" + cable_lines +
           "TOTAL TWOFERS FOR THE PIPE, POSITION   1" + Blanks(19) + twofers + "\r\n\f\r\n\f\r\n";
}

TEST(HangingOrderTest, EveryUnitOfAFullPlotOnOnePositionIsListed) {
    Project project = PipeVenue();
    // Since 37 and 301 share no factor, the units spread over all 301 locations from -150 to 150,
    // with three or four at each. Units 1 and 302, for example, both hang at -113, so ties are
    // tested too.
    for (int u = 1; u <= Project::kUnits; ++u) AddUnit(project, UnitOn(1, (u * 37) % 301 - 150));
    std::vector<int> order = UnitsInHangingOrder(project, 1, HangingDirection::kFromStageRight);
    ASSERT_EQ(order.size(), static_cast<size_t>(Project::kUnits));
    for (size_t i = 1; i < order.size(); ++i) {
        const Unit& before = project.units[order[i - 1]];
        const Unit& after = project.units[order[i]];
        // The comparison is strict, so no unit can appear twice; together with the size check this
        // proves that all of them are listed. Units at one location must follow in unit number
        // order.
        ASSERT_TRUE(before.location < after.location ||
                    (before.location == after.location && order[i - 1] < order[i]))
            << i;
    }
    // Printed whole: the type name on the data line of each of the thousand units, and once in the summary.
    const std::string job = ListJob(project);
    int names = 0;
    for (size_t at = job.find("6X9 ERS"); at != std::string::npos; at = job.find("6X9 ERS", at + 1)) ++names;
    EXPECT_EQ(names, Project::kUnits + 1);
    EXPECT_NE(Summaries(job).find("     1000     6X9 ERS\r\n"), std::string::npos);
}

TEST(TwoferRemarksTest, FromThePartnerAndItsPartner) {
    // Each unit as its twofer partner and circuit, numbered from 1.
    struct Link {
        // A partner of 0 means none. The links are added in order to an empty plot, so the first
        // is unit 1, the second unit 2, and the partner numbers can be read as positions in this
        // list.
        int twofer;
        int circuit;
    };
    const std::string circuit_error = "TWOFER CIRCUIT ERROR";
    struct Case {
        const char* name;
        std::vector<Link> units;
        int unit;
        std::string link;
        std::string circuit;
        bool reciprocal;
    } cases[] = {
        {"no partner", {{0, 1}}, 1, "", "", false},
        {"a reciprocal pair", {{2, 1}, {1, 1}}, 1, "", "", true},
        {"a pair on two circuits", {{2, 1}, {1, 2}}, 2, "", circuit_error, true},
        {"twofered with itself", {{1, 1}}, 1, "", "", true},
        {"a ring, first unit", {{2, 1}, {3, 1}, {1, 1}}, 1, "THREEFER WITH UNIT -  3", "", false},
        {"a ring, second unit", {{2, 1}, {3, 1}, {1, 1}}, 2, "THREEFER WITH UNIT -  1", "", false},
        {"a ring, third unit", {{2, 1}, {3, 1}, {1, 1}}, 3, "THREEFER WITH UNIT -  2", "", false},
        {"a ring across circuits",
         {{2, 1}, {3, 2}, {1, 1}},
         1,
         "THREEFER WITH UNIT -  3",
         circuit_error,
         false},
        {"a partner without a partner", {{2, 1}, {0, 1}}, 1, "TWOFER RECIPROCAL ERROR", "", false},
        {"a chain, not a ring", {{2, 1}, {3, 1}, {0, 1}}, 1, "TWOFER RECIPROCAL ERROR", "", false},
        {"both errors", {{2, 1}, {0, 5}}, 1, "TWOFER RECIPROCAL ERROR", circuit_error, false},
        {"a partner past the unit table", {{1200, 1}}, 1, "TWOFER RECIPROCAL ERROR", circuit_error, false},
        {"a negative partner", {{-4, 0}}, 1, "TWOFER RECIPROCAL ERROR", "", false},
    };
    for (const Case& c : cases) {
        Project project = PipeVenue();
        for (const Link& link : c.units) {
            Unit unit = UnitOn(1);
            unit.twofer = static_cast<int16_t>(link.twofer);
            unit.circuit = static_cast<int16_t>(link.circuit);
            AddUnit(project, unit);
        }
        // A partner that names the unit back makes the pair reciprocal. Otherwise the partner's
        // own partner is tried: from unit 1 the ring 1, 2, 3 reaches unit 3, which names unit 1,
        // so the remark is a threefer with 3. When neither names it back, the link is an error.
        TwoferRemarks remarks = TwoferRemarksOf(project, c.unit);
        EXPECT_EQ(remarks.link, c.link) << c.name;
        // The circuit is compared with the direct partner's only. A partner outside the table
        // compares like circuit 0: a unit on circuit 1 gets the error, one on circuit 0 does not.
        EXPECT_EQ(remarks.circuit, c.circuit) << c.name;
        EXPECT_EQ(remarks.reciprocal, c.reciprocal) << c.name;
    }
}

// A run goes to the nearest multiple of five, so 8 and 12 both count as 10 feet and 13 as 15. At
// the ends, 4 is the shortest run counted and 302 the longest; 3 and 303 are left out.
TEST(HangingListSummaryTest, CablesCountedByTheirFiveFootClassUpTo300Feet) {
    struct Case {
        std::vector<int> runs;
        std::string cable_lines;
    } cases[] = {
        {{3}, ""},
        {{4}, "     1         5   FEET\r\n"},
        {{7, 8, 12, 13}, "     1         5   FEET\r\n     2         10  FEET\r\n     1         15  FEET\r\n"},
        {{302}, "     1         300 FEET\r\n"},
        {{303}, ""},
        // Runs from a file that no printed cable serves are counted nowhere.
        {{-5, 1000, 32767}, ""},
    };
    for (const Case& c : cases) {
        Project project = PipeVenue();
        for (int run : c.runs) {
            Unit unit = UnitOn(1);
            unit.cable_run = static_cast<int16_t>(run);
            AddUnit(project, unit);
        }
        // The padding fits a count of one digit only. The type name stays at its column, so a
        // wider count would need fewer blanks after it.
        const std::string instruments = "     " + std::to_string(c.runs.size()) + "        6X9 ERS\r\n";
        EXPECT_EQ(Summaries(ListJob(project)), PipeSummaries(instruments, c.cable_lines)) << c.runs[0];
    }
}

TEST(HangingListSummaryTest, InstrumentTypesOutsideTheInventoryAreCountedNowhere) {
    Project project = PipeVenue();
    // Types 0, 51 and -1 must neither be counted nor disturb the others. Type 3 is hung first, yet
    // the summary prints type 1 before it, since its lines go by type number.
    for (int type : {3, 0, 51, -1, 3, 1}) {
        Unit unit = UnitOn(1);
        unit.instrument_type = static_cast<int16_t>(type);
        AddUnit(project, unit);
    }
    EXPECT_EQ(Summaries(ListJob(project)),
              PipeSummaries("     1        6X9 ERS\r\n     2        FRESNEL\r\n", ""));
}

// Each listed unit in a reciprocal pair adds a half, so a pair split over two positions gives one
// half to each. Half to even turns 0.5 into 0, 1.5 into 2 and 2.5 into 2, which is why five halves
// print no more than three.
TEST(HangingListSummaryTest, TwofersCountHalfForEachUnitWhosePartnerNamesItBack) {
    struct Case {
        const char* name;
        int pairs_here;       // both units on the PIPE
        int halves_here;      // the other unit on position 2
        const char* printed;  // the halves divided by 2, rounded half to even
    } cases[] = {
        {"one unit of a split pair: 1 half", 0, 1, " 0 "},
        {"a pair here: 2 halves", 1, 0, " 1 "},
        {"a pair and a split pair: 3 halves", 1, 1, " 2 "},
        {"two pairs and a split pair: 5 halves", 2, 1, " 2 "},
    };
    for (const Case& c : cases) {
        Project project = PipeVenue();
        project.positions[2] = {"BOOM", 20, 0, 10, 0};
        auto add_pair = [&](int second_position) {
            int first = project.unit_count + 1;
            Unit unit = UnitOn(1);
            // The partner takes the next slot, so its number is known before it is added; both
            // links must be right for the pair to count.
            unit.twofer = static_cast<int16_t>(first + 1);
            AddUnit(project, unit);
            Unit partner = UnitOn(second_position);
            partner.twofer = static_cast<int16_t>(first);
            AddUnit(project, partner);
        };
        for (int i = 0; i < c.pairs_here; ++i) add_pair(1);
        for (int i = 0; i < c.halves_here; ++i) add_pair(2);
        const std::string summaries = Summaries(ListJob(project));
        const std::string twofer_line =
            "TOTAL TWOFERS FOR THE PIPE, POSITION   1" + Blanks(19) + c.printed + "\r\n";
        EXPECT_NE(summaries.find(twofer_line), std::string::npos) << c.name << "\n" << summaries;
    }
}

// The date belongs at column 59. With 19 blanks, an 11-letter name and position 1, the title ends
// exactly there and the date follows directly; one more letter breaks the line. Position 10 has
// one more digit, so its limit is 10 letters.
TEST(HangingListHeadingTest, ALongPositionNamePushesTheDateOntoTheNextLine) {
    const std::string date(kTestDate);
    struct Case {
        int position;
        std::string name;
        std::string title_lines;
    } cases[] = {
        {1, "ABCDEFGHIJK", Blanks(19) + "HANGING LIST - ABCDEFGHIJK, POSITION   1" + date + "\r\n"},
        {1, "ABCDEFGHIJKL",
         Blanks(19) + "HANGING LIST - ABCDEFGHIJKL, POSITION   1\r\n" + Blanks(59) + date + "\r\n"},
        {10, "ABCDEFGHIJ", Blanks(19) + "HANGING LIST - ABCDEFGHIJ, POSITION   10" + date + "\r\n"},
        {10, "ABCDEFGHIJK",
         Blanks(19) + "HANGING LIST - ABCDEFGHIJK, POSITION   10\r\n" + Blanks(59) + date + "\r\n"},
    };
    for (const Case& c : cases) {
        Project project = PipeVenue();
        project.positions[c.position] = {c.name, 10, 0, 0, 0};
        AddUnit(project, UnitOn(c.position));
        const std::string job = ListJob(project, c.position);
        EXPECT_EQ(job.substr(0, c.title_lines.size()), c.title_lines) << c.name;
        // No project-title line: the banner lines follow at once.
        EXPECT_EQ(job.substr(c.title_lines.size(), 3), "** ") << c.name;
    }
}

TEST(HangingListUnitLineTest, ValuesWiderThanTheirColumnsContinueOnANewLine) {
    // Unit 1000 fills columns 1 to 6, so its type name starts a new line; a distance of 100.5 feet pushes
    // the circuit onto the next line at its column.
    Project project = PipeVenue();
    // The count is set directly so that slot 1000 is in use without filling the slots before it.
    project.unit_count = Project::kUnits;
    Unit unit = UnitOn(1, -1005);
    unit.circuit = 7;
    project.units[Project::kUnits] = unit;
    const std::string job = ListJob(project);
    // The distance with its trailing blank ends at column 33, one past the circuit's column 32,
    // which forces the second break.
    const std::string lines = " 1000 \r\n" + Blanks(5) + "6X9 ERS" + Blanks(12) + "R  100.5 \r\n" +
                              Blanks(32) + " 7    0    0    0   0   0  \r\n" + Blanks(59) +
                              "\r\n\r\nINSTRUMENTS";
    EXPECT_NE(job.find(lines), std::string::npos) << job;
}

// A console whose stop key is pressed at one given look of the print-out.
class KeyAtLook : public ScriptedConsole {
public:
    explicit KeyAtLook(int look) : look_(look) {}
    // The key is reported at exactly one poll and not again, so a single stop can be placed
    // anywhere in the job. Polls count from 1, so look 0 means that no key is pressed.
    bool PollKey() override { return ++looks_ == look_; }

private:
    int look_;
    int looks_ = 0;
};

TEST(HangingListStopKeyTest, AKeyEndsTheUnitsOrOneSummary) {
    // Three units of three types and cables, one look after each unit, each type line and each cable line.
    Project project = PipeVenue();
    for (int type : {1, 2, 3}) {
        // Rising locations keep the units in number order, so a key at look 2 leaves exactly units
        // 1 and 2 printed.
        Unit unit = UnitOn(1, type * 10);
        unit.instrument_type = static_cast<int16_t>(type);
        unit.cable_run = static_cast<int16_t>(type * 5);
        AddUnit(project, unit);
    }
    const std::string all_types =
        "     1        6X9 ERS\r\n     1        PAR 64\r\n     1        FRESNEL\r\n";
    const std::string all_cables =
        "     1         5   FEET\r\n     1         10  FEET\r\n     1         15  FEET\r\n";
    struct Case {
        // In an uninterrupted job, looks 1 to 3 fall after the units, 4 to 6 after the type lines
        // and 7 to 9 after the cable lines. A key among the units also shrinks both summaries,
        // because they count only printed units; a key in a summary cuts that summary alone.
        int look;
        int units_printed;
        std::string summaries;
    } cases[] = {
        {1, 1, PipeSummaries("     1        6X9 ERS\r\n", "     1         5   FEET\r\n")},
        {2, 2,
         PipeSummaries("     1        6X9 ERS\r\n     1        PAR 64\r\n",
                       "     1         5   FEET\r\n     1         10  FEET\r\n")},
        {4, 3, PipeSummaries("     1        6X9 ERS\r\n", all_cables)},
        {7, 3, PipeSummaries(all_types, "     1         5   FEET\r\n")},
        {0, 3, PipeSummaries(all_types, all_cables)},
    };
    for (const Case& c : cases) {
        KeyAtLook console(c.look);
        Input input(console);
        MemoryPrinter printer;
        // Each case prints from its own copy, so nothing one run might change reaches the next.
        Project copy = project;
        Session session{copy, input, printer};
        PrintHangingLists(session, ReportAnswers{});
        ASSERT_EQ(printer.jobs().size(), 1u);
        const std::string& job = printer.jobs()[0];
        EXPECT_EQ(Summaries(job), c.summaries) << c.look;
        int data_lines = 0;
        // The unit number at the start of the line tells a unit's data line from a summary line,
        // which names the same type after a count.
        for (const char* unit : {"\r\n 1   6X9", "\r\n 2   PAR", "\r\n 3   FRE"}) {
            if (job.find(unit) != std::string::npos) ++data_lines;
        }
        EXPECT_EQ(data_lines, c.units_printed) << c.look;
    }
}

}  // namespace
}  // namespace rigbook::testing
