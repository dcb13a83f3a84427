// The CSV reader: fields, quotes, line ends, delimiters, the byte-order mark, and the texts it refuses.
#include "export/csv_reader.h"

#include <gtest/gtest.h>

namespace rigbook::testing {
namespace {

using Fields = std::vector<std::string>;

TEST(CsvReaderTest, RowsAndTheLinesTheyStartOn) {
    const struct {
        const char* name;
        std::string text;
        char delimiter;
        std::vector<CsvRow> rows;
    } cases[] = {
        {"CR LF", "A,B\r\n1,2\r\n", ',', {{1, {"A", "B"}}, {2, {"1", "2"}}}},
        {"LF, no line end at the end", "A,B\n1,2", ',', {{1, {"A", "B"}}, {2, {"1", "2"}}}},
        {"empty fields", ",\r\n,x,\r\n", ',', {{1, {"", ""}}, {2, {"", "x", ""}}}},
        {"quoted delimiter, quote and line end",
         "\"BOOM, SL\",\"6\"\" FRESNEL\",\"TWO\r\nLINES\"\r\nnext\r\n",
         ',',
         {{1, {"BOOM, SL", "6\" FRESNEL", "TWO\r\nLINES"}}, {3, {"next"}}}},
        {"semicolons, commas inside",
         "A;B\r\n12,5;\"X;Y\"\r\n",
         ';',
         {{1, {"A", "B"}}, {2, {"12,5", "X;Y"}}}},
        {"tabs", "A\tB\n1 2\t3\n", '\t', {{1, {"A", "B"}}, {2, {"1 2", "3"}}}},
        {"byte-order mark",
         "\xEF\xBB\xBFUNIT,COLOR\r\n1,2\r\n",
         ',',
         {{1, {"UNIT", "COLOR"}}, {2, {"1", "2"}}}},
        {"empty lines are no rows", "A\r\n\r\n1\r\n\r\n", ',', {{1, {"A"}}, {3, {"1"}}}},
        {"a quote inside an unquoted field is kept", "6\" PAR,x\r\n", ',', {{1, {"6\" PAR", "x"}}}},
        {"a lone CR is part of a field", "A\rB,C\n", ',', {{1, {"A\rB", "C"}}}},
        {"nothing", "", ',', {}},
    };
    for (const auto& c : cases) {
        const CsvRead read = ReadCsv(c.text, c.delimiter);
        // An empty problem is how the reader says it took the text, which must hold even for the
        // text without rows.
        EXPECT_EQ(read.problem, "") << c.name;
        // The loop below indexes both vectors, so a difference in size has to end the test here.
        ASSERT_EQ(read.rows.size(), c.rows.size()) << c.name;
        for (size_t r = 0; r < c.rows.size(); ++r) {
            EXPECT_EQ(read.rows[r].line, c.rows[r].line) << c.name << " row " << r;
            EXPECT_EQ(read.rows[r].fields, c.rows[r].fields) << c.name << " row " << r;
        }
    }
}

TEST(CsvReaderTest, TextThatIsNoCsvIsRefusedWithItsLine) {
    const struct {
        std::string text;
        int line;
        const char* problem;
    } cases[] = {
        {"A\r\n\"open\r\nstill open", 2, "QUOTE NOT CLOSED"},
        {"A,B\r\n\"closed\"x,1\r\n", 2, "TEXT AFTER A CLOSING QUOTE"},
        {"A\r\n\"two\r\nlines\" and more\r\n", 3, "TEXT AFTER A CLOSING QUOTE"},
    };
    for (const auto& c : cases) {
        const CsvRead read = ReadCsv(c.text);
        EXPECT_EQ(read.problem, c.problem) << c.text;
        EXPECT_EQ(read.problem_line, c.line) << c.text;
    }
}

}  // namespace
}  // namespace rigbook::testing
