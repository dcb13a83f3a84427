// The fuzz targets' checks of the shell's outputs find what they are there to find.
#include "fuzz/output_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rigbook::testing {
namespace {

// Runs small hand-written texts through the print job, CSV and XML checks, each of which answers
// with an empty string for a sound text and with a description of the problem otherwise. A table
// pairs each text with the verdict expected of it, and the loop compares only whether the answer
// is empty, so a row shows that a fault is found but not how it is worded. The rows share no state
// and may stand in any order.
struct Case {
    std::string text;
    bool sound;
};

TEST(OutputChecksTest, PrintJobs) {
    // The length equals the width of 80 passed in the loop, so this is the longest line that still
    // passes; the row with one more X makes 81 and must be refused.
    const std::string full(80, 'X');
    const std::vector<Case> cases = {
        {"HEADING\r\n\r\n" + full + "\r\n\f\r\n", true},
        {"LAST LINE\f\r\n", true},
        {"\f\r\nPAGE 2\r\n\f\r\n", true},
        {"NO FORM FEED\r\n", false},
        {"", false},
        {full + "X\r\n\f\r\n", false},
        {"BARE LF\n\f\r\n", false},
        {"BARE CR\rX\r\n\f\r\n", false},
        {"BELL\a\r\n\f\r\n", false},
        {"DELETE\x7f\r\n\f\r\n", false},
        {"FEED\fIN THE LINE\r\n\f\r\n", false},
    };
    for (const Case& c : cases) EXPECT_EQ(fuzz::PrintJobProblem(c.text, 80).empty(), c.sound) << c.text;
    // The two runs join into one line of 160 characters. A width of 130 shows that the limit comes
    // from the argument, and the message counts lines from 1.
    EXPECT_EQ(fuzz::PrintJobProblem(full + full + "\r\n\f\r\n", 130),
              "line 1: 160 characters on a line 130 wide");
}

TEST(OutputChecksTest, CsvTables) {
    // The heading sets the number of fields, so with two headings a row of one or three fields
    // fails. Quoted fields may hold commas, doubled quotes and line breaks, and the last row needs
    // its CR LF.
    const std::vector<Case> cases = {
        {"UNIT,NAME\r\n1,\"A, B\"\r\n2,\"SAID \"\"HI\"\"\"\r\n", true},
        {"UNIT,NAME\r\n1,\"TWO\r\nLINES\"\r\n", true},
        {"UNIT,NAME\r\n", true},
        {"", false},
        {"UNIT,NAME\r\n1,A,B\r\n", false},
        {"UNIT,NAME\r\n1\r\n", false},
        {"UNIT,NAME\r\n1,\"OPEN\r\n", false},
        {"UNIT,NAME\r\n1,A", false},
    };
    for (const Case& c : cases) EXPECT_EQ(fuzz::CsvTableProblem(c.text).empty(), c.sound) << c.text;
}

TEST(OutputChecksTest, XmlDocuments) {
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // Among the refused bytes, \xc3 alone is a UTF-8 sequence cut short, and \xed\xa0\x80 encodes
    // the surrogate U+D800, which XML does not allow as a character.
    const std::vector<Case> cases = {
        {head + "<svg a=\"1\" b='2'>\n<g><text>A &amp; B &#38; &#x26; \xc3\xa9</text><rect/></g>\n</svg>\n",
         true},
        {"<!-- a plot --><!DOCTYPE svg><svg><![CDATA[<&>]]><?pi x?></svg>", true},
        {head + "<svg><g></svg>", false},
        {head + "<svg></g></svg>", false},
        {head + "<svg/><svg/>", false},
        {head + "<svg a=1/>", false},
        {head + "<svg a=\"1\" a=\"2\"/>", false},
        {head + "<svg a=\"<\"/>", false},
        {head + "<svg>A & B</svg>", false},
        {head + "<svg>&nbsp;</svg>", false},
        {head + "<svg>&#1;</svg>", false},
        {head + "<svg>\x01</svg>", false},
        {head + "<svg>\xc3</svg>", false},
        {head + "<svg>\xed\xa0\x80</svg>", false},
        {head + "<svg>A < B</svg>", false},
        {head + "<svg><!-- a -- b --></svg>", false},
        {head + "<svg>", false},
        {"<svg/>" + head, false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(fuzz::XmlProblem(c.text).empty(), c.sound) << c.text;
}

}  // namespace
}  // namespace rigbook::testing
