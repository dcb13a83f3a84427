// Loads and twofers of a unit: the list slots, the thresholds, the mispatch, the twofer outcomes, and the
// rows the review shows them on.
#include "design/unit_loads.h"

#include <gtest/gtest.h>

#include "fixtures/project_fixtures.h"

namespace rigbook {
namespace {

using testing::AddUnit;

// A project with a 500 W and a 1000 W instrument type and dimmers 3 and 4 of 2400 W.
Project LoadsProject() {
    Project project = NewProject("");
    // AddUnit calls below that give no type land on type 1, so each such unit weighs 500 W; a
    // trailing 2 picks the 1000 W type.
    project.instrument_types[1] = {"6X9 LEKO", 500, 20, 1};
    project.instrument_types[2] = {"FRESNEL", 1000, 10, 2};
    project.dimmers[3] = {"D3", 2400};
    project.dimmers[4] = {"D4", 2400};
    return project;
}

TEST(UnitLoadsTest, TwelveUnitsOnACircuitListTheFirstTenAndCountAll) {
    Project project = LoadsProject();
    for (int i = 0; i < 12; ++i) AddUnit(project, 7, 3);
    // Twelve units of 500 W make 6000 W, so this capacity equals the load exactly and the dimmer
    // stays out of overload, while the circuit is far past its own threshold.
    project.dimmers[3].capacity = 6000;
    UnitLoads loads = ComputeUnitLoads(project, 12);
    // Units 11 and 12 find no free slot, so the unit under review is missing from its own list,
    // yet both still count in the 6000 W load.
    EXPECT_EQ(loads.circuit_units, (std::array<int16_t, 10>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(loads.circuit_load, 6000);
    // The remaining array elements are zero-initialized, so this also checks that the nine unused
    // slots hold 0 and that circuit 7 is listed once for its twelve units.
    EXPECT_EQ(loads.dimmer_circuits, (std::array<int16_t, 10>{7}));
    EXPECT_EQ(loads.dimmer_load, 6000);
    EXPECT_TRUE(loads.circuit_overload);
    EXPECT_FALSE(loads.dimmer_overload);

    Screen screen;
    ShowUnitLoads(screen, project, 12);
    EXPECT_EQ(screen.TrimmedRow(17),
              "IN THIS CIRCUIT     1    2    3    4    5    6    7    8    9  10  LOAD  6000");
}

TEST(UnitLoadsTest, DimmerListsDistinctCircuitsInOrderOfFirstUnitAndNeverCircuitZero) {
    Project project = LoadsProject();
    AddUnit(project, 0, 3);
    AddUnit(project, 7, 3);
    AddUnit(project, 3, 3, 0, 2);
    AddUnit(project, 7, 3);
    AddUnit(project, 5, 4);
    UnitLoads loads = ComputeUnitLoads(project, 1);
    // Unit 1 has no circuit and takes no slot, unit 4 repeats circuit 7, and unit 5 sits on dimmer
    // 4. That leaves 7 from unit 2, then 3 from unit 3, in unit order rather than sorted.
    EXPECT_EQ(loads.dimmer_circuits, (std::array<int16_t, 10>{7, 3}));
    // Unit 1's watts count although its circuit is not listed: 500 + 500 + 1000 + 500 = 2500,
    // which is over the 2400 W capacity.
    EXPECT_EQ(loads.dimmer_load, 2500);
    EXPECT_TRUE(loads.dimmer_overload);

    Screen screen;
    ShowUnitLoads(screen, project, 1);
    EXPECT_EQ(screen.TrimmedRow(17), std::string(67, ' ') + "LOAD  0");  // no circuit: only the load
    EXPECT_EQ(screen.TrimmedRow(18),
              "IN THIS DIMMER      7    3                                         LOAD  2500");
}

TEST(UnitLoadsTest, EmptyFirstSlotsAndNoDimmer) {
    Project project = LoadsProject();
    project.dimmers[5] = {"D5", 1000};
    AddUnit(project, 0, 5);
    AddUnit(project, 8, 0);
    Screen screen;
    // Dimmer 5 feeds a unit without a circuit, so the circuit list is empty; the first slot is
    // still printed, as 0, whereas later empty slots stay blank.
    ShowUnitLoads(screen, project, 1);
    EXPECT_EQ(screen.TrimmedRow(18),
              "IN THIS DIMMER      0                                              LOAD  500");
    // Reusing the screen matters: row 18 still holds unit 1's dimmer line, and a unit without a
    // dimmer must blank it.
    ShowUnitLoads(screen, project, 2);
    EXPECT_EQ(screen.TrimmedRow(17),
              "IN THIS CIRCUIT     2                                              LOAD  500");
    EXPECT_EQ(screen.TrimmedRow(18), "");
}

// The two circuit warnings start at different loads and include their limit: the review warns from
// 2150 W, the typed-circuit check from 2252 W. The dimmer warning needs a load strictly above
// capacity.
TEST(UnitLoadsTest, Thresholds) {
    struct Case {
        const char* what;
        int circuit_watts;  // on circuit 9, made of a 1000 W and a second unit
        int dimmer_capacity;
        bool review_circuit_warning;
        bool typed_circuit_warning;
        bool dimmer_warning;
    } cases[] = {
        {"below both", 2149, 2400, false, false, false},
        {"exactly the review threshold", 2150, 2400, true, false, false},
        {"just below the typed threshold", 2251, 2400, true, false, false},
        {"exactly the typed threshold", 2252, 2400, true, true, false},
        {"dimmer load equal to its capacity", 2000, 2000, false, false, false},
        {"one watt over the capacity", 2000, 1999, false, false, true},
    };
    for (const Case& c : cases) {
        Project project = LoadsProject();
        // Type 3 supplies whatever the 1000 W unit leaves over, for example 2150 - 1000 = 1150 W,
        // so the two units add up to exactly the wanted circuit load.
        project.instrument_types[3] = {"ODD", static_cast<int16_t>(c.circuit_watts - 1000), 1, 1};
        project.dimmers[3].capacity = static_cast<int16_t>(c.dimmer_capacity);
        AddUnit(project, 9, 3, 0, 2);
        AddUnit(project, 9, 3, 0, 3);
        UnitLoads loads = ComputeUnitLoads(project, 1);
        EXPECT_EQ(loads.circuit_load, c.circuit_watts) << c.what;
        EXPECT_EQ(loads.circuit_overload, c.review_circuit_warning) << c.what;
        EXPECT_EQ(loads.dimmer_overload, c.dimmer_warning) << c.what;

        Screen typed;
        // This call takes a circuit number, not a unit number, and applies the higher threshold;
        // at 2251 W the review flag is set but this row stays empty.
        ShowCircuitLoadWarning(typed, project, 9);
        EXPECT_EQ(typed.TrimmedRow(21),
                  c.typed_circuit_warning ? std::string(59, ' ') + "CIRCUIT OVERLOAD" : "")
            << c.what;
    }
}

TEST(UnitLoadsTest, WarningsShareRowTwentyOneAndReplaceWhatStoodThere) {
    Project project = LoadsProject();
    project.dimmers[3].capacity = 1000;
    // Units 1 and 3 put 2000 W on dimmer 3, over its 1000 W, and all three put 3000 W on circuit
    // 12. The circuit is split between dimmers 3 and 4, so all three warnings apply to unit 1.
    AddUnit(project, 12, 3, 0, 2);
    AddUnit(project, 12, 4, 0, 2);
    AddUnit(project, 12, 3, 0, 2);
    Screen screen;
    // The old message covers the first 22 columns, overlapping the start of the mispatch warning,
    // so leftovers would show if the row were not cleared first.
    screen.PrintAt(21, 1, "FUNCTION KEY NOT VALID");
    ShowUnitLoads(screen, project, 1);
    EXPECT_EQ(screen.TrimmedRow(21),
              "                   DIMMER MISPATCH     DIMMER OVERLOAD     CIRCUIT OVERLOAD");
    ShowUnitLoads(screen, project, 2);  // the other dimmer of the same circuit sees the mispatch too
    // Only the mispatch columns are compared, because circuit 12 is still overloaded and its
    // warning shares the row; dimmer 4 carries just 1000 W.
    EXPECT_EQ(screen.TrimmedRow(21).substr(19, 15), "DIMMER MISPATCH");
}

TEST(UnitLoadsTest, LoadsAreSummedWithoutWrapping) {
    Project project = LoadsProject();
    project.instrument_types[4] = {"BIG", 10000, 1, 1};
    project.dimmers[3].capacity = 32250;
    // Filling the whole table with 10000 W units gives 10000000 W, far beyond what the int16_t
    // used for single records can hold, so the sums need a wider type.
    for (int i = 0; i < Project::kUnits; ++i) AddUnit(project, 1, 3, 0, 4);
    UnitLoads loads = ComputeUnitLoads(project, 500);
    EXPECT_EQ(loads.circuit_load, 10000000);
    EXPECT_EQ(loads.dimmer_load, 10000000);
    EXPECT_TRUE(loads.dimmer_overload);
    EXPECT_EQ(CircuitWatts(project, 1), 10000000);
}

TEST(UnitLoadsTest, TypesWithoutARecordCountNothing) {
    Project project = LoadsProject();
    // Type numbers 0, 75 and -3 must be skipped without reading a wattage, leaving only the 1000 W
    // of the last unit.
    AddUnit(project, 6, 0, 0, 0);
    AddUnit(project, 6, 0, 0, 75);
    AddUnit(project, 6, 0, 0, -3);
    AddUnit(project, 6, 0, 0, 2);
    EXPECT_EQ(CircuitWatts(project, 6), 1000);
}

// Unit 4 is reviewed and its partner chain followed: coming back to 4 after one step is a pair,
// after two steps a three-fer, and anything else a disagreement. The circuit comparison is
// separate, so both messages can share the row.
TEST(TwoferTest, Outcomes) {
    struct Case {
        const char* what;
        int partner_of_4, partner_of_9, partner_of_11;
        int circuit_of_9;
        const char* row_19;
    } cases[] = {
        {"a pair", 9, 4, 0, 5, ""},
        {"a three-fer", 9, 11, 4, 5, "                                  THREE-FER WITH  11"},
        {"a partner without a partner", 9, 0, 0, 5, "TWOFER DISAGREEMENT UNIT #    9"},
        {"a partner naming another unit", 9, 11, 0, 5, "TWOFER DISAGREEMENT UNIT #    9"},
        {"a unit naming itself", 4, 0, 0, 5, ""},
        {"a pair across circuits", 9, 4, 0, 6,
         "                                                        TWOFER CIRCUIT ERROR"},
        {"a disagreement across circuits", 9, 0, 0, 6,
         "TWOFER DISAGREEMENT UNIT #    9                         TWOFER CIRCUIT ERROR"},
        {"a partner outside the table", 2000, 0, 0, 5,
         "TWOFER DISAGREEMENT UNIT #    2000                      TWOFER CIRCUIT ERROR"},
    };
    for (const Case& c : cases) {
        Project project = LoadsProject();
        for (int i = 0; i < 11; ++i) AddUnit(project, 5, 3);
        // In the three-fer case the chain runs 4, 9, 11 and back to 4, and the row names 11. With
        // 11 pointing nowhere, the same start is reported as a disagreement about unit 9.
        project.units[4].twofer = static_cast<int16_t>(c.partner_of_4);
        project.units[9].twofer = static_cast<int16_t>(c.partner_of_9);
        project.units[11].twofer = static_cast<int16_t>(c.partner_of_11);
        project.units[9].circuit = static_cast<int16_t>(c.circuit_of_9);
        project.units[11].circuit = 99;  // a three-fer's third unit is never compared
        Screen screen;
        // Several outcomes expect an empty row, so the old text proves that the row is cleared
        // even when there is nothing to report.
        screen.PrintAt(19, 1, "OLD");
        ShowUnitLoads(screen, project, 4);
        EXPECT_EQ(screen.TrimmedRow(19), c.row_19) << c.what;
    }
}

TEST(TwoferTest, NoPartnerClearsTheRowWithoutACheck) {
    Project project = LoadsProject();
    AddUnit(project, 5, 3);
    Screen screen;
    screen.PrintAt(19, 1, "OLD");
    ShowUnitLoads(screen, project, 1);
    EXPECT_EQ(screen.TrimmedRow(19), "");
}

}  // namespace
}  // namespace rigbook
