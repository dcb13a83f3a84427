// The unit line: its two column headers, and the line of one unit in both layouts for each kind of
// position, for names and numbers too wide for their columns.
#include "reports/unit_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/project_builder.h"
#include "support/scripted_session.h"
#include "text/print_stream.h"

namespace rigbook::testing {
namespace {

// Rebuilds each header from the column table alone, so a word out by a single blank fails. Columns
// count from 1: NUM at 1 has no blank before it, and TYPE at 6 follows two blanks, because NUM
// ends in column 3.
TEST(UnitLineTest, HeaderWordsStandAtTheirColumns) {
    struct Word {
        std::string_view text;
        int narrow;
        int wide;
    } words[] = {{"NUM", 1, 1},    {"TYPE", 6, 6},     {"POSITION", 22, 26}, {"DISTANCE", 36, 43},
                 {"FOC", 45, 53},  {"CIRC", 49, 58},   {"DIMR", 54, 64},     {"COLOR", 59, 69},
                 {"2FER", 65, 75}, {"COMMENT", 70, 80}};
    for (bool wide : {false, true}) {
        const std::string_view header = UnitLineLayoutFor(wide).column_header;
        std::string expected;
        for (const Word& word : words) {
            const size_t column = static_cast<size_t>(wide ? word.wide : word.narrow);
            // Pads with blanks up to the column before the word. The table has to stay in rising
            // column order, with room for each word, because resize would also cut off text that
            // already ran past this point.
            expected.resize(column - 1, ' ');
            expected += word.text;
        }
        EXPECT_EQ(header, expected) << (wide ? "130" : "80");
    }
}

// Unit 12 and the records it names; each case changes what it shows.
Project LineProject() {
    Project project = NewProject(std::string(kTestDate));
    // The highest unit number among the cases is 1000, so the count takes it in.
    project.unit_count = 1000;
    // Position 1 lies across the stage and shows L, R or C according to the location. Position 25
    // is upright and 45 runs up and down stage; both show U in the cases.
    project.positions[1] = {"1ST ELECTRIC", 40, 185, -20, -35};
    // This name has 17 characters, two more than the narrow layout keeps, so it prints there as
    // FRONT OF HOUSE. The name of instrument type 2 is as long and is cut the same way.
    project.positions[3] = {"FRONT OF HOUSE BR", 30, 200, -15, 200};
    project.positions[25] = {"BOOM SR", 16, 0, -18, 5};
    project.positions[45] = {"LADDER SL", 120, 0, 18, 10};
    project.instrument_types[1] = {"6X9 ERS", 1000, 12, 1};
    project.instrument_types[2] = {"8 INCH FRESNEL 2K", 2000, 4, 5};
    // The narrow layout keeps eleven characters of a comment, which leaves GOBO: BREAK of this
    // one; the wide layout prints it whole.
    project.comments[1] = "GOBO: BREAKUP";
    project.comments[2] = "TEMPLATE R77733 BLUE";
    return project;
}

TEST(UnitLineTest, LinesInBothLayouts) {
    // Location and twofer are left out and print as 0, which puts the base unit at the centre.
    const Unit base = MakeUnit({.position = 1,
                                .instrument_type = 1,
                                .circuit = 7,
                                .dimmer = 9,
                                .focus_area = 3,
                                .color = 2,
                                .comment = 1});
    struct Case {
        const char* name;
        int number;
        Unit unit;
        bool wide;
        std::string line;
    };
    // Each change is made to a copy, so base and the other cases keep their values.
    auto with = [&](auto change) {
        Unit unit = base;
        change(unit);
        return unit;
    };
    // Locations are in tenths of a foot: 87 prints as 8.7, and -120 as R 12, with the sign turned
    // into the letter and no point for whole feet. A field that reaches the next one's column
    // breaks the line: after 112.5 comes CR LF, and the focus area goes on below at its usual
    // column. The last field has no CR LF after it, so ending the line is left to the caller.
    const std::vector<Case> cases = {
        {"stage left, 87 tenths", 12, with([](Unit& u) { u.location = 87; }), false,
         " 12  6X9 ERS         1ST ELECTRIC     L 8.7   3   7    9   2    0   GOBO: BREAK"},
        {"stage right", 12, with([](Unit& u) { u.location = -120; }), false,
         " 12  6X9 ERS         1ST ELECTRIC     R 12    3   7    9   2    0   GOBO: BREAK"},
        {"centre at 0 feet", 12, base, false,
         " 12  6X9 ERS         1ST ELECTRIC     C 0     3   7    9   2    0   GOBO: BREAK"},
        {"upright at 0 feet", 12, with([](Unit& u) { u.position = 25; }), false,
         " 12  6X9 ERS         BOOM SR          U 0     3   7    9   2    0   GOBO: BREAK"},
        {"up and down stage at 112.5 feet, narrow", 12,
         with([](Unit& u) { u.position = 45, u.location = 1125; }), false,
         " 12  6X9 ERS         LADDER SL        U 112.5 \r\n"
         "                                              3   7    9   2    0   GOBO: BREAK"},
        {"up and down stage at 112.5 feet, wide", 12,
         with([](Unit& u) { u.position = 45, u.location = 1125; }), true,
         " 12  6X9 ERS             LADDER SL          U  112.5 \r\n"
         "                                                     3    7    9      2    0   GOBO: BREAKUP"},
        {"four-digit colour, narrow", 12, with([](Unit& u) { u.color = 4500, u.twofer = 13; }), false,
         " 12  6X9 ERS         1ST ELECTRIC     C 0     3   7    9   4500 \r\n"
         "                                                                13  GOBO: BREAK"},
        {"four-digit colour, wide", 12, with([](Unit& u) { u.color = 4500, u.twofer = 13; }), true,
         " 12  6X9 ERS             1ST ELECTRIC       C  0     3    7    9      4500 \r\n"
         "                                                                           13  GOBO: BREAKUP"},
        {"long names, narrow", 12,
         with([](Unit& u) { u.position = 3, u.instrument_type = 2, u.comment = 2; }), false,
         " 12  8 INCH FRESNEL  FRONT OF HOUSE   C 0     3   7    9   2    0   TEMPLATE R7"},
        {"long names, wide", 12, with([](Unit& u) { u.position = 3, u.instrument_type = 2, u.comment = 2; }),
         true,
         " 12  8 INCH FRESNEL 2K   FRONT OF HOUSE BR  C  0     3    7    9      2    0   TEMPLATE R77733 "
         "BLUE"},
        // A dimmer of three digits reaches the colour's column in 80 columns only.
        {"three-digit dimmer, narrow", 12, with([](Unit& u) { u.dimmer = 250; }), false,
         " 12  6X9 ERS         1ST ELECTRIC     C 0     3   7    250 \r\n"
         "                                                           2    0   GOBO: BREAK"},
        {"three-digit dimmer, wide", 12, with([](Unit& u) { u.dimmer = 250; }), true,
         " 12  6X9 ERS             1ST ELECTRIC       C  0     3    7    250    2    0   GOBO: BREAKUP"},
        {"four-digit unit number", 1000, base, false,
         " 1000 \r\n"
         "     6X9 ERS         1ST ELECTRIC     C 0     3   7    9   2    0   GOBO: BREAK"},
        // The move to the comment's column is made even for no comment.
        {"no comment", 12, with([](Unit& u) { u.comment = 0; }), false,
         " 12  6X9 ERS         1ST ELECTRIC     C 0     3   7    9   2    0   "},
    };
    // One project serves all the cases. Each case replaces the whole record at its own number, so
    // nothing of an earlier unit shows in a later line.
    Project project = LineProject();
    for (const Case& c : cases) {
        project.units[c.number] = c.unit;
        // A new sink and stream for each case keep its text apart and start it at the first
        // column.
        JobTextSink sink;
        PrintStream out(sink);
        // The stream's width and the layout are separate settings and have to agree, as a wide
        // line with long names runs past 80 characters.
        out.set_width(c.wide ? PrintStream::kWideWidth : PrintStream::kNarrowWidth);
        WriteUnitLine(out, project, c.number, UnitLineLayoutFor(c.wide));
        EXPECT_EQ(sink.text(), c.line) << c.name;
    }
}

}  // namespace
}  // namespace rigbook::testing
