// The records a stored number names, looked up safely: a number outside its table names an
// empty record, so that no number from the user or a project file is ever used as an index unchecked.
#pragma once

#include <string_view>

#include "model/project.h"

namespace rigbook {

// Every lookup gives the table's own record for numbers 0 to the table's end (record 0 holds its fixed
// contents: position 0 is "NOT USED", dimmer 0 "UNASSIGNED"), and an empty record for any other number.

const Position& PositionOf(const Project& project, int number);
const Circuit& CircuitOf(const Project& project, int number);
// The instrument type of a code; codes without an inventory record give an empty type of 0 W.
const InstrumentType& InstrumentTypeOf(const Project& project, int code);
const Dimmer& DimmerOf(const Project& project, int number);
const FocusArea& FocusAreaOf(const Project& project, int number);
// A unit by number; a number outside the table names an empty unit.
const Unit& UnitOf(const Project& project, int number);
// The name of a hanging method code; empty for a code without one.
std::string_view HangingMethodName(int code);
// Whether a comment number has a record (0 to 50).
bool IsCommentNumber(int number);
// How many units, circuits and dimmers exist, kept within their tables: loops over them never trust a
// count further than the table reaches.
int ExistingUnits(const Project& project);
int ExistingCircuits(const Project& project);
int ExistingDimmers(const Project& project);
// The text of a comment code: empty for 0 and for numbers without a record.
std::string_view CommentTextOf(const Project& project, int number);

}  // namespace rigbook
