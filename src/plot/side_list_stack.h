// Stacking lists in columns beside the plan, in a band below it, or in the sheet's column: each list
// stands level with what it lists where it can, below the one before it otherwise; at the foot of a column
// the lists above move up to make room, and a list goes on in the next column only when the column is full;
// a list taller than a whole column is continued there. Lists never cover each other. A pure function on
// heights.
#pragma once

#include <optional>
#include <vector>

namespace rigbook {

// A list: a head (title, column words), rows of one height, and a foot below the last row.
struct StackedList {
    double wanted_top = 0;
    double head = 0;
    int rows = 0;
    double row_height = 0;
    double foot = 0;
    double height(int row_count) const { return head + row_count * row_height + foot; }
};

// One piece of a list in a column: the whole list, or the rows of it that the column holds.
struct StackedPiece {
    int list = 0;
    int first_row = 0;
    int row_count = 0;
    int column = 0;  // 0 is the column next to the plan
    double top = 0;
    double height = 0;
    bool operator==(const StackedPiece&) const = default;
};

// The pieces of the lists, taken in the order given, in columns from `top` to `bottom` with `gap` between
// lists; nothing when a column cannot hold even a list's head and one row.
std::optional<std::vector<StackedPiece>> StackLists(const std::vector<StackedList>& lists, double top,
                                                    double bottom, double gap);

// The columns the pieces fill.
int ColumnsUsed(const std::vector<StackedPiece>& pieces);

}  // namespace rigbook
