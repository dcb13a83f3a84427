// A finished printer job cut into its pages: the text between form feeds, line by line without the line
// ends, so that each page can be set on a sheet of its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rigbook {

// The lines of one page of a job, each exactly as printed from column 1.
using JobPage = std::vector<std::string>;

// The pages of a job. A form feed ends a page, and the line end that follows it belongs to it (it only
// brings the paper to the top of the next sheet); the last form feed ends the last page. Empty lines at
// the foot of a page print nothing and are left out. A sheet the printer would feed out blank (a print-out
// that ends each section with its own form feed, then the job's closing one) is left out too, though a job
// always keeps one page.
std::vector<JobPage> JobPages(std::string_view job);

// The widest line of the pages, in columns.
int WidestLine(const std::vector<JobPage>& pages);

}  // namespace rigbook
