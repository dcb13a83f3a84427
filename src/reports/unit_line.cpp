// The unit line in its two layouts.
#include "reports/unit_line.h"

#include "model/record_lookup.h"
#include "model/stage.h"
#include "model/tenths.h"
#include "text/number_text.h"
#include "ui/banner.h"

namespace rigbook {

namespace {

// Prints one unit as a line of a list, with the columns and text lengths taken from a layout
// table. A list picks its layout once with UnitLineLayoutFor, then calls PrintUnitLine for each
// unit, which wraps WriteUnitLine in the job's page handling. AskUnitListWidth comes earlier, on
// the screen, and its answer chooses the layout.
constexpr int kScreenTitleRow = 3;

// The narrow layout cuts the names to 15 characters and the comment to 11; the wide one prints them whole
// (they are never longer than 17 and 20 characters).
constexpr size_t kWhole = std::string_view::npos;

// A name cut to 15 characters at column 22 ends at 36, clear of the letter at 39; a comment cut to
// 11 at column 69 ends at 79, within the 80 columns.
constexpr UnitLineLayout kNarrowLayout = {
    .column_header = "NUM  TYPE            POSITION      DISTANCE FOC CIRC DIMR COLOR 2FER COMMENT",
    // clang-format off
    .number = 1, .type = 6, .position = 22, .letter = 39, .distance = 40, .focus_area = 46, .circuit = 50,
    .dimmer = 55, .color = 59, .twofer = 64, .comment = 69,
    // clang-format on
    .name_length = 15,
    .comment_length = 11,
};

// A 17-character position name ends at column 42, before the letter at 45, and a 20-character
// comment ends at 99.
constexpr UnitLineLayout kWideLayout = {
    .column_header = "NUM  TYPE                POSITION         DISTANCE  FOC  CIRC  DIMR COLOR 2FER COMMENT",
    // clang-format off
    .number = 1, .type = 6, .position = 26, .letter = 45, .distance = 47, .focus_area = 53, .circuit = 58,
    .dimmer = 63, .color = 70, .twofer = 75, .comment = 80,
    // clang-format on
    .name_length = kWhole,
    .comment_length = kWhole,
};

}  // namespace

const UnitLineLayout& UnitLineLayoutFor(bool wide) {
    // Both layouts are constants of this file, so the returned reference stays valid for the whole
    // print-out.
    return wide ? kWideLayout : kNarrowLayout;
}

void WriteUnitLine(PrintStream& out, const Project& project, int unit_number, const UnitLineLayout& layout) {
    const Unit& unit = UnitOf(project, unit_number);
    const std::string_view type = InstrumentTypeOf(project, unit.instrument_type).name;
    const LoadedPosition position = LoadPosition(project, unit.position);
    const PlaceOnPosition place = LocationOnPosition(unit.position, TenthsToFeet(unit.location));
    out.Column(layout.number).Number(unit_number);
    // substr stops at the end of a shorter name, and a length of npos takes all of it.
    out.Column(layout.type).Text(type.substr(0, layout.name_length));
    out.Column(layout.position).Text(std::string_view(position.name).substr(0, layout.name_length));
    out.Column(layout.letter).Text(std::string_view(&place.letter, 1));
    out.Column(layout.distance).Number(place.distance);
    out.Column(layout.focus_area).Number(unit.focus_area);
    out.Column(layout.circuit).Number(unit.circuit);
    out.Column(layout.dimmer).Number(unit.dimmer);
    out.Column(layout.color).Number(unit.color);
    out.Column(layout.twofer).Number(unit.twofer);
    out.Column(layout.comment).Text(CommentTextOf(project, unit.comment).substr(0, layout.comment_length));
}

bool PrintUnitLine(PrintOut& job, const Project& project, int unit_number, const UnitLineLayout& layout) {
    // Must come before the unit line, since it puts the heading on a new page.
    job.StartDataLine();
    WriteUnitLine(job.out(), project, unit_number, layout);
    return job.EndPagedLine();
}

bool AskUnitListWidth(Session& session, std::string_view screen_title) {
    Screen& screen = session.screen();
    screen.Clear();
    ShowBanner(screen);
    screen.PrintAt(kScreenTitleRow, 1, screen_title);
    return AskWidePrint(session.input, kScreenTitleRow + 1);
}

}  // namespace rigbook
