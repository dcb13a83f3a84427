// Reading CSV as spreadsheets write it (RFC 4180): rows of fields split by a delimiter (a comma, or the
// semicolon or tab that spreadsheets in many countries use), CR LF or LF line ends, a field in double
// quotes holding delimiters, line ends and doubled double quotes. A UTF-8 byte-order mark at the start is
// skipped; empty lines are no rows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rigbook {

struct CsvRow {
    int line = 0;  // the line of the file the row starts on, counted from 1
    std::vector<std::string> fields;
};

struct CsvRead {
    std::vector<CsvRow> rows;
    // Why the text is not CSV, and on which line; empty when it is.
    std::string problem;
    int problem_line = 0;
};

CsvRead ReadCsv(std::string_view text, char delimiter = ',');

}  // namespace rigbook
