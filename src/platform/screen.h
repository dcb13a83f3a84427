// The 25 x 80 character screen the whole program draws on, held in memory with its cursor.
// Nothing here does I/O: the terminal backend paints it, the tests read it.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace rigbook {

class Screen {
public:
    static constexpr int kRows = 25;
    static constexpr int kColumns = 80;
    // The last row that text scrolls through; row 25 holds the soft-key line.
    static constexpr int kScrollRows = 24;

    Screen();

    // Blanks rows 1 to 24 (and row 25 unless the soft-key line is on) and homes the cursor.
    void Clear();
    // Moves the cursor; rows and columns count from 1 and are kept within the screen.
    void MoveTo(int row, int column);
    // Prints at the cursor. A text that reaches column 80 continues on the next row.
    void Print(std::string_view text);
    // Prints at a row and column.
    void PrintAt(int row, int column, std::string_view text);
    // Ends the line: column 1 of the next row. A line end on row 24 scrolls rows 1 to 24 up by one.
    void LineEnd();
    // Prints 78 blanks from column 1 of the row and ends the line, the way the program clears a row.
    void ClearRow(int row);
    // Clears the rows first to last, each as ClearRow does.
    void ClearRows(int first, int last);

    // The soft-key line on row 25; once switched on it stays and survives Clear().
    void ShowKeyLine(std::string_view text);
    bool key_line_on() const { return key_line_on_; }

    int row() const { return row_; }
    int column() const { return column_; }
    char At(int row, int column) const;
    // One row as 80 characters.
    std::string Row(int row) const;
    // One row with its trailing blanks removed.
    std::string TrimmedRow(int row) const;
    // The whole screen, one trimmed row per line.
    std::string Text() const;

    // The same characters in every cell, the cursor in the same place.
    bool operator==(const Screen&) const = default;

private:
    void PutChar(char c);
    void ScrollUp();

    std::array<std::array<char, kColumns>, kRows> cells_{};
    int row_ = 1;
    int column_ = 1;
    // Set after a character lands in column 80: the next character goes to the next row.
    bool wrap_pending_ = false;
    bool key_line_on_ = false;
};

}  // namespace rigbook
