// Every safe lookup at the edges of its table: below it, record 0, the last record, past it.
#include "model/record_lookup.h"

#include <gtest/gtest.h>

#include <functional>

namespace rigbook {
namespace {

// Tries the lookup of each table just outside and just inside its bounds, then the limits on the
// stored counts and the hanging method names. The last record of each table is first given a value
// of its own, so a lookup that is off by one shows up as a wrong text.
TEST(RecordLookupTest, EveryTableAtItsEdges) {
    Project project = NewProject("");
    project.positions[50].name = "LAST POSITION";
    project.circuits[600].position = 7;
    project.dimmers[500].name = "LAST DIMMER";
    project.instrument_types[50].name = "LAST TYPE";
    project.focus_areas[50].name = "LAST AREA";
    project.units[1000].color = 99;
    project.comments[50] = "LAST COMMENT";
    // What each lookup names for a number: a text that tells the record apart.
    struct Table {
        const char* name;
        int last;
        // Turning each record into a text lets one loop check tables of different record types.
        // The lambdas hold the project by reference, so it must outlive this list.
        std::function<std::string(int)> lookup;
        std::string record_zero;
        std::string last_record;
    } tables[] = {
        {"position", 50, [&](int n) { return PositionOf(project, n).name; }, "NOT USED", "LAST POSITION"},
        {"circuit", 600, [&](int n) { return std::to_string(CircuitOf(project, n).position); }, "0", "7"},
        {"dimmer", 500, [&](int n) { return DimmerOf(project, n).name; }, "UNASSIGNED", "LAST DIMMER"},
        {"type", 50, [&](int n) { return InstrumentTypeOf(project, n).name; }, "RESERVED", "LAST TYPE"},
        {"area", 50, [&](int n) { return FocusAreaOf(project, n).name; }, "UNFOCUSABL", "LAST AREA"},
        {"unit", 1000, [&](int n) { return std::to_string(UnitOf(project, n).color); }, "0", "99"},
        {"comment", 50, [&](int n) { return std::string(CommentTextOf(project, n)); }, "", "LAST COMMENT"},
    };
    const std::string empty_circuit_or_unit = "0";
    for (const Table& t : tables) {
        // Circuits and units are told apart by a number and not a name. Their empty record
        // therefore reads "0", and a record zero of "0" marks those rows.
        const bool numeric = t.record_zero == "0";
        const std::string empty = numeric ? empty_circuit_or_unit : "";
        // Below the table the answer is an empty record and not record 0: position -1 gives no
        // name, while position 0 gives NOT USED.
        EXPECT_EQ(t.lookup(-1), empty) << t.name;
        EXPECT_EQ(t.lookup(0), t.record_zero) << t.name;
        EXPECT_EQ(t.lookup(t.last), t.last_record) << t.name;
        EXPECT_EQ(t.lookup(t.last + 1), empty) << t.name;
    }
}

// A negative count is taken as 0 and a large one stops at the size of its own table: 601 leaves
// 601 units, but 600 circuits and 500 dimmers.
TEST(RecordLookupTest, CountsAreKeptWithinTheirTables) {
    Project project = NewProject("");
    struct Case {
        int16_t count;
        int units, circuits, dimmers;
    } cases[] = {
        {-3, 0, 0, 0}, {0, 0, 0, 0}, {500, 500, 500, 500}, {601, 601, 600, 500}, {1001, 1000, 600, 500}};
    for (const Case& c : cases) {
        project.unit_count = project.circuit_count = project.dimmer_count = c.count;
        EXPECT_EQ(ExistingUnits(project), c.units) << c.count;
        EXPECT_EQ(ExistingCircuits(project), c.circuits) << c.count;
        EXPECT_EQ(ExistingDimmers(project), c.dimmers) << c.count;
    }
}

// The names run from 0 to 9, and a number on either side of them gives an empty text.
TEST(RecordLookupTest, HangingMethodNames) {
    EXPECT_EQ(HangingMethodName(-1), "");
    EXPECT_EQ(HangingMethodName(0), "NORMAL HANG");
    EXPECT_EQ(HangingMethodName(9), "OFFSTAGE");
    EXPECT_EQ(HangingMethodName(10), "");
}

}  // namespace
}  // namespace rigbook
