// The work notes: the whole print-out of two nights of a small show against a text written by hand, the
// same notes as plain lines for version control, the notes of two equal projects, and the paging.
#include "reports/work_notes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/disk_fixtures.h"
#include "support/show_versions.h"

namespace rigbook::testing {
namespace {

std::string Notes(const Project& old_project, const Project& new_project, NotesLayout layout) {
    return WorkNotes(old_project, new_project, CompareProjects(old_project, new_project), "TUESDAY",
                     "WEDNESDAY", layout);
}

// The heading of the notes from Tuesday to Wednesday, lines ending as given.
std::string Heading(const std::string& line_end) {
    return "                   CHANGES FROM TUESDAY TO WEDNESDAY       12-22-2026" + line_end +
           "A NO NAME PROJECT" + line_end + "** RIGBOOK - PAPERWORK OF THE THEATRE LIGHTING DESIGNER **" +
           line_end + std::string(79, '=') + line_end;
}

TEST(WorkNotesTest, TheNotesFromTuesdayToWednesday) {
    EXPECT_EQ(Notes(TuesdayShow(), WednesdayShow(), NotesLayout::kPrinted), TestDataText("work_notes.txt"));
}

TEST(WorkNotesTest, PlainLinesForVersionControl) {
    std::string expected;
    for (char c : TestDataText("work_notes.txt")) {
        if (c != '\r') expected += c;
    }
    const std::string kFormFeedLine = "\f\n";
    ASSERT_TRUE(expected.ends_with(kFormFeedLine));
    expected.resize(expected.size() - kFormFeedLine.size());
    EXPECT_EQ(Notes(TuesdayShow(), WednesdayShow(), NotesLayout::kPlain), expected);
}

TEST(WorkNotesTest, TwoEqualProjectsGiveTheHeadingAndNoChanges) {
    EXPECT_EQ(Notes(TuesdayShow(), TuesdayShow(), NotesLayout::kPrinted),
              Heading("\r\n") + "NO CHANGES\r\n\f\r\n");
    EXPECT_EQ(Notes(TuesdayShow(), TuesdayShow(), NotesLayout::kPlain), Heading("\n") + "NO CHANGES\n");
}

TEST(WorkNotesTest, APrintedPageHoldsFiftyLinesUnderItsHeading) {
    // Sixty units recoloured on one position: a blank line and its label, sixty unit lines, a blank line
    // and the counts, 64 lines in all; the first page ends after the 48th unit.
    Project old_project = TuesdayShow();
    old_project.unit_count = 60;
    for (int u = 1; u <= 60; ++u)
        old_project.units[u] = {1, 1, static_cast<int16_t>(u), 0, 0, 0, 0, 0, 0, 7, 0, 0};
    Project new_project = old_project;
    for (int u = 1; u <= 60; ++u) new_project.units[u].color = 8;

    const std::string printed = Notes(old_project, new_project, NotesLayout::kPrinted);
    std::vector<std::string> pages;
    for (size_t start = 0, end; (end = printed.find("\f\r\n", start)) != std::string::npos; start = end + 3) {
        pages.push_back(printed.substr(start, end - start));
    }
    ASSERT_EQ(pages.size(), 2u);
    auto lines = [](const std::string& page) {
        int count = 0;
        for (size_t at = page.find("\r\n"); at != std::string::npos; at = page.find("\r\n", at + 2)) ++count;
        return count;
    };
    for (const std::string& page : pages) EXPECT_TRUE(page.starts_with(Heading("\r\n")));
    EXPECT_EQ(lines(pages[0]), 4 + 50);
    EXPECT_EQ(lines(pages[1]), 4 + 14);
    EXPECT_TRUE(pages[0].ends_with("UNIT  48  COLOR 7 -> 8 \r\n"));
    EXPECT_TRUE(pages[1].ends_with("UNITS ADDED 0  REMOVED 0  MOVED 0  CHANGED 60 \r\n"));

    // Plain notes run on under one heading.
    const std::string plain = Notes(old_project, new_project, NotesLayout::kPlain);
    EXPECT_EQ(plain.find('\f'), std::string::npos);
    EXPECT_EQ(plain.find("CHANGES FROM"), plain.rfind("CHANGES FROM"));
}

}  // namespace
}  // namespace rigbook::testing
