// The table words.
#include "export/csv_tables.h"

namespace rigbook {

// Both functions walk kCsvTables in its order, so a new entry there is found and listed without a
// change here; case matters in a word.
const CsvTableEntry* FindCsvTable(std::string_view word) {
    for (const CsvTableEntry& entry : kCsvTables) {
        if (entry.word == word) return &entry;
    }
    return nullptr;
}

std::string CsvTableList() {
    std::string list;
    for (const CsvTableEntry& entry : kCsvTables) {
        if (!list.empty()) list += ", ";
        list += entry.word;
    }
    return list;
}

}  // namespace rigbook
