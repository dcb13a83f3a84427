// The global changes as edits of the units of a project, each made at once over units 1 to the unit count,
// placed or not. They touch only the units and the unit count, never the venue or the comment texts.
#pragma once

#include "model/project.h"

namespace rigbook {

// Clears one kind of assignment from every unit.
void ClearDimmers(Project& project);
void ClearCircuitsAndCableRuns(Project& project);
void ClearColors(Project& project);
void ClearTwofers(Project& project);
// Clears the units' comment codes; the comment texts stay for the comment listing.
void ClearComments(Project& project);

// Every unit of the old instrument type gets the new one.
void ReplaceInstrumentType(Project& project, int old_type, int new_type);
// Every unit of the old color gets the new one.
void ReplaceColor(Project& project, int old_color, int new_color);

// How many more units the plot has room for.
int FreeUnitRoom(const Project& project);

// Appends a copy of each of the units low to high, in order, hung on the given position: the copies keep
// type, location, hanging method, focus area, color and comment, and start without circuit, cable run,
// dimmer or twofer partner. The range is fixed before the first copy, so no copy is copied again. A copy
// that the plot has no room for copies nothing and returns false.
bool CopyUnitsToPosition(Project& project, int low, int high, int position);

// Takes every unit off the plot: the unit count becomes 0 and the units beyond it are never read again,
// so the design screen opens unit 1 afresh and a save writes no units.
void ClearPlot(Project& project);

}  // namespace rigbook
