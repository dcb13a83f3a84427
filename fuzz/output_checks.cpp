// The checks of printer jobs and exported tables; the XML check is in xml_check.cpp.
#include "fuzz/output_checks.h"

#include "export/csv_reader.h"
#include "model/typed_answer.h"

namespace rigbook::fuzz {

namespace {

// Checks finished output as plain text, knowing nothing of the project behind it. A printer job is
// cut at each CR LF and its lines are judged one by one; a table goes through the CSV reader and
// its rows are measured against the header.
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kJobEnd = "\f\r\n";
constexpr char kFormFeed = '\f';

std::string LineProblem(std::string_view line, int width, int number) {
    const std::string where = "line " + std::to_string(number) + ": ";
    // The form feed is taken off before the width is measured, so 80 characters and a form feed
    // fit a width of 80. A second one is caught in the loop.
    if (!line.empty() && line.back() == kFormFeed) line.remove_suffix(1);
    for (char c : line) {
        if (c == kFormFeed) return where + "a form feed before the end of the line";
        // The caller cut the line at the first CR LF, so one found here stands alone.
        if (c == '\r' || c == '\n') return where + "a line end other than CR LF";
        if (IsControlCharacter(c)) return where + "control character " + std::to_string(static_cast<int>(c));
    }
    if (line.size() > static_cast<size_t>(width)) {
        return where + std::to_string(line.size()) + " characters on a line " + std::to_string(width) +
               " wide";
    }
    return "";
}

}  // namespace

std::string PrintJobProblem(std::string_view job, int width) {
    // An empty job fails here, so the loop below has at least one line.
    if (!job.ends_with(kJobEnd)) return "the job does not end with a form feed and CR LF";
    int number = 1;
    while (!job.empty()) {
        const size_t end = job.find(kLineEnd);
        if (end == std::string_view::npos) return "line " + std::to_string(number) + " has no CR LF";
        if (std::string problem = LineProblem(job.substr(0, end), width, number); !problem.empty())
            return problem;
        job.remove_prefix(end + kLineEnd.size());
        ++number;
    }
    return "";
}

std::string CsvTableProblem(std::string_view csv) {
    const CsvRead read = ReadCsv(csv);
    if (!read.problem.empty())
        return "not CSV at line " + std::to_string(read.problem_line) + ": " + read.problem;
    if (read.rows.empty()) return "no header row";
    if (!csv.ends_with(kLineEnd)) return "the last row does not end with CR LF";
    // The tests above make sure that there is a first row.
    const size_t fields = read.rows.front().fields.size();
    for (const CsvRow& row : read.rows) {
        if (row.fields.size() != fields) {
            return "line " + std::to_string(row.line) + " has " + std::to_string(row.fields.size()) +
                   " fields under a header of " + std::to_string(fields);
        }
    }
    return "";
}

}  // namespace rigbook::fuzz
