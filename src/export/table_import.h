// A CSV table read back into a project: the header names the columns (the export's names, any order, case
// aside), each row writes the record its number column names (or, for positions, instrument types and focus
// areas, the record its name finds), and every cell is checked as the entry screens check a typed answer.
// All or nothing: one refused cell and the project is left as it was.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/project.h"

namespace rigbook {

enum class CsvTable { kUnits, kPositions, kCircuits, kDimmers, kInstruments, kFocusAreas, kComments };

struct ImportOptions {
    // The table becomes exactly the rows given: the records no row names are cleared, and the count of
    // circuits, dimmers or units is the highest number given.
    bool replace = false;
    char delimiter = ',';
};

// One refused cell, row or column: the line of the file (the header is line 1), the column (empty when the
// problem is the row's or the file's), and why.
struct ImportProblem {
    int line = 0;
    std::string column;
    std::string reason;
    bool operator==(const ImportProblem&) const = default;
};

struct ImportOutcome {
    std::vector<ImportProblem> problems;  // empty: the project holds the import
    int updated = 0;                      // records that were there and changed
    int added = 0;                        // records that were not there (or not in use) before
    int cleared = 0;                      // records cleared by --replace
    std::vector<std::string> ignored;     // the columns the export works out, given and left aside
    std::vector<std::string> cut;         // text columns where a text was cut to its longest
};

// Reads the CSV text into the table of the project; on any problem the project is not changed.
ImportOutcome ImportCsv(Project& project, CsvTable table, std::string_view text,
                        const ImportOptions& options);

// The problems as standard error lists them, a line each: "UNITS.CSV:12: COLOR: 10000 IS ABOVE THE LIMIT
// 9999"; at most 20, then "AND n MORE".
std::string ImportProblemList(std::string_view file, const std::vector<ImportProblem>& problems);

// The one line of a good import: "UNITS: 40 UPDATED, 12 ADDED; IGNORED: LOAD".
std::string ImportSummary(CsvTable table, const ImportOutcome& outcome, bool replace);

}  // namespace rigbook
