// The in-memory screen: cursor moves, printing with wrap at column 80, scrolling of rows 1 to 24.
#include "platform/screen.h"

#include <algorithm>

namespace rigbook {

namespace {
// Text goes into a grid of cells one character at a time, with rows and columns counted from 1 and
// the arrays from 0. Print feeds PutChar, which wraps through LineEnd, and that scrolls once the
// cursor is at row 24 or lower. A wrap waits until another character arrives, so filling column 80
// of row 24 does not scroll by itself.
constexpr char kBlank = ' ';
constexpr int kClearWidth = 78;
}  // namespace

Screen::Screen() {
    for (auto& line : cells_) line.fill(kBlank);
}

void Screen::Clear() {
    int last_row = key_line_on_ ? kScrollRows : kRows;
    for (int r = 1; r <= last_row; ++r) cells_[r - 1].fill(kBlank);
    MoveTo(1, 1);
}

void Screen::MoveTo(int row, int column) {
    row_ = std::clamp(row, 1, kRows);
    column_ = std::clamp(column, 1, kColumns);
    wrap_pending_ = false;
}

void Screen::Print(std::string_view text) {
    for (char c : text) PutChar(c);
}

void Screen::PrintAt(int row, int column, std::string_view text) {
    MoveTo(row, column);
    Print(text);
}

void Screen::PutChar(char c) {
    if (wrap_pending_) LineEnd();
    cells_[row_ - 1][column_ - 1] = c;
    if (column_ == kColumns) {
        wrap_pending_ = true;
    } else {
        ++column_;
    }
}

void Screen::LineEnd() {
    wrap_pending_ = false;
    column_ = 1;
    // Row 25 counts too: a line end there scrolls rows 1 to 24 and puts the cursor on row 24.
    if (row_ >= kScrollRows) {
        ScrollUp();
        row_ = kScrollRows;
    } else {
        ++row_;
    }
}

void Screen::ScrollUp() {
    for (int r = 1; r < kScrollRows; ++r) cells_[r - 1] = cells_[r];
    cells_[kScrollRows - 1].fill(kBlank);
}

void Screen::ClearRow(int row) {
    MoveTo(row, 1);
    // Columns 79 and 80 keep their characters.
    Print(std::string(kClearWidth, kBlank));
    LineEnd();
}

void Screen::ClearRows(int first, int last) {
    for (int row = first; row <= last; ++row) ClearRow(row);
}

void Screen::ShowKeyLine(std::string_view text) {
    key_line_on_ = true;
    auto& line = cells_[kRows - 1];
    line.fill(kBlank);
    // Text past column 80 is cut, and the cursor stays where it was.
    std::copy_n(text.begin(), std::min<size_t>(text.size(), kColumns), line.begin());
}

char Screen::At(int row, int column) const {
    if (row < 1 || row > kRows || column < 1 || column > kColumns) return kBlank;
    return cells_[row - 1][column - 1];
}

std::string Screen::Row(int row) const {
    if (row < 1 || row > kRows) return std::string(kColumns, kBlank);
    const auto& line = cells_[row - 1];
    return std::string(line.begin(), line.end());
}

std::string Screen::TrimmedRow(int row) const {
    std::string text = Row(row);
    // On a blank row the search gives npos, and adding 1 wraps it to 0, so the whole text is
    // erased.
    text.erase(text.find_last_not_of(kBlank) + 1);
    return text;
}

std::string Screen::Text() const {
    std::string text;
    for (int r = 1; r <= kRows; ++r) {
        text += TrimmedRow(r);
        text += '\n';
    }
    return text;
}

}  // namespace rigbook
