// The CSV tables of a small project compared whole with files written by hand, and the quoting of a field.
#include "export/csv.h"

#include <gtest/gtest.h>

#include <string>

#include "support/disk_fixtures.h"
#include "support/project_fixtures.h"

namespace rigbook::testing {
namespace {

// The small project of the file tests (a position named "BOOM, SL", a dimmer without a name) with an
// upright boom, an undefined type, a circuit not placed, a unit not placed that still loads its circuit
// and dimmer, a one-letter comment that counts as none, dimmers at capacity, over it and vacant, a unit's
// spare field, and focus areas to each side, named but not in use, and in use without a name.
Project ExportProject() {
    Project project = SmallProject();
    project.positions[3] = {"OLD PIPE", 0, 100, 0, 0};
    project.positions[25] = {"SR BOOM", 12, 0, 0, 0};
    project.circuit_count = 4;
    project.circuits[4] = {25, 40, 2};
    project.dimmer_count = 4;
    project.dimmers[2] = {"RACK 2", 800};
    project.dimmers[3] = {"RACK, 3", 1000};
    project.dimmers[4] = {"SPARE", 2400};
    project.instrument_types[2] = {"PAR 64", 500, 1, 2};
    project.instrument_types[3] = {"BROKEN", 0, 2, 3};
    project.comments[2] = "X";
    project.comments[3] = "TOP, HAT";
    project.focus_areas[2] = {"SR, UP", 0, -12, -8};
    project.focus_areas[3] = {"SPARE", 0, 0, 0};
    project.focus_areas[4] = {"", 3, 0, 0};
    project.unit_count = 5;
    // position, type, location, hanging method, circuit, cable run, dimmer, twofer, focus area, color,
    // comment, spare
    project.units[2] = {2, 2, 120, 6, 2, 4, 2, 3, 0, 60, 2, 0};
    project.units[3] = {0, 2, 0, 0, 2, 0, 2, 2, 0, 0, 0, 0};
    project.units[4] = {25, 1, 40, 0, 4, 6, 3, 0, 0, 0, 0, 0};
    project.units[5] = {1, 1, 0, 0, 4, 3, 1, 0, 1, 0, 0, -7};
    return project;
}

struct Table {
    const char* file;
    std::string (*csv)(const Project&);
};
constexpr Table kTables[] = {
    {"units.csv", &UnitsCsv},       {"positions.csv", &PositionsCsv},     {"circuits.csv", &CircuitsCsv},
    {"dimmers.csv", &DimmersCsv},   {"instruments.csv", &InstrumentsCsv}, {"focus-areas.csv", &FocusAreasCsv},
    {"comments.csv", &CommentsCsv},
};

TEST(CsvTest, EveryTableOfASmallProjectAsWrittenByHand) {
    const Project project = ExportProject();
    for (const Table& table : kTables) {
        EXPECT_EQ(table.csv(project), TestDataText("export/" + std::string(table.file))) << table.file;
    }
}

TEST(CsvTest, TablesOfAnEmptyProjectHoldTheirHeaderRowAlone) {
    const Project project = NewProject("12-22-2026");
    for (const Table& table : kTables) {
        const std::string text = table.csv(project);
        EXPECT_EQ(text.find("\r\n"), text.size() - 2) << table.file;
    }
}

TEST(CsvTest, AFieldIsQuotedOnlyWhenItMustBe) {
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {"", ""},
        {"1ST ELECTRIC", "1ST ELECTRIC"},
        {" LEADING", " LEADING"},
        {"BOOM, SL", "\"BOOM, SL\""},
        {"6\" FRESNEL", "\"6\"\" FRESNEL\""},
        {"TWO\r\nLINES", "\"TWO\r\nLINES\""},
    };
    for (const auto& c : cases) EXPECT_EQ(CsvField(c.text), c.field) << c.text;
}

}  // namespace
}  // namespace rigbook::testing
