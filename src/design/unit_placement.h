// The field editors that place a unit on the design screen: the position it hangs on and its place along
// that position. Like the other field editors, each stores its answer at once, shows it, and returns the
// step that follows.
#pragma once

#include "design/design_state.h"

namespace rigbook {

// "POSITION ": the position the unit hangs on; position 0 ends the unit.
DesignStep PositionEditor(DesignState& state);
// The place along the unit's position, asked as its kind of position needs.
DesignStep LocationEditor(DesignState& state);

}  // namespace rigbook
