// The changes between two versions of a project as CSV (RFC 4180, CR LF), for a spreadsheet: a header
// "record,number,field,old,new" and one row per changed field, in the order of the work notes.
#pragma once

#include <string>

#include "model/changes.h"
#include "model/project.h"

namespace rigbook {

// A field is named by the column of the exported tables that holds it; a unit hung or struck whole is one
// row, "added" with its instrument type's name as the new value, or "removed" with it as the old one.
// Values are as the project file stores them: numbers as plain decimals, places and heights held in
// tenths of a foot as feet with one decimal (stage left and downstage positive), texts as they stand.
std::string ChangesCsv(const Project& old_project, const Project& new_project, const ProjectChanges& changes);

}  // namespace rigbook
