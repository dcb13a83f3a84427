// The project's tables as CSV for spreadsheets and other tools (RFC 4180): a header row, fields separated
// by commas, a field holding a comma, a double quote or a line end put in double quotes (a double quote
// inside written twice), CR LF after every row. Whole numbers as plain decimals, feet with one decimal,
// direction words without their trailing blank.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "model/project.h"

namespace rigbook {

// One field as it stands in a row.
std::string CsvField(std::string_view text);

// The rows of one table, from its header row on.
class CsvText {
public:
    explicit CsvText(std::initializer_list<std::string_view> header);

    CsvText& Add(std::string_view text);
    CsvText& Add(int number);
    // Feet with one decimal: 12.0, -2.5.
    CsvText& AddFeet(double feet);
    // A direction word as the screens show it, without its trailing blank.
    CsvText& AddWord(std::string_view word);
    void EndRow();
    std::string Take() { return std::move(text_); }

private:
    std::string text_;
    bool row_started_ = false;
};

// The units in use (those on a position): where each hangs, how it is patched, its focus, colour and
// comment (its text and its code), and the spare field.
std::string UnitsCsv(const Project& project);
// The positions in use, 1 to 50.
std::string PositionsCsv(const Project& project);
// The circuits placed on a position, with the load the plot puts on each.
std::string CircuitsCsv(const Project& project);
// Every dimmer 1 to the dimmer count with its load, the circuits patched to it and its status.
std::string DimmersCsv(const Project& project);
// The defined instrument types with the units of each in use, and what that leaves in stock or to rent.
std::string InstrumentsCsv(const Project& project);
// The focus areas in use or named, with their sides and directions as the positions have them.
std::string FocusAreasCsv(const Project& project);
// The comment texts that are not empty, by comment code.
std::string CommentsCsv(const Project& project);

}  // namespace rigbook
