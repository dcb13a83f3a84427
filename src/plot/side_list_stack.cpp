// Stacking lists into columns.
#include "plot/side_list_stack.h"

#include <algorithm>
#include <cmath>

namespace rigbook {

namespace {

// A list cut across columns leaves at least this many rows in a piece, so that no piece is a stray head.
constexpr int kFewestRowsOfAPiece = 3;

}  // namespace

std::optional<std::vector<StackedPiece>> StackLists(const std::vector<StackedList>& lists, double top,
                                                    double bottom, double gap) {
    std::vector<StackedPiece> pieces;
    const double column_height = bottom - top;
    int column = 0;
    double floor = top;          // the first free point of the column
    double used = 0;             // the heights and gaps of the pieces in the column
    size_t first_in_column = 0;  // the first of those pieces
    for (size_t i = 0; i < lists.size(); ++i) {
        const StackedList& list = lists[i];
        const int index = static_cast<int>(i);
        const double height = list.height(list.rows);
        if (height <= column_height) {
            if (floor + height > bottom) {
                if (used + height <= column_height) {
                    // The lists above move up, in their order, just enough to make room at the foot.
                    pieces.push_back({index, 0, list.rows, column, bottom - height, height});
                    for (size_t k = pieces.size() - 1; k > first_in_column; --k) {
                        StackedPiece& above = pieces[k - 1];
                        above.top = std::min(above.top, pieces[k].top - gap - above.height);
                    }
                    used += height + gap;
                    floor = bottom + gap;
                    continue;
                }
                ++column;  // the column is full
                floor = top;
                used = 0;
                first_in_column = pieces.size();
            }
            double at = std::clamp(list.wanted_top, floor, bottom - height);
            pieces.push_back({index, 0, list.rows, column, at, height});
            floor = at + height + gap;
            used += height + gap;
            continue;
        }
        if (list.row_height <= 0 || list.height(1) > column_height) return std::nullopt;
        // Taller than a column: from the first free point down, then on in the next columns from their tops.
        int first_row = 0;
        while (first_row < list.rows) {
            int left = list.rows - first_row;
            int fit =
                static_cast<int>(std::floor((bottom - floor - list.head - list.foot) / list.row_height));
            if (fit < std::min(left, kFewestRowsOfAPiece) && floor > top) {
                ++column;
                floor = top;
                used = 0;
                first_in_column = pieces.size();
                continue;
            }
            int count = std::min(std::max(fit, 1), left);
            double height_of_piece = list.height(count);
            pieces.push_back({index, first_row, count, column, floor, height_of_piece});
            first_row += count;
            floor += height_of_piece + gap;
            used = floor - top;
            if (first_row < list.rows) {
                ++column;
                floor = top;
                used = 0;
                first_in_column = pieces.size();
            }
        }
    }
    return pieces;
}

int ColumnsUsed(const std::vector<StackedPiece>& pieces) {
    int columns = 0;
    for (const StackedPiece& piece : pieces) columns = std::max(columns, piece.column + 1);
    return columns;
}

}  // namespace rigbook
