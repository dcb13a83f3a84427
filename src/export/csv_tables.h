// The tables the export writes and the import reads, by the word the commands take.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "export/csv.h"
#include "export/table_import.h"

namespace rigbook {

struct CsvTableEntry {
    std::string_view word;  // "units", "focus-areas"
    CsvTable table;
    std::string (*csv)(const Project& project);
    std::string_view contents;  // for the help
};

inline constexpr std::array kCsvTables = {
    CsvTableEntry{"units", CsvTable::kUnits, &UnitsCsv,
                  "the units on a position: place, patch, focus, colour, comment and spare"},
    CsvTableEntry{"positions", CsvTable::kPositions, &PositionsCsv, "the positions in use"},
    CsvTableEntry{"circuits", CsvTable::kCircuits, &CircuitsCsv,
                  "the circuits placed on a position, with their loads"},
    CsvTableEntry{"dimmers", CsvTable::kDimmers, &DimmersCsv,
                  "every dimmer with its load, patched circuits and status"},
    CsvTableEntry{"instruments", CsvTable::kInstruments, &InstrumentsCsv,
                  "the instrument types with in use, available and rental"},
    CsvTableEntry{"focus-areas", CsvTable::kFocusAreas, &FocusAreasCsv, "the focus areas in use or named"},
    CsvTableEntry{"comments", CsvTable::kComments, &CommentsCsv, "the comment texts by code"},
};

// The entry of a table word; nothing for a word that names none.
const CsvTableEntry* FindCsvTable(std::string_view word);

// The table words joined by ", ", as messages name the valid choices.
std::string CsvTableList();

}  // namespace rigbook
