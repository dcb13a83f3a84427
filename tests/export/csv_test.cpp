// The CSV tables of a small project compared whole with files written by hand, and the quoting of a field.
#include "export/csv.h"

#include <gtest/gtest.h>

#include <string>

#include "fixtures/project_builder.h"
#include "fixtures/project_fixtures.h"
#include "support/disk_fixtures.h"

namespace rigbook::testing {
namespace {

// The small project of the file tests (a position named "BOOM, SL", a dimmer without a name) with an
// upright boom, an undefined type, a circuit not placed, a unit not placed that still loads its circuit
// and dimmer, a one-letter comment that counts as none, dimmers at capacity, over it and vacant, a unit's
// spare field, and focus areas to each side, named but not in use, and in use without a name.
Project ExportProject() {
    ProjectBuilder project(SmallProject());
    project.Position(3, {.name = "OLD PIPE", .height = 100});
    project.Position(25, {.name = "SR BOOM", .length = 12});
    project.Circuit(4, {.position = 25, .location = 40, .offset = 2});
    project.Dimmer(2, {.name = "RACK 2", .capacity = 800});
    project.Dimmer(3, {.name = "RACK, 3", .capacity = 1000});
    project.Dimmer(4, {.name = "SPARE", .capacity = 2400});
    project.InstrumentType(2, {.name = "PAR 64", .wattage = 500, .stock = 1, .frame_size = 2});
    project.InstrumentType(3, {.name = "BROKEN", .stock = 2, .frame_size = 3});
    project.Comment(2, "X");
    project.Comment(3, "TOP, HAT");
    project.FocusArea(2, {.name = "SR, UP", .off_center = -12, .up_down = -8});
    project.FocusArea(3, {.name = "SPARE"});
    project.FocusArea(4, {.name = "", .height = 3});
    project.Unit(2, {.position = 2,
                     .instrument_type = 2,
                     .location = 120,
                     .hanging_method = 6,
                     .circuit = 2,
                     .cable_run = 4,
                     .dimmer = 2,
                     .twofer = 3,
                     .color = 60,
                     .comment = 2});
    project.Unit(3, {.position = 0, .instrument_type = 2, .circuit = 2, .dimmer = 2, .twofer = 2});
    project.Unit(
        4, {.position = 25, .instrument_type = 1, .location = 40, .circuit = 4, .cable_run = 6, .dimmer = 3});
    project.Unit(5, {.position = 1,
                     .instrument_type = 1,
                     .circuit = 4,
                     .cable_run = 3,
                     .dimmer = 1,
                     .focus_area = 1,
                     .spare = -7});
    return project.Build();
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
