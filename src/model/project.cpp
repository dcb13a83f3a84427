// Start-up contents of a project and the unit field access by number.
#include "model/project.h"

#include <cassert>

namespace rigbook {

// Gives access to a unit's fields by enumerator and builds the starting state of a project. The
// non-const Field returns a reference, so a caller can read or write a field chosen at run time,
// and the const overload reuses its switch. NewProject fills in title, date and the records 0,
// leaving all other records at their defaults.
int16_t& Unit::Field(UnitField field) {
    switch (field) {
        case UnitField::kPosition: return position;
        case UnitField::kInstrumentType: return instrument_type;
        case UnitField::kLocation: return location;
        case UnitField::kHangingMethod: return hanging_method;
        case UnitField::kCircuit: return circuit;
        case UnitField::kCableRun: return cable_run;
        case UnitField::kDimmer: return dimmer;
        case UnitField::kTwofer: return twofer;
        case UnitField::kFocusArea: return focus_area;
        case UnitField::kColor: return color;
        case UnitField::kComment: return comment;
        case UnitField::kSpare: return spare;
    }
    assert(false && "unknown unit field");
    return spare;
}

int16_t Unit::Field(UnitField field) const {
    // The cast is harmless to a const unit because the other overload only selects a member, and
    // the value is copied out before returning.
    return const_cast<Unit&>(*this).Field(field);
}

void SetReservedRecords(Project& project) {
    // Length 1 sets this record apart from an unused position, which has length 0.
    project.positions[0] = {std::string(kPositionZeroName), 1, 0, 0, 0};
    project.circuits[0] = {};
    project.dimmers[0] = {std::string(kDimmerZeroName), 0};
    project.instrument_types[0] = {std::string(kInstrumentTypeZeroName), 0, 0, 0};
    project.focus_areas[0] = {std::string(kFocusAreaZeroName), 0, 0, 0};
    project.comments[0].clear();
    project.units[0] = {};
}

Project NewProject(std::string date) {
    Project project;
    project.title = std::string(kNoNameTitle);
    project.date = std::move(date);
    SetReservedRecords(project);
    return project;
}

std::string_view TitleName(std::string_view project_title) {
    // "PROJECT TITLE = HAMLET" gives "HAMLET", while a title without the prompt, such as the
    // no-name one, comes back whole. The result is a view into the caller's characters and must
    // not outlive them.
    if (project_title.starts_with(kTitlePrompt)) project_title.remove_prefix(kTitlePrompt.size());
    return project_title;
}

}  // namespace rigbook
