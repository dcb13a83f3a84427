// The unit line of the unit lists (the schedule by number, the list in dimmer order): one unit's type,
// position, place along the position, focus area, circuit, dimmer, colour, twofer partner and comment, in
// an 80- or a 130-column layout with its column header.
#pragma once

#include <string_view>

#include "model/project.h"
#include "reports/print_out.h"
#include "text/print_stream.h"
#include "ui/session.h"

namespace rigbook {

// Where a layout puts the items of the line, by column (from 1), and how much of each name it prints.
struct UnitLineLayout {
    std::string_view column_header;
    int number;
    int type;
    int position;
    int letter;
    int distance;
    int focus_area;
    int circuit;
    int dimmer;
    int color;
    int twofer;
    int comment;
    size_t name_length;     // of the type and position names
    size_t comment_length;  // of the comment text
};

// The layout a wide or a narrow print-out uses.
const UnitLineLayout& UnitLineLayoutFor(bool wide);

// Writes the items of unit u's line, without its line end. Numbers that are wider than their column push
// the rest of the line on, onto the next line where they must.
void WriteUnitLine(PrintStream& out, const Project& project, int unit_number, const UnitLineLayout& layout);

// One data line of a paged unit list: the heading when the page is new, the unit line and its line end,
// one look for the stop key, and the count of the page (its form feed after 50 lines). True when a key was
// waiting; what it stops is the list's to decide.
bool PrintUnitLine(PrintOut& job, const Project& project, int unit_number, const UnitLineLayout& layout);

// The first screen of a unit list: the screen cleared, the banner, the list's title on row 3 and the
// question that offers 130 columns under it. True for a wide list.
bool AskUnitListWidth(Session& session, std::string_view screen_title);

}  // namespace rigbook
