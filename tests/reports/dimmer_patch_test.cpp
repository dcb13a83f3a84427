// The patch table derived from the units, the dimmer status, and the rows the patch lists print.
#include "reports/dimmer_patch.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/loads.h"

namespace rigbook {
namespace {

constexpr int kLeko = 1;  // 1000 W
constexpr int kDark = 2;  // 0 W
constexpr int kPar = 3;   // 500 W

struct PlacedUnit {
    int circuit;
    int dimmer;
    int type = kLeko;
};

Project PatchProject(const std::vector<PlacedUnit>& units) {
    Project project = NewProject("");
    project.dimmer_count = Project::kDimmers;
    project.instrument_types[kLeko] = {"LEKO", 1000, 0, 1};
    project.instrument_types[kDark] = {"DARK", 0, 0, 0};
    project.instrument_types[kPar] = {"PAR", 500, 0, 0};
    for (const PlacedUnit& placed : units) {
        Unit& unit = project.units[++project.unit_count];
        unit.position = 1;
        unit.circuit = static_cast<int16_t>(placed.circuit);
        unit.dimmer = static_cast<int16_t>(placed.dimmer);
        unit.instrument_type = static_cast<int16_t>(placed.type);
    }
    return project;
}

std::vector<PlacedUnit> Repeat(int count, int first_circuit, int circuit_step, int dimmer, int type = kLeko) {
    std::vector<PlacedUnit> units;
    for (int i = 0; i < count; ++i) units.push_back({first_circuit + i * circuit_step, dimmer, type});
    return units;
}

std::vector<int> Numbers(std::span<const int16_t> entries) {
    return {entries.begin(), entries.end()};
}

std::vector<int> Ascending(int first, int last) {
    std::vector<int> numbers;
    for (int n = first; n <= last; ++n) numbers.push_back(n);
    return numbers;
}

TEST(PatchTableTest, CircuitsUnitsAndLoadOfADimmer) {
    struct Case {
        const char* name;
        std::vector<PlacedUnit> units;
        int dimmer;
        std::vector<int> circuits;
        std::vector<int> unit_numbers;
        int load;
    } cases[] = {
        {"0-watt type only", {{4, 1, kDark}, {5, 1, kDark}}, 1, {4, 5}, {1, 2}, 0},
        {"units without circuit", {{0, 2}, {0, 2, kPar}}, 2, {}, {1, 2}, 1500},
        {"twofer on one circuit", {{9, 3}, {9, 3}}, 3, {9}, {1, 2}, 2000},
        {"circuits in order of first use",
         {{7, 1}, {3, 1}, {7, 1}, {0, 1}, {5, 1}, {3, 2}},
         1,
         {7, 3, 5},
         {1, 2, 3, 4, 5},
         5000},
        {"nine circuits",
         Repeat(9, 40, -1, 6),
         6,
         {40, 39, 38, 37, 36, 35, 34, 33, 32},
         Ascending(1, 9),
         9000},
        {"circuits past the room of 11", Repeat(13, 1, 1, 6, kPar), 6, Ascending(1, 11), Ascending(1, 13),
         6500},
        {"17 units", Repeat(17, 1, 0, 8), 8, {1}, Ascending(1, 17), 17000},
        {"units past the room of 20", Repeat(23, 0, 0, 8, kPar), 8, {}, Ascending(1, 20), 11500},
        {"a load over 32767", Repeat(40, 2, 0, 9), 9, {2}, Ascending(1, 20), 40000},
        {"dimmer 500", {{0, 3}, {600, 500}}, 500, {600}, {2}, 1000},
        {"dimmer 0 is not patched", {{1, 0}}, 0, {}, {}, 0},
    };
    for (const Case& c : cases) {
        const Project project = PatchProject(c.units);
        const PatchTable table = BuildPatchTable(project);
        ASSERT_EQ(table.size(), static_cast<size_t>(Project::kDimmers + 1)) << c.name;
        const DimmerPatch& patch = table[c.dimmer];
        EXPECT_EQ(Numbers(patch.circuits()), c.circuits) << c.name;
        EXPECT_EQ(Numbers(patch.units()), c.unit_numbers) << c.name;
        EXPECT_EQ(patch.load, c.load) << c.name;
        EXPECT_EQ(patch.load, c.dimmer == 0 ? 0 : DimmerWatts(project, c.dimmer)) << c.name;
    }
}

TEST(PatchTableTest, DimmerNumbersOutsideTheTableAndCountsBeyondItArePassedOver) {
    Project project = PatchProject({{1, -4}, {2, 501}, {3, 32767}, {4, 7}});
    project.unit_count = 30000;  // a count beyond the unit table reaches no further than the table
    const PatchTable table = BuildPatchTable(project);
    EXPECT_EQ(Numbers(table[7].units()), std::vector<int>{4});
    int patched = 0;
    for (const DimmerPatch& patch : table) patched += patch.unit_count;
    EXPECT_EQ(patched, 1);
}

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

TEST(DimmerRowTest, ColumnsOfTheRows) {
    Project project = NewProject("");
    project.dimmers[1] = {"HOUSE L", 2400};
    project.dimmers[2] = {"", 0};
    project.dimmers[500] = {"SIDE LIGHT", 32767};
    const std::vector<int16_t> eight = {1, 22, 333, 4, 5, 6, 7, 8};
    const std::vector<int16_t> nine = {9, 10, 11, 12, 13, 14, 15, 16, 17};
    const std::vector<int16_t> first_is_1000 = {1000};
    const std::vector<int16_t> none;
    struct Case {
        const char* name;
        int dimmer;
        const std::vector<int16_t>* entries;  // none: the vacant row
        int load;
        std::string line;
    } cases[] = {
        {"eight entries", 1, &eight, 2400,
         " 1   HOUSE L      2400   1    22   333  4    5    6    7    8    2400  CAPACITY"},
        {"only eight of more entries", 1, &nine, 900,
         " 1   HOUSE L      2400   9    10   11   12   13   14   15   16   900   OK"},
        {"no entries print 0", 2, &none, 10,
         " 2                0      0    0    0    0    0    0    0    0    10    OVERLOAD"},
        {"a load over 32767 whole, dimmer 500", 500, &none, 40000,
         " 500 SIDE LIGHT   32767  0    0    0    0    0    0    0    0    40000 OVERLOAD"},
        {"unit 1000 pushes the rest onto a new line", 1, &first_is_1000, 1000,
         " 1   HOUSE L      2400   1000 \r\n" + std::string(29, ' ') +
             " 0    0    0    0    0    0    0    1000  OK"},
        {"vacant", 1, nullptr, 0, " 1   HOUSE L      2400  VACANT"},
        {"vacant without name or capacity", 2, nullptr, 0, " 2                0     VACANT"},
    };
    for (const Case& c : cases) {
        JobTextSink sink;
        PrintStream out(sink);
        if (c.entries == nullptr) {
            WriteVacantDimmer(out, project, c.dimmer);
        } else {
            WriteDimmerRow(out, project, c.dimmer, *c.entries, c.load);
        }
        EXPECT_EQ(sink.text(), c.line) << c.name;
    }
}

}  // namespace
}  // namespace rigbook
