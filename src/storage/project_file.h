// The project file: the saved part of a project as text records, written and read back item for item.
// Pure functions on a project and a stream or a text; nothing here touches the disk.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "model/project.h"

namespace rigbook {

// The records every file holds whatever the counts: the counts, 50 positions, 50 instrument types,
// 50 focus areas and 50 comments.
inline constexpr int kFixedProjectRecords = 201;

// How many records the file of a project holds: 201 + circuits + dimmers + 12 x units.
int ProjectFileRecords(const Project& project);

// The file text of a project: one record a line, CR LF line ends, texts in double quotes. A project whose
// counts lie outside their tables gives the counts record alone.
std::string ProjectFileText(const Project& project);

// Writes the file text of a project; true when the stream took every record. A project whose counts lie
// outside their tables is not written at all.
bool WriteProjectFile(const Project& project, std::ostream& out);

// What reading a file gives: the project as the file leaves it, or why the file was refused.
struct ProjectFileRead {
    std::optional<Project> project;
    std::string refusal;  // in the program's own capitals, for example "FILE ENDS TOO EARLY"
    // More about the refusal where the row of the screen has no room for it: for a text too long, its field
    // and limit ("POSITION NAME TAKES AT MOST 12 CHARACTERS"). The shell tells it after the refusal.
    std::string detail;
};

// Reads a file text over a copy of the current project: the title, the date and the records 0 stay as the
// current project holds them; circuits, dimmers and units beyond the file's counts are those of a fresh
// program. A file with a bad item, a count outside its table, a record number outside its table or a text
// longer than its entry screen takes or holding a control character is refused whole.
ProjectFileRead ReadProjectFileText(std::string_view text, const Project& current);

// Reads the whole stream, then as ReadProjectFileText.
ProjectFileRead ReadProjectFile(std::istream& in, const Project& current);

}  // namespace rigbook
