// What the shell's outputs must be, whatever project they were made from: checks of a printer job, an
// exported CSV table and an SVG document. Each returns what is wrong, empty when the text passes.
#pragma once

#include <string>
#include <string_view>

namespace rigbook::fuzz {

// A printer job at its width (80 or 130): every line ends in CR LF and holds at most `width` characters; no
// control character but the form feed, which stands last on its line; the job ends with a form feed and
// its CR LF.
std::string PrintJobProblem(std::string_view job, int width);

// An exported table: CSV that the CSV reader takes, a header row, and every row with the header's number of
// fields; CR LF after the last row.
std::string CsvTableProblem(std::string_view csv);

// A well-formed XML document in UTF-8: only characters XML can hold (no control character but tab, line
// feed and carriage return), one root element, every tag closed in order, attributes quoted and each named
// once per element, and "&" and "<" only as markup or escaped.
std::string XmlProblem(std::string_view document);

}  // namespace rigbook::fuzz
