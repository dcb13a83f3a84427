// The layout rules of printed lines, on a printer job's text and on the screen.
#include "text/print_stream.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ui/screen_sink.h"

namespace rigbook {
namespace {

// Checks where a PrintStream breaks lines, places columns and zones, and counts its position. Most
// checks send items through the stream into a JobTextSink and compare the complete text, line ends
// included. The last one sends them through a ScreenSink instead, where line ends show up as
// scrolled rows. Widths 80 and 130 are both covered because the last usable zone depends on the
// width.
std::string Repeat(char c, int count) {
    return std::string(count, c);
}

TEST(PrintStreamTest, LayoutRules) {
    // The lambdas below capture these two strings by reference, so they must outlive the loop that
    // runs the cases.
    const std::string a79 = Repeat('A', 79);
    const std::string a80 = Repeat('A', 80);
    // An item that does not fit in the rest of the line moves down whole: 77 characters and the
    // four of " 12 " make 81, so the number starts a new line. Zones begin every 14 columns, at 1,
    // 15, 29 and so on, but only where 14 columns remain. At width 80 the last is 57, since 71
    // would leave ten; at width 130 the last is 113, since 127 would leave four.
    struct Case {
        const char* name;
        int width;
        std::function<void(PrintStream&)> items;
        std::string text;
    } cases[] = {
        {"79 characters from column 1 fit", 80, [&](PrintStream& out) { out.Text(a79).LineEnd(); },
         a79 + "\r\n"},
        {"79 characters from column 3 go to the next line", 80,
         [&](PrintStream& out) { out.Text("AB").Text(a79).LineEnd(); }, "AB\r\n" + a79 + "\r\n"},
        {"80 characters end their line, the line end after them leaves an empty line", 80,
         [&](PrintStream& out) { out.Text(a80).LineEnd().Text("B"); }, a80 + "\r\n\r\nB"},
        {"a text wider than the line starts where the line starts", 80,
         [&](PrintStream& out) { out.Text(Repeat('C', 90)); }, Repeat('C', 80) + "\r\n" + Repeat('C', 10)},
        {"column move to 8 after 10 characters starts a new line", 80,
         [](PrintStream& out) { out.Text("0123456789").Column(8).Text("X"); }, "0123456789\r\n       X"},
        {"column move onward", 80, [](PrintStream& out) { out.Text("AB").Column(6).Text("X"); }, "AB   X"},
        {"column move to where the line stands sends nothing", 80,
         [](PrintStream& out) { out.Text("ABC").Column(4).Text("X"); }, "ABCX"},
        {"zone move from a line start moves a whole zone", 80,
         [](PrintStream& out) { out.NextZone().Text("X"); }, Repeat(' ', 14) + "X"},
        {"zone move from column 4", 80, [](PrintStream& out) { out.Text("ABC").NextZone().Text("X"); },
         "ABC" + Repeat(' ', 11) + "X"},
        {"zone move from the zone start at column 15", 80,
         [](PrintStream& out) { out.Text(Repeat('D', 14)).NextZone().Text("X"); },
         Repeat('D', 14) + Repeat(' ', 14) + "X"},
        {"zone move from column 43 reaches column 57", 80,
         [](PrintStream& out) { out.Text(Repeat('E', 42)).NextZone().Text("X"); },
         Repeat('E', 42) + Repeat(' ', 14) + "X"},
        {"zone move from column 57 ends the line", 80,
         [](PrintStream& out) { out.Text(Repeat('E', 56)).NextZone().Text("X"); }, Repeat('E', 56) + "\r\nX"},
        {"a number that does not fit starts a new line", 80,
         [](PrintStream& out) { out.Text(Repeat('F', 77)).Number(12); }, Repeat('F', 77) + "\r\n 12 "},
        {"numbers follow each other in their number form", 80,
         [](PrintStream& out) {
             // Each number brings its own sign place and trailing blank, so two blanks stand
             // before a positive number and one before a negative one.
             out.Number(0).Number(12).Number(-2.5).Number(0.5).Number(20.5).Number(-0.5);
         },
         " 0  12 -2.5  .5  20.5 -.5 "},
        {"a run of text from the middle of a line fills it and goes on over the next ones", 80,
         [](PrintStream& out) { out.Text(Repeat('J', 170)).Text("K"); },
         Repeat('J', 80) + "\r\n" + Repeat('J', 80) + "\r\n" + Repeat('J', 10) + "K"},
        {"blanks of column and zone moves stay within their line", 80,
         [](PrintStream& out) { out.Text("A").Column(79).Text("B").NextZone().NextZone().Text("C"); },
         "A" + Repeat(' ', 77) + "B\r\n" + Repeat(' ', 14) + "C"},
        {"the closing form feed and its line end", 80,
         [](PrintStream& out) { out.Text("A").LineEnd().FormFeed(); }, "A\r\n\f\r\n"},
        {"a wide line holds 100 characters", 130,
         [](PrintStream& out) { out.Text(Repeat('G', 100)).LineEnd(); }, Repeat('G', 100) + "\r\n"},
        {"a wide line has a zone at column 113", 130,
         [](PrintStream& out) { out.Text(Repeat('G', 100)).NextZone().Text("X"); },
         Repeat('G', 100) + Repeat(' ', 12) + "X"},
        {"a wide line ends at a zone move from column 113", 130,
         [](PrintStream& out) { out.Text(Repeat('G', 112)).NextZone().Text("X"); },
         Repeat('G', 112) + "\r\nX"},
        {"a wide line reaches column 130 by a column move", 130,
         [](PrintStream& out) { out.Column(129).Text("YZ").Text("W"); }, Repeat(' ', 128) + "YZ\r\nW"},
    };
    // A new sink and stream for each case keep the column reached by one case from shifting the
    // next.
    for (const Case& c : cases) {
        JobTextSink sink;
        PrintStream out(sink);
        // The width has to be set before the items are sent, as it decides where they break.
        out.set_width(c.width);
        c.items(out);
        EXPECT_EQ(sink.text(), c.text) << c.name;
    }
}

// column() counts the characters already on the line, so it is 0 at a line start, whereas the
// argument of Column counts from 1: after "ABC" the count is 3 and Column(4) has nothing to send.
TEST(PrintStreamTest, KeepsTheColumnOfTheLine) {
    JobTextSink sink;
    PrintStream out(sink);
    out.Text("ABC");
    EXPECT_EQ(out.column(), 3);
    // The zone move goes from 3 to 14, the count just before the zone at column 15.
    out.NextZone();
    EXPECT_EQ(out.column(), 14);
    // " 5 " takes three characters, so 14 becomes 17.
    out.Number(5);
    EXPECT_EQ(out.column(), 17);
    out.LineEnd();
    EXPECT_EQ(out.column(), 0);
}

// Covers the screen side of the same layout: text scrolls in rows 1 to 24 while the key line in
// row 25 stays put.
TEST(PrintStreamTest, OnTheScreenLinesScrollAboveTheSoftKeyLine) {
    Screen screen;
    screen.ShowKeyLine("1GO ON");
    screen.PrintAt(1, 1, "TOP LINE");
    screen.PrintAt(2, 1, "SECOND LINE");
    // Row 24 is the last row that scrolls, so from here every line end pushes the text up at once
    // instead of just moving the cursor down.
    screen.MoveTo(24, 1);
    ScreenSink sink(screen);
    PrintStream out(sink);
    // "FIRST " and " 4 " fill nine columns, the zone move goes on to column 15, and the blank
    // before the 9 puts the digit in column 16.
    out.Text("FIRST ").Number(4).NextZone().Number(9).LineEnd();
    // The 80 characters end their own line, so the LineEnd after them scrolls once more. The first
    // line therefore climbs from row 24 to 21 and the full line to 22.
    out.Text(Repeat('H', 80)).LineEnd();
    // Three scrolls carry both prepared lines off the top, leaving row 1 blank.
    EXPECT_EQ(screen.TrimmedRow(1), "");
    // Three line ends: the first line's, the full line's own, and the one after it that leaves it empty.
    EXPECT_EQ(screen.TrimmedRow(21), "FIRST  4       9");
    EXPECT_EQ(screen.TrimmedRow(22), Repeat('H', 80));
    EXPECT_EQ(screen.TrimmedRow(23), "");
    EXPECT_EQ(screen.TrimmedRow(24), "");
    EXPECT_EQ(screen.TrimmedRow(25), "1GO ON");
    // After the last line end the cursor is back at the start of row 24, ready for the next line.
    EXPECT_EQ(screen.row(), 24);
    EXPECT_EQ(screen.column(), 1);
}

}  // namespace
}  // namespace rigbook
