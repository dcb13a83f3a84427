// A printer job cut into the pages a PDF sets: form feeds end pages, blank sheets and empty feet go.
#include "pdf/job_pages.h"

#include <gtest/gtest.h>

namespace rigbook::testing {
namespace {

// Checks how a printer job is cut into pages at its form feeds and how wide its longest line is.
// The line end after a form feed does not start a line of the next page. Pages without text are
// dropped, yet a job with no text at all still gives one empty page.
TEST(JobPagesTest, FormFeedsEndPagesAndBlankSheetsAreLeftOut) {
    const struct {
        const char* name;
        std::string job;
        std::vector<JobPage> pages;
    } cases[] = {
        {"empty job", "", {{}}},
        {"one page", "A\r\nB\r\n\f\r\n", {{"A", "B"}}},
        {"two pages", "A\r\n\f\r\nB\r\n\f\r\n", {{"A"}, {"B"}}},
        {"the blank sheet after a section's own form feed", "A\r\n\f\r\n\f\r\n", {{"A"}}},
        {"empty lines at the foot", "A\r\n\r\n\r\n\f\r\n", {{"A"}}},
        {"empty lines at the head stay", "\r\n\r\nA\r\n\f\r\n", {{"", "", "A"}}},
        {"blanks stay where they stand", "A\r\n  B  \r\n\f\r\n", {{"A", "  B  "}}},
        {"a form feed after text on its line", "A\fB\r\nC\r\n\f\r\n", {{"A"}, {"B", "C"}}},
        {"no closing form feed", "A\r\n\f\r\nB\r\n", {{"A"}, {"B"}}},
        {"nothing but form feeds", "\f\r\n\f\r\n", {{}}},
    };
    for (const auto& c : cases) EXPECT_EQ(JobPages(c.job), c.pages) << c.name;
}

TEST(JobPagesTest, TheWidestLineCountsEveryCharacter) {
    // The blanks on both sides of B count, so "  B  " is 5 wide.
    EXPECT_EQ(WidestLine({{"A", "  B  "}, {"CC"}}), 5);
    EXPECT_EQ(WidestLine({{}}), 0);
    // Line ends and the form feed add nothing to the width.
    EXPECT_EQ(WidestLine(JobPages(std::string(130, 'X') + "\r\n\f\r\n")), 130);
}

}  // namespace
}  // namespace rigbook::testing
