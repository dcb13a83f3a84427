// The patch derived from the units: the circuits, units and load of a dimmer and of a circuit, the walk
// over all of them against the walk for one, and the dimmer status.
#include "model/patch.h"

#include <gtest/gtest.h>

#include <vector>

#include "fixtures/project_fixtures.h"
#include "model/loads.h"

namespace rigbook {
namespace {

// Checks the circuits, units and loads worked out for dimmers and circuits, and the status drawn
// from a load. PatchProject turns a short list into a project, numbering units from 1 in list
// order, so the expected unit numbers are places in that list. Most results are worked out twice,
// once by DimmerPatchOf or CircuitPatchOf for a single number and once by a Patch over the whole
// project, and the two must agree. They part only for numbers outside the tables, where the Patch
// has no record to give.
constexpr int kLeko = 1;  // 1000 W
constexpr int kDark = 2;  // 0 W
constexpr int kPar = 3;   // 500 W
constexpr int kOdd = 4;   // -600 W, as only a file can hold

// With the type left out a unit weighs 1000 W, so {7, 1} is a 1000 W unit on circuit 7 and dimmer
// 1.
struct PlacedUnit {
    int circuit;
    int dimmer;
    int type = kLeko;
};

Project PatchProject(const std::vector<PlacedUnit>& units) {
    Project project = NewProject("");
    // Only the dimmer count is raised. The circuit count stays 0, and circuits are still expected
    // in the patch, so they come from the units and not from that count.
    project.dimmer_count = Project::kDimmers;
    project.instrument_types[kLeko] = {"LEKO", 1000, 0, 1};
    project.instrument_types[kDark] = {"DARK", 0, 0, 0};
    project.instrument_types[kPar] = {"PAR", 500, 0, 0};
    project.instrument_types[kOdd] = {"ODD", -600, 0, 0};
    for (const PlacedUnit& placed : units) {
        // Counting up before the access leaves record 0 empty and makes the first listed unit
        // number 1. The list must fit the unit table, as nothing here checks it.
        Unit& unit = project.units[++project.unit_count];
        unit.position = 1;
        unit.circuit = static_cast<int16_t>(placed.circuit);
        unit.dimmer = static_cast<int16_t>(placed.dimmer);
        unit.instrument_type = static_cast<int16_t>(placed.type);
    }
    return project;
}

// A negative step counts down and a step of 0 keeps all units on one circuit: Repeat(9, 40, -1, 6)
// gives circuits 40 to 32 on dimmer 6, and Repeat(40, 2, 0, 9) puts forty units on circuit 2.
std::vector<PlacedUnit> Repeat(int count, int first_circuit, int circuit_step, int dimmer, int type = kLeko) {
    std::vector<PlacedUnit> units;
    for (int i = 0; i < count; ++i) units.push_back({first_circuit + i * circuit_step, dimmer, type});
    return units;
}

// Both ends are included, so Ascending(1, 13) holds thirteen numbers.
std::vector<int16_t> Ascending(int first, int last) {
    std::vector<int16_t> numbers;
    for (int n = first; n <= last; ++n) numbers.push_back(static_cast<int16_t>(n));
    return numbers;
}

TEST(PatchTest, CircuitsUnitsAndLoadOfADimmer) {
    struct Case {
        const char* name;
        std::vector<PlacedUnit> units;
        int dimmer;
        // Each circuit appears once, where a unit of this dimmer first uses it: units on circuits
        // 7, 3, 7, 0, 5 give {7, 3, 5}, with circuit 0 left out though its unit still counts
        // towards units and load.
        std::vector<int16_t> circuits;
        std::vector<int16_t> unit_numbers;
        int load;
        // The highest value the running sum reaches, which differs from the load only when a type
        // is negative: 1000 and then -600 end at 400 with a peak of 1000. A first unit of -600
        // gives a peak of -600, so the peak starts from the first unit and not from 0.
        int highest_load;
    } cases[] = {
        {"0-watt type only", {{4, 1, kDark}, {5, 1, kDark}}, 1, {4, 5}, {1, 2}, 0, 0},
        {"units without circuit", {{0, 2}, {0, 2, kPar}}, 2, {}, {1, 2}, 1500, 1500},
        {"twofer on one circuit", {{9, 3}, {9, 3}}, 3, {9}, {1, 2}, 2000, 2000},
        {"circuits in order of first use",
         {{7, 1}, {3, 1}, {7, 1}, {0, 1}, {5, 1}, {3, 2}},
         1,
         {7, 3, 5},
         {1, 2, 3, 4, 5},
         5000,
         5000},
        {"a circuit shared with another dimmer, seen from the first",
         {{3, 1}, {4, 2}, {3, 2}, {3, 1}, {4, 1}},
         1,
         {3, 4},
         {1, 4, 5},
         3000,
         3000},
        {"a circuit shared with another dimmer, seen from the second",
         {{3, 1}, {4, 2}, {3, 2}, {3, 1}, {4, 1}},
         2,
         {4, 3},
         {2, 3},
         2000,
         2000},
        {"nine circuits",
         Repeat(9, 40, -1, 6),
         6,
         {40, 39, 38, 37, 36, 35, 34, 33, 32},
         Ascending(1, 9),
         9000,
         9000},
        // Every circuit and unit is kept: each user shows as many as it has room for.
        {"thirteen circuits", Repeat(13, 1, 1, 6, kPar), 6, Ascending(1, 13), Ascending(1, 13), 6500, 6500},
        {"23 units", Repeat(23, 0, 0, 8, kPar), 8, {}, Ascending(1, 23), 11500, 11500},
        {"a load over 32767", Repeat(40, 2, 0, 9), 9, {2}, Ascending(1, 40), 40000, 40000},
        {"a negative type after the highest load", {{1, 4}, {1, 4, kOdd}}, 4, {1}, {1, 2}, 400, 1000},
        {"a negative type alone", {{1, 4, kOdd}}, 4, {1}, {1}, -600, -600},
        {"dimmer 500", {{0, 3}, {600, 500}}, 500, {600}, {2}, 1000, 1000},
        {"dimmer 0 is not patched", {{1, 0}}, 0, {}, {}, 0, 0},
    };
    for (const Case& c : cases) {
        const Project project = PatchProject(c.units);
        const DimmerPatch one = DimmerPatchOf(project, c.dimmer);
        const Patch all(project);
        // Both results go through the same checks. The pointers reach into one and all, which live
        // until the end of this pass of the outer loop.
        for (const DimmerPatch* patch : {&one, &all.dimmer(c.dimmer)}) {
            EXPECT_EQ(patch->circuits, c.circuits) << c.name;
            EXPECT_EQ(patch->units, c.unit_numbers) << c.name;
            EXPECT_EQ(patch->load, c.load) << c.name;
            EXPECT_EQ(patch->highest_load, c.highest_load) << c.name;
        }
        // The plain sum of DimmerWatts must match as well, except for dimmer 0, which stands for
        // not patched and is held to 0.
        EXPECT_EQ(one.load, c.dimmer == 0 ? 0 : DimmerWatts(project, c.dimmer)) << c.name;
    }
}

TEST(PatchTest, UnitsAndLoadOfACircuit) {
    // Circuit 5 has units 1, 3 and 5. Its sum runs 1000, 400, 900, so the load is 900 and the peak
    // 1000. Unit 5 counts although it has no dimmer.
    const Project project = PatchProject({{5, 1}, {0, 1}, {5, 2, kOdd}, {6, 1}, {5, 0, kPar}});
    const Patch all(project);
    for (const CircuitPatch& patch : {CircuitPatchOf(project, 5), all.circuit(5)}) {
        EXPECT_EQ(patch.units, (std::vector<int16_t>{1, 3, 5}));
        EXPECT_EQ(patch.load, 900);
        EXPECT_EQ(patch.highest_load, 1000);
    }
    EXPECT_TRUE(CircuitPatchOf(project, 0).units.empty());  // circuit 0 stands for none
    EXPECT_TRUE(all.circuit(0).units.empty());
}

// The walk over all units gives every dimmer and circuit of the tables what the walk for one gives it.
TEST(PatchTest, TheWholePatchAgreesWithEachRecordsOwn) {
    const Project project = testing::LargestProject();
    const Patch all(project);
    // The loop starts at 0 so that the record standing for no dimmer is compared too, and it ends
    // with the last dimmer of the table.
    for (int d = 0; d <= Project::kDimmers; ++d) {
        const DimmerPatch one = DimmerPatchOf(project, d);
        ASSERT_EQ(all.dimmer(d).circuits, one.circuits) << d;
        ASSERT_EQ(all.dimmer(d).units, one.units) << d;
        ASSERT_EQ(all.dimmer(d).load, one.load) << d;
        ASSERT_EQ(all.dimmer(d).highest_load, one.highest_load) << d;
    }
    for (int c = 0; c <= Project::kCircuits; ++c) {
        const CircuitPatch one = CircuitPatchOf(project, c);
        ASSERT_EQ(all.circuit(c).units, one.units) << c;
        ASSERT_EQ(all.circuit(c).load, one.load) << c;
        // Ties the circuit loads to CircuitWatts as well, with 0 expected for circuit 0, which
        // stands for none.
        ASSERT_EQ(all.circuit(c).load, c == 0 ? 0 : CircuitWatts(project, c)) << c;
    }
}

TEST(PatchTest, NumbersOutsideTheTablesAndCountsBeyondThemArePassedOver) {
    // Units 1 to 3 name dimmers that have no record. Units 4 to 7 share dimmer 7, but the last
    // three of them name circuits outside the table.
    Project project = PatchProject({{1, -4}, {2, 501}, {3, 32767}, {4, 7}, {-2, 7}, {601, 7}, {-2, 7}});
    project.unit_count = 30000;  // a count beyond the unit table reaches no further than the table
    const Patch all(project);
    EXPECT_EQ(all.dimmer(7).units, (std::vector<int16_t>{4, 5, 6, 7}));
    // A dimmer lists circuit numbers just as its units give them, even -2 and 601, which have no
    // circuit record, and the second -2 is not repeated.
    EXPECT_EQ(all.dimmer(7).circuits, (std::vector<int16_t>{4, -2, 601}));
    // Asking the whole patch for a number outside its table must give an empty record and not read
    // past the table.
    for (int number : {-4, 501, 32767}) EXPECT_TRUE(all.dimmer(number).units.empty()) << number;
    for (int number : {-2, 601}) EXPECT_TRUE(all.circuit(number).units.empty()) << number;
    // One record asked for by number is walked whatever the number: the design screen's unit may name any.
    EXPECT_EQ(DimmerPatchOf(project, 501).units, (std::vector<int16_t>{2}));
    EXPECT_EQ(CircuitPatchOf(project, 601).units, (std::vector<int16_t>{6}));
}

// A load of 0 or less is vacant whatever the capacity, which is why 0 of 0 reads VACANT and not
// CAPACITY. Above that, a load equal to the capacity reads CAPACITY and one watt more reads
// OVERLOAD. IsVacantLoad sees only the load and has to agree with the status in every case.
TEST(DimmerStatusTest, FromCapacityAndLoad) {
    struct Case {
        int capacity;
        int load;
        std::string_view text;
    } cases[] = {
        {1000, 0, "VACANT"},  {0, 0, "VACANT"},           {1000, -500, "VACANT"},
        {2400, 1000, "OK"},   {1000, 1000, "CAPACITY"},   {1000, 1001, "OVERLOAD"},
        {0, 500, "OVERLOAD"}, {32767, 32767, "CAPACITY"}, {32767, 40000, "OVERLOAD"},
    };
    for (const Case& c : cases) {
        const DimmerStatus status = DimmerStatusOf(c.capacity, c.load);
        EXPECT_EQ(DimmerStatusText(status), c.text) << c.capacity << " " << c.load;
        EXPECT_EQ(IsVacantLoad(c.load), status == DimmerStatus::kVacant) << c.capacity << " " << c.load;
    }
}

}  // namespace
}  // namespace rigbook
