// The boxes already drawn on a part of the sheet, filed by the cells of a square grid they touch, so that
// asking whether a new box is free looks only at its neighbours: placing thousands of labels stays linear.
#pragma once

#include <cstddef>
#include <vector>

#include "plot/box.h"

namespace rigbook {

class OccupancyGrid {
public:
    // A grid over `area` with cells of `cell` points; boxes reaching beyond the area are filed in its edge
    // cells, so nothing escapes the check.
    OccupancyGrid(const Box& area, double cell);

    // Files a box; gives its number for Remove.
    size_t Insert(const Box& box);
    void Remove(size_t id);
    // Whether the box overlaps any box filed and not removed.
    bool Overlaps(const Box& box) const;
    size_t size() const { return boxes_.size(); }

private:
    struct CellRange {
        int first_column, last_column, first_row, last_row;
    };
    CellRange CellsOf(const Box& box) const;
    int Clamp(double value, double origin, int count) const;

    Box area_;
    double cell_;
    int columns_;
    int rows_;
    std::vector<std::vector<size_t>> cells_;
    std::vector<Box> boxes_;
    std::vector<bool> removed_;
};

}  // namespace rigbook
