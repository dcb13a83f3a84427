// The rows the patch lists print.
#include "reports/dimmer_patch.h"

#include <gtest/gtest.h>

#include <vector>

namespace rigbook {
namespace {

// Checks the text of single patch rows, written through a print stream into a text sink. Each case
// picks the vacant row or the full row by whether it has an entry list, and the whole text must
// match, blanks included. The remark follows from load against capacity: 900 of 2400 is OK, 2400
// of 2400 is CAPACITY, and 10 of 0 is OVERLOAD.
TEST(DimmerRowTest, ColumnsOfTheRows) {
    Project project = NewProject("");
    project.dimmers[1] = {"HOUSE L", 2400};
    project.dimmers[2] = {"", 0};
    project.dimmers[500] = {"SIDE LIGHT", 32767};
    const std::vector<int16_t> eight = {1, 22, 333, 4, 5, 6, 7, 8};
    const std::vector<int16_t> nine = {9, 10, 11, 12, 13, 14, 15, 16, 17};
    // The number with its blanks takes columns 24 to 29, but the second entry starts at column 29,
    // so the row breaks there and resumes after 29 blanks.
    const std::vector<int16_t> first_is_1000 = {1000};
    const std::vector<int16_t> none;
    struct Case {
        const char* name;
        int dimmer;
        const std::vector<int16_t>* entries;  // none: the vacant row
        int load;
        std::string line;
    } cases[] = {
        {"eight entries", 1, &eight, 2400,
         " 1   HOUSE L      2400   1    22   333  4    5    6    7    8    2400  CAPACITY"},
        {"only eight of more entries", 1, &nine, 900,
         " 1   HOUSE L      2400   9    10   11   12   13   14   15   16   900   OK"},
        {"no entries print 0", 2, &none, 10,
         " 2                0      0    0    0    0    0    0    0    0    10    OVERLOAD"},
        {"a load over 32767 whole, dimmer 500", 500, &none, 40000,
         " 500 SIDE LIGHT   32767  0    0    0    0    0    0    0    0    40000 OVERLOAD"},
        {"unit 1000 pushes the rest onto a new line", 1, &first_is_1000, 1000,
         " 1   HOUSE L      2400   1000 \r\n" + std::string(29, ' ') +
             " 0    0    0    0    0    0    0    1000  OK"},
        {"vacant", 1, nullptr, 0, " 1   HOUSE L      2400  VACANT"},
        {"vacant without name or capacity", 2, nullptr, 0, " 2                0     VACANT"},
    };
    for (const Case& c : cases) {
        JobTextSink sink;
        PrintStream out(sink);
        // A fresh sink and stream for each case keep the column count starting at zero.
        if (c.entries == nullptr) {
            WriteVacantDimmer(out, project, c.dimmer);
        } else {
            WriteDimmerRow(out, project, c.dimmer, *c.entries, c.load);
        }
        EXPECT_EQ(sink.text(), c.line) << c.name;
    }
}

}  // namespace
}  // namespace rigbook
