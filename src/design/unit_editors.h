// The field editors of a unit's type, patch, focus, color, comment, hanging method and twofer on the design
// screen (its position and its place are placed by unit_placement.h). Each asks for one entry, checks it
// against the venue, stores it at once, shows it, and returns the step that follows: the next editor while
// a new unit is entered, the unit review after an edit from the field menu, or wherever its keys lead.
#pragma once

#include "design/design_state.h"

namespace rigbook {

// "INSTRUMENT TYPE ".
DesignStep InstrumentTypeEditor(DesignState& state);
// "CIRCUIT ", with the load warning while it is typed; the cable run follows.
DesignStep CircuitEditor(DesignState& state);
// "DIMMER ".
DesignStep DimmerEditor(DesignState& state);
// "FOCUS ".
DesignStep FocusAreaEditor(DesignState& state);
// "COLOR ".
DesignStep ColorEditor(DesignState& state);
// "COMMENT ", with the comment's text when it has none yet.
DesignStep CommentEditor(DesignState& state);
// "TEXT OF COMMENT?": the text of the unit's comment number, shared by every unit with that number.
DesignStep CommentTextEditor(DesignState& state);
// "HANGING METHOD?", chosen from the list of methods on rows 17-20.
DesignStep HangingMethodEditor(DesignState& state);
// "TWOFER": the unit's twofer partner, with the twofer check.
DesignStep TwoferEditor(DesignState& state);

}  // namespace rigbook
