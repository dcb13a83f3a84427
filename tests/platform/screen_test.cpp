// The in-memory screen: wrapping, scrolling, and the soft-key line.
#include "platform/screen.h"

#include <gtest/gtest.h>

#include <string>

namespace rigbook {
namespace {

// Columns 75 to 80 take six of the eight letters; the last two wrap, which leaves the cursor in
// column 3 of the next row.
TEST(ScreenTest, TextReachingColumn80ContinuesOnTheNextRow) {
    Screen screen;
    screen.PrintAt(3, 75, "ABCDEFGH");
    EXPECT_EQ(screen.TrimmedRow(3), std::string(74, ' ') + "ABCDEF");
    EXPECT_EQ(screen.TrimmedRow(4), "GH");
    EXPECT_EQ(screen.row(), 4);
    EXPECT_EQ(screen.column(), 3);
}

// A full row must not count as a line of its own: were the wrap and the line end both carried out,
// NEXT would land on row 7.
TEST(ScreenTest, ExactlyEightyCharactersThenLineEndMovesOneRowOnly) {
    Screen screen;
    screen.PrintAt(5, 1, std::string(80, 'X'));
    screen.LineEnd();
    screen.Print("NEXT");
    EXPECT_EQ(screen.TrimmedRow(6), "NEXT");
}

// Row 1's text is lost, row 24 comes up blank and the cursor stays there, so the next print goes
// on at the bottom.
TEST(ScreenTest, LineEndOnRow24ScrollsRowsOneTo24AndKeepsRow25) {
    Screen screen;
    screen.ShowKeyLine("1GO ON");
    screen.PrintAt(1, 1, "TOP");
    screen.PrintAt(2, 1, "SECOND");
    screen.PrintAt(24, 1, "BOTTOM");
    screen.LineEnd();
    EXPECT_EQ(screen.TrimmedRow(1), "SECOND");
    EXPECT_EQ(screen.TrimmedRow(23), "BOTTOM");
    EXPECT_EQ(screen.TrimmedRow(24), "");
    EXPECT_EQ(screen.TrimmedRow(25), "1GO ON");
    EXPECT_EQ(screen.row(), 24);
    EXPECT_EQ(screen.column(), 1);
}

// Before the key line is shown, row 25 is cleared like the other rows; afterwards Clear leaves it
// alone.
TEST(ScreenTest, ClearKeepsTheSoftKeyLineOnceItIsOn) {
    Screen screen;
    screen.PrintAt(25, 1, "STRAY");
    screen.Clear();
    EXPECT_EQ(screen.TrimmedRow(25), "");
    screen.ShowKeyLine("KEYS");
    screen.PrintAt(10, 10, "TEXT");
    screen.Clear();
    EXPECT_EQ(screen.TrimmedRow(10), "");
    EXPECT_EQ(screen.TrimmedRow(25), "KEYS");
    EXPECT_EQ(screen.row(), 1);
}

// The last two columns keep what they held, hence the MM, and the cursor moves on to the row
// below.
TEST(ScreenTest, ClearRowBlanks78ColumnsAndEndsTheLine) {
    Screen screen;
    screen.PrintAt(22, 1, std::string(80, 'M'));
    screen.ClearRow(22);
    EXPECT_EQ(screen.Row(22), std::string(78, ' ') + "MM");
    EXPECT_EQ(screen.row(), 23);
}

// The cursor ends at the start of the row after the last one cleared, here 16, whose text is
// untouched.
TEST(ScreenTest, ClearRowsClearsFromTheFirstRowToTheLastOnly) {
    Screen screen;
    for (int row = 10; row <= 16; ++row) screen.PrintAt(row, 1, "TEXT");
    screen.ClearRows(11, 15);
    EXPECT_EQ(screen.TrimmedRow(10), "TEXT");
    for (int row = 11; row <= 15; ++row) EXPECT_EQ(screen.TrimmedRow(row), "") << row;
    EXPECT_EQ(screen.TrimmedRow(16), "TEXT");
    EXPECT_EQ(screen.row(), 16);
    EXPECT_EQ(screen.column(), 1);
}

// A position off the screen is pulled to the nearest edge, and reading a cell beyond the last row
// gives a blank.
TEST(ScreenTest, MovesOutsideTheScreenAreKeptOnIt) {
    Screen screen;
    screen.MoveTo(0, 100);
    EXPECT_EQ(screen.row(), 1);
    EXPECT_EQ(screen.column(), 80);
    EXPECT_EQ(screen.At(26, 1), ' ');
}

}  // namespace
}  // namespace rigbook
